// SPDX-License-Identifier: GPL-3.0-or-later
// TFrmMain: the eighteen event boxes, remembered per slot in eventState (never
// in the file), and their effects written at save.
#include <QCheckBox>

#include "app/uniQuorvane.h"
#include "settings/events.h"

using namespace quorvane;

namespace {

EventRecord &recordOf(TFrmMain &w)
{
    return w.eventState[static_cast<std::size_t>(slotNumberOf(w.slotBase) - 1)];
}

} // namespace

void TFrmMain::readEventBoxes()
{
    const EventRecord r = recordOf(*this);
    const bool on = r[0] != 0;
    chkEventSet->setChecked(on); // a change of the check runs chkEventSetClick
    for (int k = 1; k <= kEventBoxCount; ++k) {
        QCheckBox *box = chkEvent[static_cast<std::size_t>(k - 1)];
        box->setChecked(r[static_cast<std::size_t>(k)] != 0);
        box->setEnabled(on);
    }
}

void TFrmMain::writeEventBoxes()
{
    EventRecord &r = recordOf(*this);
    r[0] = chkEventSet->isChecked() ? 1 : 0;
    for (int k = 1; k <= kEventBoxCount; ++k)
        r[static_cast<std::size_t>(k)] = chkEvent[static_cast<std::size_t>(k - 1)]->isChecked() ? 1 : 0;
}

void TFrmMain::chkEventSetClick()
{
    // Enables or disables the boxes; their checks stay.
    const bool on = chkEventSet->isChecked();
    for (QCheckBox *box : chkEvent)
        box->setEnabled(on);
}

void TFrmMain::applyEventFlags()
{
    quorvane::applyEventFlags(slot(), recordOf(*this));
}
