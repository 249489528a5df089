// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: any byte string as the user's file of one game-text table.
//
// The first byte picks the table (its low six bits modulo the table count);
// with its high bit set, the table is first replaced by its own compiled-in
// rows (CR LF line ends), so that the file meets a table the user supplied.
// The rest of the input is the file's bytes; with bit 6 set it is an edit
// instead: its first byte picks a row (modulo the row count) and the bytes
// after it replace that row of the compiled-in table, so that the rules of
// single rows (the fixed rows, the mark, the suffixes) are met often. Checks,
// each ending the run with a message and abort():
//   (i)   no crash and no undefined behaviour (the fuzzing build runs under
//         AddressSanitizer and UndefinedBehaviorSanitizer);
//   (ii)  a refused file leaves every table showing its compiled-in rows;
//         an accepted one leaves the other tables so;
//   (iii) every row of an accepted table keeps the table's rules: its row
//         count, well-formed UTF-8 without control characters, not blank, a
//         Shift-JIS form within the byte limit, the fixed rows as compiled
//         in, no mark written in the marked technique range, the caption
//         suffixes; the lookups show the rows in their list formats;
//   (iv)  the reported fault fits its kind (a line within the table, the
//         fixed text or suffix that row expects, the counts of a wrong row
//         count), and the check and the replacement report alike;
//   (v)   the line ends and a byte order mark change nothing: the file with
//         CR LF instead of LF, or with a byte order mark in front, gets the
//         same report; the reported line shows that fault, and it is the
//         first in line order: the faulty row mended to its compiled-in text
//         moves the fault further on or passes; an accepted table written
//         back as a file passes with the same rows, with or without a final
//         line feed or one empty line after it, and a second empty line is a
//         row too many;
//   (vi)  restoreBuiltInGameTexts brings back the compiled-in rows.
// Once, before the first input, every row of every table is changed alone:
// to a text that keeps the other rules, which passes but where a row is
// fixed; to a caption without its suffix and to a technique with the mark,
// which are refused where those rules apply.
//
// The row rules and the fixed rows are written out here from the files' own
// description (the table in README.md) on purpose instead of being taken
// from the reader's tables, so that a wrong entry there is found too.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <string_view>
#include <vector>

#include "gamedata/gamedata.h"
#include "gamedata/gametexts.h"
#include "platform/text.h"

// The checks' own loops carry no coverage feedback worth having.
#if defined(__clang__)
#define QV_NO_COVERAGE __attribute__((no_sanitize("coverage")))
#else
#define QV_NO_COVERAGE
#endif

using namespace quorvane;

namespace {

[[noreturn]] void fail(const char *check, const std::string &what)
{
    std::fprintf(stderr, "fuzz_gametexts: check %s failed: %s\n", check, what.c_str());
    std::abort();
}

std::string tableName(GameTextTable table) { return std::string(gameTextRules(table).fileName); }

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::string_view kUnknownAppearance = "160 : 不明";

// Everything the lookups show of one table: items and techniques by code
// from -1 to 255 (codes without a row included), techniques plain and then
// marked; the list entries of the other tables.
using Shown = std::array<std::vector<std::string>, kGameTextTableCount>;

QV_NO_COVERAGE Shown shownTables()
{
    Shown s;
    for (int code = -1; code <= 255; ++code)
        s[static_cast<std::size_t>(GameTextTable::items)].emplace_back(itemName(code));
    for (const bool marked : {false, true})
        for (int code = -1; code <= 255; ++code)
            s[static_cast<std::size_t>(GameTextTable::techniques)].emplace_back(techniqueName(code, marked));
    const auto list = [&](GameTextTable table, std::span<const std::string_view> entries) {
        s[static_cast<std::size_t>(table)].assign(entries.begin(), entries.end());
    };
    list(GameTextTable::charaNames, charaNameEntries());
    list(GameTextTable::appearances, appearanceEntries());
    list(GameTextTable::protagonists, protagonistNames());
    list(GameTextTable::places, placeNames());
    list(GameTextTable::eventCaptions, eventCaptions());
    return s;
}

// The rows of a table as its file holds them, read from the lookups; checks
// the formats the lookups show them in on the way.
QV_NO_COVERAGE std::vector<std::string> shownRows(GameTextTable table)
{
    const std::string name = tableName(table);
    const int count = gameTextRules(table).rowCount;
    std::vector<std::string> rows;
    const auto numbered = [&](std::span<const std::string_view> entries) {
        for (std::size_t i = 0; i < entries.size() && i < static_cast<std::size_t>(count); ++i) {
            const char digits[] = {char('0' + i / 100), char('0' + i / 10 % 10), char('0' + i % 10), ' ', ':', ' '};
            if (!entries[i].starts_with(std::string_view(digits, sizeof digits)))
                fail("(iii)", name + " entry " + std::to_string(i) + " is \"" + std::string(entries[i]) + "\"");
            rows.emplace_back(entries[i].substr(sizeof digits));
        }
    };
    switch (table) {
    case GameTextTable::items:
        for (int code = 0; code < count; ++code)
            rows.emplace_back(itemName(code));
        if (itemName(-1) != kNoName || itemName(count) != kNoName)
            fail("(iii)", "an item code without a row shows a name");
        break;
    case GameTextTable::techniques:
        for (int code = 0; code < count; ++code) {
            rows.emplace_back(techniqueName(code, false));
            const std::string marked =
                (code >= kFirstMarkedTechnique ? std::string(kTechniqueMark) : std::string()) + rows.back();
            if (techniqueName(code, true) != marked)
                fail("(iii)", "technique " + std::to_string(code) + " shows marked as \"" +
                                  std::string(techniqueName(code, true)) + "\"");
        }
        if (techniqueName(-1, true) != kNoName || techniqueName(count, false) != kNoName)
            fail("(iii)", "a technique code without a row shows a name");
        break;
    case GameTextTable::charaNames:
        if (charaNameEntries().size() != static_cast<std::size_t>(count))
            fail("(iii)", name + " has " + std::to_string(charaNameEntries().size()) + " entries");
        numbered(charaNameEntries());
        break;
    case GameTextTable::appearances:
        if (appearanceEntries().size() != static_cast<std::size_t>(count) + 1 ||
            appearanceEntries().back() != kUnknownAppearance)
            fail("(iii)", name + " does not end in its own last entry after " + std::to_string(count) + " rows");
        numbered(appearanceEntries());
        break;
    case GameTextTable::protagonists: rows.assign(protagonistNames().begin(), protagonistNames().end()); break;
    case GameTextTable::places: rows.assign(placeNames().begin(), placeNames().end()); break;
    case GameTextTable::eventCaptions: rows.assign(eventCaptions().begin(), eventCaptions().end()); break;
    }
    if (rows.size() != static_cast<std::size_t>(count))
        fail("(iii)", name + " shows " + std::to_string(rows.size()) + " rows, not " + std::to_string(count));
    return rows;
}

struct BuiltIn {
    Shown shown;
    std::array<std::vector<std::string>, kGameTextTableCount> rows;
};

const BuiltIn &builtIn()
{
    static const BuiltIn b = [] {
        restoreBuiltInGameTexts();
        BuiltIn t;
        t.shown = shownTables();
        for (const GameTextRules &rules : gameTextRules())
            t.rows[static_cast<std::size_t>(rules.table)] = shownRows(rules.table);
        return t;
    }();
    return b;
}

const std::vector<std::string> &builtInRows(GameTextTable table)
{
    return builtIn().rows[static_cast<std::size_t>(table)];
}

// The rows kept as compiled in, as README.md lists them (there by line, here
// by row index = line - 1).
bool isFixedRow(GameTextTable table, int row)
{
    const std::string_view text = builtInRows(table)[static_cast<std::size_t>(row)];
    switch (table) {
    case GameTextTable::items: return row == 238 || (row >= 246 && row <= 253);
    case GameTextTable::techniques:
        return row <= 12 || text == "みてい" || (row >= 216 && row <= 219) || (row >= 249 && row <= 254);
    case GameTextTable::charaNames: return row == 52;
    case GameTextTable::appearances: return text == "正体不明";
    case GameTextTable::protagonists: return false;
    case GameTextTable::places: return row == 0;
    case GameTextTable::eventCaptions: return row <= 9;
    }
    return false;
}

// The ending event captions 11..18 (rows 10..17) must carry.
std::string_view captionSuffix(int row)
{
    if (row == 10 || row == 11)
        return "未入手";
    if (row >= 12 && row <= 17)
        return "戦闘可";
    return {};
}

// The code points of well-formed UTF-8 (shortest forms, no surrogates, at
// most U+10FFFF); false when the text is not.
QV_NO_COVERAGE bool decodeUtf8(std::string_view s, std::vector<char32_t> &out)
{
    out.clear();
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        std::size_t more = 0;
        char32_t c = b, least = 0;
        if (b >= 0xC2 && b <= 0xDF)
            more = 1, c = b & 0x1Fu, least = 0x80;
        else if (b >= 0xE0 && b <= 0xEF)
            more = 2, c = b & 0x0Fu, least = 0x800;
        else if (b >= 0xF0 && b <= 0xF4)
            more = 3, c = b & 0x07u, least = 0x10000;
        else if (b >= 0x80)
            return false;
        if (s.size() - i - 1 < more)
            return false;
        for (std::size_t k = 1; k <= more; ++k) {
            const auto t = static_cast<unsigned char>(s[i + k]);
            if ((t & 0xC0u) != 0x80u)
                return false;
            c = (c << 6) | (t & 0x3Fu);
        }
        if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return false;
        out.push_back(c);
        i += more + 1;
    }
    return true;
}

// The first rule row `row` of an accepted table breaks, or nullptr.
QV_NO_COVERAGE const char *brokenRule(const GameTextRules &rules, int row, const std::string &text)
{
    std::vector<char32_t> codes;
    if (!decodeUtf8(text, codes))
        return "not UTF-8";
    bool blank = true;
    for (const char32_t c : codes) {
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
            return "a control character";
        blank = blank && (c == U' ' || c == U'\u3000');
    }
    if (blank)
        return "blank";
    if (isFixedRow(rules.table, row) && text != builtInRows(rules.table)[static_cast<std::size_t>(row)])
        return "a fixed row changed";
    if (rules.table == GameTextTable::techniques && row >= kFirstMarkedTechnique && text.starts_with(kTechniqueMark))
        return "the mark written";
    if (rules.table == GameTextTable::eventCaptions) {
        const std::string_view suffix = captionSuffix(row);
        if (!text.ends_with(suffix))
            return "no caption suffix";
        bool named = suffix.empty();
        std::vector<char32_t> name;
        decodeUtf8(std::string_view(text).substr(0, text.size() - suffix.size()), name);
        for (const char32_t c : name)
            named = named || (c != U' ' && c != U'\u3000');
        if (!named)
            return "a caption suffix naming nothing";
    }
    const std::optional<std::string> sjis = platform::utf8ToShiftJis(text);
    if (!sjis)
        return "no Shift-JIS form";
    if (sjis->size() > rules.byteLimit)
        return "over the byte limit";
    return nullptr;
}

QV_NO_COVERAGE std::string joined(const std::vector<std::string> &rows, std::string_view eol)
{
    std::string file;
    for (const std::string &row : rows)
        file.append(row).append(eol);
    return file;
}

QV_NO_COVERAGE std::string withCrLf(std::string_view bytes)
{
    std::string out;
    for (const char ch : bytes) {
        if (ch == '\n')
            out.push_back('\r');
        out.push_back(ch);
    }
    return out;
}

std::string describe(const GameTextCheck &c)
{
    return "fault " + std::to_string(static_cast<int>(c.fault)) + " line " + std::to_string(c.line) +
           " rows found " + std::to_string(c.rowsFound) + " expected \"" + std::string(c.expected) + "\"";
}

// The rules of single rows, every row of every table changed alone, run
// once: the fuzzer would seldom change the one row that matters in a table
// of 255, as no row's rule adds coverage. A text that keeps the other rules
// is refused as a changed fixed row where README.md lists a fixed row and
// passes elsewhere; a caption without its suffix and a technique of the
// marked range with the mark are refused as such (or as a changed fixed
// row, where the row is fixed as well).
QV_NO_COVERAGE void requireRowRules()
{
    using F = GameTextFault;
    for (const GameTextRules &rules : gameTextRules()) {
        std::vector<std::string> rows = builtInRows(rules.table);
        const auto check = [&](int row, std::string text, F expected, std::string_view expectedText) {
            const bool fixed = isFixedRow(rules.table, row);
            std::swap(rows[static_cast<std::size_t>(row)], text);
            const GameTextCheck c = checkGameTextFile(rules.table, joined(rows, "\n"));
            std::swap(rows[static_cast<std::size_t>(row)], text);
            const bool asFixed = c.fault == F::fixedRowChanged && c.line == row + 1;
            const bool asExpected = expected == F::none
                                        ? c.ok()
                                        : c.fault == expected && c.line == row + 1 && c.expected == expectedText;
            if (fixed ? !asFixed && (expected == F::none || !asExpected) : !asExpected)
                fail("row rules", tableName(rules.table) + " row " + std::to_string(row) + " changed alone to \"" +
                                      text + "\": " + describe(c));
        };
        for (int row = 0; row < rules.rowCount; ++row) {
            const std::string_view suffix =
                rules.table == GameTextTable::eventCaptions ? captionSuffix(row) : std::string_view();
            check(row, "甲" + std::string(suffix), F::none, {});
            if (!suffix.empty())
                check(row, "甲", F::suffixMissing, suffix);
            if (rules.table == GameTextTable::techniques)
                check(row, std::string(kTechniqueMark) + "甲",
                      row >= kFirstMarkedTechnique ? F::markWritten : F::none, {});
        }
    }
}

bool sameReport(const GameTextCheck &a, const GameTextCheck &b)
{
    return a.fault == b.fault && a.line == b.line && a.expected == b.expected &&
           (a.fault != GameTextFault::tooFewRows && a.fault != GameTextFault::tooManyRows
                ? true
                : a.rowsFound == b.rowsFound);
}

bool isRowFault(GameTextFault f)
{
    using F = GameTextFault;
    return f != F::none && f != F::crLineEnds && f != F::tooFewRows && f != F::tooManyRows;
}

// (iv): the report fits its kind.
QV_NO_COVERAGE void requireReportFits(const GameTextRules &rules, const GameTextCheck &c)
{
    using F = GameTextFault;
    const std::string what = tableName(rules.table) + ": " + describe(c);
    const bool wantsExpected = c.fault == F::fixedRowChanged || c.fault == F::suffixMissing;
    if (wantsExpected == c.expected.empty())
        fail("(iv)", what);
    const int row = c.line - 1;
    switch (c.fault) {
    case F::none:
        if (c.line != 0)
            fail("(iv)", what);
        return;
    case F::crLineEnds:
        if (c.line != 1)
            fail("(iv)", what);
        return;
    case F::tooFewRows:
        if (c.rowsFound < 0 || c.rowsFound >= rules.rowCount || c.line != c.rowsFound + 1)
            fail("(iv)", what);
        return;
    case F::tooManyRows:
        if (c.rowsFound <= rules.rowCount || c.line != rules.rowCount + 1)
            fail("(iv)", what);
        return;
    default: break;
    }
    if (c.line < 1 || c.line > rules.rowCount)
        fail("(iv)", what);
    if (c.fault == F::fixedRowChanged &&
        (!isFixedRow(rules.table, row) || c.expected != builtInRows(rules.table)[static_cast<std::size_t>(row)]))
        fail("(iv)", what + ", which is not that row's fixed text");
    if (c.fault == F::markWritten && (rules.table != GameTextTable::techniques || row < kFirstMarkedTechnique))
        fail("(iv)", what + ", outside the marked techniques");
    if (c.fault == F::suffixMissing &&
        (rules.table != GameTextTable::eventCaptions || c.expected != captionSuffix(row)))
        fail("(iv)", what + ", not that row's suffix");
}

// Whether `text` of row `row` shows the fault reported for it.
QV_NO_COVERAGE bool faultShows(const GameTextRules &rules, int row, const std::string &text, GameTextFault fault)
{
    using F = GameTextFault;
    std::vector<char32_t> codes;
    const bool utf8 = decodeUtf8(text, codes);
    switch (fault) {
    case F::notUtf8: return !utf8;
    case F::controlCharacter:
        for (const char32_t c : codes) // up to the first malformed sequence
            if (c < 0x20 || (c >= 0x7F && c <= 0x9F))
                return true;
        return false;
    case F::emptyRow:
        for (const char32_t c : codes)
            if (c != U' ' && c != U'\u3000')
                return false;
        return utf8;
    case F::fixedRowChanged: return text != builtInRows(rules.table)[static_cast<std::size_t>(row)];
    case F::markWritten: return text.starts_with(kTechniqueMark);
    case F::suffixMissing: return brokenRule(rules, row, text) != nullptr;
    case F::noShiftJis: return !platform::utf8ToShiftJis(text);
    case F::overByteLimit: {
        const std::optional<std::string> sjis = platform::utf8ToShiftJis(text);
        return sjis && sjis->size() > rules.byteLimit;
    }
    default: return false;
    }
}

// (iv) and (v) for a row fault at line L: line L shows that fault, and it is
// the first: with line L mended to its compiled-in text the file passes or
// faults further on.
QV_NO_COVERAGE void requireRowFault(const GameTextRules &rules, std::string_view bytes, const GameTextCheck &c)
{
    const std::string what = tableName(rules.table) + ": " + describe(c);
    std::string mended;
    if (bytes.starts_with(kBom)) {
        mended = kBom;
        bytes.remove_prefix(kBom.size());
    }
    std::size_t start = 0;
    for (int k = 1; k < c.line; ++k) {
        start = bytes.find('\n', start);
        if (start == std::string_view::npos)
            fail("(iv)", what + ", beyond the file's last line");
        ++start;
    }
    std::size_t end = std::min(bytes.find('\n', start), bytes.size());
    if (end > start && bytes[end - 1] == '\r')
        --end;
    const std::string text(bytes.substr(start, end - start));
    if (!faultShows(rules, c.line - 1, text, c.fault))
        fail("(iv)", what + ", which line \"" + text + "\" does not show");

    mended.append(bytes.substr(0, start))
        .append(builtInRows(rules.table)[static_cast<std::size_t>(c.line - 1)])
        .append(bytes.substr(end));
    const GameTextCheck after = checkGameTextFile(rules.table, mended);
    if (!after.ok() && !(isRowFault(after.fault) && after.line > c.line))
        fail("(v)", what + "; with that line mended: " + describe(after));
}

QV_NO_COVERAGE void requireSame(const char *check, const Shown &now, const Shown &expected, int skip,
                                const char *when)
{
    for (int t = 0; t < kGameTextTableCount; ++t)
        if (t != skip && now[static_cast<std::size_t>(t)] != expected[static_cast<std::size_t>(t)])
            fail(check, tableName(static_cast<GameTextTable>(t)) + " changed " + when);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const BuiltIn &compiled = builtIn();
    static const bool rowRulesChecked = (requireRowRules(), true);
    (void)rowRulesChecked;
    const auto table = static_cast<GameTextTable>((data[0] & 0x3F) % kGameTextTableCount);
    const GameTextRules &rules = gameTextRules(table);
    std::string_view bytes(reinterpret_cast<const char *>(data + 1), size - 1);
    std::string edited;
    if (data[0] & 0x40) {
        if (bytes.empty())
            return 0;
        std::vector<std::string> rows = builtInRows(table);
        rows[static_cast<unsigned char>(bytes[0]) % rows.size()] = bytes.substr(1);
        edited = joined(rows, "\n");
        bytes = edited;
    }

    if (data[0] & 0x80) {
        const GameTextCheck own = replaceGameTexts(table, joined(builtInRows(table), "\r\n"));
        if (!own.ok())
            fail("(iii)", "the compiled-in " + tableName(table) + " is refused: " + describe(own));
        requireSame("(ii)", shownTables(), compiled.shown, -1, "by its own rows");
    }

    std::vector<std::string> checkedRows;
    const GameTextCheck check = checkGameTextFile(table, bytes, &checkedRows);
    const GameTextCheck replaced = replaceGameTexts(table, bytes);
    if (!sameReport(check, replaced))
        fail("(iv)", tableName(table) + ": the check reports " + describe(check) + ", the replacement " +
                         describe(replaced));
    requireReportFits(rules, check);

    const Shown after = shownTables();
    if (!check.ok()) {
        requireSame("(ii)", after, compiled.shown, -1, "by a refused file");
        if (isRowFault(check.fault))
            requireRowFault(rules, bytes, check);
    } else {
        requireSame("(ii)", after, compiled.shown, static_cast<int>(table), "by another table's file");
        const std::vector<std::string> rows = shownRows(table);
        if (rows != checkedRows)
            fail("(iii)", tableName(table) + ": the lookups show other rows than the check passed");
        for (int row = 0; row < rules.rowCount; ++row)
            if (const char *broken = brokenRule(rules, row, rows[static_cast<std::size_t>(row)]))
                fail("(iii)", tableName(table) + " row " + std::to_string(row) + " \"" +
                                  rows[static_cast<std::size_t>(row)] + "\" was accepted with " + broken);
        // Written back without a final line feed, with one, with one empty
        // line after the last row (LF or CR LF); a second empty line is a row.
        std::string back = joined(rows, "\n");
        back.pop_back();
        for (const std::string_view end : {"", "\n", "\n\n", "\r\n\r\n"}) {
            std::vector<std::string> again;
            const GameTextCheck c = checkGameTextFile(table, back + std::string(end), &again);
            if (!c.ok() || again != rows)
                fail("(v)", tableName(table) + ": the accepted rows written back are refused: " + describe(c));
        }
        const GameTextCheck more = checkGameTextFile(table, back + "\n\n\n");
        if (more.fault != GameTextFault::tooManyRows || more.rowsFound != rules.rowCount + 1)
            fail("(v)", tableName(table) + ": the accepted rows and two empty lines: " + describe(more));
    }

    if (bytes.find('\r') == std::string_view::npos) {
        const GameTextCheck crlf = checkGameTextFile(table, withCrLf(bytes));
        if (!sameReport(crlf, check))
            fail("(v)", tableName(table) + ": " + describe(check) + " with LF, " + describe(crlf) + " with CR LF");
    }
    if (!bytes.starts_with(kBom)) {
        const GameTextCheck bom = checkGameTextFile(table, std::string(kBom) + std::string(bytes));
        if (!sameReport(bom, check))
            fail("(v)", tableName(table) + ": " + describe(check) + " without, " + describe(bom) +
                            " with a byte order mark");
    }

    restoreBuiltInGameTexts();
    requireSame("(vi)", shownTables(), compiled.shown, -1, "after restoreBuiltInGameTexts");
    return 0;
}
