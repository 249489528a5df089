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
    <name>TFrmMain</name>
    <message>
        <source>Quorvane セーブ変更ツール</source>
        <translation>Quorvane Save Editor</translation>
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
        <translation>No.%1</translation>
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
</TS>
