// SPDX-License-Identifier: GPL-3.0-or-later
// The user's own game texts and portraits, read at start-up from a folder of
// the platform's per-user data location. The rules a table file must keep
// are in gametexts.h; this side finds the folder, reads the files and words
// the message about the files it could not use.
#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

// <per-user data folder>/quorvane/gametexts, e.g.
// ~/.local/share/quorvane/gametexts on Linux (XDG_DATA_HOME is honoured).
QString userGameTextFolder();

// Every table and portrait back to the compiled-in one, then each table file
// (items.txt, ...) and portrait (img00.png .. img07.png) present in `folder`
// that keeps its rules replaces its table or portrait. A missing folder or
// file is no fault. Returns the message that names each file not used, with
// the line at fault; empty when there is none. Runs before the window reads
// the tables.
QString loadUserGameTexts(const QString &folder);

// Portrait k (0..7) at `size`: the user's image when one was loaded, scaled
// to fit when it has another size, else the compiled-in one.
QPixmap portraitPixmap(int k, QSize size);
