// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/changes_ui.h"

#include <algorithm>

using namespace quorvane;

TChangeList::TChangeList(ConstSlotBytes before, ConstSlotBytes after) : m_before(before), m_after(after) {}

bool TChangeList::differs(slotlayout::Range bytes) const
{
    // True when any byte in `bytes` differs between the two slots; an empty range gives false.
    return !std::equal(m_before.begin() + static_cast<std::ptrdiff_t>(bytes.first()),
                       m_before.begin() + static_cast<std::ptrdiff_t>(bytes.end()),
                       m_after.begin() + static_cast<std::ptrdiff_t>(bytes.first()));
}

QString TChangeList::hex(ConstSlotBytes slot, slotlayout::Range bytes)
{
    QStringList parts;
    for (std::size_t i = bytes.first(); i < bytes.end(); ++i)
        parts << QStringLiteral("%1").arg(slot[i], 2, 16, QChar(u'0')).toUpper();
    return parts.join(u' ');
}

void TChangeList::heading(const QString &text)
{
    // Flushing first keeps a pending field's lines under the heading that was current when its
    // values were given.
    flushField();
    m_heading = text;
}

void TChangeList::explain(slotlayout::Range bytes)
{
    for (std::size_t i = bytes.first(); i < bytes.end(); ++i)
        m_explained[i] = true;
}

void TChangeList::line(const QString &text, slotlayout::Range bytes)
{
    flushField();
    // A heading is written just before the first line after it; a heading followed by no line is
    // dropped.
    if (!m_heading.isEmpty()) {
        m_lines << m_heading;
        m_heading.clear();
    }
    m_lines << QStringLiteral("  ") + text;
    ++m_changeCount;
    explain(bytes);
}

void TChangeList::value(const QString &label, const QString &before, const QString &after, slotlayout::Range bytes)
{
    // Values for the same offset and length gather into one field; a value for any other range
    // closes the pending field.
    if (bytes.offset != m_field.offset || bytes.length != m_field.length)
        flushField();
    m_field = bytes;
    m_values.push_back({label, before, after});
}

void TChangeList::flushField()
{
    // The pending state is taken and reset before line() runs, because line() calls flushField()
    // again and must then find nothing pending.
    const std::vector<Pending> values = std::move(m_values);
    m_values.clear();
    const slotlayout::Range field = m_field;
    m_field = {0, 0};
    // A field whose stored bytes are unchanged gives no line, even if its shown texts differ.
    if (values.empty() || !differs(field))
        return;
    bool any = false;
    for (const Pending &v : values)
        if (v.before != v.after) {
            line(v.label + QStringLiteral(": ") + v.before + QStringLiteral(" → ") + v.after, field);
            any = true;
        }
    // The bytes differ, yet every shown value reads the same, so the first value is listed with
    // its stored bytes in hex.
    if (!any) {
        const Pending &v = values.front();
        line(tr("%1: %2 → %3（保存値 %4 → %5）").arg(v.label, v.before, v.after, hex(m_before, field), hex(m_after, field)),
             field);
    }
}

std::vector<std::size_t> TChangeList::unexplainedBytes()
{
    flushField();
    std::vector<std::size_t> bytes;
    // Flushing first lets the last field's lines mark their bytes as explained.
    for (std::size_t i = 0; i < kSlotSize; ++i)
        if (m_before[i] != m_after[i] && !m_explained[i])
            bytes.push_back(i);
    return bytes;
}

QStringList TChangeList::lines(int limit)
{
    const std::vector<std::size_t> raw = unexplainedBytes();
    QStringList all = m_lines;
    if (!raw.empty()) {
        all << tr("説明のない変更（バイト単位）");
        for (const std::size_t i : raw)
            all << QStringLiteral("  ") + tr("バイト %1: %2 → %3")
                       .arg(i)
                       .arg(hex(m_before, {i, 1}))
                       .arg(hex(m_after, {i, 1}));
    }
    // With a limit of 10 and 13 lines, ten are kept and one line counting the other 3 follows, so
    // limit + 1 lines come back.
    if (all.size() > limit) {
        const qsizetype rest = all.size() - limit;
        all = all.mid(0, limit);
        all << tr("ほか %n 行", nullptr, static_cast<int>(rest));
    }
    return all;
}
