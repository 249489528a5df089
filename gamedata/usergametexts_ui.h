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
// file is no fault; a link that leads nowhere is named as unreadable. Only
// regular files are read, and no more of them than their size limit (64 KiB
// a table, 1 MiB a portrait). Returns the message
// that names each file not used, with the line at fault; empty when there is
// none. Runs before the window reads the tables.
QString loadUserGameTexts(const QString &folder);

// The size of portrait k's picture in the window (0..7); the compiled-in
// portraits have it. Empty for another k.
QSize portraitSize(int k);

// Portrait k (0..7) at `size`: the user's image when one was loaded, scaled
// to fit when it has another size, else the compiled-in one. A user's image
// is decoded straight to fit portraitSize(k) and kept at that size. Only
// PNG, JPEG and BMP are decoded, told by the content whatever the name, and
// only when the header states a size of at most 32 times the picture's in
// either direction; nothing else is decoded at all.
QPixmap portraitPixmap(int k, QSize size);
