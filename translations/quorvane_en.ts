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
</TS>
