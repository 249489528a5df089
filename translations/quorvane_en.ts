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
    <name>TChangeList</name>
    <message>
        <source>%1: %2 → %3（保存値 %4 → %5）</source>
        <translation>%1: %2 → %3 (stored %4 → %5)</translation>
    </message>
    <message>
        <source>説明のない変更（バイト単位）</source>
        <translation>Changes without a description (bytes)</translation>
    </message>
    <message>
        <source>バイト %1: %2 → %3</source>
        <translation>Byte %1: %2 → %3</translation>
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
    <name>TFrmMain</name>
    <message>
        <source>Quorvane セーブ変更ツール</source>
        <translation>Quorvane Save Editor</translation>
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
