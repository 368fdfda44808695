// Portraits are drawn with the figure rig: each character stands in a dress
// of its own before a backdrop in its nation's colour, enlarged to fill the
// portrait frame.
#include "tools/mkdata/start_menu_art.h"

#include <algorithm>

#include "engine/gfx/clip.h"
#include "engine/gfx/resource_archive.h"
#include "engine/gfx/simple_bob.h"
#include "tools/mkdata/art/art_render.h"
#include "tools/mkdata/art/figure_model.h"
#include "tools/mkdata/art_colours.h"
#include "tools/mkdata/owned_object.h"
#include "tools/mkdata/pixel_art.h"
#include "world/control/game_control_block.h"

namespace {

using M = ART_MATERIAL;

constexpr int kPortraitWidth = 36;
constexpr int kPortraitHeight = 47;
constexpr int kFacingViewer = 1;
constexpr uint8_t kKey = 0;

/// Each character's dress, in the order of the character table.
const FIGURE_LOOK CHARACTER_LOOKS[CHARACTER_COUNT] = {
    {M::wood, M::cloth_blue, M::skin, M::gold, HAT::brim, 1},
    {M::timber, M::cloth_red, M::skin, M::hair, HAT::none, 0},
    {M::iron, M::cloth_green, M::skin, M::iron, HAT::cap, 0},
    {M::wood, M::cloth_violet, M::skin, M::cloth_violet, HAT::cone, 0},
    {M::stone, M::straw, M::skin, M::straw, HAT::brim, 1},
    {M::timber, M::gold, M::skin, M::hair, HAT::none, 1},
    {M::cloth_blue, M::plaster, M::skin, M::cloth_blue, HAT::cap, 0},
    {M::wood, M::cloth_green, M::skin, M::foliage, HAT::cone, 1},
    {M::iron, M::roof_tile, M::skin, M::roof_tile, HAT::brim, 0},
    {M::timber, M::slate, M::skin, M::hair, HAT::none, 0},
    {M::stone, M::cloth_violet, M::skin, M::gold, HAT::cap, 1},
    {M::wood, M::iron, M::skin, M::iron, HAT::cone, 0},
};

/// The backdrop of each nation: a light and a dark step of its ramp.
uint8_t Backdrop(uint8_t nation, int level)
{
    static constexpr ART_RAMP kRamps[] = {ART_RAMP::blue, ART_RAMP::roof, ART_RAMP::foliage, ART_RAMP::gold};
    return ArtRampShade(kRamps[nation % 4], level);
}

PIXEL_ART Portrait(int character)
{
    MESH mesh;
    AddFigure(mesh, CHARACTER_LOOKS[character], WalkPose(kStandingStep), kFacingViewer);
    const ART_PICTURE figure = CropPicture(RenderMesh(mesh).picture);
    const uint8_t nation = CHARACTER_TABLE[character].nation;
    PIXEL_ART art(kPortraitWidth, kPortraitHeight, Backdrop(nation, 150));
    for (int y = 0; y < kPortraitHeight; ++y) {
        art.FillRect(0, y, kPortraitWidth, 1, Backdrop(nation, 190 - y * 2));
    }
    art.Bevel(0, 0, kPortraitWidth, kPortraitHeight, 1, art_colour::light, art_colour::dark);
    // The figure's upper part, enlarged so that head and shoulders fill the frame.
    const int scale = std::max(1, (kPortraitHeight - 4) * 3 / std::max(1, figure.height * 2));
    const int left = (kPortraitWidth - figure.width * scale) / 2;
    for (int y = 0; y < figure.height; ++y) {
        for (int x = 0; x < figure.width; ++x) {
            const uint8_t colour = figure.At(x, y);
            if (colour == 0) continue;
            art.FillRect(left + x * scale, 3 + y * scale, scale, scale, colour);
        }
    }
    art.Bevel(0, 0, kPortraitWidth, kPortraitHeight, 1, art_colour::light, art_colour::dark);
    return art;
}

void AddSprite(RESOURCE_ARCHIVE& archive, const PIXEL_ART& art, const char* name)
{
    const OWNED<SIMPLE_BOB> sprite(
        new SIMPLE_BOB(art.MakeClip(), kKey, true, int16_t(art.Width() / 2), int16_t(art.Height() / 2)));
    archive.Add(sprite.get(), name);
}

// 014: a player takes part (a person).
const char* const kPlayerOn[] = {
    "......kkkk......",
    ".....kyyyyk.....",
    ".....kyyyyk.....",
    ".....kyyyyk.....",
    "......kyyk......",
    "...kkkkkkkkkk...",
    "..kggggggggggk..",
    "..kggggggggggk..",
    "..kggkggggkggk..",
    "..kggkggggkggk..",
    "..kkkkggggkkkk..",
    ".....kggggk.....",
    ".....kgkkgk.....",
    ".....kkk.kk.....",
};

// 022: the seat is empty (a grey outline).
const char* const kPlayerOff[] = {
    "......dddd......",
    ".....d....d.....",
    ".....d....d.....",
    ".....d....d.....",
    "......d..d......",
    "...dddddddddd...",
    "..d..........d..",
    "..d..........d..",
    "..d..d....d..d..",
    "..d..d....d..d..",
    "..dddd....dddd..",
    ".....d....d.....",
    ".....d.dd.d.....",
    ".....ddd.dd.....",
};

/// A language picture: a pennant in two colours.
PIXEL_ART LanguagePicture(uint8_t top, uint8_t bottom)
{
    PIXEL_ART art(32, 20, kKey);
    art.FillRect(0, 0, 2, 20, art_colour::dark);
    for (int y = 0; y < 14; ++y) art.FillRect(2, y, 30 - y, 1, y < 7 ? top : bottom);
    return art;
}

}  // namespace

void AddStartMenuPictures(RESOURCE_ARCHIVE& archive)
{
    AddSprite(archive, ArtFromDesign({16, 14, kPlayerOn}), "iocon_014");
    AddSprite(archive, ArtFromDesign({16, 14, kPlayerOff}), "iocon_022");
    for (int c = 0; c < CHARACTER_COUNT; ++c) AddSprite(archive, Portrait(c), CHARACTER_TABLE[c].portrait);
    AddSprite(archive, LanguagePicture(art_colour::Gold(200), art_colour::Red(1)), "iobob_01");
    AddSprite(archive, LanguagePicture(art_colour::Blue(1), art_colour::white), "iobob_02");
}
