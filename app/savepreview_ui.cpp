// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/savepreview_ui.h"

#include <QCoreApplication>
#include <algorithm>

#include "controls/changes_ui.h"

using namespace quorvane;

namespace {

// Lines of the details at most: a slot of random bytes against another lists
// a few hundred, the rest is counted.
constexpr int kDetailLineLimit = 300;

// The context must match the one given to each QT_TRANSLATE_NOOP here, or the translation is not
// found.
QString tx(const char *text) { return QCoreApplication::translate("SavePreview", text); }

} // namespace

QString describeSave(const SavePreview &preview, ConstSlotBytes onDisk, ConstSlotBytes written,
                     std::optional<std::uint64_t> fileSize, bool *everyByteExplained)
{
    QStringList head;
    if (!preview.loadedChecksumMatched)
        head << tx(
            QT_TRANSLATE_NOOP("SavePreview", "読み込み時、このスロットのチェックサムは一致していませんでした。"));
    const std::uint64_t slotEnd = preview.slotFileOffset + kSlotSize;
    // A slot that ends past the file's present end makes the save lengthen the file. An unknown
    // size adds no line.
    if (fileSize && *fileSize < slotEnd)
        head << tx(QT_TRANSLATE_NOOP("SavePreview", "ファイルは %1 バイトです。保存すると %2 バイトに伸びます。"))
                    .arg(QString::number(*fileSize), QString::number(slotEnd));

    TChangeList changes(onDisk, written);
    for (const SavePreview::Page &page : preview.pages) {
        changes.heading(tx(QT_TRANSLATE_NOOP("SavePreview", "［%1］")).arg(page.title));
        for (const SavePreview::Describe &describe : page.describe)
            describe(changes);
    }
    // What the panels write at a save is described after every page, so those lines follow the
    // field changes.
    for (const SavePreview::Describe &describe : preview.atSave)
        describe(changes);
    // Bytes no line explains; the checksum's are explained below.
    const std::vector<std::size_t> unexplained = changes.unexplainedBytes();
    // This is taken before the checksum line is added, because that line counts as a change too.
    const bool onlyChecksum = changes.changeCount() == 0 && unexplained.empty();
    if (changes.differs(slotlayout::checksum))
        changes.line(tx(QT_TRANSLATE_NOOP("SavePreview", "チェックサム: %1 → %2"))
                         .arg(TChangeList::hex(onDisk, slotlayout::checksum),
                              TChangeList::hex(written, slotlayout::checksum)),
                     slotlayout::checksum);
    if (everyByteExplained)
        *everyByteExplained = std::all_of(unexplained.begin(), unexplained.end(), [](std::size_t at) {
            return at >= slotlayout::checksum.first() && at < slotlayout::checksum.end();
        });
    if (onlyChecksum)
        return (head +
                QStringList{tx(QT_TRANSLATE_NOOP("SavePreview", "チェックサムのほかに変わるところはありません。"))})
            .join(u'\n');
    // Only the change lines are limited. The head lines come first and are not counted against
    // kDetailLineLimit.
    return (head + changes.lines(kDetailLineLimit)).join(u'\n');
}
