// SPDX-License-Identifier: GPL-3.0-or-later
// A save on the media players keep saves on (file systems without birth
// times, FUSE, overlays, read-only mounts) and beside other programs that
// open and write the file while the editor has it loaded.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <optional>
#include <thread>
#ifndef _WIN32
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "savefile/fileio_ui.h"
#include "uitestsupport.h"

namespace {

const QString kReplaced = QStringLiteral("データを保存できませんでした。\n"
                                         "ファイルは開いた後に別のファイルに置き換えられています。\n"
                                         "ファイルを開き直してください。");
const QString kNotWritable = QStringLiteral("データを保存できませんでした。\n"
                                            "このファイルには書き込めません（書き込む権限がないか、読み取り専用のメディアです）。");
const QString kPlainQuestion = QStringLiteral("セーブNo.1 のデータを保存します。\nよろしいですか？");
const QString kCannotTellRemote =
    QStringLiteral("このファイルはネットワークまたは FUSE のファイルシステムの上にあるため、"
                   "他のプログラム（ほかのコンピューターのものを含む）が開いているかを確かめられません。"
                   "エミュレーターは先に閉じてください。");

// Slot 2's byte that the other program changes, as a file offset.
constexpr int kOtherProgramsByte = 2732 + 600;

#ifndef _WIN32
ino_t inodeOf(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

// Another program's save into slot 2: opens the file, changes one byte, closes it.
void otherProgramWritesSlot2(const QString &path)
{
    std::fstream file(QFile::encodeName(path).toStdString(), std::ios::in | std::ios::out | std::ios::binary);
    file.seekg(kOtherProgramsByte);
    const char was = char(file.get());
    file.seekp(kOtherProgramsByte);
    file.put(char(was ^ 0x33));
}

bool run(const QString &program, const QStringList &arguments)
{
    QProcess p;
    p.start(program, arguments);
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// A file system mounted for one test, unmounted with it. ok() is false, with
// why(), where this machine cannot mount it.
class Mounted {
public:
    enum class Kind { Ext4WithoutBirthTimes, Fuse, Overlay, ReadOnlyView };

    Mounted(Kind kind, const QString &source = {})
    {
        m_point = m_dir.filePath("mounted");
        QDir(m_dir.path()).mkdir("mounted");
        if (::geteuid() != 0) {
            m_why = "mounting needs root";
            return;
        }
        switch (kind) {
        case Kind::Ext4WithoutBirthTimes: {
            // 128-byte inodes have no room for birth times, as older tools made small volumes.
            const QString image = m_dir.filePath("volume.img");
            QFile f(image);
            if (!f.open(QIODevice::WriteOnly) || !f.resize(16 << 20))
                { fail("no room for the image"); return; }
            f.close();
            if (QStandardPaths::findExecutable("mkfs.ext4", {"/sbin", "/usr/sbin"}).isEmpty())
                { fail("mkfs.ext4 is not installed"); return; }
            if (!run(QStandardPaths::findExecutable("mkfs.ext4", {"/sbin", "/usr/sbin"}), {"-q", "-F", "-I", "128", image}))
                { fail("mkfs.ext4 failed"); return; }
            mount({"-o", "loop", image, m_point});
            break;
        }
        case Kind::Fuse: {
            const QString bindfs = QStandardPaths::findExecutable("bindfs");
            if (bindfs.isEmpty())
                { fail("bindfs is not installed"); return; }
            QDir(m_dir.path()).mkdir("below");
            if (!run(bindfs, {m_dir.filePath("below"), m_point}))
                { fail("bindfs could not mount (no /dev/fuse?)"); return; }
            m_mounted = true;
            break;
        }
        case Kind::Overlay: // `source` is the lower layer
            for (const char *name : {"upper", "work"})
                QDir(m_dir.path()).mkdir(name);
            mount({"-t", "overlay", "overlay", "-o",
                   QStringLiteral("lowerdir=%1,upperdir=%2,workdir=%3")
                       .arg(source, m_dir.filePath("upper"), m_dir.filePath("work")),
                   m_point});
            break;
        case Kind::ReadOnlyView:
            mount({"--bind", "-o", "ro", source, m_point});
            break;
        }
    }
    ~Mounted()
    {
        if (m_mounted)
            run("umount", {"-l", m_point});
    }
    bool ok() const { return m_mounted; }
    QByteArray why() const { return m_why.toUtf8(); }
    QString path(const QString &name) const { return m_point + u'/' + name; }

private:
    void mount(const QStringList &arguments)
    {
        if (run("mount", arguments))
            m_mounted = true;
        else
            m_why = "this machine cannot mount it (mount " + arguments.join(' ') + ")";
    }
    void fail(const char *why) { m_why = QString::fromUtf8(why); }

    QTemporaryDir m_dir;
    QString m_point;
    QString m_why;
    bool m_mounted = false;
};

// Writes slot 2 as another program at one moment of the save.
enum class Moment { AfterTemporaryMade, AfterTemporarySynced, BeforeRename, AfterExchange };

class WriterDisk : public TDiskSaveFileIo {
public:
    Moment moment = Moment::BeforeRename;
    QString path;
    bool wrote = false;

protected:
    platform::TemporaryFile openTemporary(const std::string &target) override
    {
        platform::TemporaryFile temp = TDiskSaveFileIo::openTemporary(target);
        m_temporary = temp.descriptor;
        at(Moment::AfterTemporaryMade);
        return temp;
    }
    platform::WriteError syncFile(int descriptor) override
    {
        const platform::WriteError error = TDiskSaveFileIo::syncFile(descriptor);
        if (descriptor == m_temporary)
            at(Moment::AfterTemporarySynced);
        return error;
    }
    void beforeReplace() override { at(Moment::BeforeRename); }
    void afterExchange() override { at(Moment::AfterExchange); }

private:
    // The other program is a thread of its own: its open waits for the lease.
    void at(Moment now)
    {
        if (now != moment || wrote)
            return;
        wrote = true;
        std::thread other(otherProgramWritesSlot2, path);
        other.join();
    }
    int m_temporary = -1;
};
#endif

} // namespace

class SaveMediaTest : public QObject {
    Q_OBJECT

private slots:
#ifndef _WIN32
    // The file deleted and made anew under its name while the question was
    // open, as `rm s.srm && cp other.srm s.srm` does. Where the file system
    // keeps no birth time the new file may get the freed inode number.
    void fileMadeAnewIsNeverWritten_data()
    {
        QTest::addColumn<int>("medium"); // -1: the test folder's own file system
        QTest::newRow("this folder") << -1;
        QTest::newRow("ext4 without birth times") << int(Mounted::Kind::Ext4WithoutBirthTimes);
        QTest::newRow("FUSE") << int(Mounted::Kind::Fuse);
    }
    void fileMadeAnewIsNeverWritten()
    {
        QFETCH(int, medium);
        QTemporaryDir plain;
        std::optional<Mounted> mounted;
        if (medium >= 0) {
            mounted.emplace(Mounted::Kind(medium));
            if (!mounted->ok())
                QSKIP(mounted->why().constData());
        }
        const auto place = [&](const QString &name) { return mounted ? mounted->path(name) : plain.filePath(name); };
        const QString path = place("s.srm"), other = place("other.srm");
        QFile::copy(QString(QV_SAMPLE_SAVE), path);
        const QByteArray otherBytes = makeSaveBytes({1, 2});
        {
            QFile f(other);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(otherBytes);
        }
        WindowUnderTest t;
        t.openThroughMenu(path);
        QVERIFY(t.prompter.shown.empty());
        slotBytes(*t.w, 1)[100] ^= 0x5A;
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::copy(other, path));
        t.saveAnswering(true);
        QCOMPARE(t.prompter.shown.size(), std::size_t(1)); // no question about another file
        QCOMPARE(t.prompter.shown.back().kind, QStringLiteral("error"));
        QCOMPARE(t.prompter.shown.back().text, kReplaced);
        QCOMPARE(readFile(path), otherBytes);
    }

    // Another program opens the file and writes slot 2 while the save makes
    // its replacement: its bytes are in the file afterwards, and so is the slot.
    void otherProgramsWriteDuringTheSaveIsKept_data()
    {
        QTest::addColumn<int>("moment");
        QTest::newRow("after the temporary is made") << int(Moment::AfterTemporaryMade);
        QTest::newRow("after the temporary is synced") << int(Moment::AfterTemporarySynced);
        QTest::newRow("just before the rename") << int(Moment::BeforeRename);
        QTest::newRow("just after the names are exchanged") << int(Moment::AfterExchange);
    }
    void otherProgramsWriteDuringTheSaveIsKept()
    {
        QFETCH(int, moment);
        QTemporaryDir dir;
        const QByteArray original = makeSaveBytes({1, 2});
        const QString path = writeFile(dir, "shared.srm", original);
        WriterDisk disk;
        disk.moment = Moment(moment);
        disk.path = path;
        WindowUnderTest t({}, &disk);
        t.openThroughMenu(path);
        slotBytes(*t.w, 1)[100] ^= 0x5A;
        QVERIFY(t.saveWithYes());
        if (!disk.wrote)
            QSKIP("this file system exchanges no names: the save renamed at once");
        const QByteArray saved = readFile(path);
        QCOMPARE(quint8(saved[kOtherProgramsByte]), quint8(original[kOtherProgramsByte] ^ 0x33));
        QCOMPARE(quint8(saved[102]), quint8(original[102] ^ 0x5A));
        QCOMPARE(saved.mid(2, 2730), QByteArray(reinterpret_cast<const char *>(saveImage(*t.w).data()), 2730));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1); // no temporary left
        // Nobody holds the file now: the next save replaces it again.
        const ino_t inode = inodeOf(path);
        disk.moment = Moment::AfterTemporaryMade;
        slotBytes(*t.w, 1)[100] ^= 0x5A;
        QVERIFY(t.saveWithYes());
        QVERIFY(inodeOf(path) != inode);
    }

    // Programs on the far side of a FUSE mount are never seen: the question
    // says so, and the slot goes in place.
    void fuseCannotTellOfOtherPrograms()
    {
        Mounted mounted(Mounted::Kind::Fuse);
        if (!mounted.ok())
            QSKIP(mounted.why().constData());
        const QByteArray original = makeSaveBytes({1});
        const QString path = mounted.path("far.srm");
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(original);
        }
        const ino_t inode = inodeOf(path);
        WindowUnderTest t;
        t.openThroughMenu(path);
        slotBytes(*t.w, 1)[100] ^= 0x5A;
        QVERIFY(t.saveWithYes());
        QCOMPARE(t.prompter.shown.back().text, kPlainQuestion);
        QVERIFY(t.prompter.shown.back().details.startsWith(kCannotTellRemote + u'\n'));
        QCOMPARE(quint8(readFile(path)[102]), quint8(original[102] ^ 0x5A));
        QCOMPARE(inodeOf(path), inode);
    }

    // An overlay copies a lower layer's file up when it is first opened for
    // writing: still the player's file, saved the first time.
    void overlayCopyUpIsTheSameFile()
    {
        QTemporaryDir lower;
        const QByteArray original = makeSaveBytes({1, 2});
        const QString below = writeFile(lower, "layer.srm", original);
        Mounted mounted(Mounted::Kind::Overlay, lower.path());
        if (!mounted.ok())
            QSKIP(mounted.why().constData());
        const QString path = mounted.path("layer.srm");
        WindowUnderTest t;
        t.openThroughMenu(path);
        QVERIFY(t.prompter.shown.empty());
        slotBytes(*t.w, 1)[100] ^= 0x5A;
        QVERIFY(t.saveWithYes());
        const QByteArray saved = readFile(path);
        QCOMPARE(quint8(saved[102]), quint8(original[102] ^ 0x5A));
        QCOMPARE(saved.mid(2732), original.mid(2732));
        QCOMPARE(readFile(below), original); // the lower layer is never written
        // And again, now that the file is in the upper layer.
        slotBytes(*t.w, 1)[100] ^= 0x5A;
        QVERIFY(t.saveWithYes());
        QCOMPARE(readFile(path), original.left(2) + readFile(path).mid(2, 2730) + original.mid(2732));
    }

    // The folder swapped for a link to another folder between load and save:
    // refused at once, and nothing in the other folder is removed.
    void swappedFolderKeepsThePlayersFiles()
    {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath("saves");
        QDir(dir.path()).mkpath("elsewhere");
        const QString path = writeFile(dir, "saves/s.srm", makeSaveBytes({1}));
        writeFile(dir, "elsewhere/s.srm", makeSaveBytes({1, 2}));
        const QStringList players = {".s.srm.quorvane-notes1", ".s.srm.quorvane-backup",
                                     ".s.srm.quorvane-tmp-0123456789abcdef"};
        for (const QString &name : players)
            writeFile(dir, "elsewhere/" + name, QByteArray(8192, 'p'));
        WindowUnderTest t;
        t.openThroughMenu(path);
        QVERIFY(QDir(dir.path()).rename("saves", "moved"));
        QVERIFY(QFile::link(dir.filePath("elsewhere"), dir.filePath("saves")));
        t.saveAnswering(true);
        QCOMPARE(t.prompter.shown.size(), std::size_t(1));
        QCOMPARE(t.prompter.shown.back().text, kReplaced);
        for (const QString &name : players)
            QCOMPARE(readFile(dir.filePath("elsewhere/" + name)), QByteArray(8192, 'p'));
    }

    // A file that is there but cannot be written is not called missing; the
    // question tells it beforehand where it can.
    void fileThatCannotBeWrittenSaysSo_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("line"); // the question's line; empty: the plain question
        QTest::newRow("made read-only while the question is open") << "chmod" << QString();
        QTest::newRow("read-only mount")
            << "mount" << QStringLiteral("このファイルには書き込めません（読み取り専用のメディアです）。このままでは保存できません。");
        QTest::newRow("unchangeable")
            << "immutable"
            << QStringLiteral("このファイルには書き込めません（変更できないように設定されています）。このままでは保存できません。");
    }
    void fileThatCannotBeWrittenSaysSo()
    {
        QFETCH(QString, kind);
        QFETCH(QString, line);
        QTemporaryDir dir;
        const QByteArray original = makeSaveBytes({1});
        QString path = writeFile(dir, "w.srm", original);
        std::optional<Mounted> view;
        int locked = -1, flags = 0;
        if (kind == "mount") {
            view.emplace(Mounted::Kind::ReadOnlyView, dir.path());
            if (!view->ok())
                QSKIP(view->why().constData());
            path = view->path("w.srm");
        } else if (kind == "immutable") {
            if (::geteuid() != 0)
                QSKIP("marking a file unchangeable needs root");
            const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
            int immutable = 0;
            const bool marked = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 &&
                                (immutable = flags | FS_IMMUTABLE_FL, ::ioctl(fd, FS_IOC_SETFLAGS, &immutable) == 0);
            if (fd >= 0)
                ::close(fd); // not held: the editor would see another program
            if (!marked)
                QSKIP("this file system cannot mark a file unchangeable");
            locked = 1;
        }
        WindowUnderTest t;
        t.openThroughMenu(path);
        QVERIFY(t.prompter.shown.empty());
        if (kind == "chmod")
            t.prompter.duringQuestion = [&] { QFile::setPermissions(path, QFileDevice::ReadOwner); };
        slotBytes(*t.w, 1)[100] ^= 0x5A;
        t.saveAnswering(true);
        if (locked >= 0) {
            const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
            ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
            ::close(fd);
        }
        QCOMPARE(t.prompter.shown.size(), std::size_t(2));
        const QString question =
            line.isEmpty() ? kPlainQuestion
                           : QStringLiteral("セーブNo.1 のデータを保存します。\n%1\nよろしいですか？").arg(line);
        QCOMPARE(t.prompter.shown[0].text, question);
        QCOMPARE(t.prompter.shown[1].kind, QStringLiteral("error"));
        QCOMPARE(t.prompter.shown[1].text, kNotWritable);
        QCOMPARE(readFile(path), original);
        if (kind == "chmod") // the player's protection stays
            QCOMPARE(QFile::permissions(path) & QFileDevice::WriteOwner, QFileDevice::Permissions());
    }

    // Another user's file, readable but not writable (mode 0644), saved by a
    // user who is not root: the editor runs as nobody in a child process.
    void anotherUsersFileIsNotWritable()
    {
        if (::geteuid() != 0)
            QSKIP("a file of another user needs root to make");
        QTemporaryDir dir;
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                              QFileDevice::ReadOther | QFileDevice::ExeOther);
        const QByteArray original = makeSaveBytes({1});
        const QString path = writeFile(dir, "theirs.srm", original);
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--save-as-nobody"), path});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitCode(), 0);
        const QByteArray expected = QByteArray::number(int(platform::WriteAccess::Denied)) + ' ' +
                                    QByteArray::number(int(TSaveFileIo::WriteResult::NotWritable));
        QCOMPARE(child.readAllStandardOutput().trimmed(), expected);
        QCOMPARE(readFile(path), original);
    }
#endif
};

#ifndef _WIN32
// The child of anotherUsersFileIsNotWritable: as nobody, loads the file and
// saves slot 1; prints what the question would say and what the save did.
static int saveAsNobody(const char *path)
{
    if (::setgid(65534) != 0 || ::setuid(65534) != 0)
        return 2;
    TDiskSaveFileIo disk;
    if (!disk.load(QString::fromLocal8Bit(path), nullptr))
        return 1;
    const platform::WriteAccess access = disk.loadedWriteAccess();
    std::array<std::uint8_t, quorvane::kSlotSize> slot{};
    slot.fill(0xEE);
    const auto result = disk.writeSlot(2, slot, false, nullptr);
    std::printf("%d %d\n", int(access), int(result));
    return 0;
}
#endif

int main(int argc, char *argv[])
{
#ifndef _WIN32
    if (argc == 3 && QByteArray(argv[1]) == "--save-as-nobody")
        return saveAsNobody(argv[2]);
#endif
    QApplication app(argc, argv);
    SaveMediaTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "savemedia_uitest.moc"
