// Window frames are grey stone with a gold trim, drawn from one profile
// across the edge, so the edge tiles, the corners and the bottom strip
// meet without seams however the window code tiles them.
#include "tools/mkdata/window_frame_art.h"

#include <string>

#include "engine/core/random.h"
#include "tools/mkdata/art_colours.h"
#include "tools/mkdata/art_error.h"

namespace {

using namespace art_colour;

constexpr int kEdgeTileLength = 32;
constexpr int kPatternSide = 32;
constexpr int32_t kPatternSeed = 0x50A7;

// One step of the profile across a frame edge: stone or gold at a
// brightness, or black.
struct PROFILE_STEP {
    char material;  ///< 's' stone, 'g' gold, 'k' black
    int level;
};

// The edge from the window's outline (index 0) in to the client area.
const PROFILE_STEP kEdgeProfile[kFrameEdgeWidth] = {
    {'s', 210}, {'s', 175}, {'s', 165}, {'s', 125}, {'g', 235}, {'g', 150}, {'s', 115}, {'s', 105}, {'s', 70}, {'k', 0},
};

uint8_t EdgeColour(int depth)
{
    const PROFILE_STEP& step = kEdgeProfile[depth];
    if (step.material == 'g') return Gold(step.level);
    if (step.material == 's') return Stone(step.level);
    return black;
}

// Letters of the 6 x 6 symbols of the corner icons.
const char* const kCloseSymbol[] = {"k....k", ".k..k.", "..kk..", "..kk..", ".k..k.", "k....k"};
const char* const kIconifySymbol[] = {"......", "......", "......", "......", "kkkkkk", "kkkkkk"};
const char* const kZoomSymbol[] = {".....k", "....k.", "...k.k", "..k.k.", ".k.k.k", "k.k.k."};
const char* const kBlankSymbol[] = {"......", "......", "......", "......", "......", "......"};

constexpr int kSymbolSide = 6;

// A 2 x 2 gold rivet at (x, y), lit from the top left.
void Rivet(PIXEL_ART& art, int x, int y)
{
    art.Put(x, y, Gold(255));
    art.Put(x + 1, y, Gold(190));
    art.Put(x, y + 1, Gold(190));
    art.Put(x + 1, y + 1, Gold(90));
}

// A vertical edge tile; `outer_left` puts the window's outline side left.
PIXEL_ART VerticalEdge(bool outer_left)
{
    PIXEL_ART art(kFrameEdgeWidth, kEdgeTileLength);
    for (int x = 0; x < kFrameEdgeWidth; ++x) {
        const int depth = outer_left ? x : kFrameEdgeWidth - 1 - x;
        art.FillRect(x, 0, 1, kEdgeTileLength, EdgeColour(depth));
    }
    // A joint across the stone every tile, and a rivet in the trim.
    art.FillRect(outer_left ? 0 : kFrameEdgeWidth - 4, kEdgeTileLength - 1, 4, 1, Stone(80));
    Rivet(art, 4, kEdgeTileLength / 2 - 1);
    return art;
}

PIXEL_ART BottomEdge()
{
    PIXEL_ART art(kEdgeTileLength, kFrameEdgeWidth);
    for (int y = 0; y < kFrameEdgeWidth; ++y) art.FillRect(0, y, kEdgeTileLength, 1, EdgeColour(kFrameEdgeWidth - 1 - y));
    art.FillRect(kEdgeTileLength - 1, kFrameEdgeWidth - 4, 1, 4, Stone(80));
    Rivet(art, kEdgeTileLength / 2 - 1, 4);
    return art;
}

// The top-left corner: the left edge's profile runs on up to the top, and a
// stone plate with a gold boss fills the part beside the corner icon.
PIXEL_ART LeftCorner()
{
    PIXEL_ART art(kFrameTitleHeight, kFrameTitleHeight);
    for (int x = 0; x < kFrameEdgeWidth; ++x) art.FillRect(x, 0, 1, kFrameTitleHeight, EdgeColour(x));
    art.FillRect(kFrameEdgeWidth, 0, kFrameTitleHeight - kFrameEdgeWidth, kFrameTitleHeight, Stone(160));
    art.Bevel(kFrameEdgeWidth - 1, 0, kFrameTitleHeight - kFrameEdgeWidth + 1, kFrameTitleHeight, 1, Stone(220), Stone(80));
    // The title bar's dark bottom line runs on over the plate; the edge
    // profile runs on into the left edge below.
    art.FillRect(kFrameEdgeWidth - 1, kFrameTitleHeight - 1, kFrameTitleHeight - kFrameEdgeWidth + 1, 1, black);
    // A gold boss below the icon, where the corner shows most.
    const int cx = 14;
    const int cy = 13;
    art.Put(cx, cy - 2, Gold(255));
    art.FillRect(cx - 1, cy - 1, 3, 1, Gold(230));
    art.FillRect(cx - 2, cy, 5, 1, Gold(180));
    art.FillRect(cx - 1, cy + 1, 3, 1, Gold(130));
    art.Put(cx, cy + 2, Gold(90));
    return art;
}

// The title bar in three looks; the light title text sits on its middle.
PIXEL_ART TitleTile(uint8_t top, uint8_t middle, uint8_t bottom)
{
    PIXEL_ART art(kEdgeTileLength, kFrameTitleHeight, middle);
    art.FillRect(0, 0, kEdgeTileLength, 1, top);
    art.FillRect(0, 1, kEdgeTileLength, 1, Stone(165));
    art.FillRect(0, kFrameTitleHeight - 3, kEdgeTileLength, 1, bottom);
    art.FillRect(0, kFrameTitleHeight - 2, kEdgeTileLength, 1, Stone(105));
    art.FillRect(0, kFrameTitleHeight - 1, kEdgeTileLength, 1, black);
    // Faint grooves every 8 pixels keep a long bar from looking flat.
    for (int x = 3; x < kEdgeTileLength; x += 8) {
        art.Put(x, 3, bottom);
        art.Put(x, kFrameTitleHeight - 5, top);
    }
    return art;
}

// The client background: dark slate with a faint, seamless speckle.
PIXEL_ART BackgroundTile()
{
    PIXEL_ART art(kPatternSide, kPatternSide, Stone(75));
    RANDOM random(kPatternSeed);
    for (int y = 0; y < kPatternSide; ++y) {
        for (int x = 0; x < kPatternSide; ++x) {
            const uint16_t roll = random.Get(15);
            if (roll == 0) art.Put(x, y, Stone(95));
            else if (roll == 1) art.Put(x, y, Stone(55));
        }
    }
    return art;
}

// A 10 x 10 corner icon: a stone button, sunken when pressed and lit when
// highlighted, with its symbol in the middle.
PIXEL_ART FrameIcon(const char* const* symbol, char state)
{
    PIXEL_ART art(kFrameIconSide, kFrameIconSide, state == 's' ? Stone(215) : Stone(170));
    const bool pressed = state == 'd';
    if (pressed) art.Bevel(0, 0, kFrameIconSide, kFrameIconSide, 1, Stone(70), Stone(230));
    else art.Bevel(0, 0, kFrameIconSide, kFrameIconSide, 1, white, Stone(70));
    const int offset = pressed ? 1 : 0;
    art.Paint(2 + offset, 2 + offset, PIXEL_DESIGN{kSymbolSide, kSymbolSide, symbol});
    return art;
}

const char* const* IconSymbol(const std::string& base)
{
    if (base == "closic") return kCloseSymbol;
    if (base == "iconic") return kIconifySymbol;
    if (base == "zoomic") return kZoomSymbol;
    if (base == "dmmyic") return kBlankSymbol;
    return nullptr;
}

}  // namespace

bool IsWindowFramePiece(const char* name)
{
    const std::string piece(name);
    static const char* const kPieces[] = {"leftbord", "rghtbord", "leftfram", "rghtfram", "bottfram",
                                          "patter01", "titlepas", "titleact", "titleslc"};
    for (const char* known : kPieces) {
        if (piece == known) return true;
    }
    if (piece.size() != 8) return false;
    const std::string state = piece.substr(6);
    return IconSymbol(piece.substr(0, 6)) != nullptr && (state == "up" || state == "dn" || state == "sl");
}

PIXEL_ART DrawWindowFramePiece(const char* name)
{
    if (!IsWindowFramePiece(name)) throw ART_ERROR("no such window frame piece");
    const std::string piece(name);
    if (piece == "leftbord") return LeftCorner();
    if (piece == "rghtbord") return LeftCorner().MirroredX();
    if (piece == "leftfram") return VerticalEdge(true);
    if (piece == "rghtfram") return VerticalEdge(false);
    if (piece == "bottfram") return BottomEdge();
    if (piece == "patter01") return BackgroundTile();
    if (piece == "titlepas") return TitleTile(Slate(150), Slate(105), Slate(70));
    if (piece == "titleact") return TitleTile(Cloth(190), Cloth(130), Cloth(80));
    if (piece == "titleslc") return TitleTile(Cloth(235), Cloth(175), Cloth(120));
    return FrameIcon(IconSymbol(piece.substr(0, 6)), piece[6]);
}
