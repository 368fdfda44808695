// The looks of the start menu's backgrounds; the panels lie under the
// controls of the pages that show them.
#include "tools/mkdata/menu_pictures.h"

#include "tools/mkdata/palette_layout.h"

namespace {

constexpr uint8_t kBlue = uint8_t(ART_RAMP::blue);
constexpr uint8_t kRed = uint8_t(ART_RAMP::roof);
constexpr uint8_t kViolet = uint8_t(ART_RAMP::cloth_violet);
constexpr uint8_t kGrass = uint8_t(ART_RAMP::grass);
constexpr uint8_t kLush = uint8_t(ART_RAMP::lush);
constexpr uint8_t kSteppe = uint8_t(ART_RAMP::steppe);
constexpr uint8_t kSnow = uint8_t(ART_RAMP::snow);
constexpr uint8_t kSand = uint8_t(ART_RAMP::sand);

/// The text pages' panel: the view is the screen less 20 pixels a side.
constexpr CALM_AREA kTextPanel = {12, 12, 616, 456};

}  // namespace

const MENU_PICTURE_LOOK MENU_PICTURE_LOOKS[] = {
    // Main page and the mission pages: the button column, the status line
    // and the mission pages' centre.
    {10, kBlue, kGrass, 250, 11, nullptr, nullptr, {{8, 28, 476, 420}, {0, 448, 484, 32}, {}}},
    // Options and resolution.
    {13, kBlue, kLush, 230, 23, nullptr, nullptr, {{56, 12, 528, 456}, {}, {}}},
    // Free game: nearly the whole page.
    {15, kBlue, kGrass, 210, 37, nullptr, nullptr, {{12, 12, 616, 464}, {}, {}}},
    // Campaign results: every region won, or one more.
    {666, kRed, kGrass, 300, 41, nullptr, nullptr, {{32, 412, 576, 56}, {}, {}}},
    {667, kBlue, kLush, 300, 43, nullptr, nullptr, {{32, 412, 576, 56}, {}, {}}},
    // The introduction's pages.
    {700, kBlue, kGrass, 260, 51, nullptr, nullptr, {kTextPanel, {}, {}}},
    {701, kBlue, kSteppe, 260, 53, nullptr, nullptr, {kTextPanel, {}, {}}},
    {702, kViolet, kSnow, 260, 57, nullptr, nullptr, {kTextPanel, {}, {}}},
    {703, kRed, kSand, 260, 59, nullptr, nullptr, {kTextPanel, {}, {}}},
    // Mission results: the last mission, or another.
    {895, kRed, kLush, 300, 61, nullptr, nullptr, {{32, 412, 576, 56}, {}, {}}},
    {896, kBlue, kGrass, 300, 67, nullptr, nullptr, {{32, 412, 576, 56}, {}, {}}},
    // The campaign map: the world picture covers (40, 30, 560, 320).
    {990, kViolet, kGrass, 330, 73, nullptr, nullptr, {{36, 26, 568, 328}, {}, {}}},
    // The title pages, English and German.
    {996, kBlue, kGrass, 300, 79, "FLAGSTONE", "Roads, wares and people", {}},
    {997, kBlue, kGrass, 300, 79, "FLAGSTONE", "Stra\xE1" "en, Waren und Leute", {}},
    // The credits: the text, the picture beside it, the parade below.
    {0, kViolet, kSteppe, 250, 83, nullptr, nullptr, {{92, 132, 456, 216}, {0, 320, 640, 160}, {}}},
};

const size_t MENU_PICTURE_LOOKS_COUNT = sizeof MENU_PICTURE_LOOKS / sizeof MENU_PICTURE_LOOKS[0];
