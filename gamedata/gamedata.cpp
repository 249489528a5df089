#include "gamedata/gamedata.h"

#include <array>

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

} // namespace

std::string_view itemName(int code)
{
    if (code < 0 || code >= kItemRowCount)
        return kNoName;
    return kItemRows[code];
}

std::string_view techniqueName(int code, bool marked)
{
    if (code < 0 || code >= kTechniqueRowCount)
        return kNoName;
    return (marked ? kMarkedTechniqueRows : kTechniqueRows)[code];
}

std::span<const std::string_view> charaNameEntries() { return kCharaNameEntries; }
std::span<const std::string_view> appearanceEntries() { return kAppearanceEntries; }
std::span<const std::string_view> protagonistNames() { return kProtagonists; }
std::span<const std::string_view> placeNames() { return kPlaces; }
std::span<const std::string_view> eventCaptions() { return kEventCaptions; }

} // namespace quorvane
