// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/placespanel_ui.h"

#include <QCheckBox>
#include <QPushButton>

#include "controls/changes_ui.h"
#include "controls/checklist_ui.h"
#include "controls/designed_ui.h"
#include "controls/wrapcheckbox_ui.h"
#include "gamedata/gamedata.h"
#include "gamedata/showntexts_ui.h"
#include "settings/placeflags.h"

using namespace quorvane;
using namespace designed;

namespace {

// The list's checks laid over `checks`; an item the list lacks keeps its entry.
PlaceChecks withListChecks(const TCheckListBox &list, PlaceChecks checks)
{
    // Stops at the shorter of the item list and the list box, so items the list box lacks keep the
    // entries passed in. collectSlot passes the slot's decoded bits, so those bits are written
    // back unchanged.
    for (int i = 0; i < kPlaceItemCount && i < list.itemCount(); ++i)
        checks[static_cast<std::size_t>(i)] = list.checked(i);
    return checks;
}

void showChecks(TCheckListBox &list, const PlaceChecks &checks)
{
    for (int i = 0; i < kPlaceItemCount && i < list.itemCount(); ++i)
        list.setChecked(i, checks[static_cast<std::size_t>(i)]);
}

} // namespace

// One check item is added per entry of placeNames, in order, so list item i lines up with
// placeFlagMap[i] as far as both reach. chkPlace starts ticked, so select all and clear all reach
// the dropped items until it is unticked.
TPlacesPanel::TPlacesPanel(QWidget *page) : QGroupBox(tr("地名表示の選択"), page)
{
    place(this, "grp9", 137, 7, 271, 148);
    m_clstPlace = place(new TCheckListBox(this), "clstPlace", 87, 14, 174, 124);
    for (std::string_view name : placeNames())
        m_clstPlace->addCheckItem(shownGameText(name));
    m_chkPlace = place(new TWrapCheckBox(tr("没地名を含む"), this), "chkPlace", 12, 44, 68, 37);
    m_chkPlace->setChecked(true);
    m_btnSelPlace1 = button(this, "btnSelPlace1", 12, 89, 62, 23, tr("全選択"));
    m_btnSelPlace2 = button(this, "btnSelPlace2", 12, 112, 62, 23, tr("全解除"));
    connect(m_btnSelPlace1, &QPushButton::clicked, this, [this] { btnSelPlaceClick(true); });
    connect(m_btnSelPlace2, &QPushButton::clicked, this, [this] { btnSelPlaceClick(false); });
}

void TPlacesPanel::showSlot(ConstSlotBytes slot) { showChecks(*m_clstPlace, decodePlaceFlags(slot)); }

void TPlacesPanel::collectSlot(SlotBytes slot)
{
    // Starts from the slot's own decoded checks, so any item the list lacks keeps its bit, and
    // encodePlaceFlags changes no other bit of bytes 493..513.
    encodePlaceFlags(withListChecks(*m_clstPlace, decodePlaceFlags(slot)), slot);
}

void TPlacesPanel::btnSelPlaceClick(bool select)
{
    // Starts from all-false checks with the list's checks laid over them. With chkPlace unticked,
    // selectAllPlaces leaves the dropped items as they were: clear all then keeps item 24 checked
    // if it was checked.
    PlaceChecks checks = withListChecks(*m_clstPlace, {});
    selectAllPlaces(checks, select, m_chkPlace->isChecked());
    showChecks(*m_clstPlace, checks);
    m_clstPlace->setItemIndex(0);
}

// Disables both buttons and chkPlace and leaves chkPlace ticked. enableForFile turns on just those
// three controls again.
void TPlacesPanel::resetToEmpty()
{
    m_btnSelPlace1->setEnabled(false);
    m_btnSelPlace2->setEnabled(false);
    m_chkPlace->setChecked(true);
    m_chkPlace->setEnabled(false);
    for (int i = 0; i < m_clstPlace->itemCount(); ++i)
        m_clstPlace->setChecked(i, false);
    m_clstPlace->setItemIndex(0);
}

void TPlacesPanel::enableForFile()
{
    for (QWidget *w : std::initializer_list<QWidget *>{m_btnSelPlace1, m_btnSelPlace2, m_chkPlace})
        w->setEnabled(true);
}

void TPlacesPanel::setAccessibleNames() { m_clstPlace->setAccessibleName(plainCaption(title())); }

void TPlacesPanel::describeChanges(TChangeList &changes) const
{
    // An item is reported when the one byte holding its bit differs between before and after. An
    // item whose own bit did not change can therefore appear with the same state twice, when
    // another bit of its byte changed; items 2..5 all share byte 495.
    const PlaceChecks a = decodePlaceFlags(changes.before());
    const PlaceChecks b = decodePlaceFlags(changes.after());
    const auto names = placeNames();
    const auto shown = [](bool on) { return on ? tr("オン") : tr("オフ"); };
    for (std::size_t i = 0; i < a.size(); ++i)
        if (changes.differs({placeFlagMap[i].offset, 1}))
            changes.value(plainCaption(title()) + u' ' + shownGameText(names[i]), shown(a[i]), shown(b[i]),
                      {placeFlagMap[i].offset, 1});
}
