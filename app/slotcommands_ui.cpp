// SPDX-License-Identifier: GPL-3.0-or-later
// TSlotCommands: opening a save file, finding its slots, switching slots,
// writing the selected slot back, the empty window and the pages built late.
#include "app/slotcommands_ui.h"

#include <QCoreApplication>
#include <QDir>
#include <algorithm>
#include <utility>

#include "app/prompter_ui.h"
#include "app/savepreview_ui.h"
#include "controls/changes_ui.h"
#include "controls/panel_ui.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "savefile/fileio_ui.h"

using namespace quorvane;

namespace {

// The texts of the messages, in the context of the commands that show them.
QString tx(const char *text) { return QCoreApplication::translate("TSlotCommands", text); }

constexpr auto kUnsupportedExtension = QT_TRANSLATE_NOOP("TSlotCommands", "このセーブデータは対応していません。(-1)");
constexpr auto kUnsupportedSize = QT_TRANSLATE_NOOP("TSlotCommands", "このセーブデータは対応していません。(-2)");
constexpr auto kNoValidSlot = QT_TRANSLATE_NOOP("TSlotCommands", "変更するセーブデータが見つかりませんでした。");
constexpr auto kSaveFileMissing =
    QT_TRANSLATE_NOOP("TSlotCommands", "保存するファイルが見つかりません。\nファイルが存在するかを確認してください。");
constexpr auto kUnreadable =
    QT_TRANSLATE_NOOP("TSlotCommands",
                      "セーブデータを読み込めませんでした。\nファイルを読み取れるかを確認してください。");
constexpr auto kChangedOnDisk =
    QT_TRANSLATE_NOOP("TSlotCommands", "ディスク上のこのセーブは、開いた後に変更されています。");
constexpr auto kWriteFailed =
    QT_TRANSLATE_NOOP("TSlotCommands", "データを保存できませんでした。\nファイルへの書き込みに失敗しました。");
constexpr auto kReplaced =
    QT_TRANSLATE_NOOP("TSlotCommands", "データを保存できませんでした。\n"
                                       "ファイルは開いた後に別のファイルに置き換えられています。\n"
                                       "ファイルを開き直してください。");
constexpr auto kOpenElsewhere =
    QT_TRANSLATE_NOOP("TSlotCommands",
                      "このファイルは他のプログラムが開いています。エミュレーターは先に閉じてください。");
constexpr auto kReadOnly =
    QT_TRANSLATE_NOOP("TSlotCommands", "このファイルは読み取り専用です。保存すると書き込みを許可します。");
constexpr auto kNotWritable =
    QT_TRANSLATE_NOOP("TSlotCommands",
                      "データを保存できませんでした。\n"
                      "このファイルには書き込めません（書き込む権限がないか、読み取り専用のメディアです）。");
// Where the system cannot tell whether another program has the file open.
constexpr auto kCannotTellRemote =
    QT_TRANSLATE_NOOP("TSlotCommands",
                      "このファイルはネットワークまたは FUSE のファイルシステムの上にあるため、"
                      "他のプログラム（ほかのコンピューターのものを含む）が開いているかを確かめられません。"
                      "エミュレーターは先に閉じてください。");
constexpr auto kCannotTell =
    QT_TRANSLATE_NOOP("TSlotCommands", "他のプログラムがこのファイルを開いているかを確かめられません。"
                                       "エミュレーターは先に閉じてください。");

// The question's line for a file this user cannot write; empty for one the save can write.
QString cannotWriteLine(platform::WriteAccess access)
{
    switch (access) {
    case platform::WriteAccess::Writable:
    case platform::WriteAccess::ReadOnly: break;
    case platform::WriteAccess::Denied:
        return tx(QT_TRANSLATE_NOOP(
            "TSlotCommands",
            "このファイルには書き込めません（書き込む権限がありません）。このままでは保存できません。"));
    case platform::WriteAccess::ReadOnlyMedium:
        return tx(QT_TRANSLATE_NOOP(
            "TSlotCommands",
            "このファイルには書き込めません（読み取り専用のメディアです）。このままでは保存できません。"));
    case platform::WriteAccess::Locked:
        return tx(QT_TRANSLATE_NOOP(
            "TSlotCommands",
            "このファイルには書き込めません（変更できないように設定されています）。このままでは保存できません。"));
    }
    return QString();
}

std::span<const std::uint8_t> bytesOf(const QByteArray &bytes)
{
    return std::span(reinterpret_cast<const std::uint8_t *>(bytes.constData()), static_cast<std::size_t>(bytes.size()));
}

// The details of an error box: the file, then what was found.
QString errorDetails(const QString &path, const QString &found)
{
    const QString file = tx(QT_TRANSLATE_NOOP("TSlotCommands", "ファイル: %1")).arg(QDir::toNativeSeparators(path));
    return found.isEmpty() ? file : file + u'\n' + found;
}

// Taken from the text alone, as the extension test does.
QString extensionFound(const QString &path)
{
    qsizetype nameStart = path.lastIndexOf(u'/') + 1;
#ifdef _WIN32
    nameStart = std::max(nameStart, path.lastIndexOf(u'\\') + 1);
#endif
    const qsizetype dot = path.lastIndexOf(u'.');
    if (dot < nameStart)
        return tx(QT_TRANSLATE_NOOP("TSlotCommands", "拡張子: なし（.srm のみ対応）"));
    return tx(QT_TRANSLATE_NOOP("TSlotCommands", "拡張子: %1（.srm のみ対応）")).arg(path.mid(dot));
}

QString sizeFound(std::uint64_t size)
{
    return tx(QT_TRANSLATE_NOOP("TSlotCommands", "サイズ: %1 バイト（%2 バイト以下、または %3 バイト）"))
        .arg(QString::number(size), QString::number(kPlainFileSize), QString::number(kDoubledFileSize));
}

// What the slot test saw in each slot of a file that has none in use.
QString noSlotFound(std::uint64_t size, const SaveImage &image)
{
    QString found = tx(QT_TRANSLATE_NOOP("TSlotCommands", "サイズ: %1 バイト\n原因: 使用中のセーブがありません"))
                        .arg(QString::number(size));
    for (int n = 1; n <= kSlotCount; ++n) {
        const SlotTest test = testSlot(slotAt(image, slotBaseOf(n)));
        found += u'\n';
        if (test.blank)
            found += tx(QT_TRANSLATE_NOOP("TSlotCommands", "セーブNo.%1: 先頭 %2 バイトがすべて 0x%3"))
                         .arg(QString::number(n), QString::number(slotlayout::blankTestLength),
                              QString::number(test.firstByte, 16).rightJustified(2, u'0').toUpper());
        else
            found +=
                tx(QT_TRANSLATE_NOOP("TSlotCommands", "セーブNo.%1: パーティー人数のバイトが %2（%3〜%4 のみ有効）"))
                    .arg(QString::number(n), QString::number(test.partySize), QString::number(SlotTest::kFewestMembers),
                         QString::number(SlotTest::kMostMembers));
    }
    return found;
}

QString saveFailureMessage(TSaveFileIo::WriteResult result)
{
    switch (result) {
    case TSaveFileIo::WriteResult::CannotOpen: return tx(kSaveFileMissing);
    case TSaveFileIo::WriteResult::Replaced: return tx(kReplaced);
    case TSaveFileIo::WriteResult::NotWritable: return tx(kNotWritable);
    case TSaveFileIo::WriteResult::Ok:
    case TSaveFileIo::WriteResult::WriteFailed: break;
    }
    return tx(kWriteFailed);
}

} // namespace

TSlotCommands::TSlotCommands(TPrompter &prompter, TSaveFileIo &fileIo, QStringList pageTitles, QWidget *dialogParent)
    : m_prompter(prompter), m_fileIo(fileIo), m_pageTitles(std::move(pageTitles)), m_dialogParent(dialogParent),
      m_pageBuilt(static_cast<std::size_t>(m_pageTitles.size()), false)
{
}

TSlotCommands::~TSlotCommands() = default;

void TSlotCommands::setPanels(std::vector<PanelRow> rows)
{
    m_rows = std::move(rows);
    for (std::size_t page = 0; page < m_pageBuilt.size(); ++page)
        m_pageBuilt[page] = std::none_of(m_rows.begin(), m_rows.end(), [page](const PanelRow &row) {
            return row.page == static_cast<int>(page) && !row.panel;
        });
}

// --- the empty window and the load -----------------------------------------

void TSlotCommands::emptyWindow()
{
    // The session first, so handlers fired below see the empty window.
    m_session.closeFile();
    for (TSlotPanel *panel : builtPanels())
        panel->resetToEmpty();
    emit emptied();
}

void TSlotCommands::openChosen()
{
    emit editingMustEnd();
    const QString chosen = m_prompter.askOpenFileName(m_dialogParent, tr("セーブファイル(*.srm)"));
    if (chosen.isEmpty())
        return;
    openPath(chosen);
}

// The session keeps the name as the system has it; the window shows it with
// the separators Qt uses.
QString TSlotCommands::openFileName() const { return QDir::fromNativeSeparators(pathText(m_session.fileName())); }

void TSlotCommands::setOpenFileName(const QString &path) { m_session.setFileName(nativePath(path)); }

void TSlotCommands::openPath(const QString &path)
{
    setOpenFileName(path);
    loadSaveFile(false);
}

void TSlotCommands::openFromCommandLine(const std::vector<std::string> &files)
{
    if (files.empty())
        return;
    const std::string &given = files.front();
    // Absolute, with every component in its long form (a relative name
    // against the current directory); none when the path does not exist.
    // Whatever exists there is loaded: a folder, pipe or device is then
    // reported as unreadable rather than passed over without a word.
    if (const auto path = platform::longPathName(given);
        path && !path->empty() && platform::pathState(*path) == platform::PathState::Present) {
        m_session.setFileName(*path);
        loadSaveFile(true);
    } else if (!given.empty() && platform::pathState(given) == platform::PathState::Unknown) {
        // A path the system cannot even look up (too long, say) is not a
        // missing file: the load reports it as unreadable. Made absolute
        // as text, since the system cannot do it for such a path.
        setOpenFileName(QDir::cleanPath(QDir::current().absoluteFilePath(pathText(given))));
        loadSaveFile(true);
    }
}

void TSlotCommands::loadSaveFile(bool fromCommandLine)
{
    const QString fileName = openFileName();
    const auto refuse = [this, &fileName](const QString &message, const QString &found) {
        m_prompter.showError(m_dialogParent, message, errorDetails(fileName, found));
        emptyWindow();
    };
    // The extension is read from the text: the system cannot take apart a
    // path too long for it.
    if (fromCommandLine && !fileName.endsWith(QStringLiteral(".srm"), Qt::CaseInsensitive)) {
        refuse(tx(kUnsupportedExtension), extensionFound(fileName));
        return;
    }
    // A folder, pipe or device is not read at all. Loading changes nothing
    // on disk, not even a read-only file's permissions.
    QString reason;
    const std::optional<std::uint64_t> size = m_fileIo.fileSize(fileName, &reason);
    if (!size) {
        refuse(tx(kUnreadable), reason);
        return;
    }
    if (!acceptedFileSize(*size)) {
        refuse(tx(kUnsupportedSize), sizeFound(*size));
        return;
    }
    const std::optional<QByteArray> head = m_fileIo.load(fileName, &reason);
    if (!head) {
        refuse(tx(kUnreadable), reason);
        return;
    }
    m_session.loadFileBytes(bytesOf(*head));
    if (!findValidSlots()) {
        refuse(tx(kNoValidSlot), noSlotFound(*size, m_session.image()));
        return;
    }
    emit fileOpened();
    for (TSlotPanel *panel : builtPanels())
        panel->enableForFile();
    showSelectedSlot(true);
}

bool TSlotCommands::findValidSlots()
{
    const SlotValidity valid = m_session.selectFirstValidSlot();
    emit slotsOffered(valid);
    if (std::none_of(valid.begin(), valid.end(), [](bool v) { return v; }))
        return false;
    emit slotSelected(m_session.slotNumber());
    return true;
}

// --- the slot switch ----------------------------------------------------------

void TSlotCommands::switchToSlot(int slotNumber)
{
    if (!m_session.fileOpen())
        return;
    const bool inRange = slotNumber >= 1 && slotNumber <= kSlotCount;
    if (!inRange || slotNumber == m_session.slotNumber()) {
        // The chosen item stays the checked one.
        if (inRange)
            emit slotSelected(slotNumber);
        return;
    }
    emit editingMustEnd();
    storePanelsInto(m_session.slot());
    emit slotSelected(slotNumber);
    m_session.selectSlot(slotNumber);
    showSelectedSlot(false);
}

void TSlotCommands::showSelectedSlot(bool afterLoad)
{
    // Neither touches the checksum or the file.
    using enum SlotPair;
    const auto panels = afterLoad ? panelsOf({Settings, Member, Techniques}) : panelsOf({Techniques, Member, Settings});
    for (TSlotPanel *panel : panels)
        panel->showSlot(m_session.slot());
}

void TSlotCommands::storePanelsInto(SlotBytes slot, bool unbuilt)
{
    for (const SlotPair pair : {SlotPair::Techniques, SlotPair::Member, SlotPair::Settings})
        for (const PanelRow &row : m_rows)
            if (row.pair != pair)
                continue;
            else if (row.panel)
                row.panel->collectSlot(slot);
            else if (unbuilt && row.storeUnbuilt)
                row.storeUnbuilt(slot);
}

// --- the save -----------------------------------------------------------------

void TSlotCommands::save()
{
    if (!m_session.fileOpen())
        return;
    emit editingMustEnd();
    // A file that is gone, or whose name leads to another file, is told at
    // once: there is no save to ask about.
    QString reason;
    if (const auto there = m_fileIo.checkLoaded(&reason); there != TSaveFileIo::WriteResult::Ok) {
        m_prompter.showError(m_dialogParent, saveFailureMessage(there), errorDetails(openFileName(), reason));
        return;
    }
    // Another program (the game, through its emulator) may have saved into
    // the slot since the file was loaded. A file that cannot be read now is
    // left to the save to report; the details then compare with the slot as
    // it was loaded.
    const std::optional<QByteArray> now = m_fileIo.readLoaded();
    SaveImage onDisk{};
    if (now)
        loadImageFromFileBytes(onDisk, bytesOf(*now));
    const std::size_t base = slotBaseOf(m_session.slotNumber());
    const ConstSlotBytes diskSlot = now ? slotAt(std::as_const(onDisk), base) : m_session.loadedSlot();
    SaveImage toSave = slotToSave();
    const ConstSlotBytes written = slotAt(std::as_const(toSave), base);
    const std::optional<std::uint64_t> fileSize = m_fileIo.fileSize(openFileName(), nullptr);
    bool explained = true;
    QString details = describeWithBuiltPanels(diskSlot, written, fileSize, &explained);
    if (!explained && !allPagesBuilt()) {
        // Only the panels have the words for their fields: the unbuilt pages
        // are built, and the slot made and described again by every panel.
        buildAllPages();
        toSave = slotToSave();
        details = describeWithBuiltPanels(diskSlot, written, fileSize, &explained);
    }
    // The question's lines: what the save does, what stands in its way, the question.
    QStringList lines{tr("セーブNo.%1 のデータを保存します。").arg(m_session.slotNumber())};
    if (now && m_session.slotChangedOnDisk(bytesOf(*now)))
        lines << tx(kChangedOnDisk);
    const platform::Sharing sharing = m_fileIo.loadedSharing();
    if (sharing == platform::Sharing::OpenElsewhere)
        lines << tx(kOpenElsewhere);
    const platform::WriteAccess access = m_fileIo.loadedWriteAccess();
    // Yes to this line is the player's leave to make the file writable; it
    // is asked only where the player can give that leave.
    const bool readOnly = access == platform::WriteAccess::ReadOnly;
    if (readOnly)
        lines << tx(kReadOnly);
    if (const QString line = cannotWriteLine(access); !line.isEmpty())
        lines << line;
    lines << tr("よろしいですか？");
    const QString question = lines.join(u'\n');
    if (sharing == platform::Sharing::CannotTellRemote)
        details = tx(kCannotTellRemote) + u'\n' + details;
    else if (sharing == platform::Sharing::CannotTell)
        details = tx(kCannotTell) + u'\n' + details;
    if (!m_prompter.askYesNo(m_dialogParent, tr("保存確認"), question, details))
        return;
    // Exactly the bytes the details describe.
    std::copy(written.begin(), written.end(), m_session.slot().begin());
    reason.clear();
    const auto result = m_fileIo.writeSlot(m_session.slotFileOffset(), m_session.slot(), readOnly, &reason);
    if (result == TSaveFileIo::WriteResult::Ok)
        m_session.slotWritten();
    else
        m_prompter.showError(m_dialogParent, saveFailureMessage(result), errorDetails(openFileName(), reason));
}

SaveImage TSlotCommands::slotToSave()
{
    // A panel may write what its controls show differently from the bytes it
    // was shown: a page takes part either built or by the rules of its rows.
    for (int page = 0; page < static_cast<int>(m_pageBuilt.size()); ++page)
        if (!pageBuilt(page) && !savedWithoutBuilding(page))
            buildPage(page);
    SaveImage copy = m_session.image();
    const std::size_t base = slotBaseOf(m_session.slotNumber());
    const SlotBytes slot = slotAt(copy, base);
    storePanelsInto(slot, true);
    for (const PanelRow &row : m_rows)
        if (row.panel)
            row.panel->applyAtSave(slot);
        else if (row.applyUnbuilt)
            row.applyUnbuilt(slot);
    slotChecksum(copy, base);
    return copy;
}

bool TSlotCommands::savedWithoutBuilding(int page) const
{
    return std::all_of(m_rows.begin(), m_rows.end(), [page](const PanelRow &row) {
        return row.page != page || row.panel || row.storeUnbuilt;
    });
}

QString TSlotCommands::saveDetails(ConstSlotBytes onDisk, ConstSlotBytes written, std::optional<std::uint64_t> fileSize)
{
    bool explained = true;
    QString details = describeWithBuiltPanels(onDisk, written, fileSize, &explained);
    if (!explained && !allPagesBuilt()) {
        buildAllPages();
        details = describeWithBuiltPanels(onDisk, written, fileSize, &explained);
    }
    return details;
}

QString TSlotCommands::describeWithBuiltPanels(ConstSlotBytes onDisk, ConstSlotBytes written,
                                               std::optional<std::uint64_t> fileSize, bool *everyByteExplained) const
{
    SavePreview preview;
    for (int page = 0; page < m_pageTitles.size(); ++page) {
        SavePreview::Page &shown = preview.pages.emplace_back(SavePreview::Page{m_pageTitles[page], {}});
        for (const PanelRow &row : m_rows)
            if (row.page == page && row.panel)
                shown.describe.push_back([panel = row.panel](TChangeList &changes) { panel->describeChanges(changes); });
    }
    for (const PanelRow &row : m_rows)
        if (row.panel)
            preview.atSave.push_back([panel = row.panel](TChangeList &changes) { panel->describeAtSave(changes); });
        else if (row.describeUnbuiltAtSave)
            preview.atSave.push_back(row.describeUnbuiltAtSave);
    preview.loadedChecksumMatched = m_session.loadedChecksumMatched();
    preview.slotFileOffset = m_session.slotFileOffset();
    return describeSave(preview, onDisk, written, fileSize, everyByteExplained);
}

// --- the table and the pages built late -----------------------------------------

void TSlotCommands::buildPage(int page)
{
    if (page < 0 || page >= static_cast<int>(m_pageBuilt.size()) || m_pageBuilt[static_cast<std::size_t>(page)])
        return;
    m_pageBuilt[static_cast<std::size_t>(page)] = true;
    std::vector<TSlotPanel *> made;
    for (PanelRow &row : m_rows)
        if (row.page == page && !row.panel)
            made.push_back(row.panel = row.make());
    emit pagePanelsMade(page);
    // As the window's start-up and its last load left every panel.
    for (TSlotPanel *panel : made)
        panel->resetToEmpty();
    if (m_session.fileOpen()) {
        for (TSlotPanel *panel : made)
            panel->enableForFile();
        for (TSlotPanel *panel : made)
            panel->showSlot(m_session.slot());
    }
    emit pageBuiltNow(page, made);
}

void TSlotCommands::buildAllPages()
{
    for (int page = 0; page < static_cast<int>(m_pageBuilt.size()); ++page)
        buildPage(page);
}

bool TSlotCommands::pageBuilt(int page) const
{
    return page >= 0 && page < static_cast<int>(m_pageBuilt.size()) && m_pageBuilt[static_cast<std::size_t>(page)];
}

bool TSlotCommands::allPagesBuilt() const
{
    return std::all_of(m_pageBuilt.begin(), m_pageBuilt.end(), [](bool built) { return built; });
}

std::vector<TSlotPanel *> TSlotCommands::panelsOf(std::initializer_list<SlotPair> pairs) const
{
    std::vector<TSlotPanel *> panels;
    for (const SlotPair pair : pairs)
        for (const PanelRow &row : m_rows)
            if (row.pair == pair && row.panel)
                panels.push_back(row.panel);
    return panels;
}

std::vector<TSlotPanel *> TSlotCommands::builtPanels() const
{
    std::vector<TSlotPanel *> panels;
    for (const PanelRow &row : m_rows)
        if (row.panel)
            panels.push_back(row.panel);
    return panels;
}
