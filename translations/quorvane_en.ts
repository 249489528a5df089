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
    <name>TDialoguePanel</name>
    <message>
        <source>台詞タイプ設定</source>
        <translation>Dialogue type</translation>
    </message>
    <message>
        <source>%1の肖像</source>
        <translation>Portrait of %1</translation>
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
</TS>
