// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamedata/showntexts_ui.h"

#include <QCoreApplication>
#include <QEvent>
#include <QRegularExpression>
#include <iterator>
#include <vector>

#include "gamedata/gamedata.h"
#include "gamedata/windowlists.h"

namespace {

// Placeholders: a word and a number, the number in full-width digits (the
// data tables) or in ASCII digits, plain or in brackets (the row labels).
constexpr const char *kPatterns[] = {
    QT_TRANSLATE_NOOP("GameTexts", "道具%1"),   QT_TRANSLATE_NOOP("GameTexts", "技%1"),
    QT_TRANSLATE_NOOP("GameTexts", "人物%1"),   QT_TRANSLATE_NOOP("GameTexts", "容姿%1"),
    QT_TRANSLATE_NOOP("GameTexts", "主人公%1"), QT_TRANSLATE_NOOP("GameTexts", "地名%1"),
    QT_TRANSLATE_NOOP("GameTexts", "持物%1"),   QT_TRANSLATE_NOOP("GameTexts", "武器(%1)"),
    QT_TRANSLATE_NOOP("GameTexts", "防具(%1)"), QT_TRANSLATE_NOOP("GameTexts", "技名(%1)"),
    QT_TRANSLATE_NOOP("GameTexts", "術名(%1)"),
};

// The mark of techniques 220..254, in front of the name.
constexpr const char *kMarked = QT_TRANSLATE_NOOP("GameTexts", "！%1");

// The fixed texts of the tables and lists: the rows that are no placeholder,
// the event captions, the entries of the fixed lists.
constexpr const char *kFixedTexts[] = {
    // items
    QT_TRANSLATE_NOOP("GameTexts", "アイテムいいいい"), QT_TRANSLATE_NOOP("GameTexts", "アイテムえふろく"),
    QT_TRANSLATE_NOOP("GameTexts", "アイテムえふなな"), QT_TRANSLATE_NOOP("GameTexts", "アイテムえふはち"),
    QT_TRANSLATE_NOOP("GameTexts", "アイテムえふく"), QT_TRANSLATE_NOOP("GameTexts", "アイテムえふええ"),
    QT_TRANSLATE_NOOP("GameTexts", "アイテムえふびい"), QT_TRANSLATE_NOOP("GameTexts", "アイテムえふしい"),
    QT_TRANSLATE_NOOP("GameTexts", "アイテムえふでい"),
    // techniques: the weapon kinds, then the rows without a technique
    QT_TRANSLATE_NOOP("GameTexts", "素手"), QT_TRANSLATE_NOOP("GameTexts", "剣"),
    QT_TRANSLATE_NOOP("GameTexts", "大剣"), QT_TRANSLATE_NOOP("GameTexts", "斧"),
    QT_TRANSLATE_NOOP("GameTexts", "棍棒"), QT_TRANSLATE_NOOP("GameTexts", "小剣"),
    QT_TRANSLATE_NOOP("GameTexts", "槍"), QT_TRANSLATE_NOOP("GameTexts", "弓"),
    QT_TRANSLATE_NOOP("GameTexts", "なし"), QT_TRANSLATE_NOOP("GameTexts", "みてい"),
    QT_TRANSLATE_NOOP("GameTexts", "わざでいはち"), QT_TRANSLATE_NOOP("GameTexts", "わざでいく"),
    QT_TRANSLATE_NOOP("GameTexts", "わざでいええ"), QT_TRANSLATE_NOOP("GameTexts", "わざでいびい"),
    QT_TRANSLATE_NOOP("GameTexts", "みきりえふく"), QT_TRANSLATE_NOOP("GameTexts", "みきりえふええ"),
    QT_TRANSLATE_NOOP("GameTexts", "みきりえふびい"), QT_TRANSLATE_NOOP("GameTexts", "みきりえふしい"),
    QT_TRANSLATE_NOOP("GameTexts", "みきりえふでい"), QT_TRANSLATE_NOOP("GameTexts", "みきりえふいい"),
    // appearances
    QT_TRANSLATE_NOOP("GameTexts", "正体不明"), QT_TRANSLATE_NOOP("GameTexts", "不明"),
    // places
    QT_TRANSLATE_NOOP("GameTexts", "東方地域のマップ表示可"),
    // event captions
    QT_TRANSLATE_NOOP("GameTexts", "陣形全取得"), QT_TRANSLATE_NOOP("GameTexts", "陣形技・術全取得"),
    QT_TRANSLATE_NOOP("GameTexts", "ﾏｽｺﾝ陣形全取得"), QT_TRANSLATE_NOOP("GameTexts", "ﾏｽｺﾝ作戦全取得"),
    QT_TRANSLATE_NOOP("GameTexts", "ﾄﾚｰﾄﾞ技全取得"), QT_TRANSLATE_NOOP("GameTexts", "ﾄﾚｰﾄﾞ物件全取得"),
    QT_TRANSLATE_NOOP("GameTexts", "ﾄﾚｰﾄﾞ総資金MAX"), QT_TRANSLATE_NOOP("GameTexts", "ﾄﾚｰﾄﾞｲﾍﾞﾝﾄ発生中"),
    QT_TRANSLATE_NOOP("GameTexts", "倉庫ｱｲﾃﾑ全取得"), QT_TRANSLATE_NOOP("GameTexts", "ﾄｰﾅﾒﾝﾄ参加可"),
    QT_TRANSLATE_NOOP("GameTexts", "道具Ａ未入手"), QT_TRANSLATE_NOOP("GameTexts", "道具Ｂ未入手"),
    QT_TRANSLATE_NOOP("GameTexts", "相手Ａ戦闘可"), QT_TRANSLATE_NOOP("GameTexts", "相手Ｂ戦闘可"),
    QT_TRANSLATE_NOOP("GameTexts", "相手Ｃ戦闘可"), QT_TRANSLATE_NOOP("GameTexts", "相手Ｄ戦闘可"),
    QT_TRANSLATE_NOOP("GameTexts", "相手Ｅ戦闘可"), QT_TRANSLATE_NOOP("GameTexts", "相手Ｆ戦闘可"),
    // the empty code, the last dialogue type
    QT_TRANSLATE_NOOP("GameTexts", "（なし）"), QT_TRANSLATE_NOOP("GameTexts", "？？？"),
    // status rows
    QT_TRANSLATE_NOOP("GameTexts", "現在LP"), QT_TRANSLATE_NOOP("GameTexts", "現在WP"),
    QT_TRANSLATE_NOOP("GameTexts", "最大WP"), QT_TRANSLATE_NOOP("GameTexts", "現在JP"),
    QT_TRANSLATE_NOOP("GameTexts", "最大JP"), QT_TRANSLATE_NOOP("GameTexts", "剣LV"),
    QT_TRANSLATE_NOOP("GameTexts", "斧LV"), QT_TRANSLATE_NOOP("GameTexts", "槍LV"),
    QT_TRANSLATE_NOOP("GameTexts", "弓LV"), QT_TRANSLATE_NOOP("GameTexts", "体術LV"),
    QT_TRANSLATE_NOOP("GameTexts", "術1LV"), QT_TRANSLATE_NOOP("GameTexts", "術2LV"),
    // enemy categories
    QT_TRANSLATE_NOOP("GameTexts", "お供"), QT_TRANSLATE_NOOP("GameTexts", "骸骨系"),
    QT_TRANSLATE_NOOP("GameTexts", "悪魔系"), QT_TRANSLATE_NOOP("GameTexts", "獣系"),
    QT_TRANSLATE_NOOP("GameTexts", "魚系"), QT_TRANSLATE_NOOP("GameTexts", "獣人系"),
    QT_TRANSLATE_NOOP("GameTexts", "植物系"), QT_TRANSLATE_NOOP("GameTexts", "水棲系"),
    QT_TRANSLATE_NOOP("GameTexts", "精霊系"), QT_TRANSLATE_NOOP("GameTexts", "不死系"),
    QT_TRANSLATE_NOOP("GameTexts", "両生系"), QT_TRANSLATE_NOOP("GameTexts", "蛇系"),
    QT_TRANSLATE_NOOP("GameTexts", "無機系"), QT_TRANSLATE_NOOP("GameTexts", "昆虫系"),
    QT_TRANSLATE_NOOP("GameTexts", "有翼系"), QT_TRANSLATE_NOOP("GameTexts", "亡霊系"),
    QT_TRANSLATE_NOOP("GameTexts", "妖精系"),
    // spell schools, stars, technique list modes
    QT_TRANSLATE_NOOP("GameTexts", "玄武術"), QT_TRANSLATE_NOOP("GameTexts", "蒼龍術"),
    QT_TRANSLATE_NOOP("GameTexts", "白虎術"), QT_TRANSLATE_NOOP("GameTexts", "朱鳥術"),
    QT_TRANSLATE_NOOP("GameTexts", "太陽術"), QT_TRANSLATE_NOOP("GameTexts", "月術"),
    QT_TRANSLATE_NOOP("GameTexts", "歳星"), QT_TRANSLATE_NOOP("GameTexts", "螢惑"),
    QT_TRANSLATE_NOOP("GameTexts", "鎮星"), QT_TRANSLATE_NOOP("GameTexts", "太白"),
    QT_TRANSLATE_NOOP("GameTexts", "辰星"), QT_TRANSLATE_NOOP("GameTexts", "技極意"),
    QT_TRANSLATE_NOOP("GameTexts", "見切り"), QT_TRANSLATE_NOOP("GameTexts", "固有技"),
};

// The sources as QStrings, made once.
const std::vector<QString> &sourceTexts(std::span<const char *const> sources)
{
    static std::vector<QString> patterns, fixed;
    std::vector<QString> &made = sources.data() == kPatterns ? patterns : fixed;
    if (made.empty())
        for (const char *source : sources)
            made.push_back(QString::fromUtf8(source));
    return made;
}

// The favourite weapon list's entries, in a narrow box: their own short words,
// apart from the same texts of the technique table.
constexpr struct {
    const char *source;
    const char *comment;
} kWeaponEntries[] = {
    QT_TRANSLATE_NOOP3("GameTexts", "剣", "favourite weapon list"),
    QT_TRANSLATE_NOOP3("GameTexts", "大剣", "favourite weapon list"),
    QT_TRANSLATE_NOOP3("GameTexts", "斧", "favourite weapon list"),
    QT_TRANSLATE_NOOP3("GameTexts", "棍棒", "favourite weapon list"),
    QT_TRANSLATE_NOOP3("GameTexts", "小剣", "favourite weapon list"),
    QT_TRANSLATE_NOOP3("GameTexts", "槍", "favourite weapon list"),
    QT_TRANSLATE_NOOP3("GameTexts", "弓", "favourite weapon list"),
    QT_TRANSLATE_NOOP3("GameTexts", "素手", "favourite weapon list"),
    QT_TRANSLATE_NOOP3("GameTexts", "なし", "favourite weapon list"),
};
static_assert(std::size(kWeaponEntries) == quorvane::kWeaponEntryCount);

QString translated(const char *source) { return QCoreApplication::translate("GameTexts", source); }

// Whether a catalogue for the game texts is installed: without one (the
// Japanese window) every text shows as written, with no rule to apply.
// Asked once, and again after a catalogue comes or goes (the application
// hears of it as a change of language).
class CatalogueWatch : public QObject {
public:
    static bool installed()
    {
        static CatalogueWatch *watch = nullptr;
        if (!watch && QCoreApplication::instance()) {
            watch = new CatalogueWatch;
            watch->setParent(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(watch);
        }
        if (!watch)
            return probe();
        if (watch->m_known < 0)
            watch->m_known = probe() ? 1 : 0;
        return watch->m_known == 1;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance())
            m_known = -1;
        return false;
    }

private:
    static bool probe()
    {
        const char *text = kPatterns[0];
        return translated(text) != QString::fromUtf8(text);
    }

    int m_known = -1; // -1: not asked since the last change
};

bool catalogueInstalled() { return CatalogueWatch::installed(); }

bool isDigit(QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'０' && c <= u'９'); }

QString asciiDigits(QString digits)
{
    for (QChar &c : digits)
        if (c >= u'０' && c <= u'９')
            c = QChar(u'0' + (c.unicode() - u'０'));
    return digits;
}

QString shown(const QString &text)
{
    // "NNN : name", the entries of the character lists.
    static const QRegularExpression numbered(QStringLiteral("^([0-9]{3} : )(.+)$"));
    if (const QRegularExpressionMatch m = numbered.match(text); m.hasMatch())
        return m.captured(1) + shown(m.captured(2));
    const QString mark = QString::fromUtf8(kMarked).left(1);
    if (text.size() > 1 && text.startsWith(mark))
        return translated(kMarked).arg(shown(text.mid(1)));

    // A word and a number, the number plain or in brackets.
    const bool bracketed = text.endsWith(u')');
    qsizetype end = bracketed ? text.size() - 1 : text.size();
    qsizetype start = end;
    while (start > 0 && isDigit(text[start - 1]))
        --start;
    if (start < end && start > 0 && (!bracketed || text[start - 1] == u'(')) {
        const qsizetype wordEnd = bracketed ? start - 1 : start;
        const QString key = text.left(wordEnd) + (bracketed ? QStringLiteral("(%1)") : QStringLiteral("%1"));
        const std::vector<QString> &patterns = sourceTexts(kPatterns);
        for (std::size_t i = 0; i < patterns.size(); ++i) {
            if (key != patterns[i])
                continue;
            const QString words = translated(kPatterns[i]);
            // Untranslated, the text stays as written, its digits included.
            return words == key ? text : words.arg(asciiDigits(text.mid(start, end - start)));
        }
    }
    const std::vector<QString> &fixed = sourceTexts(kFixedTexts);
    for (std::size_t i = 0; i < fixed.size(); ++i)
        if (text == fixed[i])
            return translated(kFixedTexts[i]);
    return text;
}

} // namespace

namespace {

QString shownGameText(std::string_view text, bool catalogue)
{
    const QString written = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return !catalogue || quorvane::isPlayersGameText(text) ? written : shown(written);
}

} // namespace

QString shownGameText(std::string_view text) { return shownGameText(text, catalogueInstalled()); }

QStringList shownGameTexts(std::span<const std::string_view> rows)
{
    const bool catalogue = catalogueInstalled();
    QStringList list;
    list.reserve(static_cast<qsizetype>(rows.size()));
    for (std::string_view row : rows)
        list.append(shownGameText(row, catalogue));
    return list;
}

QStringList shownWeaponEntries()
{
    QStringList list;
    const auto weapons = quorvane::weaponEntries();
    for (std::size_t i = 0; i < weapons.size(); ++i)
        list.append(weapons[i] == kWeaponEntries[i].source
                        ? QCoreApplication::translate("GameTexts", kWeaponEntries[i].source, kWeaponEntries[i].comment)
                        : shownGameText(weapons[i]));
    return list;
}
