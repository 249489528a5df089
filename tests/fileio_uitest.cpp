// SPDX-License-Identifier: GPL-3.0-or-later
// The save path on disk: atomic replacement, the in-place fallback and
// injected failures of every file operation.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <csignal>
#include <unistd.h>

#include "savefile/fileio.h"
#include "uitestsupport.h"

namespace {

enum class Fault { None, ShortWrite, FailingFlush, FailingCommit, NoTemporary, NoTemporaryShortWrite, NoTemporaryFailingClose };

class FaultyDisk : public TDiskSaveFileIo {
public:
    Fault fault = Fault::None;

protected:
    qint64 writeBytes(QFileDevice &file, const char *data, qint64 size) override
    {
        if (fault == Fault::ShortWrite || fault == Fault::NoTemporaryShortWrite)
            return TDiskSaveFileIo::writeBytes(file, data, size / 2);
        return TDiskSaveFileIo::writeBytes(file, data, size);
    }
    bool flushFile(QFileDevice &file) override
    {
        return fault != Fault::FailingFlush && TDiskSaveFileIo::flushFile(file);
    }
    bool openTemporary(QSaveFile &file) override
    {
        if (fault == Fault::NoTemporary || fault == Fault::NoTemporaryShortWrite ||
            fault == Fault::NoTemporaryFailingClose)
            return false;
        return TDiskSaveFileIo::openTemporary(file);
    }
    bool commitFile(QSaveFile &file) override
    {
        if (fault == Fault::FailingCommit) {
            file.cancelWriting();
            return false;
        }
        return TDiskSaveFileIo::commitFile(file);
    }
    bool closeFile(QFile &file) override
    {
        const bool closed = TDiskSaveFileIo::closeFile(file);
        return fault != Fault::NoTemporaryFailingClose && closed;
    }
};

// Stops for good after the new contents are written, before they replace the file.
class HangingDisk : public TDiskSaveFileIo {
public:
    QString marker;

protected:
    void beforeReplace() override
    {
        QFile(marker).open(QIODevice::WriteOnly);
        for (;;)
            pause();
    }
};

const QString kWriteFailed = QStringLiteral("データを保存できませんでした。\nファイルへの書き込みに失敗しました。");
const QString kMissing = QStringLiteral("保存するファイルが見つかりません。\nファイルが存在するかを確認してください。");

bool saveWithYes(WindowUnderTest &t)
{
    t.prompter.answers.push_back(true);
    const std::size_t before = t.prompter.shown.size();
    QTest::keyClick(t.w.get(), Qt::Key_S, Qt::ControlModifier);
    return t.prompter.shown.size() == before + 1; // only the question was shown
}

} // namespace

class FileIoTest : public QObject {
    Q_OBJECT

private slots:
    void atomicSaveKeepsEverythingButTheSlotAndThePermissions()
    {
        QTemporaryDir dir;
        const QByteArray original = makeSaveBytes({1, 2}, 16384);
        const QString path = writeFile(dir, "keep.srm", original);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
        WindowUnderTest t;
        t.openThroughMenu(path);
        t.w->saveImage[100] ^= 0x5A; // slot 1, in memory
        QVERIFY(saveWithYes(t));
        const QByteArray saved = readFile(path);
        QCOMPARE(saved.size(), original.size());
        QCOMPARE(saved.mid(2732), original.mid(2732));
        QCOMPARE(saved.left(2), original.left(2));
        QCOMPARE(quint8(saved[102]), quint8(original[102] ^ 0x5A));
        QCOMPARE(QFile::permissions(path) & 0x7777,
                 (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadUser |
                  QFileDevice::WriteUser));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1); // no temporary left
    }

    void inPlaceFallbackWhenNoTemporaryCanBeMade()
    {
        QTemporaryDir dir;
        const QByteArray original = makeSaveBytes({1}, 3000); // short: grows to the end of slot 1
        const QString path = writeFile(dir, "short.srm", original);
        FaultyDisk disk;
        disk.fault = Fault::NoTemporary;
        WindowUnderTest t({}, &disk);
        t.openThroughMenu(path);
        QVERIFY(saveWithYes(t));
        const QByteArray saved = readFile(path);
        QCOMPARE(saved.size(), 3000);
        QCOMPARE(saved.left(2), original.left(2));
        QCOMPARE(quint8(saved[2]), t.w->saveImage[0]); // the new checksum
    }

    void injectedFailuresAreReported_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("short write") << int(Fault::ShortWrite) << kWriteFailed;
        QTest::newRow("failing flush") << int(Fault::FailingFlush) << kWriteFailed;
        QTest::newRow("failing commit") << int(Fault::FailingCommit) << kWriteFailed;
        QTest::newRow("in place, short write") << int(Fault::NoTemporaryShortWrite) << kWriteFailed;
        QTest::newRow("in place, failing close") << int(Fault::NoTemporaryFailingClose) << kWriteFailed;
        QTest::newRow("file deleted") << -1 << kMissing;
        QTest::newRow("replaced by a directory") << -2 << kMissing;
    }
    void injectedFailuresAreReported()
    {
        QFETCH(int, fault);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QByteArray original = makeSaveBytes({1, 2});
        const QString path = writeFile(dir, "fault.srm", original);
        FaultyDisk disk;
        WindowUnderTest t({}, &disk);
        t.openThroughMenu(path);
        QVERIFY(t.w->menuFileSave->isEnabled());
        if (fault == -1) {
            QFile::remove(path);
        } else if (fault == -2) {
            QFile::remove(path);
            QDir(dir.path()).mkdir("fault.srm");
        } else {
            disk.fault = Fault(fault);
        }
        t.w->saveImage[500] ^= 0xFF;
        t.prompter.answers.push_back(true);
        QTest::keyClick(t.w.get(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(t.prompter.shown.back().kind, QStringLiteral("error"));
        QCOMPARE(t.prompter.shown.back().text, message);
        // The committed slot stays in memory: its checksum is the recomputed one.
        quorvane::SaveImage check = t.w->saveImage;
        quorvane::slotChecksum(check, 0);
        QCOMPARE(check[0], t.w->saveImage[0]);
        QCOMPARE(check[1], t.w->saveImage[1]);
        if (fault < 0)
            return;
        const QByteArray onDisk = readFile(path);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1); // no temporary left
        const bool inPlace = Fault(fault) == Fault::NoTemporaryShortWrite || Fault(fault) == Fault::NoTemporaryFailingClose;
        if (!inPlace) {
            QCOMPARE(onDisk, original); // the atomic save left the old file
            return;
        }
        // In place, only the selected slot's bytes may have changed.
        QCOMPARE(onDisk.size(), original.size());
        QCOMPARE(onDisk.left(2), original.left(2));
        QCOMPARE(onDisk.mid(2732), original.mid(2732));
    }

    void killedDuringSaveLeavesTheOriginal()
    {
        QTemporaryDir dir;
        const QByteArray original = makeSaveBytes({1});
        const QString path = writeFile(dir, "killed.srm", original);
        const QString marker = dir.filePath("written");
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--hang-in-save"), path, marker});
        QVERIFY(child.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 20000);
        ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(readFile(path), original);
    }
};

// The child of killedDuringSaveLeavesTheOriginal: writes a changed slot 1 and
// stops between writing and replacing the file.
static int hangInSave(const QString &path, const QString &marker)
{
    HangingDisk disk;
    disk.marker = marker;
    std::array<std::uint8_t, quorvane::kSlotSize> slot{};
    slot.fill(0xEE);
    disk.writeSlot(path, 2, slot);
    return 0;
}

int main(int argc, char *argv[])
{
    if (argc == 4 && QByteArray(argv[1]) == "--hang-in-save") {
        QCoreApplication app(argc, argv);
        return hangInSave(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    QApplication app(argc, argv);
    FileIoTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "fileio_uitest.moc"
