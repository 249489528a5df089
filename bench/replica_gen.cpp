// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the plain-Qt replica of the editor's window (bench/replica.h) as
// C++: the editor's window is built as a player meets it (started with the
// sample save, each page's tab chosen), and every control of its shell and
// of its three pages is written out as a standard Qt widget of the class the
// editor's control derives from, with the control's geometry, font, palette,
// texts, list entries, checks and enabled and shown states, in the order the
// controls lie one above another. What the editor computes (fitting fonts,
// the entries taken from the slot) arrives as the result alone, so the
// replica is built straight-line, without logic. The texts of the question
// the first save asks are written out too.
//
// Usage: replica_gen SAVEFILE OUTPUT.cpp
// A control of a class the writer does not know ends the run with a message.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QTextStream>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/editorapp_ui.h"
#include "app/prompter_ui.h"
#include "app/language_ui.h"
#include "app/uniQuorvane_ui.h"
#include "savefile/fileio_ui.h"
#include "windowwait.h"

namespace {

[[noreturn]] void fail(const QString &message)
{
    std::fprintf(stderr, "replica_gen: %s\n", qPrintable(message));
    std::exit(1);
}

// Records the question of a save and answers No; any other box is a fault.
class RecordingPrompter : public TPrompter {
public:
    void showError(QWidget *, const QString &text, const QString &details) override
    {
        fail(QStringLiteral("the editor reported an error: %1 %2").arg(text, details));
    }
    bool askYesNo(QWidget *, const QString &caption, const QString &text, const QString &details) override
    {
        ++questions;
        this->caption = caption;
        this->text = text;
        this->details = details;
        return false;
    }
    QString askOpenFileName(QWidget *, const QString &) override { return QString(); }
    void showException(QWidget *, const QString &, const QString &text) override
    {
        fail(QStringLiteral("the editor reported an exception: %1").arg(text));
    }
    void showAbout(QWidget *, const QString &, const QString &) override {}
    int questions = 0;
    QString caption, text, details;
};

void processEvents() { windowwait::settle(); }

void showAndWait(QWidget &window)
{
    if (!windowwait::showAndWait(window))
        fail(QStringLiteral("the editor's window was never shown"));
}

// A C++ string literal of `text` for QStringLiteral (UTF-8 source).
QString literal(const QString &text)
{
    QString out = QStringLiteral("QStringLiteral(\"");
    for (const QChar c : text) {
        if (c == u'"' || c == u'\\')
            out += u'\\' + QString(c);
        else if (c == u'\n')
            out += QStringLiteral("\\n");
        else if (c == u'?')
            out += QStringLiteral("\\?"); // no trigraph
        else if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            out += QStringLiteral("\\%1").arg(c.unicode(), 3, 8, QChar(u'0'));
        else
            out += c;
    }
    return out + QStringLiteral("\")");
}

QString rect(const QRect &r)
{
    return QStringLiteral("%1, %2, %3, %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The standard Qt class a control is written as: the first Qt class among
// its bases, which must be one the writer knows.
QString plainClass(const QWidget *w)
{
    static const QStringList known{
        QStringLiteral("QTableWidget"), QStringLiteral("QListWidget"), QStringLiteral("QComboBox"),
        QStringLiteral("QLineEdit"),    QStringLiteral("QCheckBox"),   QStringLiteral("QRadioButton"),
        QStringLiteral("QPushButton"),  QStringLiteral("QGroupBox"),   QStringLiteral("QLabel"),
        QStringLiteral("QTabWidget"),   QStringLiteral("QWidget"),
    };
    for (const QMetaObject *m = w->metaObject(); m; m = m->superClass()) {
        const QString name = QString::fromLatin1(m->className());
        if (name.startsWith(u'Q')) {
            if (!known.contains(name))
                fail(QStringLiteral("%1 (%2) is a %3, which the replica writer does not know")
                         .arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()), name));
            return name;
        }
    }
    fail(QStringLiteral("%1 has no Qt class").arg(w->objectName()));
}

class Writer {
public:
    explicit Writer(QTextStream &out) : m_out(out) {}

    QString newName() { return QStringLiteral("w%1").arg(++m_count); }
    void line(const QString &text) { m_out << "    " << text << '\n'; }

    // The font of `w` as set on it: the properties its resolve mask holds.
    // The font rebuilt from the written steps must equal it.
    void font(const QString &var, const QFont &f)
    {
        const uint mask = f.resolveMask();
        QFont rebuilt;
        QStringList steps;
        if (mask & QFont::FamiliesResolved) {
            QStringList families;
            for (const QString &family : f.families())
                families << literal(family);
            steps << QStringLiteral("f.setFamilies({%1});").arg(families.join(QStringLiteral(", ")));
            rebuilt.setFamilies(f.families());
        } else if (mask & QFont::FamilyResolved) {
            steps << QStringLiteral("f.setFamily(%1);").arg(literal(f.family()));
            rebuilt.setFamily(f.family());
        }
        if (mask & QFont::SizeResolved) {
            if (f.pixelSize() > 0) {
                steps << QStringLiteral("f.setPixelSize(%1);").arg(f.pixelSize());
                rebuilt.setPixelSize(f.pixelSize());
            } else {
                steps << QStringLiteral("f.setPointSizeF(%1);").arg(f.pointSizeF());
                rebuilt.setPointSizeF(f.pointSizeF());
            }
        }
        if (mask & QFont::WeightResolved) {
            steps << QStringLiteral("f.setWeight(QFont::Weight(%1));").arg(int(f.weight()));
            rebuilt.setWeight(f.weight());
        }
        if (mask & QFont::StyleResolved) {
            steps << QStringLiteral("f.setStyle(QFont::Style(%1));").arg(int(f.style()));
            rebuilt.setStyle(f.style());
        }
        if (mask & QFont::StretchResolved) {
            steps << QStringLiteral("f.setStretch(%1);").arg(f.stretch());
            rebuilt.setStretch(f.stretch());
        }
        if (mask & (QFont::StyleHintResolved | QFont::StyleStrategyResolved)) {
            steps << QStringLiteral("f.setStyleHint(QFont::StyleHint(%1), QFont::StyleStrategy(%2));")
                         .arg(int(f.styleHint()))
                         .arg(int(f.styleStrategy()));
            rebuilt.setStyleHint(f.styleHint(), f.styleStrategy());
        }
        if (mask & QFont::HintingPreferenceResolved) {
            steps << QStringLiteral("f.setHintingPreference(QFont::HintingPreference(%1));")
                         .arg(int(f.hintingPreference()));
            rebuilt.setHintingPreference(f.hintingPreference());
        }
        if (rebuilt != f || rebuilt.resolveMask() != f.resolveMask())
            fail(QStringLiteral("the font of %1 (%2) has properties the writer does not write").arg(var, f.toString()));
        line(QStringLiteral("{"));
        line(QStringLiteral("    QFont f;"));
        for (const QString &step : steps)
            line(QStringLiteral("    ") + step);
        line(QStringLiteral("    %1->setFont(f);").arg(var));
        line(QStringLiteral("}"));
    }

    void palette(const QString &var, const QPalette &p)
    {
        line(QStringLiteral("{"));
        line(QStringLiteral("    QPalette p = %1->palette();").arg(var));
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            for (int role = 0; role < QPalette::NColorRoles; ++role) {
                const auto r = QPalette::ColorRole(role);
                if (!p.isBrushSet(group, r))
                    continue;
                const QBrush &brush = p.brush(group, r);
                if (brush.style() != Qt::SolidPattern)
                    fail(QStringLiteral("the palette of %1 has a brush that is not a colour").arg(var));
                line(QStringLiteral("    p.setColor(QPalette::ColorGroup(%1), QPalette::ColorRole(%2), "
                                    "QColor::fromRgba(0x%3));")
                         .arg(int(group))
                         .arg(role)
                         .arg(brush.color().rgba(), 8, 16, QChar(u'0')));
            }
        line(QStringLiteral("    %1->setPalette(p);").arg(var));
        line(QStringLiteral("}"));
    }

    // Object name, geometry and what any widget may have set on it.
    void common(const QString &var, const QWidget *w)
    {
        if (!w->objectName().isEmpty())
            line(QStringLiteral("%1->setObjectName(%2);").arg(var, literal(w->objectName())));
        line(QStringLiteral("%1->setGeometry(%2);").arg(var, rect(w->geometry())));
        if (w->testAttribute(Qt::WA_SetFont))
            font(var, w->font());
        if (w->testAttribute(Qt::WA_SetPalette))
            palette(var, w->palette());
        if (w->testAttribute(Qt::WA_SetStyle))
            line(QStringLiteral("%1->setStyle(replica::controlStyle());").arg(var));
        if (w->testAttribute(Qt::WA_TranslucentBackground))
            line(QStringLiteral("%1->setAttribute(Qt::WA_TranslucentBackground);").arg(var));
        if (w->autoFillBackground())
            line(QStringLiteral("%1->setAutoFillBackground(true);").arg(var));
        if (w->testAttribute(Qt::WA_ForceDisabled))
            line(QStringLiteral("%1->setEnabled(false);").arg(var));
        if (const QRegion mask = w->mask(); !mask.isEmpty()) {
            line(QStringLiteral("{"));
            line(QStringLiteral("    QRegion m;"));
            for (const QRect &r : mask)
                line(QStringLiteral("    m += QRect(%1);").arg(rect(r)));
            line(QStringLiteral("    %1->setMask(m);").arg(var));
            line(QStringLiteral("}"));
        }
    }

    void hiddenState(const QString &var, const QWidget *w)
    {
        if (w->isHidden())
            line(QStringLiteral("%1->hide();").arg(var));
    }

    // One control and, for a container, its controls; returns its variable.
    QString control(QWidget *w, const QString &parent)
    {
        const QString cls = plainClass(w);
        const QString var = newName();
        line(QStringLiteral("// %1 %2").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName()));
        line(QStringLiteral("auto *%1 = new %2(%3);").arg(var, cls, parent));
        m_vars.insert(w, var);
        common(var, w);
        if (cls == QLatin1String("QLabel"))
            label(var, static_cast<QLabel *>(w));
        else if (cls == QLatin1String("QPushButton") || cls == QLatin1String("QRadioButton") ||
                 cls == QLatin1String("QCheckBox"))
            button(var, static_cast<QAbstractButton *>(w));
        else if (cls == QLatin1String("QLineEdit"))
            lineEdit(var, static_cast<QLineEdit *>(w));
        else if (cls == QLatin1String("QComboBox"))
            comboBox(var, static_cast<QComboBox *>(w));
        else if (cls == QLatin1String("QListWidget"))
            listWidget(var, static_cast<QListWidget *>(w));
        else if (cls == QLatin1String("QTableWidget"))
            tableWidget(var, static_cast<QTableWidget *>(w));
        else if (cls == QLatin1String("QGroupBox"))
            groupBox(var, static_cast<QGroupBox *>(w));
        else if (cls == QLatin1String("QWidget"))
            children(w, var);
        else
            fail(QStringLiteral("%1 (%2) cannot stand on a page").arg(w->objectName(), cls));
        hiddenState(var, w);
        return var;
    }

    void children(QWidget *container, const QString &var)
    {
        for (QObject *child : container->children())
            if (auto *w = qobject_cast<QWidget *>(child); w && !w->isWindow())
                control(w, var);
    }

    void label(const QString &var, QLabel *l)
    {
        if (!l->text().isEmpty())
            line(QStringLiteral("%1->setText(%2);").arg(var, literal(l->text())));
        if (l->textFormat() != Qt::AutoText)
            line(QStringLiteral("%1->setTextFormat(Qt::TextFormat(%2));").arg(var).arg(int(l->textFormat())));
        if (l->alignment() != (Qt::AlignLeft | Qt::AlignVCenter))
            line(QStringLiteral("%1->setAlignment(Qt::Alignment(0x%2));").arg(var).arg(int(l->alignment()), 0, 16));
        if (l->wordWrap())
            line(QStringLiteral("%1->setWordWrap(true);").arg(var));
        if (l->margin() != 0)
            line(QStringLiteral("%1->setMargin(%2);").arg(var).arg(l->margin()));
        if (l->indent() != -1)
            line(QStringLiteral("%1->setIndent(%2);").arg(var).arg(l->indent()));
        if (l->hasScaledContents())
            line(QStringLiteral("%1->setScaledContents(true);").arg(var));
        if (const QPixmap pixmap = l->pixmap(); !pixmap.isNull())
            line(QStringLiteral("%1->setPixmap(QPixmap(%2));").arg(var, literal(resourceOf(pixmap, l))));
    }

    // The resource file whose picture the label shows as it is.
    static QString resourceOf(const QPixmap &pixmap, const QLabel *l)
    {
        const QImage shown = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        for (QDirIterator it(QStringLiteral(":/"), QDirIterator::Subdirectories); it.hasNext();) {
            const QString path = it.next();
            if (!path.endsWith(QLatin1String(".png")))
                continue;
            const QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
            if (image == shown)
                return path;
        }
        fail(QStringLiteral("the picture of %1 is no resource file as it is").arg(l->objectName()));
    }

    void button(const QString &var, QAbstractButton *b)
    {
        QString text = b->text();
        if (b->inherits("TWrapCheckBox"))
            text = wrapped(b);
        if (!text.isEmpty())
            line(QStringLiteral("%1->setText(%2);").arg(var, literal(text)));
        if (auto *push = qobject_cast<QPushButton *>(b)) {
            if (push->isCheckable())
                line(QStringLiteral("%1->setCheckable(true);").arg(var));
            if (push->isDefault())
                line(QStringLiteral("%1->setDefault(true);").arg(var));
            if (push->isFlat())
                line(QStringLiteral("%1->setFlat(true);").arg(var));
        }
        if (auto *check = qobject_cast<QCheckBox *>(b); check && check->isTristate())
            line(QStringLiteral("%1->setTristate(true);").arg(var));
        if (b->isChecked())
            line(QStringLiteral("%1->setChecked(true);").arg(var));
    }

    // A check box that wraps its caption: the caption with the line breaks
    // its drawing makes, which a plain check box draws as lines of its own.
    static QString wrapped(const QAbstractButton *b)
    {
        QStyleOptionButton option;
        option.initFrom(b);
        option.text = b->text();
        const QRect area = b->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, b);
        QTextLayout layout(b->text(), b->font());
        QTextOption textOption;
        textOption.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(textOption);
        layout.beginLayout();
        QStringList lines;
        for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
            l.setLineWidth(area.width());
            lines << b->text().mid(l.textStart(), l.textLength()).trimmed();
        }
        layout.endLayout();
        return lines.join(u'\n');
    }

    void lineEdit(const QString &var, QLineEdit *e)
    {
        if (!e->text().isEmpty())
            line(QStringLiteral("%1->setText(%2);").arg(var, literal(e->text())));
        if (e->maxLength() != 32767)
            line(QStringLiteral("%1->setMaxLength(%2);").arg(var).arg(e->maxLength()));
        if (e->alignment() != (Qt::AlignLeft | Qt::AlignVCenter))
            line(QStringLiteral("%1->setAlignment(Qt::Alignment(0x%2));").arg(var).arg(int(e->alignment()), 0, 16));
        if (e->isReadOnly())
            line(QStringLiteral("%1->setReadOnly(true);").arg(var));
        if (!e->hasFrame())
            line(QStringLiteral("%1->setFrame(false);").arg(var));
        if (const QMargins m = e->textMargins(); !m.isNull())
            line(QStringLiteral("%1->setTextMargins(%2, %3, %4, %5);")
                     .arg(var)
                     .arg(m.left())
                     .arg(m.top())
                     .arg(m.right())
                     .arg(m.bottom()));
        if (e->hasSelectedText())
            line(QStringLiteral("%1->setSelection(%2, %3);").arg(var).arg(e->selectionStart()).arg(e->selectionLength()));
        else if (e->cursorPosition() != e->text().size())
            line(QStringLiteral("%1->setCursorPosition(%2);").arg(var).arg(e->cursorPosition()));
    }

    void comboBox(const QString &var, QComboBox *c)
    {
        if (c->isEditable())
            fail(QStringLiteral("%1 is an editable combo box").arg(c->objectName()));
        if (c->maxVisibleItems() != 10)
            line(QStringLiteral("%1->setMaxVisibleItems(%2);").arg(var).arg(c->maxVisibleItems()));
        if (c->count() > 0) {
            QStringList items;
            for (int i = 0; i < c->count(); ++i)
                items << literal(c->itemText(i));
            line(QStringLiteral("%1->addItems({%2});").arg(var, items.join(QStringLiteral(",\n        "))));
        }
        if (c->currentIndex() != (c->count() > 0 ? 0 : -1))
            line(QStringLiteral("%1->setCurrentIndex(%2);").arg(var).arg(c->currentIndex()));
    }

    void listWidget(const QString &var, QListWidget *l)
    {
        if (l->selectionMode() != QAbstractItemView::SingleSelection)
            line(QStringLiteral("%1->setSelectionMode(QAbstractItemView::SelectionMode(%2));")
                     .arg(var)
                     .arg(int(l->selectionMode())));
        if (l->uniformItemSizes())
            line(QStringLiteral("%1->setUniformItemSizes(true);").arg(var));
        const QListWidgetItem defaults;
        for (int i = 0; i < l->count(); ++i) {
            const QListWidgetItem *item = l->item(i);
            const QString it = QStringLiteral("%1_%2").arg(var).arg(i);
            line(QStringLiteral("auto *%1 = new QListWidgetItem(%2, %3);").arg(it, literal(item->text()), var));
            if (item->flags() != defaults.flags())
                line(QStringLiteral("%1->setFlags(Qt::ItemFlags(0x%2));").arg(it).arg(int(item->flags()), 0, 16));
            if (item->data(Qt::CheckStateRole).isValid())
                line(QStringLiteral("%1->setCheckState(Qt::CheckState(%2));").arg(it).arg(int(item->checkState())));
            // The rows as high as the editor's list draws them: a list of
            // uniform rows takes their size from its last.
            if (i == l->count() - 1) {
                const QSize row = l->sizeHintForIndex(l->model()->index(i, 0));
                line(QStringLiteral("%1->setSizeHint(QSize(%2, %3));").arg(it).arg(row.width()).arg(row.height()));
            }
        }
        if (l->currentRow() >= 0)
            line(QStringLiteral("%1->setCurrentRow(%2);").arg(var).arg(l->currentRow()));
        if (l->verticalScrollBar()->value() != 0)
            fail(QStringLiteral("%1 is scrolled").arg(l->objectName()));
    }

    void tableWidget(const QString &var, QTableWidget *t)
    {
        line(QStringLiteral("%1->setSelectionMode(QAbstractItemView::SelectionMode(%2));")
                 .arg(var)
                 .arg(int(t->selectionMode())));
        line(QStringLiteral("%1->setEditTriggers(QAbstractItemView::EditTriggers(%2));")
                 .arg(var)
                 .arg(int(t->editTriggers())));
        if (!t->tabKeyNavigation())
            line(QStringLiteral("%1->setTabKeyNavigation(false);").arg(var));
        if (!t->wordWrap())
            line(QStringLiteral("%1->setWordWrap(false);").arg(var));
        if (!t->isCornerButtonEnabled())
            line(QStringLiteral("%1->setCornerButtonEnabled(false);").arg(var));
        line(QStringLiteral("%1->setHorizontalScrollMode(QAbstractItemView::ScrollMode(%2));")
                 .arg(var)
                 .arg(int(t->horizontalScrollMode())));
        line(QStringLiteral("%1->setVerticalScrollMode(QAbstractItemView::ScrollMode(%2));")
                 .arg(var)
                 .arg(int(t->verticalScrollMode())));
        line(QStringLiteral("%1->setHorizontalScrollBarPolicy(Qt::ScrollBarPolicy(%2));")
                 .arg(var)
                 .arg(int(t->horizontalScrollBarPolicy())));
        line(QStringLiteral("%1->setVerticalScrollBarPolicy(Qt::ScrollBarPolicy(%2));")
                 .arg(var)
                 .arg(int(t->verticalScrollBarPolicy())));
        const struct {
            QHeaderView *header;
            const char *getter;
            const char *fixed;
            int extent;
        } headers[] = {
            {t->horizontalHeader(), "horizontalHeader", "setFixedHeight", t->horizontalHeader()->height()},
            {t->verticalHeader(), "verticalHeader", "setFixedWidth", t->verticalHeader()->width()},
        };
        for (const auto &h : headers) {
            const QString header = QStringLiteral("%1->%2()").arg(var, QLatin1String(h.getter));
            line(QStringLiteral("%1->setSectionResizeMode(QHeaderView::ResizeMode(%2));")
                     .arg(header)
                     .arg(int(h.header->sectionResizeMode(0))));
            line(QStringLiteral("%1->setMinimumSectionSize(%2);").arg(header).arg(h.header->minimumSectionSize()));
            line(QStringLiteral("%1->setDefaultSectionSize(%2);").arg(header).arg(h.header->defaultSectionSize()));
            if (!h.header->highlightSections())
                line(QStringLiteral("%1->setHighlightSections(false);").arg(header));
            if (!h.header->sectionsClickable())
                line(QStringLiteral("%1->setSectionsClickable(false);").arg(header));
            if (h.header->minimumSize() == h.header->maximumSize() ||
                (QLatin1String(h.fixed) == QLatin1String("setFixedHeight")
                     ? h.header->minimumHeight() == h.header->maximumHeight()
                     : h.header->minimumWidth() == h.header->maximumWidth()))
                line(QStringLiteral("%1->%2(%3);").arg(header, QLatin1String(h.fixed)).arg(h.extent));
            if (h.header->isHidden())
                line(QStringLiteral("%1->hide();").arg(header));
        }
        line(QStringLiteral("%1->setColumnCount(%2);").arg(var).arg(t->columnCount()));
        line(QStringLiteral("%1->setRowCount(%2);").arg(var).arg(t->rowCount()));
        for (int c = 0; c < t->columnCount(); ++c)
            if (const QTableWidgetItem *item = t->horizontalHeaderItem(c))
                line(QStringLiteral("%1->setHorizontalHeaderItem(%2, new QTableWidgetItem(%3));")
                         .arg(var)
                         .arg(c)
                         .arg(literal(item->text())));
        for (int r = 0; r < t->rowCount(); ++r)
            if (const QTableWidgetItem *item = t->verticalHeaderItem(r))
                line(QStringLiteral("%1->setVerticalHeaderItem(%2, new QTableWidgetItem(%3));")
                         .arg(var)
                         .arg(r)
                         .arg(literal(item->text())));
        for (int r = 0; r < t->rowCount(); ++r)
            for (int c = 0; c < t->columnCount(); ++c)
                if (const QTableWidgetItem *item = t->item(r, c))
                    line(QStringLiteral("%1->setItem(%2, %3, new QTableWidgetItem(%4));")
                             .arg(var)
                             .arg(r)
                             .arg(c)
                             .arg(literal(item->text())));
        for (int c = 0; c < t->columnCount(); ++c)
            if (t->columnWidth(c) != t->horizontalHeader()->defaultSectionSize())
                line(QStringLiteral("%1->setColumnWidth(%2, %3);").arg(var).arg(c).arg(t->columnWidth(c)));
        for (int r = 0; r < t->rowCount(); ++r)
            if (t->rowHeight(r) != t->verticalHeader()->defaultSectionSize())
                line(QStringLiteral("%1->setRowHeight(%2, %3);").arg(var).arg(r).arg(t->rowHeight(r)));
        if (t->currentRow() >= 0)
            line(QStringLiteral("%1->setCurrentCell(%2, %3);").arg(var).arg(t->currentRow()).arg(t->currentColumn()));
    }

    void groupBox(const QString &var, QGroupBox *g)
    {
        if (!g->title().isEmpty())
            line(QStringLiteral("%1->setTitle(%2);").arg(var, literal(g->title())));
        if (g->isFlat())
            line(QStringLiteral("%1->setFlat(true);").arg(var));
        if (g->isCheckable())
            fail(QStringLiteral("%1 is a checkable group").arg(g->objectName()));
        if (g->alignment() != Qt::AlignLeft)
            line(QStringLiteral("%1->setAlignment(Qt::Alignment(0x%2));").arg(var).arg(int(g->alignment()), 0, 16));
        children(g, var);
    }

    void menus(const QString &window, QMenuBar *bar)
    {
        line(QStringLiteral("QMenuBar *bar = %1->menuBar();").arg(window));
        if (!bar->objectName().isEmpty())
            line(QStringLiteral("bar->setObjectName(%1);").arg(literal(bar->objectName())));
        for (QAction *top : bar->actions()) {
            QMenu *menu = top->menu();
            if (!menu)
                fail(QStringLiteral("the menu bar has an action without a menu"));
            const QString m = newName();
            line(QStringLiteral("QMenu *%1 = bar->addMenu(%2);").arg(m, literal(top->text())));
            if (!menu->objectName().isEmpty())
                line(QStringLiteral("%1->setObjectName(%2);").arg(m, literal(menu->objectName())));
            for (QAction *a : menu->actions()) {
                if (a->menu())
                    fail(QStringLiteral("a submenu in %1").arg(menu->objectName()));
                const QString v = newName();
                if (a->isSeparator())
                    line(QStringLiteral("QAction *%1 = %2->addSeparator();").arg(v, m));
                else
                    line(QStringLiteral("QAction *%1 = %2->addAction(%3);").arg(v, m, literal(a->text())));
                if (!a->objectName().isEmpty())
                    line(QStringLiteral("%1->setObjectName(%2);").arg(v, literal(a->objectName())));
                if (!a->shortcut().isEmpty())
                    line(QStringLiteral("%1->setShortcut(QKeySequence(%2));")
                             .arg(v, literal(a->shortcut().toString(QKeySequence::PortableText))));
                if (a->isCheckable())
                    line(QStringLiteral("%1->setCheckable(true);").arg(v));
                if (a->isChecked())
                    line(QStringLiteral("%1->setChecked(true);").arg(v));
                if (!a->isEnabled())
                    line(QStringLiteral("%1->setEnabled(false);").arg(v));
                if (a->objectName() == QLatin1String("menuFileSave"))
                    line(QStringLiteral("built.save = %1;").arg(v));
            }
        }
    }

    QString variableOf(const QWidget *w) const { return m_vars.value(w); }

private:
    QTextStream &m_out;
    int m_count = 0;
    QHash<const QWidget *, QString> m_vars;
};

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: replica_gen SAVEFILE OUTPUT.cpp\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const TWindowTranslations translations(quorvane::UiLanguage::Japanese);

    QTemporaryDir dir;
    const QString save = dir.filePath(QStringLiteral("replica.srm"));
    if (!dir.isValid() || !QFile::copy(QString::fromLocal8Bit(argv[1]), save))
        fail(QStringLiteral("cannot copy %1").arg(QString::fromLocal8Bit(argv[1])));
    QFile::setPermissions(save, QFile::ReadOwner | QFile::WriteOwner);

    QString code;
    QTextStream out(&code);
    Writer writer(out);
    RecordingPrompter prompter;

    // The shell and page 1 as the window first shows them.
    std::unique_ptr<TFrmMain> window = TFrmMain::build({nativePath(save)}, &prompter);
    showAndWait(*window);
    auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("pgCtrl"));
    if (!tabs || tabs->count() != 3 || tabs->currentIndex() != 0)
        fail(QStringLiteral("the window has no page control of three pages on its first page"));
    QWidget *focus = QApplication::focusWidget();

    out << "// Generated by replica_gen from the editor's window with the sample save;\n"
           "// see bench/replica.h. Do not edit.\n"
           "#include \"bench/replica.h\"\n\n"
           "#include <QAction>\n#include <QCheckBox>\n#include <QComboBox>\n#include <QGroupBox>\n"
           "#include <QHeaderView>\n#include <QLabel>\n#include <QLineEdit>\n#include <QListWidget>\n"
           "#include <QMainWindow>\n#include <QMenuBar>\n#include <QPushButton>\n#include <QRadioButton>\n"
           "#include <QTabWidget>\n#include <QTableWidget>\n\n"
           "replica::Window replica::buildWindow()\n{\n";
    writer.line(QStringLiteral("replica::Window built{};"));
    writer.line(QStringLiteral("auto *window = new QMainWindow;"));
    writer.line(QStringLiteral("built.window = window;"));
    writer.line(QStringLiteral("window->setObjectName(%1);").arg(literal(window->objectName())));
    writer.line(QStringLiteral("window->setWindowTitle(%1);").arg(literal(window->windowTitle())));
    writer.line(QStringLiteral("window->setWindowFlags(Qt::WindowFlags(0x%1));").arg(int(window->windowFlags()), 0, 16));
    writer.font(QStringLiteral("window"), window->font());
    writer.menus(QStringLiteral("window"), window->menuBar());
    QWidget *client = window->centralWidget();
    writer.line(QStringLiteral("auto *client = new QWidget(window);"));
    writer.line(QStringLiteral("client->setObjectName(%1);").arg(literal(client->objectName())));
    writer.line(QStringLiteral("window->setCentralWidget(client);"));
    for (QObject *child : client->children()) {
        auto *w = qobject_cast<QWidget *>(child);
        if (!w || w->isWindow())
            continue;
        if (w != tabs) {
            writer.control(w, QStringLiteral("client"));
            continue;
        }
        writer.line(QStringLiteral("// the page control"));
        writer.line(QStringLiteral("auto *pages = new QTabWidget(client);"));
        writer.line(QStringLiteral("built.pages = pages;"));
        writer.common(QStringLiteral("pages"), tabs);
        for (int i = 0; i < tabs->count(); ++i) {
            const QString page = QStringLiteral("page%1").arg(i + 1);
            writer.line(QStringLiteral("auto *%1 = new QWidget;").arg(page));
            writer.line(QStringLiteral("%1->setObjectName(%2);").arg(page, literal(tabs->widget(i)->objectName())));
            writer.line(QStringLiteral("pages->addTab(%1, %2);").arg(page, literal(tabs->tabText(i))));
        }
        writer.children(tabs->widget(0), QStringLiteral("page1"));
    }
    writer.line(QStringLiteral("client->setFixedSize(%1, %2);").arg(client->width()).arg(client->height()));
    writer.line(QStringLiteral("window->setFixedSize(%1, %2);").arg(window->width()).arg(window->height()));
    writer.line(QStringLiteral("window->move(%1, %2);").arg(window->x()).arg(window->y()));
    if (focus) {
        // The control the window gives the focus first, or the control it lies in.
        QWidget *owner = focus;
        while (owner && writer.variableOf(owner).isEmpty() && owner != tabs)
            owner = owner->parentWidget();
        if (!owner)
            fail(QStringLiteral("the focus is on %1, outside the written controls").arg(focus->objectName()));
        writer.line(QStringLiteral("%1->setFocus();").arg(owner == tabs ? QStringLiteral("pages") : writer.variableOf(owner)));
    }
    writer.line(QStringLiteral("return built;"));
    out << "}\n";

    // Pages 2 and 3 as their first showing builds them.
    for (int page = 1; page < tabs->count(); ++page) {
        tabs->setCurrentIndex(page);
        processEvents();
        out << "\nstatic void buildPage" << page + 1 << "(QWidget *page)\n{\n";
        QWidget *tab = tabs->widget(page);
        QStringList shown;
        for (QObject *child : tab->children())
            if (auto *w = qobject_cast<QWidget *>(child); w && !w->isWindow()) {
                const QString var = writer.control(w, QStringLiteral("page"));
                if (!w->isHidden())
                    shown << var;
            }
        // Built on a page being shown: its controls are shown with it.
        for (const QString &var : shown)
            writer.line(QStringLiteral("%1->show();").arg(var));
        out << "}\n";
    }
    out << "\nvoid replica::buildPage(int index, QWidget *page)\n{\n"
           "    if (index == 1)\n        buildPage2(page);\n"
           "    else if (index == 2)\n        buildPage3(page);\n}\n";
    window.reset();

    // The question of the first save, in a window fresh from its start-up.
    window = TFrmMain::build({nativePath(save)}, &prompter);
    showAndWait(*window);
    QAction *saveAction = window->findChild<QAction *>(QStringLiteral("menuFileSave"));
    if (!saveAction || !saveAction->isEnabled())
        fail(QStringLiteral("the window has no save command for the sample"));
    saveAction->trigger();
    if (prompter.questions != 1)
        fail(QStringLiteral("the save asked %1 questions").arg(prompter.questions));
    out << "\nconst replica::Question &replica::saveQuestion()\n{\n"
        << "    static const Question question{" << literal(prompter.caption) << ",\n        "
        << literal(prompter.text) << ",\n        " << literal(prompter.details) << "};\n"
        << "    return question;\n}\n";
    window.reset();
    out.flush();

    const QByteArray bytes = code.toUtf8();
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() || !file.flush())
        fail(QStringLiteral("cannot write %1").arg(file.fileName()));
    return 0;
}
