// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamedata/gamedata.h"

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "gamedata/gametexts.h"

namespace quorvane {
namespace {

// The tables below are plain narrow literals of UTF-8 text.
static_assert(kNoName.size() == 12, "narrow string literals must be UTF-8");

// Each generated .inc file holds one QV_ROW(index, "three-digit index", "text")
// per row of its data file; the macro decides what an array entry is made of.
// The generator already refuses a file with the wrong row count; the
// static_asserts keep the arrays and the constants in step.

#define QV_ROW(index, digits, text) std::string_view(text),
constexpr std::string_view kItemRows[] = {
#include "gamedata/items.inc"
};
constexpr std::string_view kTechniqueRows[] = {
#include "gamedata/techniques.inc"
};
constexpr std::string_view kProtagonists[] = {
#include "gamedata/protagonists.inc"
};
constexpr std::string_view kPlaces[] = {
#include "gamedata/places.inc"
};
constexpr std::string_view kEventCaptions[] = {
#include "gamedata/event_captions.inc"
};
#undef QV_ROW

// Techniques as shown with `marked`: the marked range carries the mark, the
// rows below it are the plain text.
#define QV_ROW(index, digits, text) \
    ((index) >= kFirstMarkedTechnique ? std::string_view("！" text) : std::string_view(text)),
constexpr std::string_view kMarkedTechniqueRows[] = {
#include "gamedata/techniques.inc"
};
#undef QV_ROW

#define QV_ROW(index, digits, text) std::string_view(digits " : " text),
constexpr std::string_view kCharaNameEntries[] = {
#include "gamedata/chara_names.inc"
};
constexpr std::string_view kAppearanceEntries[] = {
#include "gamedata/appearances.inc"
    std::string_view("160 : 不明"),
};
#undef QV_ROW

static_assert(std::size(kItemRows) == kItemRowCount);
static_assert(std::size(kTechniqueRows) == kTechniqueRowCount);
static_assert(std::size(kMarkedTechniqueRows) == kTechniqueRowCount);
static_assert(std::size(kCharaNameEntries) == kCharaNameEntryCount);
static_assert(std::size(kAppearanceEntries) == kAppearanceEntryCount);
static_assert(std::size(kProtagonists) == kProtagonistCount);
static_assert(std::size(kPlaces) == kPlaceCount);
static_assert(std::size(kEventCaptions) == kEventCaptionCount);

// The tables the lookups read: the compiled-in rows, or rows the user
// supplied (setGameTextRows), whose texts live in `owned` below.
struct ActiveTables {
    const std::string_view *items = kItemRows;
    const std::string_view *techniques = kTechniqueRows;
    const std::string_view *markedTechniques = kMarkedTechniqueRows;
    std::span<const std::string_view> charaNames = kCharaNameEntries;
    std::span<const std::string_view> appearances = kAppearanceEntries;
    std::span<const std::string_view> protagonists = kProtagonists;
    std::span<const std::string_view> places = kPlaces;
    std::span<const std::string_view> eventCaptions = kEventCaptions;
};
constinit ActiveTables active;

// Texts of a replaced table and the views the lookups hand out.
struct OwnedRows {
    std::vector<std::string> texts;
    std::vector<std::string_view> views;

    void assign(std::vector<std::string> rows)
    {
        texts = std::move(rows);
        views.assign(texts.begin(), texts.end());
    }
};
std::array<OwnedRows, kGameTextTableCount> owned;
OwnedRows ownedMarkedTechniques;

// "NNN : name", the entry format of the two character lists.
std::vector<std::string> numberedEntries(const std::vector<std::string> &rows)
{
    std::vector<std::string> entries;
    entries.reserve(rows.size() + 1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const char digits[] = {char('0' + i / 100), char('0' + i / 10 % 10), char('0' + i % 10), '\0'};
        entries.push_back(std::string(digits) + " : " + rows[i]);
    }
    return entries;
}

} // namespace

void setGameTextRows(GameTextTable table, std::vector<std::string> rows)
{
    OwnedRows &store = owned[static_cast<std::size_t>(table)];
    switch (table) {
    case GameTextTable::items:
        store.assign(std::move(rows));
        active.items = store.views.data();
        break;
    case GameTextTable::techniques: {
        std::vector<std::string> marked = rows;
        for (std::size_t code = kFirstMarkedTechnique; code < marked.size(); ++code)
            marked[code].insert(0, kTechniqueMark);
        ownedMarkedTechniques.assign(std::move(marked));
        store.assign(std::move(rows));
        active.techniques = store.views.data();
        active.markedTechniques = ownedMarkedTechniques.views.data();
        break;
    }
    case GameTextTable::charaNames:
        store.assign(numberedEntries(rows));
        active.charaNames = store.views;
        break;
    case GameTextTable::appearances: {
        std::vector<std::string> entries = numberedEntries(rows);
        entries.emplace_back(kAppearanceEntries[kUnknownAppearanceEntry]);
        store.assign(std::move(entries));
        active.appearances = store.views;
        break;
    }
    case GameTextTable::protagonists:
        store.assign(std::move(rows));
        active.protagonists = store.views;
        break;
    case GameTextTable::places:
        store.assign(std::move(rows));
        active.places = store.views;
        break;
    case GameTextTable::eventCaptions:
        store.assign(std::move(rows));
        active.eventCaptions = store.views;
        break;
    }
}

void restoreBuiltInGameTexts()
{
    active = ActiveTables{};
    for (OwnedRows &store : owned)
        store = OwnedRows{};
    ownedMarkedTechniques = OwnedRows{};
}

std::string_view itemName(int code)
{
    if (code < 0 || code >= kItemRowCount)
        return kNoName;
    return active.items[code];
}

std::string_view techniqueName(int code, bool marked)
{
    if (code < 0 || code >= kTechniqueRowCount)
        return kNoName;
    return (marked ? active.markedTechniques : active.techniques)[code];
}

bool isPlayersGameText(std::string_view text)
{
    // The player's rows live in `owned`; the compiled-in ones are literals.
    const std::less<const char *> before;
    const auto within = [&](const OwnedRows &store, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            const std::string &row = store.texts[i];
            if (!before(text.data(), row.data()) && before(text.data(), row.data() + row.size() + 1))
                return true;
        }
        return false;
    };
    if (text.data() == nullptr)
        return false;
    for (std::size_t t = 0; t < owned.size(); ++t) {
        std::size_t count = owned[t].texts.size();
        // The appearance list's last entry, "160 : 不明", is the editor's own.
        if (t == static_cast<std::size_t>(GameTextTable::appearances) && count > 0)
            --count;
        if (within(owned[t], count))
            return true;
    }
    return within(ownedMarkedTechniques, ownedMarkedTechniques.texts.size());
}

std::span<const std::string_view> charaNameEntries() { return active.charaNames; }
std::span<const std::string_view> appearanceEntries() { return active.appearances; }
std::span<const std::string_view> protagonistNames() { return active.protagonists; }
std::span<const std::string_view> placeNames() { return active.places; }
std::span<const std::string_view> eventCaptions() { return active.eventCaptions; }

} // namespace quorvane
