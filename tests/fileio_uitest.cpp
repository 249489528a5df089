// SPDX-License-Identifier: GPL-3.0-or-later
// The save path on disk: atomic replacement, the in-place fallback and
// injected failures of every file operation.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <atomic>
#include <chrono>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <thread>
#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#endif

#include "app/editorapp_ui.h"
#include "savefile/fileio_ui.h"
#include "uitestsupport.h"

#ifndef _WIN32
// Faults at the system-call level: these definitions stand in for the C
// library's, for the editor's own calls and for those of the libraries it uses.
namespace syscalls {
std::atomic<int> syncsToPass{-1};   // -1: no fault; else fsync and fdatasync pass this many times, then
std::atomic<int> syncsToFail{0};    // fail this many times with EIO
std::atomic<int> renameError{0};    // rename fails with this error

bool syncFails()
{
    if (syncsToPass < 0)
        return false;
    if (syncsToPass > 0) {
        --syncsToPass;
        return false;
    }
    if (syncsToFail > 0) {
        --syncsToFail;
        return true;
    }
    return false;
}
} // namespace syscalls

template <class F>
static F realCall(const char *name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

extern "C" int fdatasync(int fd)
{
    if (syscalls::syncFails()) {
        errno = EIO;
        return -1;
    }
    static const auto real = realCall<int (*)(int)>("fdatasync");
    return real(fd);
}

extern "C" int fsync(int fd)
{
    if (syscalls::syncFails()) {
        errno = EIO;
        return -1;
    }
    static const auto real = realCall<int (*)(int)>("fsync");
    return real(fd);
}

extern "C" int rename(const char *from, const char *to) noexcept
{
    if (const int error = syscalls::renameError) {
        errno = error;
        return -1;
    }
    static const auto real = realCall<int (*)(const char *, const char *)>("rename");
    return real(from, to);
}

extern "C" int renameat2(int fromFolder, const char *from, int toFolder, const char *to, unsigned flags) noexcept
{
    if (const int error = syscalls::renameError) {
        errno = error;
        return -1;
    }
    static const auto real = realCall<int (*)(int, const char *, int, const char *, unsigned)>("renameat2");
    return real(fromFolder, from, toFolder, to, flags);
}

#endif

namespace {

#ifndef _WIN32
// Sets a system-call fault for the lifetime of the object: syncs fail from
// the `firstFailing`-th on (1 for the first, 0 for none), `failing` times.
struct SyscallFault {
    explicit SyscallFault(int firstFailing, int renameError = 0, int failing = 1 << 30)
    {
        syscalls::syncsToPass = firstFailing > 0 ? firstFailing - 1 : -1;
        syscalls::syncsToFail = failing;
        syscalls::renameError = renameError;
    }
    ~SyscallFault()
    {
        syscalls::syncsToPass = -1;
        syscalls::renameError = 0;
    }
};

ino_t inodeOf(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}
#endif

// The cause an injected fault leaves, as the system's own calls leave theirs.
#ifdef _WIN32
constexpr int kInjectedError = ERROR_WRITE_FAULT;
constexpr int kNoSuchFile = ERROR_FILE_NOT_FOUND;
void failWith(int code) { SetLastError(DWORD(code)); }
#else
constexpr int kInjectedError = EIO;
constexpr int kNoSuchFile = ENOENT;
void failWith(int code) { errno = code; }
#endif

enum class Fault {
    None,
    ShortWrite,
    FailingSync,
    FailingClose,
    FailingRename,
    FailingFolderSync,
    NoSpaceForTemporary,    // the disk is full: a new file's blocks cannot be had
    NoSpaceAtTemporarySync, // delayed allocation finds the disk full at the sync
    NoTemporary,
    NoTemporaryShortWrite,
    NoTemporaryFailingSync,
    NoTemporaryFailingClose, // after a sync that passed
    FailingPermissionChange,
};

bool inPlaceFault(Fault f)
{
    return f == Fault::NoTemporary || f == Fault::NoTemporaryShortWrite || f == Fault::NoTemporaryFailingSync ||
           f == Fault::NoTemporaryFailingClose;
}

class FaultyDisk : public TDiskSaveFileIo {
public:
    Fault fault = Fault::None;

protected:
    platform::WriteError writeBytes(int descriptor, std::uint64_t offset, const char *data, std::size_t size) override
    {
        const bool temporary = descriptor == m_temporary;
        if (temporary && fault == Fault::NoSpaceForTemporary)
            return platform::WriteError::NoSpace;
        if ((temporary && fault == Fault::ShortWrite) || (!temporary && fault == Fault::NoTemporaryShortWrite)) {
            TDiskSaveFileIo::writeBytes(descriptor, offset, data, size / 2);
            failWith(kInjectedError);
            return platform::WriteError::Failed;
        }
        return TDiskSaveFileIo::writeBytes(descriptor, offset, data, size);
    }
    platform::WriteError syncFile(int descriptor) override
    {
        const bool temporary = descriptor == m_temporary;
        if (temporary && fault == Fault::NoSpaceAtTemporarySync)
            return platform::WriteError::NoSpace;
        if ((temporary && fault == Fault::FailingSync) || (!temporary && fault == Fault::NoTemporaryFailingSync)) {
            failWith(kInjectedError);
            return platform::WriteError::Failed;
        }
        return TDiskSaveFileIo::syncFile(descriptor);
    }
    bool closeFile(int descriptor) override
    {
        const bool temporary = descriptor == m_temporary;
        const bool closed = TDiskSaveFileIo::closeFile(descriptor);
        if (temporary)
            m_temporary = -1;
        if ((temporary && fault == Fault::FailingClose) || (!temporary && fault == Fault::NoTemporaryFailingClose)) {
            failWith(kInjectedError);
            return false;
        }
        return closed;
    }
    platform::TemporaryFile openTemporary(const std::string &target) override
    {
        if (inPlaceFault(fault))
            return {};
        platform::TemporaryFile temp = TDiskSaveFileIo::openTemporary(target);
        m_temporary = temp.descriptor;
        return temp;
    }
    platform::ExchangeResult exchangeFiles(const std::string &from, const std::string &to) override
    {
        if (fault == Fault::FailingRename)
            return platform::ExchangeResult::Failed;
        return TDiskSaveFileIo::exchangeFiles(from, to);
    }
    bool replaceFile(const std::string &from, const std::string &to) override
    {
        return fault != Fault::FailingRename && TDiskSaveFileIo::replaceFile(from, to);
    }
    bool syncFolder(const std::string &path) override
    {
        if (fault == Fault::FailingFolderSync) {
            failWith(kInjectedError);
            return false;
        }
        return TDiskSaveFileIo::syncFolder(path);
    }
    bool makeOwnerWritable(const std::string &path, const platform::FileAnchor &anchor) override
    {
        if (fault == Fault::FailingPermissionChange) {
            failWith(kInjectedError);
            return false;
        }
        return TDiskSaveFileIo::makeOwnerWritable(path, anchor);
    }

private:
    int m_temporary = -1;
};

// Stops for good at one step of a save, until the test kills the process.
class HangingDisk : public TDiskSaveFileIo {
public:
    QString marker;
    QString step; // one of kSaveSteps

protected:
    platform::TemporaryFile openTemporary(const std::string &target) override
    {
        platform::TemporaryFile temp = TDiskSaveFileIo::openTemporary(target);
        m_temporary = temp.descriptor;
        at("temporary made");
        return temp;
    }
    platform::WriteError writeBytes(int descriptor, std::uint64_t offset, const char *data, std::size_t size) override
    {
        const platform::WriteError error = TDiskSaveFileIo::writeBytes(descriptor, offset, data, size);
        at(descriptor == m_temporary ? "temporary written" : "written in place");
        return error;
    }
    platform::WriteError syncFile(int descriptor) override
    {
        const platform::WriteError error = TDiskSaveFileIo::syncFile(descriptor);
        at(descriptor == m_temporary ? "temporary synced" : "synced in place");
        return error;
    }
    void beforeReplace() override { at("before the rename"); }
    void afterExchange() override { at("names exchanged"); }
    bool syncFolder(const std::string &path) override
    {
        at("renamed");
        return TDiskSaveFileIo::syncFolder(path);
    }

private:
    void at(const char *now)
    {
        if (step != QLatin1String(now))
            return;
        QFile(marker).open(QIODevice::WriteOnly);
        for (;;) // hangs here until the test kills the process: the hang is the fault under test
            std::this_thread::sleep_for(std::chrono::hours(1));
    }
    int m_temporary = -1;
};

// Every step of both ways a save goes, in order; the in-place ones are met
// with a second name on the file.
const QStringList kSaveSteps = {"temporary made",   "temporary written", "temporary synced", "before the rename",
                                "names exchanged", "renamed",           "written in place", "synced in place"};

const QString kWriteFailed = QStringLiteral("データを保存できませんでした。\nファイルへの書き込みに失敗しました。");
const QString kMissing = QStringLiteral("保存するファイルが見つかりません。\nファイルが存在するかを確認してください。");
const QString kReplaced = QStringLiteral("データを保存できませんでした。\n"
                                         "ファイルは開いた後に別のファイルに置き換えられています。\n"
                                         "ファイルを開き直してください。");
const QString kPlainQuestion = QStringLiteral("セーブNo.1 のデータを保存します。\nよろしいですか？");
const QString kNotRegular = QStringLiteral("原因: 通常のファイルではありません（フォルダー、パイプ、デバイスなど）");
const QString kOtherFile = QStringLiteral("原因: この名前は開いたときとは別のファイルを指しています");
const QString kLink = QStringLiteral("原因: この名前はリンクに置き換えられています");

// The details of an error box: the file, then what was found.
QString details(const QString &path, const QString &found)
{
    return QStringLiteral("ファイル: ") + QDir::toNativeSeparators(path) + u'\n' + found;
}

// What was found when a step failed with a system error.
QString systemFailure(const QString &step, int code)
{
    return QStringLiteral("操作: %1\n原因: %2（エラー番号 %3）")
        .arg(step, QString::fromUtf8(platform::errorText(code)), QString::number(code));
}

QStringList filesIn(const QTemporaryDir &dir)
{
    return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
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
        slotBytes(*t.w, 1)[100] ^= 0x5A; // slot 1, in memory
        QVERIFY(t.saveWithYes());
        const QByteArray saved = readFile(path);
        QCOMPARE(saved.size(), original.size());
        QCOMPARE(saved.mid(2732), original.mid(2732));
        QCOMPARE(saved.left(2), original.left(2));
        QCOMPARE(quint8(saved[102]), quint8(original[102] ^ 0x5A));
#ifdef Q_OS_WIN
        // Windows keeps one read-only attribute, no owner and group bits.
        QVERIFY(QFile::permissions(path) & QFileDevice::WriteOwner);
#else
        QCOMPARE(QFile::permissions(path) & 0x7777,
                 (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadUser |
                  QFileDevice::WriteUser));
#endif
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
        QVERIFY(t.saveWithYes());
        const QByteArray saved = readFile(path);
        QCOMPARE(saved.size(), 3000);
        QCOMPARE(saved.left(2), original.left(2));
        QCOMPARE(quint8(saved[2]), saveImage(*t.w)[0]); // the new checksum
    }

    void injectedFailuresAreReported_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("change"); // what happens to the file between load and save
        QTest::addColumn<QString>("message"); // empty: the save succeeds
        QTest::addColumn<QString>("found");   // the details after the file's line
        const QString none;
        const auto failed = [](const char16_t *step) { return systemFailure(QString::fromUtf16(step), kInjectedError); };
        QTest::newRow("short write") << int(Fault::ShortWrite) << none << kWriteFailed << failed(u"書き込み");
        QTest::newRow("failing sync") << int(Fault::FailingSync) << none << kWriteFailed << failed(u"ディスクへの同期");
        QTest::newRow("failing close") << int(Fault::FailingClose) << none << kWriteFailed << failed(u"ファイルを閉じる");
        QTest::newRow("failing rename, written in place") << int(Fault::FailingRename) << none << none << none;
        // The rename stands, but a power cut could still undo it.
        QTest::newRow("failing folder sync")
            << int(Fault::FailingFolderSync) << none << kWriteFailed << failed(u"フォルダーの同期");
        QTest::newRow("no space for the temporary, written in place")
            << int(Fault::NoSpaceForTemporary) << none << none << none;
        QTest::newRow("no space at the temporary's sync, written in place")
            << int(Fault::NoSpaceAtTemporarySync) << none << none << none;
        QTest::newRow("in place, short write")
            << int(Fault::NoTemporaryShortWrite) << none << kWriteFailed << failed(u"書き込み");
        QTest::newRow("in place, failing sync")
            << int(Fault::NoTemporaryFailingSync) << none << kWriteFailed << failed(u"ディスクへの同期");
        QTest::newRow("in place, failing close after sync")
            << int(Fault::NoTemporaryFailingClose) << none << kWriteFailed << failed(u"ファイルを閉じる");
        // The name is looked at before the question: there is nothing to ask about.
        QTest::newRow("file deleted") << int(Fault::None) << "deleted" << kMissing
                                      << systemFailure(QStringLiteral("ファイルの確認"), kNoSuchFile);
        QTest::newRow("replaced by a directory") << int(Fault::None) << "directory" << kMissing << kNotRegular;
        QTest::newRow("replaced by another file") << int(Fault::None) << "other file" << kReplaced << kOtherFile;
        QTest::newRow("replaced by another file, in place")
            << int(Fault::NoTemporary) << "other file" << kReplaced << kOtherFile;
#ifndef _WIN32 // a link that Qt makes on Windows is a shell shortcut
        QTest::newRow("replaced by a link") << int(Fault::None) << "link" << kReplaced << kLink;
        QTest::newRow("replaced by a link, in place") << int(Fault::NoTemporary) << "link" << kReplaced << kLink;
#endif
    }
    void injectedFailuresAreReported()
    {
        QFETCH(int, fault);
        QFETCH(QString, change);
        QFETCH(QString, message);
        QFETCH(QString, found);
        QTemporaryDir dir;
        const QByteArray original = makeSaveBytes({1, 2});
        const QString path = writeFile(dir, "fault.srm", original);
        FaultyDisk disk;
        WindowUnderTest t({}, &disk);
        t.openThroughMenu(path);
        QVERIFY(action(*t.w, "menuFileSave")->isEnabled());
        // Another of the player's files, which a link put in the save's place leads to.
        const QString victim = writeFile(dir, "victim.txt", QByteArray(8192, 'v'));
        if (change == "other file") {
            // Renamed over the save, as a program saving atomically does.
            const QString other = writeFile(dir, "other.srm", makeSaveBytes({1}));
            QVERIFY(platform::replaceFile(nativePath(other), nativePath(path)));
        } else if (!change.isEmpty()) {
            QVERIFY(QFile::remove(path));
            if (change == "directory")
                QVERIFY(QDir(dir.path()).mkdir("fault.srm"));
            else if (change == "link")
                QVERIFY(QFile::link(victim, path));
        }
        const QByteArray there = change.isEmpty() || change == "directory" ? original : readFile(path);
        disk.fault = Fault(fault);
        // Changes in both halves of slot 1, so that a half-written slot differs.
        slotBytes(*t.w, 1)[500] ^= 0xFF;
        slotBytes(*t.w, 1)[2000] ^= 0xFF;
        const std::size_t before = t.prompter.shown.size();
        t.saveAnswering(true);
        // The committed slot stays in memory: its checksum is the recomputed
        // one. A file gone or replaced is told before the question, and
        // nothing is committed.
        quorvane::SaveImage check = saveImage(*t.w);
        quorvane::slotChecksum(check, 0);
        QCOMPARE(check[0] == saveImage(*t.w)[0] && check[1] == saveImage(*t.w)[1], change.isEmpty());
        const QByteArray slot(reinterpret_cast<const char *>(saveImage(*t.w).data()), 2730);
        const int files = change == "deleted" || change == "directory" ? 1 : 2;
        if (message.isEmpty()) {
            QCOMPARE(t.prompter.shown.size(), before + 1); // the question only
            const QByteArray onDisk = readFile(path);
            QCOMPARE(onDisk.size(), original.size());
            QCOMPARE(onDisk.left(2), original.left(2));
            QCOMPARE(onDisk.mid(2, 2730), slot);
            QCOMPARE(onDisk.mid(2732), original.mid(2732));
            QCOMPARE(filesIn(dir).size(), files); // no temporary left
            return;
        }
        // A file gone or replaced is told at once, without a question.
        QCOMPARE(t.prompter.shown.size(), before + (change.isEmpty() ? 2 : 1));
        QCOMPARE(t.prompter.shown.back().kind, QStringLiteral("error"));
        QCOMPARE(t.prompter.shown.back().text, message);
        QCOMPARE(t.prompter.shown.back().details, details(path, found));
        QCOMPARE(filesIn(dir).size(), files); // no temporary left
        QCOMPARE(readFile(victim), QByteArray(8192, 'v'));
        if (change == "deleted" || change == "directory")
            return;
        const QByteArray onDisk = readFile(path);
        if (Fault(fault) == Fault::FailingFolderSync) {
            // The new file is in place; once the folder syncs, the same save goes through.
            QCOMPARE(onDisk.mid(2, 2730), slot);
            disk.fault = Fault::None;
            QVERIFY(t.saveWithYes());
            QCOMPARE(readFile(path).mid(2, 2730), slot);
            return;
        }
        if (message == kReplaced || !inPlaceFault(Fault(fault))) {
            QCOMPARE(onDisk, there); // nothing written, or the atomic save left the file as it was
            return;
        }
        // In place, only the selected slot's bytes may have changed.
        QCOMPARE(onDisk.size(), there.size());
        QCOMPARE(onDisk.left(2), there.left(2));
        QCOMPARE(onDisk.mid(2732), there.mid(2732));
    }

    // A refused load keeps its message; its details name the file and what
    // was found there. The save's failures are in injectedFailuresAreReported.
    void refusedLoadsNameTheFileAndTheCause_data()
    {
        QTest::addColumn<QString>("name"); // below the temporary folder
        QTest::addColumn<QString>("kind"); // what is put there
        QTest::addColumn<bool>("commandLine");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("found"); // the details after the file's line
        const QString unsupported = QStringLiteral("このセーブデータは対応していません。(%1)");
        const QString unreadable =
            QStringLiteral("セーブデータを読み込めませんでした。\nファイルを読み取れるかを確認してください。");
        QTest::newRow("extension") << "a.sav" << "save" << true << unsupported.arg(-1)
                                   << QStringLiteral("拡張子: .sav（.srm のみ対応）");
        QTest::newRow("no extension, a dot in the folder's name")
            << "v1.2/save" << "save" << true << unsupported.arg(-1) << QStringLiteral("拡張子: なし（.srm のみ対応）");
        QTest::newRow("size") << "a.srm" << "9000 bytes" << false << unsupported.arg(-2)
                              << QStringLiteral("サイズ: 9000 バイト（8192 バイト以下、または 16384 バイト）");
        QTest::newRow("no slot in use")
            << "a.srm" << "no slot" << false << QStringLiteral("変更するセーブデータが見つかりませんでした。")
            << QStringLiteral("サイズ: 8192 バイト\n原因: 使用中のセーブがありません\n"
                              "セーブNo.1: パーティー人数のバイトが 0（1〜7 のみ有効）\n"
                              "セーブNo.2: パーティー人数のバイトが 8（1〜7 のみ有効）\n"
                              "セーブNo.3: 先頭 10 バイトがすべて 0xFF");
        // A typed name that names nothing has size 0, which is accepted; the
        // system says why it cannot be read.
        QTest::newRow("unreadable: no such file") << "a.srm" << "nothing" << false << unreadable
                                                  << systemFailure(QStringLiteral("名前の解決"), kNoSuchFile);
        QTest::newRow("unreadable: a folder") << "a.srm" << "folder" << false << unreadable << kNotRegular;
    }
    void refusedLoadsNameTheFileAndTheCause()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(bool, commandLine);
        QFETCH(QString, message);
        QFETCH(QString, found);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QFileInfo(dir.filePath(name)).path()));
        QString path = dir.filePath(name);
        if (kind == "save") {
            writeFile(dir, name, makeSaveBytes({1}));
        } else if (kind == "9000 bytes") {
            writeFile(dir, name, makeSaveBytes({1}, 9000));
        } else if (kind == "no slot") {
            QByteArray bytes = makeSaveBytes({1, 2});
            bytes[kSlotFileOffset[0] + 272] = 0; // party sizes out of 1..7
            bytes[kSlotFileOffset[1] + 272] = 8;
            bytes.replace(kSlotFileOffset[2], 10, QByteArray(10, char(0xFF)));
            writeFile(dir, name, bytes);
        } else if (kind == "folder") {
            QVERIFY(QDir(dir.path()).mkdir(name));
        }
        WindowUnderTest t(commandLine ? QStringList{path} : QStringList{});
        if (commandLine)
            path = QFileInfo(path).canonicalFilePath(); // as the command line's name is held
        else
            t.openThroughMenu(path);
        QCOMPARE(t.prompter.shown.size(), std::size_t(1));
        QCOMPARE(t.prompter.shown[0].kind, QStringLiteral("error"));
        QCOMPARE(t.prompter.shown[0].text, message);
        QCOMPARE(t.prompter.shown[0].details, details(path, found));
        QVERIFY(!action(*t.w, "menuFileSave")->isEnabled());
    }

    // A read-only file keeps its protection until the player saves it and
    // agrees, in the question, to lift it.
    void readOnlyFileBecomesWritableOnlyWhenSaved_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<int>("fault");
        QTest::newRow("answered No") << false << int(Fault::None);
        QTest::newRow("answered Yes") << true << int(Fault::None);
        QTest::newRow("answered Yes, cannot be made writable") << true << int(Fault::FailingPermissionChange);
    }
    void readOnlyFileBecomesWritableOnlyWhenSaved()
    {
        QFETCH(bool, yes);
        QFETCH(int, fault);
        QTemporaryDir dir;
        const QByteArray original = makeSaveBytes({1, 2});
        const QString path = writeFile(dir, "ro.srm", original);
        // As chmod a-w leaves it; on Windows, the read-only attribute.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        const QFile::Permissions before = QFile::permissions(path);
        QVERIFY(!(before & QFileDevice::WriteOwner));
        FaultyDisk disk;
        disk.fault = Fault(fault);
        WindowUnderTest t({}, &disk);
        t.openThroughMenu(path);
        QVERIFY(t.prompter.shown.empty());
        QCOMPARE(QFile::permissions(path), before); // the load changed nothing
        slotBytes(*t.w, 1)[100] ^= 0x5A;
        t.saveAnswering(yes);
        QCOMPARE(t.prompter.shown[0].text,
                 QStringLiteral("セーブNo.1 のデータを保存します。\n"
                                "このファイルは読み取り専用です。保存すると書き込みを許可します。\n"
                                "よろしいですか？"));
        if (!yes || Fault(fault) != Fault::None) {
            if (yes) {
                QCOMPARE(t.prompter.shown.size(), std::size_t(2));
                QCOMPARE(t.prompter.shown[1].text, kWriteFailed);
                QCOMPARE(t.prompter.shown[1].details,
                         details(path, systemFailure(QStringLiteral("書き込みの許可"), kInjectedError)));
            } else {
                QCOMPARE(t.prompter.shown.size(), std::size_t(1));
            }
            QCOMPARE(QFile::permissions(path), before);
            QCOMPARE(readFile(path), original);
            return;
        }
        QCOMPARE(t.prompter.shown.size(), std::size_t(1));
        const QFile::Permissions after = QFile::permissions(path);
        QVERIFY(after & QFileDevice::WriteOwner);
#ifndef Q_OS_WIN // Windows keeps one read-only attribute, no group or other bits
        // The owner's write permission only: the group and others stay as protected as they were.
        const QFile::Permissions modeBits(0x7077);
        QCOMPARE(after & modeBits, (before & modeBits) | QFileDevice::WriteOwner);
#endif
        const QByteArray saved = readFile(path);
        QCOMPARE(quint8(saved[102]), quint8(original[102] ^ 0x5A));
        QCOMPARE(saved.mid(2732), original.mid(2732));
        // Writable now: the next question asks plainly.
        t.saveAnswering(false);
        QCOMPARE(t.prompter.shown.back().text, kPlainQuestion);
    }

    // The game may save into the file while the editor has it open.
    void questionTellsOfASlotChangedOnDisk_data()
    {
        QTest::addColumn<int>("changedSlot"); // 0: none
        QTest::addColumn<bool>("told");
        QTest::newRow("nothing changed") << 0 << false;
        QTest::newRow("the selected slot changed") << 1 << true;
        QTest::newRow("another slot changed") << 2 << false;
    }
    void questionTellsOfASlotChangedOnDisk()
    {
        QFETCH(int, changedSlot);
        QFETCH(bool, told);
        WindowOnFile opened("live.srm", makeSaveBytes({1, 2}));
        auto &[dir, path, t] = opened;
        QByteArray onDisk = readFile(path);
        if (changedSlot != 0) {
            onDisk[kSlotFileOffset[changedSlot - 1] + 600] = char(onDisk[kSlotFileOffset[changedSlot - 1] + 600] ^ 0x33);
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(onDisk), qint64(onDisk.size()));
        }
        const QString plain = QStringLiteral("セーブNo.1 のデータを保存します。\nよろしいですか？");
        const QString warned = QStringLiteral("セーブNo.1 のデータを保存します。\n"
                                              "ディスク上のこのセーブは、開いた後に変更されています。\n"
                                              "よろしいですか？");
        slotBytes(*t.w, 1)[100] ^= 0x5A;
        t.saveAnswering(false);
        QCOMPARE(t.prompter.shown.back().caption, QStringLiteral("保存確認"));
        QCOMPARE(t.prompter.shown.back().text, told ? warned : plain);
        QCOMPARE(readFile(path), onDisk); // declined: nothing written

        QVERIFY(t.saveWithYes());
        QCOMPARE(t.prompter.shown.back().text, told ? warned : plain);
        const QByteArray saved = readFile(path);
        QCOMPARE(saved.mid(2, 2730), QByteArray(reinterpret_cast<const char *>(saveImage(*t.w).data()), 2730));
        QCOMPARE(saved.mid(2732), onDisk.mid(2732)); // another slot's change on disk is kept
        // The disk now holds what the editor wrote: the next save asks plainly.
        t.saveAnswering(false);
        QCOMPARE(t.prompter.shown.back().text, plain);
    }

    // Faults of the system calls themselves, below every seam.
#ifndef _WIN32 // faults injected into POSIX calls; links, extended attributes, owners and inode numbers
    void failedSyncIsReportedAndKeepsTheOriginal()
    {
        const QByteArray original = makeSaveBytes({1});
        WindowOnFile opened("sync.srm", original);
        auto &[dir, path, t] = opened;
        slotBytes(*t.w, 1)[100] ^= 0x5A;
        {
            SyscallFault fault(1);
            t.saveAnswering(true);
        }
        QCOMPARE(t.prompter.shown.back().kind, QStringLiteral("error"));
        QCOMPARE(t.prompter.shown.back().text, kWriteFailed);
        QCOMPARE(t.prompter.shown.back().details,
                 details(path, QStringLiteral("操作: ディスクへの同期\n原因: %1（エラー番号 %2）")
                                   .arg(QString::fromLocal8Bit(std::strerror(EIO)))
                                   .arg(EIO)));
        QCOMPARE(readFile(path), original);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
        // Once the disk syncs again, the same save goes through.
        QVERIFY(t.saveWithYes());
        QCOMPARE(quint8(readFile(path)[102]), quint8(original[102] ^ 0x5A));
    }

    void refusedRenameWritesInPlace_data()
    {
        QTest::addColumn<int>("error");
        QTest::newRow("not permitted (another owner's file in a shared folder)") << EPERM;
        QTest::newRow("busy") << EBUSY;
    }
    void refusedRenameWritesInPlace()
    {
        QFETCH(int, error);
        QTemporaryDir dir;
        const QByteArray original = makeSaveBytes({1, 2}, 16384);
        const QString path = writeFile(dir, "sticky.srm", original);
        const ino_t inode = inodeOf(path);
        WindowUnderTest t;
        t.openThroughMenu(path);
        slotBytes(*t.w, 1)[100] ^= 0x5A;
        {
            SyscallFault fault(0, error);
            QVERIFY(t.saveWithYes());
        }
        const QByteArray saved = readFile(path);
        QCOMPARE(saved.size(), original.size());
        QCOMPARE(quint8(saved[102]), quint8(original[102] ^ 0x5A));
        QCOMPARE(saved.mid(2732), original.mid(2732));
        QCOMPARE(inodeOf(path), inode);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }
#endif

#ifndef _WIN32 // system-call faults, inode numbers, access lists, byte names, pipes
    // A system reports a lost write once, to one call: a later sync or a
    // read-back of the page cache proves nothing.
    void oneFailedSyncIsAFailedSave_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("failingSync");
        QTest::addColumn<int>("renameError");
        QTest::newRow("in place (a second name), first sync") << "link" << 1 << 0;
        QTest::newRow("rename refused, then the in-place sync") << "plain" << 2 << EPERM;
    }
    void oneFailedSyncIsAFailedSave()
    {
        QFETCH(QString, kind);
        QFETCH(int, failingSync);
        QFETCH(int, renameError);
        QTemporaryDir dir;
        const QString path = writeFile(dir, "once.srm", makeSaveBytes({1}));
        if (kind == "link")
            QVERIFY(::link(QFile::encodeName(path).constData(), QFile::encodeName(dir.filePath("b.srm")).constData()) ==
                    0);
        WindowUnderTest t;
        t.openThroughMenu(path);
        slotBytes(*t.w, 1)[100] ^= 0x5A;
        {
            SyscallFault fault(failingSync, renameError, 1);
            t.saveAnswering(true);
        }
        QCOMPARE(t.prompter.shown.back().kind, QStringLiteral("error"));
        QCOMPARE(t.prompter.shown.back().text, kWriteFailed);
        QCOMPARE(filesIn(dir).size(), kind == "link" ? 2 : 1);
    }

    // A folder's default access list is inherited by a new file: the
    // replacement would give other users rights on the save.
    void defaultAccessListOfTheFolderKeepsTheSaveInPlace()
    {
        QTemporaryDir dir;
        const QByteArray original = makeSaveBytes({1});
        const QString path = writeFile(dir, "acl.srm", original);
        // user::rw-, user:65534:rw-, group::r--, mask::rw-, other::---
        struct Entry {
            std::uint16_t tag, perm;
            std::uint32_t id;
        };
        const std::uint32_t version = 2;
        const Entry entries[] = {{0x01, 6, ~0u}, {0x02, 6, 65534}, {0x04, 4, ~0u}, {0x10, 6, ~0u}, {0x20, 0, ~0u}};
        QByteArray acl(reinterpret_cast<const char *>(&version), sizeof version);
        acl.append(reinterpret_cast<const char *>(entries), sizeof entries);
        if (::setxattr(QFile::encodeName(dir.path()).constData(), "system.posix_acl_default", acl.constData(),
                       std::size_t(acl.size()), 0) != 0)
            QSKIP("this file system keeps no access lists");
        const ino_t inode = inodeOf(path);
        WindowUnderTest t;
        t.openThroughMenu(path);
        slotBytes(*t.w, 1)[100] ^= 0x5A;
        QVERIFY(t.saveWithYes());
        QCOMPARE(inodeOf(path), inode);
        QCOMPARE(quint8(readFile(path)[102]), quint8(original[102] ^ 0x5A));
        QVERIFY(::getxattr(QFile::encodeName(path).constData(), "system.posix_acl_access", nullptr, 0) < 0);
        QCOMPARE(filesIn(dir).size(), 1);
    }

    // Names that are bytes, not UTF-8, as an old archive leaves them.
    void pathsThatAreNotUtf8_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("Shift-JIS") << QByteArray("\x83\x5a\x81\x5b\x83\x75.srm");
        QTest::newRow("Latin-1") << QByteArray("partie-\xe9t\xe9.srm");
        QTest::newRow("UTF-8") << QByteArray("\xe3\x82\xbb\xe3\x83\xbc\xe3\x83\x96.srm");
        QTest::newRow("cut UTF-8 and a byte that no sequence has") << QByteArray("a\xe3\x82-\xff.srm");
    }
    void pathsThatAreNotUtf8()
    {
        QFETCH(QByteArray, name);
        QTemporaryDir dir;
        const std::string native = QFile::encodeName(dir.path()).toStdString() + "/" + name.toStdString();
        const QString text = pathText(native);
        QCOMPARE(nativePath(text), native);
        if (QString::fromUtf8(name).toUtf8() == name)
            QCOMPARE(text, dir.path() + u'/' + QString::fromUtf8(name));
        const QByteArray original = makeSaveBytes({1});
        {
            FILE *f = std::fopen(native.c_str(), "wb");
            QVERIFY(f);
            QCOMPARE(std::fwrite(original.constData(), 1, std::size_t(original.size()), f), std::size_t(original.size()));
            QCOMPARE(std::fclose(f), 0);
        }
        WindowUnderTest t({text});
        QVERIFY(action(*t.w, "menuFileSave")->isEnabled());
        slotBytes(*t.w, 1)[100] ^= 0x5A;
        QVERIFY(t.saveWithYes());
        FILE *f = std::fopen(native.c_str(), "rb");
        QVERIFY(f);
        QByteArray saved(original.size(), '\0');
        QCOMPARE(std::fread(saved.data(), 1, std::size_t(saved.size()), f), std::size_t(saved.size()));
        std::fclose(f);
        QCOMPARE(quint8(saved[102]), quint8(original[102] ^ 0x5A));
        // No temporary left; Qt's own listing and removal cannot name such files.
        QCOMPARE(::unlink(native.c_str()), 0);
        QCOMPARE(::rmdir(QFile::encodeName(dir.path()).constData()), 0);
    }

    // Whatever is named on the command line is looked at; a thing that is
    // not a regular file is reported, and a pipe is never waited on.
    void commandLineThingsThatAreNotFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder") << "folder";
        QTest::newRow("pipe") << "pipe";
        QTest::newRow("link to a device") << "device";
    }
    void commandLineThingsThatAreNotFiles()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath("thing.srm");
        if (kind == "folder")
            QVERIFY(QDir(dir.path()).mkdir("thing.srm"));
        else if (kind == "pipe")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            QVERIFY(QFile::link("/dev/null", path));
        WindowUnderTest t({path});
        QVERIFY(!action(*t.w, "menuFileSave")->isEnabled());
        QCOMPARE(t.prompter.shown.size(), std::size_t(1));
        QCOMPARE(t.prompter.shown.back().kind, QStringLiteral("error"));
        QCOMPARE(t.prompter.shown.back().text,
                 QStringLiteral("セーブデータを読み込めませんでした。\nファイルを読み取れるかを確認してください。"));
    }
#endif

    // Copies that a save cut off by a crash left beside the file.
    void staleTemporariesGoWithTheNextSave()
    {
        QTemporaryDir dir;
        const QString path = writeFile(dir, "stale.srm", makeSaveBytes({1}));
        writeFile(dir, ".stale.srm.quorvane-tmp-0123456789abcdef", QByteArray(8192, 's'));
        writeFile(dir, ".other.srm.quorvane-tmp-0123456789abcdef", QByteArray(8192, 'o')); // another file's
        writeFile(dir, ".stale.srm.quorvane-backup", QByteArray(8192, 'p'));               // the player's own
        WindowUnderTest t;
        t.openThroughMenu(path);
        QVERIFY(t.saveWithYes());
        QCOMPARE(filesIn(dir), QStringList({".other.srm.quorvane-tmp-0123456789abcdef", ".stale.srm.quorvane-backup",
                                            "stale.srm"}));
    }

    // An emulator that keeps the save open goes on writing to the file it
    // opened: a replacement would lose its next save.
    void fileOpenElsewhereIsWrittenInPlace()
    {
        QTemporaryDir dir;
        const QByteArray original = makeSaveBytes({1});
        const QString path = writeFile(dir, "held.srm", original);
        {
            TDiskSaveFileIo probe;
            QVERIFY(probe.load(path, nullptr));
            if (probe.loadedSharing() != platform::Sharing::Alone)
                QSKIP("this system cannot tell whether another program has a file open");
        }
        WindowUnderTest t;
        t.openThroughMenu(path);
        slotBytes(*t.w, 1)[100] ^= 0x5A;
        QFile emulator(path);
        QVERIFY(emulator.open(QIODevice::ReadWrite));
        QVERIFY(t.saveWithYes());
        QCOMPARE(t.prompter.shown.back().text,
                 QStringLiteral("セーブNo.1 のデータを保存します。\n"
                                "このファイルは他のプログラムが開いています。エミュレーターは先に閉じてください。\n"
                                "よろしいですか？"));
        // What the emulator's descriptor reads is the saved slot: the file was not replaced.
        QVERIFY(emulator.seek(102));
        QCOMPARE(quint8(emulator.read(1)[0]), quint8(original[102] ^ 0x5A));
        emulator.close();
        QCOMPARE(filesIn(dir).size(), 1);
        slotBytes(*t.w, 1)[100] ^= 0x5A;
        t.saveAnswering(false);
        QCOMPARE(t.prompter.shown.back().text, kPlainQuestion);
    }

    // Where a replacement would differ from the original, the slot is
    // written into the file itself; a plain file is replaced.
#ifndef _WIN32 // faults injected into POSIX calls; links, extended attributes, owners and inode numbers
    void replacementOnlyWhereItCannotBeTold_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("inPlace");
        QTest::newRow("plain file") << "plain" << false;
        QTest::newRow("second hard link") << "link" << true;
        QTest::newRow("extended attribute") << "xattr" << true;
        QTest::newRow("another owner") << "owner" << true;
        // The replacement is given the group, so it stays indistinguishable.
        QTest::newRow("another group") << "group" << false;
        QTest::newRow("through a symbolic link") << "symlink" << false;
    }
    void replacementOnlyWhereItCannotBeTold()
    {
        QFETCH(QString, kind);
        QFETCH(bool, inPlace);
        QTemporaryDir dir;
        const QByteArray original = makeSaveBytes({1});
        QString path = writeFile(dir, "id.srm", original);
        const QByteArray native = QFile::encodeName(path);
        const QString other = dir.filePath("other-name.srm");
        constexpr uid_t kNobody = 65534;
        if (kind == "link") {
            QVERIFY(::link(native.constData(), QFile::encodeName(other).constData()) == 0);
        } else if (kind == "xattr") {
            if (::setxattr(native.constData(), "user.note", "kept", 4, 0) != 0)
                QSKIP("this file system keeps no user attributes");
        } else if (kind == "owner" || kind == "group") {
            if (::geteuid() != 0)
                QSKIP("giving a file to another user needs root");
            const bool owner = kind == "owner";
            QVERIFY(::chown(native.constData(), owner ? kNobody : uid_t(-1), owner ? gid_t(-1) : kNobody) == 0);
        } else if (kind == "symlink") {
            QVERIFY(QFile::link(path, other));
            path = other; // opened and saved by the link's name
        }
        const QString real = dir.filePath("id.srm");
        const ino_t inode = inodeOf(real);
        WindowUnderTest t;
        t.openThroughMenu(path);
        slotBytes(*t.w, 1)[100] ^= 0x5A;
        QVERIFY(t.saveWithYes());
        const QByteArray saved = readFile(real);
        QCOMPARE(quint8(saved[102]), quint8(original[102] ^ 0x5A));
        QCOMPARE(saved.mid(2732), original.mid(2732));
        QCOMPARE(inodeOf(real) == inode, inPlace);
        if (kind == "link")
            QCOMPARE(readFile(other), saved); // both names still show one file
        if (kind == "symlink")
            QVERIFY(QFileInfo(other).isSymLink());
        if (kind == "xattr") {
            char value[8] = {};
            QCOMPARE(::getxattr(QFile::encodeName(real).constData(), "user.note", value, sizeof value), ssize_t(4));
            QCOMPARE(QByteArray(value, 4), QByteArray("kept"));
        }
        if (kind == "owner" || kind == "group") {
            struct stat st {};
            QVERIFY(::stat(QFile::encodeName(real).constData(), &st) == 0);
            QCOMPARE(kind == "owner" ? st.st_uid : st.st_gid, kind == "owner" ? kNobody : gid_t(kNobody));
        }
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(),
                 kind == "link" || kind == "symlink" ? 2 : 1);
    }
#endif

    // A file that grew past the accepted sizes after loading is neither read
    // nor rewritten: only the slot's bytes change, in place.
#ifndef _WIN32 // the file identity is its POSIX inode number
    void fileGrownSinceLoadGetsOnlyItsSlot_data()
    {
        QTest::addColumn<qint64>("grownTo");
        QTest::newRow("one byte past 16384") << qint64(16385);
        QTest::newRow("one mebibyte") << qint64(1 << 20);
    }
    void fileGrownSinceLoadGetsOnlyItsSlot()
    {
        QFETCH(qint64, grownTo);
        const QByteArray original = makeSaveBytes({1});
        WindowOnFile opened("grown.srm", original);
        auto &[dir, path, t] = opened;
        {
            QFile grow(path);
            QVERIFY(grow.open(QIODevice::ReadWrite));
            QVERIFY(grow.resize(grownTo));
            QVERIFY(grow.seek(grownTo - 4));
            QCOMPARE(grow.write("TAIL", 4), qint64(4));
        }
        const QByteArray before = readFile(path);
        const ino_t inode = inodeOf(path);
        slotBytes(*t.w, 1)[100] ^= 0x5A;
        QVERIFY(t.saveWithYes());
        const QByteArray saved = readFile(path);
        QCOMPARE(saved.size(), before.size());
        QCOMPARE(inodeOf(path), inode);
        QCOMPARE(saved.left(2), before.left(2));
        QCOMPARE(saved.mid(2, 2730), QByteArray(reinterpret_cast<const char *>(saveImage(*t.w).data()), 2730));
        QVERIFY(saved.mid(2732) == before.mid(2732));
    }
#endif

#ifndef _WIN32 // the POSIX file-size limit
    void writePastTheFileSizeLimitIsReported()
    {
        QTemporaryDir dir;
        const QByteArray original = makeSaveBytes({1});
        const QString path = writeFile(dir, "limit.srm", original);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", dir.path());
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--save-past-size-limit"), path});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(child.readAllStandardOutput().trimmed(), QByteArray::number(int(TSaveFileIo::WriteResult::WriteFailed)));
        QCOMPARE(readFile(path), original);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1); // the lock is in a folder of its own
    }
#endif

    // Killed at any step, the name shows the whole old file or the whole new one.
    void killedDuringSaveLeavesOldOrNew_data()
    {
        QTest::addColumn<QString>("step");
        for (const QString &step : kSaveSteps)
            QTest::newRow(step.toUtf8().constData()) << step;
    }
    void killedDuringSaveLeavesOldOrNew()
    {
        QFETCH(QString, step);
        QTemporaryDir dir;
        const QByteArray original = makeSaveBytes({1});
        const QString path = writeFile(dir, "killed.srm", original);
        if (step.endsWith(QLatin1String("in place"))) {
#ifdef _WIN32
            QVERIFY(CreateHardLinkW(reinterpret_cast<const wchar_t *>(dir.filePath("second.srm").utf16()),
                                    reinterpret_cast<const wchar_t *>(path.utf16()), nullptr));
#else
            QVERIFY(::link(QFile::encodeName(path).constData(), QFile::encodeName(dir.filePath("second.srm")).constData()) == 0);
#endif
        }
        const QString marker = dir.filePath("written");
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--hang-in-save"), path, marker, step});
        QVERIFY(child.waitForStarted());
        if (!QTest::qWaitFor([&] { return QFile::exists(marker) || child.state() == QProcess::NotRunning; }, 20000))
            QFAIL("the save never reached the step");
        if (child.state() == QProcess::NotRunning) {
            if (step == QLatin1String("names exchanged"))
                QSKIP("this file system exchanges no names");
            QFAIL("the save ended without the step");
        }
        child.kill();
        QVERIFY(child.waitForFinished(10000));
        QByteArray saved = original;
        saved.replace(2, int(quorvane::kSlotSize), QByteArray(int(quorvane::kSlotSize), char(0xEE)));
        const QByteArray there = readFile(path);
        QVERIFY2(there == original || there == saved, "a mix of the old file and the new one");
        // Only once the new file is at the name does it show the new bytes.
        const bool renamed = step == QLatin1String("names exchanged") || step == QLatin1String("renamed") ||
                             step == QLatin1String("synced in place");
        if (renamed)
            QCOMPARE(there, saved);
        else if (!step.endsWith(QLatin1String("in place")))
            QCOMPARE(there, original);
    }
};

// The child of killedDuringSaveLeavesTheOriginal: writes a changed slot 1 and
// stops between writing and replacing the file.
static int hangInSave(const QString &path, const QString &marker, const QString &step)
{
    HangingDisk disk;
    disk.marker = marker;
    disk.step = step;
    if (!disk.load(path, nullptr))
        return 1;
    std::array<std::uint8_t, quorvane::kSlotSize> slot{};
    slot.fill(0xEE);
    disk.writeSlot(2, slot, false, nullptr);
    return 0;
}

#ifndef _WIN32
// The child of writePastTheFileSizeLimitIsReported: starts the editor, then,
// under a file-size limit below the file's size, saves slot 1 and prints the result.
static int saveBeyondLimit(int argc, char *argv[])
{
    const QString path = QString::fromLocal8Bit(argv[2]);
    int editorArgc = 1;
    (void)argc;
    return runEditor(editorArgc, argv, [path](TFrmMain &) {
        TDiskSaveFileIo disk;
        if (!disk.load(path, nullptr))
            std::_Exit(1);
        const rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::array<std::uint8_t, quorvane::kSlotSize> slot{};
        slot.fill(0xEE);
        const auto result = disk.writeSlot(2, slot, false, nullptr);
        std::printf("%d\n", int(result));
        std::fflush(stdout);
        std::_Exit(0);
    });
}
#endif

int main(int argc, char *argv[])
{
#ifndef _WIN32
    if (argc == 3 && QByteArray(argv[1]) == "--save-past-size-limit")
        return saveBeyondLimit(argc, argv);
#endif
    if (argc == 5 && QByteArray(argv[1]) == "--hang-in-save") {
        QCoreApplication app(argc, argv);
        return hangInSave(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                          QString::fromLocal8Bit(argv[4]));
    }
    QApplication app(argc, argv);
    FileIoTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "fileio_uitest.moc"
