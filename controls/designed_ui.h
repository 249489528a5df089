// SPDX-License-Identifier: GPL-3.0-or-later
// Building blocks of the designed window: controls created on their parent
// at an absolute position and size, named as their objectName, in the
// window's own style metrics.
#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "controls/text_ui.h"

class QComboBox;
class QFont;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStyle;
class QWidget;
class TStringGrid;

namespace designed {

using ::u8; // from controls/text_ui.h
// The rows of a game-data table or a fixed list as shown (gamedata/showntexts_ui.h).
QStringList texts(std::span<const std::string_view> rows);

// Names `w` and gives it its designed geometry.
template <class W>
W *place(W *w, const char *name, int left, int top, int width, int height)
{
    w->setObjectName(QLatin1String(name));
    w->setGeometry(left, top, width, height);
    return w;
}

// A label sized to its caption.
QLabel *label(QWidget *parent, const char *name, int left, int top, const QString &caption);
// A label of a designed size, whatever its caption.
QLabel *label(QWidget *parent, const char *name, int left, int top, int width, int height, const QString &caption);
// A pick-only combo box 20 pixels high.
QComboBox *combo(QWidget *parent, const char *name, int left, int top, int width, const QStringList &items = {});
QPushButton *button(QWidget *parent, const char *name, int left, int top, int width, int height,
                    const QString &caption);
QGroupBox *group(QWidget *parent, const char *name, int left, int top, int width, int height,
                 const QString &caption);
// A value grid of `cols` x `rows` cells counting the fixed row and column,
// with the column widths from the label column on.
TStringGrid *grid(QWidget *parent, const char *name, int cols, int rows, int left, int top, int width, int height,
                  std::initializer_list<int> widths);

// Rows of the drop-down list of `box` `height` pixels high, as the list's
// designed item height; the rows are drawn as the box's own list draws them.
void setItemHeight(QComboBox *box, int height);

// Text that must show whole in a box of its designed size. The boxes were
// designed for the designed font, whose digits are 6 pixels wide at 12
// pixels; the font the window gets may be wider.
//
// The widest text, in pixels, that shows whole without scrolling: for a line
// edit the style's contents rectangle less the text margins, the edit's own
// margin of 2 pixels a side and the pixel of the cursor after the last
// character; for a label its contents rectangle less its margin.
int textRoom(const QLineEdit *edit);
int textRoom(const QLabel *label);
// The installed ones of `families`, in their order.
QStringList installedFamilies(const std::vector<std::string> &families);
// The first font, from `font` itself on, in which `widest` is at most `room`
// pixels wide: `font`; `font` with the half-width families
// (platform::halfWidthFontFamilies) before its own, where one is installed;
// `font` narrowed by its stretch, down to 70%; `font` a pixel smaller at a
// time, down to 8 pixels. Every step is measured, so a font engine that
// ignores a stretch goes on to the next step.
QFont fittingFont(const QFont &font, const QString &widest, int room);
// Gives the box the fitting font for `widest` in its room; a box in which
// `widest` already fits keeps the font it inherits. An edit is measured as
// its style has polished it, with the text margins the style gave it; where
// `widest` does not fit within them, its side margins go first, and then
// the font is fitted. Top and bottom margins that would leave the line less
// than its height go too.
void fitText(QLineEdit *edit, const QString &widest);
void fitText(QLabel *label, const QString &widest);

// The window's own metrics on top of the application style.
// - Drop-down lists open below their box with at most maxVisibleItems rows. A
//   style that shows pick-only lists as a menu over the box ignores that
//   count and can open a list the height of the screen, so the window's combo
//   boxes ask for the plain list.
// - The member buttons stand 50 pixels apart; a narrow gap between indicator
//   and label keeps each label clear of the next button's indicator.
QStyle *controlStyle();

// A caption as a screen reader should say it: without its mnemonic ("(&F)",
// "&"), the trailing " :" of a label and the spaces that only spread out two
// wide characters ("最 弱").
QString plainCaption(QString text);

} // namespace designed
