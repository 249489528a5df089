<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>EditorApp</name>
    <message>
        <source>二重起動を防ぐロックを作れないため、ロックなしで起動しました。同じユーザーのほかのコピーと同時に使わないでください。
原因: %1</source>
        <translation>The editor started without the lock that keeps a second copy from running, as the lock could not be made. Do not run another copy for the same user at the same time.
Cause: %1</translation>
    </message>
</context>
<context>
    <name>GameTexts</name>
    <message>
        <source>道具%1</source>
        <translation>Item %1</translation>
    </message>
    <message>
        <source>技%1</source>
        <translation>Technique %1</translation>
    </message>
    <message>
        <source>人物%1</source>
        <translation>Character %1</translation>
    </message>
    <message>
        <source>容姿%1</source>
        <translation>Look %1</translation>
    </message>
    <message>
        <source>主人公%1</source>
        <translation>Hero %1</translation>
    </message>
    <message>
        <source>地名%1</source>
        <translation>Place %1</translation>
    </message>
    <message>
        <source>持物%1</source>
        <translation>Slot %1</translation>
    </message>
    <message>
        <source>武器(%1)</source>
        <translation>Weapon %1</translation>
    </message>
    <message>
        <source>防具(%1)</source>
        <translation>Armour %1</translation>
    </message>
    <message>
        <source>技名(%1)</source>
        <translation>Tech %1</translation>
    </message>
    <message>
        <source>術名(%1)</source>
        <translation>Spell %1</translation>
    </message>
    <message>
        <source>！%1</source>
        <translation>!%1</translation>
    </message>
    <message>
        <source>アイテムいいいい</source>
        <translation>Item EE</translation>
    </message>
    <message>
        <source>アイテムえふろく</source>
        <translation>Item F6</translation>
    </message>
    <message>
        <source>アイテムえふなな</source>
        <translation>Item F7</translation>
    </message>
    <message>
        <source>アイテムえふはち</source>
        <translation>Item F8</translation>
    </message>
    <message>
        <source>アイテムえふく</source>
        <translation>Item F9</translation>
    </message>
    <message>
        <source>アイテムえふええ</source>
        <translation>Item FA</translation>
    </message>
    <message>
        <source>アイテムえふびい</source>
        <translation>Item FB</translation>
    </message>
    <message>
        <source>アイテムえふしい</source>
        <translation>Item FC</translation>
    </message>
    <message>
        <source>アイテムえふでい</source>
        <translation>Item FD</translation>
    </message>
    <message>
        <source>素手</source>
        <translation>Unarmed</translation>
    </message>
    <message>
        <source>剣</source>
        <translation>Sword</translation>
    </message>
    <message>
        <source>大剣</source>
        <translation>Greatsword</translation>
    </message>
    <message>
        <source>斧</source>
        <translation>Axe</translation>
    </message>
    <message>
        <source>棍棒</source>
        <translation>Club</translation>
    </message>
    <message>
        <source>小剣</source>
        <translation>Dagger</translation>
    </message>
    <message>
        <source>槍</source>
        <translation>Spear</translation>
    </message>
    <message>
        <source>弓</source>
        <translation>Bow</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source>みてい</source>
        <translation>Unset</translation>
    </message>
    <message>
        <source>わざでいはち</source>
        <translation>Technique D8</translation>
    </message>
    <message>
        <source>わざでいく</source>
        <translation>Technique D9</translation>
    </message>
    <message>
        <source>わざでいええ</source>
        <translation>Technique DA</translation>
    </message>
    <message>
        <source>わざでいびい</source>
        <translation>Technique DB</translation>
    </message>
    <message>
        <source>みきりえふく</source>
        <translation>Parry F9</translation>
    </message>
    <message>
        <source>みきりえふええ</source>
        <translation>Parry FA</translation>
    </message>
    <message>
        <source>みきりえふびい</source>
        <translation>Parry FB</translation>
    </message>
    <message>
        <source>みきりえふしい</source>
        <translation>Parry FC</translation>
    </message>
    <message>
        <source>みきりえふでい</source>
        <translation>Parry FD</translation>
    </message>
    <message>
        <source>みきりえふいい</source>
        <translation>Parry FE</translation>
    </message>
    <message>
        <source>正体不明</source>
        <translation>Unidentified</translation>
    </message>
    <message>
        <source>不明</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>東方地域のマップ表示可</source>
        <translation>East map shown</translation>
    </message>
    <message>
        <source>陣形全取得</source>
        <translation>All formations</translation>
    </message>
    <message>
        <source>陣形技・術全取得</source>
        <translation>All formation arts</translation>
    </message>
    <message>
        <source>ﾏｽｺﾝ陣形全取得</source>
        <translation>Army formations</translation>
    </message>
    <message>
        <source>ﾏｽｺﾝ作戦全取得</source>
        <translation>All army tactics</translation>
    </message>
    <message>
        <source>ﾄﾚｰﾄﾞ技全取得</source>
        <translation>All trade skills</translation>
    </message>
    <message>
        <source>ﾄﾚｰﾄﾞ物件全取得</source>
        <translation>All trade assets</translation>
    </message>
    <message>
        <source>ﾄﾚｰﾄﾞ総資金MAX</source>
        <translation>Trade funds max</translation>
    </message>
    <message>
        <source>ﾄﾚｰﾄﾞｲﾍﾞﾝﾄ発生中</source>
        <translation>Trade event on</translation>
    </message>
    <message>
        <source>倉庫ｱｲﾃﾑ全取得</source>
        <translation>All stored items</translation>
    </message>
    <message>
        <source>ﾄｰﾅﾒﾝﾄ参加可</source>
        <translation>Tourney open</translation>
    </message>
    <message>
        <source>道具Ａ未入手</source>
        <translation>Item A missing</translation>
    </message>
    <message>
        <source>道具Ｂ未入手</source>
        <translation>Item B missing</translation>
    </message>
    <message>
        <source>相手Ａ戦闘可</source>
        <translation>Rematch foe A</translation>
    </message>
    <message>
        <source>相手Ｂ戦闘可</source>
        <translation>Rematch foe B</translation>
    </message>
    <message>
        <source>相手Ｃ戦闘可</source>
        <translation>Rematch foe C</translation>
    </message>
    <message>
        <source>相手Ｄ戦闘可</source>
        <translation>Rematch foe D</translation>
    </message>
    <message>
        <source>相手Ｅ戦闘可</source>
        <translation>Rematch foe E</translation>
    </message>
    <message>
        <source>相手Ｆ戦闘可</source>
        <translation>Rematch foe F</translation>
    </message>
    <message>
        <source>（なし）</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>？？？</source>
        <translation>???</translation>
    </message>
    <message>
        <source>現在LP</source>
        <translation>LP</translation>
    </message>
    <message>
        <source>現在WP</source>
        <translation>WP</translation>
    </message>
    <message>
        <source>最大WP</source>
        <translation>Max WP</translation>
    </message>
    <message>
        <source>現在JP</source>
        <translation>JP</translation>
    </message>
    <message>
        <source>最大JP</source>
        <translation>Max JP</translation>
    </message>
    <message>
        <source>剣LV</source>
        <translation>Sword LV</translation>
    </message>
    <message>
        <source>斧LV</source>
        <translation>Axe LV</translation>
    </message>
    <message>
        <source>槍LV</source>
        <translation>Spear LV</translation>
    </message>
    <message>
        <source>弓LV</source>
        <translation>Bow LV</translation>
    </message>
    <message>
        <source>体術LV</source>
        <translation>Martial LV</translation>
    </message>
    <message>
        <source>術1LV</source>
        <translation>Spell 1 LV</translation>
    </message>
    <message>
        <source>術2LV</source>
        <translation>Spell 2 LV</translation>
    </message>
    <message>
        <source>お供</source>
        <translation>Escort</translation>
    </message>
    <message>
        <source>骸骨系</source>
        <translation>Bones</translation>
    </message>
    <message>
        <source>悪魔系</source>
        <translation>Demon</translation>
    </message>
    <message>
        <source>獣系</source>
        <translation>Beast</translation>
    </message>
    <message>
        <source>魚系</source>
        <translation>Fish</translation>
    </message>
    <message>
        <source>獣人系</source>
        <translation>Brute</translation>
    </message>
    <message>
        <source>植物系</source>
        <translation>Plant</translation>
    </message>
    <message>
        <source>水棲系</source>
        <translation>Aquatic</translation>
    </message>
    <message>
        <source>精霊系</source>
        <translation>Spirit</translation>
    </message>
    <message>
        <source>不死系</source>
        <translation>Undead</translation>
    </message>
    <message>
        <source>両生系</source>
        <translation>Frog</translation>
    </message>
    <message>
        <source>蛇系</source>
        <translation>Serpent</translation>
    </message>
    <message>
        <source>無機系</source>
        <translation>Golem</translation>
    </message>
    <message>
        <source>昆虫系</source>
        <translation>Insect</translation>
    </message>
    <message>
        <source>有翼系</source>
        <translation>Winged</translation>
    </message>
    <message>
        <source>亡霊系</source>
        <translation>Ghost</translation>
    </message>
    <message>
        <source>妖精系</source>
        <translation>Fairy</translation>
    </message>
    <message>
        <source>玄武術</source>
        <translation>Tortoise</translation>
    </message>
    <message>
        <source>蒼龍術</source>
        <translation>Dragon</translation>
    </message>
    <message>
        <source>白虎術</source>
        <translation>Tiger</translation>
    </message>
    <message>
        <source>朱鳥術</source>
        <translation>Bird</translation>
    </message>
    <message>
        <source>太陽術</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>月術</source>
        <translation>Moon</translation>
    </message>
    <message>
        <source>歳星</source>
        <translation>Jup.</translation>
    </message>
    <message>
        <source>螢惑</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>鎮星</source>
        <translation>Sat.</translation>
    </message>
    <message>
        <source>太白</source>
        <translation>Ven.</translation>
    </message>
    <message>
        <source>辰星</source>
        <translation>Mer.</translation>
    </message>
    <message>
        <source>技極意</source>
        <translation>Tech</translation>
    </message>
    <message>
        <source>見切り</source>
        <translation>Parry</translation>
    </message>
    <message>
        <source>固有技</source>
        <translation>Own</translation>
    </message>
    <message>
        <source>剣</source>
        <comment>favourite weapon list</comment>
        <translation>Swd</translation>
    </message>
    <message>
        <source>大剣</source>
        <comment>favourite weapon list</comment>
        <translation>GSwd</translation>
    </message>
    <message>
        <source>斧</source>
        <comment>favourite weapon list</comment>
        <translation>Axe</translation>
    </message>
    <message>
        <source>棍棒</source>
        <comment>favourite weapon list</comment>
        <translation>Club</translation>
    </message>
    <message>
        <source>小剣</source>
        <comment>favourite weapon list</comment>
        <translation>Knife</translation>
    </message>
    <message>
        <source>槍</source>
        <comment>favourite weapon list</comment>
        <translation>Pike</translation>
    </message>
    <message>
        <source>弓</source>
        <comment>favourite weapon list</comment>
        <translation>Bow</translation>
    </message>
    <message>
        <source>素手</source>
        <comment>favourite weapon list</comment>
        <translation>Fist</translation>
    </message>
    <message>
        <source>なし</source>
        <comment>favourite weapon list</comment>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Show Details...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Hide Details...</translation>
    </message>
</context>
<context>
    <name>SavePreview</name>
    <message>
        <source>読み込み時、このスロットのチェックサムは一致していませんでした。</source>
        <translation>When the file was loaded, this slot&apos;s checksum did not match.</translation>
    </message>
    <message>
        <source>ファイルは %1 バイトです。保存すると %2 バイトに伸びます。</source>
        <translation>The file is %1 bytes. Saving makes it %2 bytes long.</translation>
    </message>
    <message>
        <source>［%1］</source>
        <translation>[%1]</translation>
    </message>
    <message>
        <source>チェックサム: %1 → %2</source>
        <translation>Checksum: %1 → %2</translation>
    </message>
    <message>
        <source>チェックサムのほかに変わるところはありません。</source>
        <translation>Nothing changes but the checksum.</translation>
    </message>
</context>
<context>
    <name>TChangeList</name>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>%1: %2 → %3（保存値 %4 → %5）</source>
        <translation>%1: %2 → %3 (stored value %4 → %5)</translation>
    </message>
    <message>
        <source>説明のない変更（バイト単位）</source>
        <translation>Unexplained changes (byte by byte)</translation>
    </message>
    <message>
        <source>  バイト %1: %2 → %3</source>
        <translation>  Byte %1: %2 → %3</translation>
    </message>
    <message numerus="yes">
        <source>ほか %n 行</source>
        <translation>
            <numerusform>%n more line</numerusform>
            <numerusform>%n more lines</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TDialoguePanel</name>
    <message>
        <source>台詞タイプ設定</source>
        <translation>Dialogue type</translation>
    </message>
    <message>
        <source>%1の肖像</source>
        <translation>Portrait of %1</translation>
    </message>
    <message>
        <source>「～あるな。」</source>
        <translation>“…it is.”</translation>
    </message>
    <message>
        <source>「～あるぜ。」</source>
        <translation>“…it is, pal.”</translation>
    </message>
    <message>
        <source>「～あるわね。」</source>
        <translation>“…it is, dear.”</translation>
    </message>
    <message>
        <source>「～ありますわ。」</source>
        <translation>“…so it is.”</translation>
    </message>
    <message>
        <source>「～あるわ。」</source>
        <translation>“…it is, hon.”</translation>
    </message>
</context>
<context>
    <name>TDiskSaveFileIo</name>
    <message>
        <source>ファイルの確認</source>
        <translation>checking the file</translation>
    </message>
    <message>
        <source>名前の解決</source>
        <translation>resolving the name</translation>
    </message>
    <message>
        <source>ファイルを開く</source>
        <translation>opening the file</translation>
    </message>
    <message>
        <source>読み取り</source>
        <translation>reading</translation>
    </message>
    <message>
        <source>書き込みの許可</source>
        <translation>allowing writing</translation>
    </message>
    <message>
        <source>書き込み</source>
        <translation>writing</translation>
    </message>
    <message>
        <source>ディスクへの同期</source>
        <translation>syncing to disk</translation>
    </message>
    <message>
        <source>ファイルを閉じる</source>
        <translation>closing the file</translation>
    </message>
    <message>
        <source>フォルダーの同期</source>
        <translation>syncing the folder</translation>
    </message>
    <message>
        <source>原因: 通常のファイルではありません（フォルダー、パイプ、デバイスなど）</source>
        <translation>Cause: not a regular file (a folder, a pipe, a device or the like)</translation>
    </message>
    <message>
        <source>原因: この名前は開いたときとは別のファイルを指しています</source>
        <translation>Cause: this name now leads to another file than the one opened</translation>
    </message>
    <message>
        <source>原因: この名前はリンクに置き換えられています</source>
        <translation>Cause: this name has been replaced by a link</translation>
    </message>
    <message>
        <source>原因: 読み込んだファイルがありません</source>
        <translation>Cause: no file is loaded</translation>
    </message>
    <message>
        <source>原因: ファイルは読み取り専用です（保存の確認の後に変更されました）</source>
        <translation>Cause: the file is read-only (it was changed after the save was confirmed)</translation>
    </message>
    <message>
        <source>原因: このファイルに書き込む権限がありません（ほかのユーザーのファイルなど）</source>
        <translation>Cause: no permission to write this file (another user&apos;s file, for example)</translation>
    </message>
    <message>
        <source>原因: 読み取り専用のメディアです（読み取り専用でマウントされている、書き込み禁止のカードなど）</source>
        <translation>Cause: a read-only medium (mounted read-only, a write-protected card or the like)</translation>
    </message>
    <message>
        <source>原因: ファイルは変更できないように設定されています</source>
        <translation>Cause: the file is set so that it cannot be changed</translation>
    </message>
    <message>
        <source>元のファイルを戻す</source>
        <translation>putting the original file back</translation>
    </message>
    <message>
        <source>不明（システムからの報告はありません）</source>
        <translation>unknown (the system reported nothing)</translation>
    </message>
    <message>
        <source>エラー番号 %1</source>
        <translation>error number %1</translation>
    </message>
    <message>
        <source>%1（エラー番号 %2）</source>
        <translation>%1 (error number %2)</translation>
    </message>
    <message>
        <source>操作: %1
原因: %2</source>
        <translation>Step: %1
Cause: %2</translation>
    </message>
</context>
<context>
    <name>TEnemyLevelsPanel</name>
    <message>
        <source>全敵LV</source>
        <translation>All enemy levels</translation>
    </message>
    <message>
        <source>LVに</source>
        <translation>LV</translation>
    </message>
    <message>
        <source>敵LV</source>
        <translation>Level</translation>
    </message>
</context>
<context>
    <name>TEventsPanel</name>
    <message>
        <source>イベントフラグを設定する</source>
        <translation>Set event flags</translation>
    </message>
    <message>
        <source>一方向のイベント変更（保存すると元に戻せません）</source>
        <translation>One-way event changes (cannot be undone once saved)</translation>
    </message>
    <message>
        <source>バイト %1</source>
        <translation>byte %1</translation>
    </message>
    <message>
        <source>バイト %1～%2</source>
        <translation>bytes %1-%2</translation>
    </message>
    <message>
        <source>%1: %2を %3 にする</source>
        <translation>%1: set %2 to %3</translation>
    </message>
    <message>
        <source>%1: %2のビット %3 を立てる</source>
        <translation>%1: set bits %3 of %2</translation>
    </message>
    <message>
        <source>%1: %2のビット %3 を消す</source>
        <translation>%1: clear bits %3 of %2</translation>
    </message>
    <message>
        <source>保存のたびに作り直すバイト</source>
        <translation>Bytes rebuilt at every save</translation>
    </message>
    <message>
        <source>パーティーの並び</source>
        <translation>Party order</translation>
    </message>
    <message>
        <source>キャラの印</source>
        <translation>Character marks</translation>
    </message>
    <message>
        <source>キャラコード 31 の印</source>
        <translation>Mark of character code 31</translation>
    </message>
    <message>
        <source>%1（バイト %2～%3）: %4 → %5</source>
        <translation>%1 (bytes %2-%3): %4 → %5</translation>
    </message>
</context>
<context>
    <name>TFrmMain</name>
    <message>
        <source>Quorvane セーブ変更ツール</source>
        <translation>Quorvane Save Editor</translation>
    </message>
    <message>
        <source>設定ページ</source>
        <translation>Settings pages</translation>
    </message>
    <message>
        <source>%1
バージョン %2

Copyright (C) 2026 Quorvane developers

This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version (GPL-3.0-or-later).

This program comes with ABSOLUTELY NO WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License for more details.

You should have received a copy of the GNU General Public License along with this program. If not, see &lt;https://www.gnu.org/licenses/&gt;.</source>
        <translation>%1
Version %2

Copyright (C) 2026 Quorvane developers

This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version (GPL-3.0-or-later).

This program comes with ABSOLUTELY NO WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License for more details.

You should have received a copy of the GNU General Public License along with this program. If not, see &lt;https://www.gnu.org/licenses/&gt;.</translation>
    </message>
    <message>
        <source>バージョン情報</source>
        <translation>About</translation>
    </message>
    <message>
        <source>ステータス設定</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>習得技・アイテム設定</source>
        <translation>Techniques and Items</translation>
    </message>
    <message>
        <source>その他・イベント設定</source>
        <translation>Other and Events</translation>
    </message>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>ファイルを開く(&amp;O)...</source>
        <translation>&amp;Open File...</translation>
    </message>
    <message>
        <source>データ保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>編集(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>取り消し(&amp;U)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>キャラデータコピー(&amp;R)</source>
        <translation>&amp;Copy Member Data</translation>
    </message>
    <message>
        <source>キャラデータ貼り付け(&amp;W)</source>
        <translation>&amp;Paste Member Data</translation>
    </message>
    <message>
        <source>セーブ選択(&amp;V)</source>
        <translation>&amp;Slot</translation>
    </message>
    <message>
        <source>セーブNo.%1(&amp;%1)</source>
        <translation>Save No.&amp;%1</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>ガイド(&amp;G)</source>
        <translation>&amp;Guide</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;A)</source>
        <translation>&amp;About</translation>
    </message>
</context>
<context>
    <name>TFrmName</name>
    <message>
        <source>名前変更</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>変更する名前またはCodeを入力してください。</source>
        <translation>Type the new name or its codes.</translation>
    </message>
    <message>
        <source>名前 :</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Code :</source>
        <translation>Code:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1（%2文字目）</source>
        <translation>%1 (letter %2)</translation>
    </message>
</context>
<context>
    <name>TGuideWindow</name>
    <message>
        <source>ガイド - %1</source>
        <translation>Guide - %1</translation>
    </message>
    <message>
        <source>ガイド</source>
        <translation>Guide</translation>
    </message>
</context>
<context>
    <name>THeroPanel</name>
    <message>
        <source>主人公設定</source>
        <translation>Hero</translation>
    </message>
    <message>
        <source>宿星 :</source>
        <translation>Star :</translation>
    </message>
    <message>
        <source>得意 :</source>
        <translation>Best :</translation>
    </message>
    <message>
        <source>名前 :</source>
        <translation>Name :</translation>
    </message>
    <message>
        <source>%1（コード %2）</source>
        <translation>%1 (codes %2)</translation>
    </message>
</context>
<context>
    <name>TInventoryPanel</name>
    <message>
        <source>アイテム個数</source>
        <translation>Item count</translation>
    </message>
    <message>
        <source>個に</source>
        <translation>each</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>個数</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>アイテム名</source>
        <translation>Item</translation>
    </message>
</context>
<context>
    <name>TMessageBoxPrompter</name>
    <message>
        <source>詳細</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Qt について(&amp;Q)</source>
        <translation>About &amp;Qt</translation>
    </message>
    <message>
        <source>Qt について</source>
        <translation>About Qt</translation>
    </message>
</context>
<context>
    <name>TPartyPanel</name>
    <message>
        <source>HP</source>
        <translation>HP</translation>
    </message>
    <message>
        <source>現在LP</source>
        <translation>LP</translation>
    </message>
    <message>
        <source>現在WP</source>
        <translation>WP</translation>
    </message>
    <message>
        <source>最大WP</source>
        <translation>Max WP</translation>
    </message>
    <message>
        <source>現在JP</source>
        <translation>JP</translation>
    </message>
    <message>
        <source>最大JP</source>
        <translation>Max JP</translation>
    </message>
    <message>
        <source>剣LV</source>
        <translation>Sword LV</translation>
    </message>
    <message>
        <source>斧LV</source>
        <translation>Axe LV</translation>
    </message>
    <message>
        <source>槍LV</source>
        <translation>Spear LV</translation>
    </message>
    <message>
        <source>弓LV</source>
        <translation>Bow LV</translation>
    </message>
    <message>
        <source>体術LV</source>
        <translation>Martial LV</translation>
    </message>
    <message>
        <source>術1LV</source>
        <translation>Spell 1 LV</translation>
    </message>
    <message>
        <source>術2LV</source>
        <translation>Spell 2 LV</translation>
    </message>
    <message>
        <source>術名(%1)</source>
        <translation>Spell %1</translation>
    </message>
    <message>
        <source>技名(%1)</source>
        <translation>Tech %1</translation>
    </message>
    <message>
        <source>防具(%1)</source>
        <translation>Armour %1</translation>
    </message>
    <message>
        <source>武器(%1)</source>
        <translation>Weapon %1</translation>
    </message>
    <message>
        <source>変更キャラ</source>
        <translation>Member to edit</translation>
    </message>
    <message>
        <source>%1番目</source>
        <translation>#%1</translation>
    </message>
    <message>
        <source>最 弱</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>最 強</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>特性</source>
        <translation>Traits</translation>
    </message>
    <message>
        <source>キャラの名前 :</source>
        <translation>Name :</translation>
    </message>
    <message>
        <source>キャラの姿 :</source>
        <translation>Look :</translation>
    </message>
    <message>
        <source>所持術名1・2 :</source>
        <translation>Schools :</translation>
    </message>
    <message>
        <source>値</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>装備武具・技・術名</source>
        <translation>Gear, tech, spells</translation>
    </message>
    <message>
        <source>所持術名%1</source>
        <translation>Spell school %1</translation>
    </message>
    <message>
        <source>ステータス</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>TPartySizePanel</name>
    <message>
        <source>パーティー</source>
        <translation>Party</translation>
    </message>
    <message numerus="yes">
        <source>%n人</source>
        <translation>
            <numerusform>%n</numerusform>
            <numerusform>%n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TPlacesPanel</name>
    <message>
        <source>地名表示の選択</source>
        <translation>Place names shown</translation>
    </message>
    <message>
        <source>没地名を含む</source>
        <translation>Include unused</translation>
    </message>
    <message>
        <source>全選択</source>
        <translation>Check all</translation>
    </message>
    <message>
        <source>全解除</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>オン</source>
        <translation>on</translation>
    </message>
    <message>
        <source>オフ</source>
        <translation>off</translation>
    </message>
</context>
<context>
    <name>TSetAllGridPanel</name>
    <message>
        <source>設定</source>
        <translation>Set</translation>
    </message>
</context>
<context>
    <name>TSlotCommands</name>
    <message>
        <source>このセーブデータは対応していません。(-1)</source>
        <translation>This save data is not supported. (-1)</translation>
    </message>
    <message>
        <source>このセーブデータは対応していません。(-2)</source>
        <translation>This save data is not supported. (-2)</translation>
    </message>
    <message>
        <source>変更するセーブデータが見つかりませんでした。</source>
        <translation>No save to edit was found in the file.</translation>
    </message>
    <message>
        <source>保存するファイルが見つかりません。
ファイルが存在するかを確認してください。</source>
        <translation>The file to save to cannot be found.
Check that the file exists.</translation>
    </message>
    <message>
        <source>セーブデータを読み込めませんでした。
ファイルを読み取れるかを確認してください。</source>
        <translation>The save data could not be read.
Check that the file can be read.</translation>
    </message>
    <message>
        <source>ディスク上のこのセーブは、開いた後に変更されています。</source>
        <translation>This save on disk has changed since the file was opened.</translation>
    </message>
    <message>
        <source>データを保存できませんでした。
ファイルへの書き込みに失敗しました。</source>
        <translation>The data could not be saved.
Writing to the file failed.</translation>
    </message>
    <message>
        <source>データを保存できませんでした。
ファイルは開いた後に別のファイルに置き換えられています。
ファイルを開き直してください。</source>
        <translation>The data could not be saved.
The file has been replaced by another file since it was opened.
Open the file again.</translation>
    </message>
    <message>
        <source>このファイルは他のプログラムが開いています。エミュレーターは先に閉じてください。</source>
        <translation>Another program has this file open. Close the emulator first.</translation>
    </message>
    <message>
        <source>このファイルは読み取り専用です。保存すると書き込みを許可します。</source>
        <translation>This file is read-only. Saving will allow writing to it.</translation>
    </message>
    <message>
        <source>データを保存できませんでした。
このファイルには書き込めません（書き込む権限がないか、読み取り専用のメディアです）。</source>
        <translation>The data could not be saved.
This file cannot be written (no permission to write it, or a read-only medium).</translation>
    </message>
    <message>
        <source>このファイルはネットワークまたは FUSE のファイルシステムの上にあるため、他のプログラム（ほかのコンピューターのものを含む）が開いているかを確かめられません。エミュレーターは先に閉じてください。</source>
        <translation>This file is on a network or FUSE file system, so the editor cannot tell whether another program (one on another computer included) has it open. Close the emulator first.</translation>
    </message>
    <message>
        <source>他のプログラムがこのファイルを開いているかを確かめられません。エミュレーターは先に閉じてください。</source>
        <translation>The editor cannot tell whether another program has this file open. Close the emulator first.</translation>
    </message>
    <message>
        <source>このファイルには書き込めません（書き込む権限がありません）。このままでは保存できません。</source>
        <translation>This file cannot be written (no permission to write it). As things are, it cannot be saved.</translation>
    </message>
    <message>
        <source>このファイルには書き込めません（読み取り専用のメディアです）。このままでは保存できません。</source>
        <translation>This file cannot be written (it is on a read-only medium). As things are, it cannot be saved.</translation>
    </message>
    <message>
        <source>このファイルには書き込めません（変更できないように設定されています）。このままでは保存できません。</source>
        <translation>This file cannot be written (it is set so that it cannot be changed). As things are, it cannot be saved.</translation>
    </message>
    <message>
        <source>ファイル: %1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <source>拡張子: なし（.srm のみ対応）</source>
        <translation>Extension: none (only .srm is supported)</translation>
    </message>
    <message>
        <source>拡張子: %1（.srm のみ対応）</source>
        <translation>Extension: %1 (only .srm is supported)</translation>
    </message>
    <message>
        <source>サイズ: %1 バイト（%2 バイト以下、または %3 バイト）</source>
        <translation>Size: %1 bytes (%2 bytes or less, or %3 bytes)</translation>
    </message>
    <message>
        <source>サイズ: %1 バイト
原因: 使用中のセーブがありません</source>
        <translation>Size: %1 bytes
Cause: no save is in use</translation>
    </message>
    <message>
        <source>セーブNo.%1: 先頭 %2 バイトがすべて 0x%3</source>
        <translation>Save No.%1: the first %2 bytes are all 0x%3</translation>
    </message>
    <message>
        <source>セーブNo.%1: パーティー人数のバイトが %2（%3〜%4 のみ有効）</source>
        <translation>Save No.%1: the party size byte is %2 (only %3 to %4 are valid)</translation>
    </message>
    <message>
        <source>セーブファイル(*.srm)</source>
        <translation>Save files (*.srm)</translation>
    </message>
    <message>
        <source>セーブNo.%1 のデータを保存します。</source>
        <translation>The data of Save No.%1 will be written to the file.</translation>
    </message>
    <message>
        <source>よろしいですか？</source>
        <translation>Are you sure?</translation>
    </message>
    <message>
        <source>保存確認</source>
        <translation>Confirm Save</translation>
    </message>
</context>
<context>
    <name>TSlotValuesPanel</name>
    <message>
        <source>所持金 :</source>
        <translation>Money :</translation>
    </message>
    <message>
        <source>預金額 :</source>
        <translation>Bank :</translation>
    </message>
    <message>
        <source>時間 :</source>
        <translation>Time :</translation>
    </message>
    <message>
        <source>：</source>
        <translation>:</translation>
    </message>
    <message>
        <source>X・Y軸 :</source>
        <translation>X, Y :</translation>
    </message>
    <message>
        <source>Z軸 :</source>
        <translation>Z :</translation>
    </message>
    <message>
        <source>がめつさ :</source>
        <translation>Greed :</translation>
    </message>
    <message>
        <source>%1（時）</source>
        <translation>%1 (hours)</translation>
    </message>
    <message>
        <source>%1（分）</source>
        <translation>%1 (minutes)</translation>
    </message>
    <message>
        <source>X軸</source>
        <translation>X position</translation>
    </message>
    <message>
        <source>Y軸</source>
        <translation>Y position</translation>
    </message>
    <message>
        <source>Z軸</source>
        <translation>Z position</translation>
    </message>
</context>
<context>
    <name>TTechniquesPanel</name>
    <message>
        <source>極意習得した技</source>
        <translation>Mastered techniques</translation>
    </message>
    <message>
        <source>全選択</source>
        <translation>Check all</translation>
    </message>
    <message>
        <source>全解除</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>オン</source>
        <translation>on</translation>
    </message>
    <message>
        <source>オフ</source>
        <translation>off</translation>
    </message>
</context>
<context>
    <name>UserGameTexts</name>
    <message>
        <source>UTF-8 の文字ではありません。UTF-8 で保存してください。</source>
        <translation>Not UTF-8 text. Save the file as UTF-8.</translation>
    </message>
    <message>
        <source>改行が CR のみです。改行は LF または CR+LF にしてください。</source>
        <translation>Lines end in CR alone. End lines with LF or CR+LF.</translation>
    </message>
    <message>
        <source>タブなどの制御文字があります。</source>
        <translation>The line holds a tab or another control character.</translation>
    </message>
    <message>
        <source>空の行です。</source>
        <translation>The line is empty.</translation>
    </message>
    <message>
        <source>Shift-JIS にない文字があります。</source>
        <translation>The line holds a character that Shift-JIS lacks.</translation>
    </message>
    <message>
        <source>Shift-JIS で %1 バイトを超えています。</source>
        <translation>More than %1 bytes in Shift-JIS.</translation>
    </message>
    <message>
        <source>この行は「%1」のままにしてください。</source>
        <translation>Keep this line as “%1”.</translation>
    </message>
    <message>
        <source>「！」は自動で付くので書かないでください。</source>
        <translation>Leave out the “！”: the editor adds it.</translation>
    </message>
    <message>
        <source>名前の後に「%1」を付けてください。</source>
        <translation>Write “%1” after the name.</translation>
    </message>
    <message>
        <source>行が足りません（%1 行あります。%2 行にしてください）。</source>
        <translation>Too few lines (%1 lines; it needs %2).</translation>
    </message>
    <message>
        <source>行が多すぎます（%1 行あります。%2 行にしてください）。</source>
        <translation>Too many lines (%1 lines; it needs %2).</translation>
    </message>
    <message>
        <source>%1: 読み込めません。</source>
        <translation>%1: cannot be read.</translation>
    </message>
    <message>
        <source>%1: ファイルが大きすぎます。</source>
        <translation>%1: the file is too large.</translation>
    </message>
    <message>
        <source>%1 %2 行目: %3</source>
        <translation>%1 line %2: %3</translation>
    </message>
    <message>
        <source>%1: 画像が大きすぎます（幅 %2、高さ %3 ピクセルまでにしてください）。</source>
        <translation>%1: the picture is too large (at most %2 pixels wide and %3 high).</translation>
    </message>
    <message>
        <source>%1: 画像として読み込めません。</source>
        <translation>%1: cannot be read as a picture.</translation>
    </message>
    <message>
        <source>次のファイルは使用できません。内蔵のデータを使用します。
</source>
        <translation>These files cannot be used; the built-in data is used instead.
</translation>
    </message>
    <message>
        <source>（%1）
</source>
        <translation>(%1)
</translation>
    </message>
</context>
</TS>
