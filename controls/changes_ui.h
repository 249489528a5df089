// SPDX-License-Identifier: GPL-3.0-or-later
// TChangeList: what a save will change in a slot, in the window's own words,
// for the details of the save question. Each panel describes the fields it
// shows; each line explains the bytes of its field. Bytes that differ and
// that no line explains are listed as raw bytes at the end.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "savefile/saveimage.h"
#include "savefile/slotlayout.h"

class TChangeList {
    Q_DECLARE_TR_FUNCTIONS(TChangeList)

public:
    TChangeList(quorvane::ConstSlotBytes before, quorvane::ConstSlotBytes after);

    quorvane::ConstSlotBytes before() const { return m_before; }
    quorvane::ConstSlotBytes after() const { return m_after; }
    bool differs(quorvane::slotlayout::Range bytes) const;

    // The heading of the lines that follow (a page, or a kind of change).
    void heading(const QString &text);
    // One shown value of the field at `bytes`. Values of one field are given
    // one after another; when the field's bytes differ, the values that differ
    // are listed, and where none does (a stored value the control cannot
    // show), the first with the bytes as stored.
    void value(const QString &label, const QString &before, const QString &after, quorvane::slotlayout::Range bytes);
    // A line that explains `bytes` whatever they hold.
    void line(const QString &text, quorvane::slotlayout::Range bytes);

    // The lines so far, the raw bytes no line explained, at most `limit`
    // lines and a count of the rest.
    QStringList lines(int limit);
    // Lines that explain a change; headings do not count.
    int changeCount() const { return m_changeCount; }
    // Bytes that differ and that no line explains.
    std::vector<std::size_t> unexplainedBytes();

    // Bytes as the details show them: "0A FF".
    static QString hex(quorvane::ConstSlotBytes slot, quorvane::slotlayout::Range bytes);

private:
    struct Pending {
        QString label, before, after;
    };
    void flushField();
    void explain(quorvane::slotlayout::Range bytes);

    quorvane::ConstSlotBytes m_before;
    quorvane::ConstSlotBytes m_after;
    QStringList m_lines;
    QString m_heading; // written before the next line
    int m_changeCount = 0;
    std::array<bool, quorvane::kSlotSize> m_explained{};
    // The field whose values are being given.
    quorvane::slotlayout::Range m_field{0, 0};
    std::vector<Pending> m_values;
};
