// SPDX-License-Identifier: GPL-3.0-or-later
// The slot commands without a window: stub panels record what the commands
// ask of them, a file of bytes in memory stands for the disk, and the
// prompter answers. The orders of the load, the slot switch and the save,
// the empty window after a refused load, the preview against the bytes
// written, and a page never built against one built.
#include <QtTest>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/slotcommands_ui.h"
#include "controls/changes_ui.h"
#include "uitestsupport.h"

using namespace quorvane;

namespace {

using Log = QStringList;

// A panel that writes one byte of the slot as its own: it shows the byte,
// stores what it shows (its "control" holds the value, capped at `limit`
// as a control with a limit would) and, at a save, sets one more byte.
class StubPanel : public TSlotPanel {
public:
    StubPanel(QString name, Log &log, std::size_t byte, std::uint8_t limit = 0xFF)
        : m_name(std::move(name)), m_log(log), m_byte(byte), m_limit(limit)
    {
    }
    QWidget *asWidget() override { return nullptr; }
    void showSlot(ConstSlotBytes slot) override
    {
        m_log << m_name + QStringLiteral(".show");
        m_shown = std::min(slot[m_byte], m_limit);
    }
    void collectSlot(SlotBytes slot) override
    {
        m_log << m_name + QStringLiteral(".collect");
        slot[m_byte] = m_shown;
    }
    void applyAtSave(SlotBytes slot) override
    {
        m_log << m_name + QStringLiteral(".atSave");
        slot[m_byte + 1] = 0xA5;
    }
    void resetToEmpty() override
    {
        m_log << m_name + QStringLiteral(".reset");
        m_shown = 0;
    }
    void enableForFile() override { m_log << m_name + QStringLiteral(".enable"); }
    void describeChanges(TChangeList &changes) const override
    {
        m_log << m_name + QStringLiteral(".describe");
        changes.value(m_name, QString::number(changes.before()[m_byte]), QString::number(changes.after()[m_byte]),
                      slotlayout::Range{m_byte, 1});
    }
    void describeAtSave(TChangeList &changes) const override
    {
        m_log << m_name + QStringLiteral(".describeAtSave");
        if (changes.differs(slotlayout::Range{m_byte + 1, 1}))
            changes.line(m_name + QStringLiteral(" at the save"), slotlayout::Range{m_byte + 1, 1});
    }

    std::uint8_t m_shown = 0;

private:
    QString m_name;
    Log &m_log;
    std::size_t m_byte;
    std::uint8_t m_limit;
};

// The disk: one file of bytes, written where the save says.
class MemoryFileIo : public TSaveFileIo {
public:
    QByteArray file;
    std::vector<std::pair<std::uint64_t, QByteArray>> writes;

    std::optional<std::uint64_t> fileSize(const QString &, QString *) override { return std::uint64_t(file.size()); }
    std::optional<QByteArray> load(const QString &, QString *) override { return file.left(8192); }
    std::optional<QByteArray> readLoaded() override { return file.left(8192); }
    WriteResult checkLoaded(QString *) override { return WriteResult::Ok; }
    platform::Sharing loadedSharing() override { return platform::Sharing::Alone; }
    platform::WriteAccess loadedWriteAccess() override { return platform::WriteAccess::Writable; }
    WriteResult writeSlot(std::uint64_t offset, std::span<const std::uint8_t> bytes, bool, QString *) override
    {
        const QByteArray written(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
        writes.emplace_back(offset, written);
        file.replace(qsizetype(offset), written.size(), written);
        return WriteResult::Ok;
    }
};

// Bytes of the slot the stubs own, away from the party size and the checksum.
constexpr std::size_t kFirstPageByte = 0x300;
constexpr std::size_t kLatePageByte = 0x310;
constexpr std::size_t kTechniquesByte = 0x320;

// Stubs in the order of a table: the settings and the member on the first
// page (built), another settings panel and the techniques on the second page
// (built late). With `rules`, the rows of the late panels can save their part
// unbuilt (the rules record their calls).
struct Commands {
    Log log;
    FakePrompter prompter;
    MemoryFileIo fileIo;
    TSlotCommands commands{prompter, fileIo, {QStringLiteral("P1"), QStringLiteral("P2")}, nullptr};
    StubPanel *settings = new StubPanel(QStringLiteral("settings"), log, kFirstPageByte);
    StubPanel *member = new StubPanel(QStringLiteral("member"), log, kFirstPageByte + 4);
    StubPanel *late = nullptr;
    StubPanel *techniques = nullptr;
    std::vector<std::unique_ptr<TSlotPanel>> owned;

    explicit Commands(std::uint8_t lateLimit = 0xFF, bool rules = false)
    {
        const auto rule = [this, rules](const QString &name) -> std::function<void(SlotBytes)> {
            if (!rules)
                return {};
            return [this, name](SlotBytes) { log << name; };
        };
        const auto describeRule = [this, rules](const QString &name) -> std::function<void(TChangeList &)> {
            if (!rules)
                return {};
            return [this, name](TChangeList &) { log << name; };
        };
        owned.emplace_back(settings);
        owned.emplace_back(member);
        using enum TSlotCommands::SlotPair;
        commands.setPanels({
            {Settings, 0, settings, {}},
            {Settings, 1, nullptr,
             [this, lateLimit] {
                 late = new StubPanel(QStringLiteral("late"), log, kLatePageByte, lateLimit);
                 owned.emplace_back(late);
                 log << QStringLiteral("late.made");
                 return late;
             },
             rule("late.rule"), rule("late.ruleAtSave"), describeRule("late.ruleDescribe")},
            {Member, 0, member, {}},
            {Techniques, 1, nullptr,
             [this] {
                 techniques = new StubPanel(QStringLiteral("techniques"), log, kTechniquesByte);
                 owned.emplace_back(techniques);
                 log << QStringLiteral("techniques.made");
                 return techniques;
             },
             rule("techniques.rule"), rule("techniques.ruleAtSave"), describeRule("techniques.ruleDescribe")},
        });
        QFile sample(QStringLiteral(QV_SAMPLE_SAVE));
        if (!sample.open(QIODevice::ReadOnly))
            qFatal("no sample save");
        fileIo.file = sample.readAll();
    }
    // The bytes of slot n as the file holds them now.
    QByteArray fileSlot(int n) const
    {
        return fileIo.file.mid(qsizetype(kImageFileOffset + slotBaseOf(n)), qsizetype(kSlotSize));
    }
};

} // namespace

class SlotCommandsTest : public QObject {
    Q_OBJECT
private slots:
    // What each command asks of the panels, in order, with page 2 built or not.
    void commandsRunThePanelsInTheirOrder_data()
    {
        QTest::addColumn<bool>("secondPageBuilt");
        QTest::addColumn<bool>("rules");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("expected");
        const QStringList builtEnable{"settings.enable", "late.enable", "member.enable", "techniques.enable"};
        QTest::newRow("load, first page only")
            << false << false << "load" << QStringList{"settings.enable", "member.enable", "settings.show", "member.show"};
        QTest::newRow("load, both pages")
            << true << false << "load"
            << builtEnable + QStringList{"settings.show", "late.show", "member.show", "techniques.show"};
        QTest::newRow("switch, first page only")
            << false << false << "switch"
            << QStringList{"member.collect", "settings.collect", "member.show", "settings.show"};
        QTest::newRow("switch, both pages")
            << true << false << "switch"
            << QStringList{"techniques.collect", "member.collect", "settings.collect", "late.collect",
                           "techniques.show",    "member.show",    "settings.show",    "late.show"};
        QTest::newRow("save, first page only")
            << false << false << "save"
            << QStringList{"late.made",          "techniques.made",  "late.reset",       "techniques.reset",
                           "late.enable",        "techniques.enable", "late.show",       "techniques.show",
                           "techniques.collect", "member.collect",   "settings.collect", "late.collect",
                           "settings.atSave",    "late.atSave",      "member.atSave",    "techniques.atSave",
                           "settings.describe",  "member.describe",  "late.describe",    "techniques.describe",
                           "settings.describeAtSave", "late.describeAtSave", "member.describeAtSave",
                           "techniques.describeAtSave"};
        // The late rows' rules stand for their panels: nothing is built.
        QTest::newRow("save, first page only, rules for the late rows")
            << false << true << "save"
            << QStringList{"techniques.rule",   "member.collect",          "settings.collect",
                           "late.rule",         "settings.atSave",         "late.ruleAtSave",
                           "member.atSave",     "techniques.ruleAtSave",   "settings.describe",
                           "member.describe",   "settings.describeAtSave", "late.ruleDescribe",
                           "member.describeAtSave", "techniques.ruleDescribe"};
    }
    void commandsRunThePanelsInTheirOrder()
    {
        QFETCH(bool, secondPageBuilt);
        QFETCH(bool, rules);
        QFETCH(QString, command);
        QFETCH(QStringList, expected);
        Commands c(0xFF, rules);
        if (secondPageBuilt)
            c.commands.buildPage(1);
        if (command != QStringLiteral("load")) {
            c.commands.openPath(QStringLiteral("save.srm"));
            QVERIFY(c.commands.session().fileOpen());
        }
        c.log.clear();
        if (command == QStringLiteral("load")) {
            c.commands.openPath(QStringLiteral("save.srm"));
        } else if (command == QStringLiteral("switch")) {
            c.commands.switchToSlot(2);
            QCOMPARE(c.commands.session().slotNumber(), 2);
        } else {
            c.prompter.answers.push_back(true);
            c.commands.save();
            QCOMPARE(c.fileIo.writes.size(), std::size_t(1));
            QCOMPARE(c.commands.allPagesBuilt(), !rules);
        }
        QCOMPARE(c.log, expected);
        if (command == QStringLiteral("load"))
            QVERIFY(c.commands.session().fileOpen());
    }

    // A file refused after one was loaded empties every built panel and
    // tells the window; no panel is shown a slot of it.
    void refusedLoadEmptiesEveryBuiltPanel()
    {
        Commands c;
        c.commands.buildPage(1);
        c.commands.openPath(QStringLiteral("save.srm"));
        QVERIFY(c.commands.session().fileOpen());
        QSignalSpy emptied(&c.commands, &TSlotCommands::emptied);
        QSignalSpy opened(&c.commands, &TSlotCommands::fileOpened);
        c.log.clear();
        c.fileIo.file.resize(100); // a size no save has
        c.commands.openPath(QStringLiteral("short.srm"));
        QCOMPARE(c.log, (QStringList{"settings.reset", "late.reset", "member.reset", "techniques.reset"}));
        QCOMPARE(emptied.count(), 1);
        QCOMPARE(opened.count(), 0);
        QVERIFY(!c.commands.session().fileOpen());
        QCOMPARE(c.prompter.shown.size(), std::size_t(1));
        QCOMPARE(c.prompter.shown.front().kind, QStringLiteral("error"));
        // Nothing more is asked of the panels: a slot switch and a save need a file.
        c.log.clear();
        c.commands.switchToSlot(2);
        c.commands.save();
        QVERIFY(c.log.isEmpty());
        QVERIFY(c.fileIo.writes.empty());
    }

    // The slot the question describes is the slot the file then holds, and
    // the one slot written.
    void previewIsWhatIsWritten()
    {
        Commands c;
        c.commands.openPath(QStringLiteral("save.srm"));
        c.settings->m_shown = 0x42; // as if the player had changed it
        SaveImage previewed{};
        c.prompter.duringQuestion = [&] { previewed = c.commands.slotToSave(); };
        c.prompter.answers.push_back(true);
        const QByteArray otherSlots = c.fileSlot(2) + c.fileSlot(3);
        c.commands.save();
        QCOMPARE(c.fileIo.writes.size(), std::size_t(1));
        const auto slot = slotAt(std::as_const(previewed), slotBaseOf(1));
        const QByteArray expected(reinterpret_cast<const char *>(slot.data()), qsizetype(slot.size()));
        QCOMPARE(c.fileIo.writes.front().first, kImageFileOffset + slotBaseOf(1));
        QCOMPARE(c.fileIo.writes.front().second, expected);
        QCOMPARE(c.fileSlot(1), expected);
        QCOMPARE(std::uint8_t(expected[qsizetype(kFirstPageByte)]), std::uint8_t(0x42));
        QCOMPARE(std::uint8_t(expected[qsizetype(kFirstPageByte + 1)]), std::uint8_t(0xA5));
        QCOMPARE(c.fileSlot(2) + c.fileSlot(3), otherSlots);
        // The details name the change the preview made.
        QVERIFY2(c.prompter.shown.back().details.contains(QStringLiteral("settings")),
                 qPrintable(c.prompter.shown.back().details));
    }

    // A page never shown is saved as if it had been: its panel's value,
    // capped by its control, goes into the file either way.
    void pageNeverBuiltIsSavedAsIfBuilt()
    {
        QByteArray written[2];
        QString details[2];
        for (const bool builtFirst : {false, true}) {
            Commands c(/*lateLimit=*/0x10);
            c.fileIo.file[qsizetype(kImageFileOffset + kLatePageByte)] = char(0x7F); // above the late control's limit
            if (builtFirst)
                c.commands.buildAllPages();
            c.commands.openPath(QStringLiteral("save.srm"));
            QCOMPARE(c.commands.allPagesBuilt(), builtFirst);
            c.prompter.answers.push_back(true);
            c.commands.save();
            QVERIFY(c.commands.allPagesBuilt());
            QCOMPARE(c.fileIo.writes.size(), std::size_t(1));
            written[builtFirst] = c.fileIo.writes.front().second;
            details[builtFirst] = c.prompter.shown.back().details;
        }
        QCOMPARE(std::uint8_t(written[0][qsizetype(kLatePageByte)]), std::uint8_t(0x10));
        QCOMPARE(written[0], written[1]);
        QCOMPARE(details[0], details[1]);
    }
};

QTEST_MAIN(SlotCommandsTest)
#include "slotcommands_uitest.moc"
