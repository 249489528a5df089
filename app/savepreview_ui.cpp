// SPDX-License-Identifier: GPL-3.0-or-later
// TSlotCommands: what a save will write, before the player says Yes. The slot to
// save is made by the very steps of the save on a copy; the details compare
// it with the slot on disk, field by field, in the words the window shows.
#include "app/slotcommands_ui.h"

#include "controls/changes_ui.h"
#include "controls/panel_ui.h"

using namespace quorvane;

namespace {

// Lines of the details at most: a slot of random bytes against another lists
// a few hundred, the rest is counted.
constexpr int kDetailLineLimit = 300;

} // namespace

SaveImage TSlotCommands::slotToSave()
{
    // Every panel takes part, as a panel may write what its controls show
    // differently from the bytes it was shown.
    buildAllPages();
    SaveImage copy = m_session.image();
    const std::size_t base = slotBaseOf(m_session.slotNumber());
    const SlotBytes slot = slotAt(copy, base);
    storePanelsInto(slot);
    for (TSlotPanel *panel : builtPanels())
        panel->applyAtSave(slot);
    slotChecksum(copy, base);
    return copy;
}

QString TSlotCommands::saveDetails(ConstSlotBytes onDisk, ConstSlotBytes written, std::optional<std::uint64_t> fileSize) const
{
    QStringList head;
    if (!m_session.loadedChecksumMatched())
        head << QStringLiteral("読み込み時、このスロットのチェックサムは一致していませんでした。");
    const std::uint64_t slotEnd = m_session.slotFileOffset() + kSlotSize;
    if (fileSize && *fileSize < slotEnd)
        head << QStringLiteral("ファイルは %1 バイトです。保存すると %2 バイトに伸びます。").arg(*fileSize).arg(slotEnd);

    TChangeList changes(onDisk, written);
    for (int page = 0; page < m_pageTitles.size(); ++page) {
        changes.heading(QStringLiteral("［%1］").arg(m_pageTitles[page]));
        for (const PanelRow &row : m_rows)
            if (row.page == page && row.panel)
                row.panel->describeChanges(changes);
    }
    for (TSlotPanel *panel : builtPanels())
        panel->describeAtSave(changes);
    const bool onlyChecksum = changes.changeCount() == 0 && changes.unexplainedBytes().empty();
    if (changes.differs(slotlayout::checksum))
        changes.line(QStringLiteral("チェックサム: %1 → %2")
                         .arg(TChangeList::hex(onDisk, slotlayout::checksum),
                              TChangeList::hex(written, slotlayout::checksum)),
                     slotlayout::checksum);
    if (onlyChecksum)
        return (head + QStringList{QStringLiteral("チェックサムのほかに変わるところはありません。")}).join(u'\n');
    return (head + changes.lines(kDetailLineLimit)).join(u'\n');
}
