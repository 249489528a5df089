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
#include <thread>
#ifndef _WIN32
#include <dlfcn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#endif

#include "app/editorapp.h"
#include "savefile/fileio.h"
#include "uitestsupport.h"

#ifndef _WIN32
// Faults at the system-call level: these definitions stand in for the C
// library's, for the editor's own calls and for those of the libraries it uses.
namespace syscalls {
std::atomic<bool> failSync{false};  // fsync and fdatasync fail with EIO
std::atomic<int> renameError{0};    // rename fails with this error
} // namespace syscalls

template <class F>
static F realCall(const char *name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

extern "C" int fdatasync(int fd)
{
    if (syscalls::failSync) {
        errno = EIO;
        return -1;
    }
    static const auto real = realCall<int (*)(int)>("fdatasync");
    return real(fd);
}

extern "C" int fsync(int fd)
{
    if (syscalls::failSync) {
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

#endif

namespace {

#ifndef _WIN32
// Sets a system-call fault for the lifetime of the object.
struct SyscallFault {
    explicit SyscallFault(bool sync, int renameError = 0)
    {
        syscalls::failSync = sync;
        syscalls::renameError = renameError;
    }
    ~SyscallFault()
    {
        syscalls::failSync = false;
        syscalls::renameError = 0;
    }
};

ino_t inodeOf(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}
#endif

enum class Fault {
    None,
    ShortWrite,
    FailingFlush,
    FailingSync,
    FailingRename,
    NoTemporary,
    NoTemporaryShortWrite,
    NoTemporaryFailingClose,
    NoTemporaryLostAtClose,     // the write seems to succeed, the data never reach the file
    NoTemporaryFlushRetried,    // the first flush fails; closing the file writes the data
};

bool inPlaceFault(Fault f)
{
    return f == Fault::NoTemporary || f == Fault::NoTemporaryShortWrite || f == Fault::NoTemporaryFailingClose ||
           f == Fault::NoTemporaryLostAtClose || f == Fault::NoTemporaryFlushRetried;
}

class FaultyDisk : public TDiskSaveFileIo {
public:
    Fault fault = Fault::None;

protected:
    qint64 writeBytes(QFileDevice &file, const char *data, qint64 size) override
    {
        if (fault == Fault::ShortWrite || fault == Fault::NoTemporaryShortWrite)
            return TDiskSaveFileIo::writeBytes(file, data, size / 2);
        if (fault == Fault::NoTemporaryLostAtClose)
            return size;
        return TDiskSaveFileIo::writeBytes(file, data, size);
    }
    bool flushFile(QFileDevice &file) override
    {
        if (fault == Fault::FailingFlush)
            return false;
        if (fault == Fault::NoTemporaryFlushRetried && !m_flushFailed) {
            m_flushFailed = true; // the data stay in the file's buffer
            return false;
        }
        return TDiskSaveFileIo::flushFile(file);
    }
    bool syncFile(QFileDevice &file) override
    {
        return fault != Fault::FailingSync && TDiskSaveFileIo::syncFile(file);
    }
    bool openTemporary(Temporary &temp, const QString &target) override
    {
        if (inPlaceFault(fault))
            return false;
        return TDiskSaveFileIo::openTemporary(temp, target);
    }
    bool replaceFile(const std::string &from, const std::string &to) override
    {
        return fault != Fault::FailingRename && TDiskSaveFileIo::replaceFile(from, to);
    }
    bool closeFile(QFile &file) override
    {
        const bool closed = TDiskSaveFileIo::closeFile(file);
        return fault != Fault::NoTemporaryFailingClose && fault != Fault::NoTemporaryLostAtClose && closed;
    }

private:
    bool m_flushFailed = false;
};

// Stops for good after the new contents are written, before they replace the file.
class HangingDisk : public TDiskSaveFileIo {
public:
    QString marker;

protected:
    void beforeReplace() override
    {
        QFile(marker).open(QIODevice::WriteOnly);
        for (;;) // hangs here until the test kills the process: the hang is the fault under test
            std::this_thread::sleep_for(std::chrono::hours(1));
    }
};

const QString kWriteFailed = QStringLiteral("データを保存できませんでした。\nファイルへの書き込みに失敗しました。");
const QString kMissing = QStringLiteral("保存するファイルが見つかりません。\nファイルが存在するかを確認してください。");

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
        saveImage(*t.w)[100] ^= 0x5A; // slot 1, in memory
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
        QTest::addColumn<QString>("message"); // empty: the save succeeds
        QTest::newRow("short write") << int(Fault::ShortWrite) << kWriteFailed;
        QTest::newRow("failing flush") << int(Fault::FailingFlush) << kWriteFailed;
        QTest::newRow("failing sync") << int(Fault::FailingSync) << kWriteFailed;
        QTest::newRow("failing rename, written in place") << int(Fault::FailingRename) << QString();
        QTest::newRow("in place, short write") << int(Fault::NoTemporaryShortWrite) << kWriteFailed;
        QTest::newRow("in place, lost at close") << int(Fault::NoTemporaryLostAtClose) << kWriteFailed;
        // The slot was synced before the close failed: it is on disk.
        QTest::newRow("in place, failing close after sync") << int(Fault::NoTemporaryFailingClose) << QString();
        QTest::newRow("in place, flush retried at close") << int(Fault::NoTemporaryFlushRetried) << QString();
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
        QVERIFY(action(*t.w, "menuFileSave")->isEnabled());
        if (fault == -1) {
            QFile::remove(path);
        } else if (fault == -2) {
            QFile::remove(path);
            QDir(dir.path()).mkdir("fault.srm");
        } else {
            disk.fault = Fault(fault);
        }
        // Changes in both halves of slot 1, so that a half-written slot differs.
        saveImage(*t.w)[500] ^= 0xFF;
        saveImage(*t.w)[2000] ^= 0xFF;
        const std::size_t before = t.prompter.shown.size();
        t.saveAnswering(true);
        // The committed slot stays in memory: its checksum is the recomputed one.
        quorvane::SaveImage check = saveImage(*t.w);
        quorvane::slotChecksum(check, 0);
        QCOMPARE(check[0], saveImage(*t.w)[0]);
        QCOMPARE(check[1], saveImage(*t.w)[1]);
        if (message.isEmpty()) {
            QCOMPARE(t.prompter.shown.size(), before + 1); // the question only
            const QByteArray onDisk = readFile(path);
            QCOMPARE(onDisk.size(), original.size());
            QCOMPARE(onDisk.left(2), original.left(2));
            QCOMPARE(onDisk.mid(2, 2730), QByteArray(reinterpret_cast<const char *>(saveImage(*t.w).data()), 2730));
            QCOMPARE(onDisk.mid(2732), original.mid(2732));
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1); // no temporary left
            return;
        }
        QCOMPARE(t.prompter.shown.size(), before + 2);
        QCOMPARE(t.prompter.shown.back().kind, QStringLiteral("error"));
        QCOMPARE(t.prompter.shown.back().text, message);
        if (fault < 0)
            return;
        const QByteArray onDisk = readFile(path);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1); // no temporary left
        if (!inPlaceFault(Fault(fault))) {
            QCOMPARE(onDisk, original); // the atomic save left the old file
            return;
        }
        // In place, only the selected slot's bytes may have changed.
        QCOMPARE(onDisk.size(), original.size());
        QCOMPARE(onDisk.left(2), original.left(2));
        QCOMPARE(onDisk.mid(2732), original.mid(2732));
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
        QTemporaryDir dir;
        const QString path = writeFile(dir, "live.srm", makeSaveBytes({1, 2}));
        WindowUnderTest t;
        t.openThroughMenu(path);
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
        saveImage(*t.w)[100] ^= 0x5A;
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
        QTemporaryDir dir;
        const QByteArray original = makeSaveBytes({1});
        const QString path = writeFile(dir, "sync.srm", original);
        WindowUnderTest t;
        t.openThroughMenu(path);
        saveImage(*t.w)[100] ^= 0x5A;
        {
            SyscallFault fault(true);
            t.saveAnswering(true);
        }
        QCOMPARE(t.prompter.shown.back().kind, QStringLiteral("error"));
        QCOMPARE(t.prompter.shown.back().text, kWriteFailed);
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
        saveImage(*t.w)[100] ^= 0x5A;
        {
            SyscallFault fault(false, error);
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
        saveImage(*t.w)[100] ^= 0x5A;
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
        QTemporaryDir dir;
        const QByteArray original = makeSaveBytes({1});
        const QString path = writeFile(dir, "grown.srm", original);
        WindowUnderTest t;
        t.openThroughMenu(path);
        {
            QFile grow(path);
            QVERIFY(grow.open(QIODevice::ReadWrite));
            QVERIFY(grow.resize(grownTo));
            QVERIFY(grow.seek(grownTo - 4));
            QCOMPARE(grow.write("TAIL", 4), qint64(4));
        }
        const QByteArray before = readFile(path);
        const ino_t inode = inodeOf(path);
        saveImage(*t.w)[100] ^= 0x5A;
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
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2); // with the lock file
    }
#endif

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
        child.kill();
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

#ifndef _WIN32
// The child of writePastTheFileSizeLimitIsReported: starts the editor, then,
// under a file-size limit below the file's size, saves slot 1 and prints the result.
static int saveBeyondLimit(int argc, char *argv[])
{
    const QString path = QString::fromLocal8Bit(argv[2]);
    int editorArgc = 1;
    (void)argc;
    return runEditor(editorArgc, argv, [path](TFrmMain &) {
        const rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::array<std::uint8_t, quorvane::kSlotSize> slot{};
        slot.fill(0xEE);
        const auto result = TDiskSaveFileIo().writeSlot(path, 2, slot);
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
    if (argc == 4 && QByteArray(argv[1]) == "--hang-in-save") {
        QCoreApplication app(argc, argv);
        return hangInSave(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    QApplication app(argc, argv);
    FileIoTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "fileio_uitest.moc"
