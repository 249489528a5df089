// SPDX-License-Identifier: GPL-3.0-or-later
// TFrmMain: the technique checklist clstTec and its three views (tecMode).
// The ticks are a working copy of the slot's technique flags: they reach
// saveImage only through writeTecChecks (mode switch, slot switch, save).
#include <algorithm>

#include <QPushButton>
#include <QRadioButton>

#include "app/uniQuorvane.h"
#include "controls/checklist.h"
#include "gamedata/gamedata.h"
#include "techniques/tecflags.h"

using namespace quorvane;

void TFrmMain::fillTecList(int mode)
{
    clstTec->clearItems();
    for (const int t : tecItems(mode)) {
        const std::string_view name = techniqueName(t, false);
        clstTec->addCheckItem(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    }
    for (int k = 0; k < clstTec->itemCount(); ++k)
        clstTec->setChecked(k, false);
    clstTec->setItemIndex(0);
}

void TFrmMain::readTecChecks()
{
    const std::vector<bool> checks = decodeTecChecks(slot(), tecMode);
    const int n = std::min(clstTec->itemCount(), static_cast<int>(checks.size()));
    for (int k = 0; k < n; ++k)
        clstTec->setChecked(k, checks[static_cast<std::size_t>(k)]);
    clstTec->setItemIndex(0);
}

void TFrmMain::writeTecChecks()
{
    // Only the flags of the listed items change; every other bit of bytes
    // 653..684 keeps its value.
    std::vector<bool> checks(static_cast<std::size_t>(clstTec->itemCount()));
    for (std::size_t k = 0; k < checks.size(); ++k)
        checks[k] = clstTec->checked(static_cast<int>(k));
    encodeTecChecks(checks, tecMode, slot());
}

void TFrmMain::rdTecClick(QObject *sender)
{
    const int mode = tagOf(sender);
    if (!qobject_cast<QRadioButton *>(sender) || mode == tecMode || mode < 1 || mode > kTecModeCount)
        return;
    writeTecChecks(); // commit under the old mode
    tecMode = mode;
    fillTecList(tecMode);
    readTecChecks();
    clstTec->setItemIndex(0);
}

void TFrmMain::btnSelWazClick(QObject *sender)
{
    if (!qobject_cast<QPushButton *>(sender))
        return;
    const bool on = tagOf(sender) == 1;
    for (int k = 0; k < clstTec->itemCount(); ++k)
        clstTec->setChecked(k, on);
    clstTec->setItemIndex(0);
}
