/*
 * Draws small pictures pixel by pixel and stores them in an archive as sprites. A label icon goes
 * from its characters' glyph rows through DrawLabelIcon, which enlarges and centres them, and then
 * through Outline. A portrait is a stack of ovals and bars coloured by remainders of its number,
 * and the emblem is built from four mirrored wedges. AddEconomyWindowArt sends all of them through
 * AddSprite, while EconomyWindowArtNames walks the same tables without drawing, so the two have to
 * change together. A bad label throws ART_ERROR in the middle of the run, after earlier sprites
 * have already been added.
 */
#include "tools/mkdata/economy_window_art.h"

#include <cstdio>

#include "engine/gfx/resource_archive.h"
#include "engine/gfx/simple_bob.h"
#include "tools/mkdata/art_colours.h"
#include "tools/mkdata/art_error.h"
#include "tools/mkdata/gui_archive.h"
#include "tools/mkdata/owned_object.h"

namespace {

constexpr int glyph_w = 3;
constexpr int glyph_h = 5;
// Each font cell becomes a 2 by 2 block, so a glyph covers 6 by 10 pixels. Two glyphs and the gap
// take 6 + 2 + 6 = 14 of the icon's 16 columns, which leaves one column on each side for the
// outline.
constexpr int scale = 2;
constexpr int glyph_gap = 2;
// Marks the pixels that nothing has been drawn on. Outline looks for it and AddSprite passes it on
// with the clip, so canvas background and sprite key have to stay the same value.
constexpr uint8_t key_colour = 0;

// Rows run from top to bottom and '#' sets a cell. Every row needs glyph_w characters, because
// DrawLabelIcon indexes them without checking the length.
struct GLYPH {
    char c;
    const char* rows[glyph_h];
};

// Lookup is by exact character, so the lower-case 'v' is an arrow and no 'V' exists. With two
// entries for one character the first would win.
const GLYPH glyphs[] = {
    {'E', {"###", "#..", "###", "#..", "###"}}, {'G', {"###", "#..", "#.#", "#.#", "###"}},
    {'M', {"#.#", "###", "###", "#.#", "#.#"}}, {'T', {"###", ".#.", ".#.", ".#.", ".#."}},
    {'?', {"###", "..#", ".##", "...", ".#."}}, {'*', {"#.#", ".#.", "###", ".#.", "#.#"}},
    {'F', {"###", "#..", "###", "#..", "#.."}}, {'C', {"###", "#..", "#..", "#..", "###"}},
    {'I', {"###", ".#.", ".#.", ".#.", "###"}}, {'W', {"#.#", "#.#", "###", "###", "#.#"}},
    {'B', {"##.", "#.#", "##.", "#.#", "##."}}, {'S', {"###", "#..", "###", "..#", "###"}},
    {'P', {"###", "#.#", "###", "#..", "#.."}}, {'X', {"#.#", "#.#", ".#.", "#.#", "#.#"}},
    {'L', {"#..", "#..", "#..", "#..", "###"}}, {'D', {"##.", "#.#", "#.#", "#.#", "##."}},
    {'R', {"##.", "#.#", "##.", "#.#", "#.#"}}, {'H', {"#.#", "#.#", "###", "#.#", "#.#"}},
    {'%', {"#.#", "..#", ".#.", "#..", "#.#"}}, {'-', {"...", "...", "###", "...", "..."}},
    {'+', {"...", ".#.", "###", ".#.", "..."}}, {'|', {".#.", ".#.", ".#.", ".#.", ".#."}},
    {'<', {"..#", ".#.", "#..", ".#.", "..#"}}, {'>', {"#..", ".#.", "..#", ".#.", "#.."}},
    {'^', {".#.", "###", ".#.", ".#.", ".#."}}, {'v', {".#.", ".#.", ".#.", "###", ".#."}},
    {'/', {"###", "..#", ".#.", "#..", "..."}}, {'\\', {"...", "#..", ".#.", "..#", "###"}},
    {',', {"...", "..#", ".#.", "#..", "###"}}, {'`', {"###", "#..", ".#.", "..#", "..."}},
};

const GLYPH& GlyphOf(char c)
{
    for (const GLYPH& glyph : glyphs)
        if (glyph.c == c) return glyph;
    throw ART_ERROR("an icon label holds a character the block font lacks");
}

/// Every pixel beside a coloured one (and not coloured itself) becomes
/// black, so the sign stands out on any button face.
void Outline(PIXEL_ART& art)
{
    // Decisions read this untouched copy. Black neighbours do not count as coloured, so the
    // outline stays one pixel thick and black parts of a picture get no outline of their own.
    const PIXEL_ART before = art;
    const uint8_t black = art_colour::black;
    for (int y = 0; y < art.Height(); ++y) {
        for (int x = 0; x < art.Width(); ++x) {
            if (before.At(x, y) != key_colour) continue;
            bool beside = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    // Diagonal neighbours count too, which closes the outline at corners. The
                    // bounds test comes first so that At is not asked for pixels outside the
                    // picture.
                    const int nx = x + dx;
                    const int ny = y + dy;
                    if (nx >= 0 && ny >= 0 && nx < art.Width() && ny < art.Height() && before.At(nx, ny) != key_colour &&
                        before.At(nx, ny) != black)
                        beside = true;
                }
            if (beside) art.Put(x, y, black);
        }
    }
}

void AddSprite(RESOURCE_ARCHIVE& archive, const PIXEL_ART& art, const std::string& name)
{
    // The hot spot is half the size, rounded down: (8, 7) for an icon, (16, 23) for a portrait and
    // (20, 20) for the emblem.
    const OWNED<SIMPLE_BOB> sprite(new SIMPLE_BOB(art.MakeClip(), key_colour, true, int16_t(art.Width() / 2),
                                                  int16_t(art.Height() / 2)));
    archive.Add(sprite.get(), name.c_str());
}

std::string PortraitName(uint8_t number)
{
    char name[16];
    std::snprintf(name, sizeof name, "cast_%02u", unsigned(number));
    return name;
}

/// Fills the pixels within `radius_x`, `radius_y` of the centre.
void FillOval(PIXEL_ART& art, int cx, int cy, int rx, int ry, uint8_t colour)
{
    for (int y = cy - ry; y <= cy + ry; ++y)
        for (int x = cx - rx; x <= cx + rx; ++x)
            if ((x - cx) * (x - cx) * ry * ry + (y - cy) * (y - cy) * rx * rx <= rx * rx * ry * ry) art.Put(x, y, colour);
}

}  // namespace

PIXEL_ART DrawLabelIcon(const LABEL_ICON& icon)
{
    const std::string label = icon.label;
    const int count = static_cast<int>(label.size());
    const int text_w = count * glyph_w * scale + (count - 1) * glyph_gap;
    const int text_h = glyph_h * scale;
    // An empty label is refused here, before its negative text width could be used. Three
    // characters would need 22 columns.
    if (count < 1 || count > 2 || text_w + 2 > LABEL_ICON_WIDTH)
        throw ART_ERROR("an icon label must be one or two characters");
    PIXEL_ART art(LABEL_ICON_WIDTH, LABEL_ICON_HEIGHT, key_colour);
    const uint8_t colour = DesignColour(icon.colour);
    // One character starts at column 5, two at column 1 with the second at column 9; the top row
    // is 2 in both cases.
    int left = (LABEL_ICON_WIDTH - text_w) / 2;
    const int top = (LABEL_ICON_HEIGHT - text_h) / 2;
    for (char c : label) {
        const GLYPH& glyph = GlyphOf(c);
        for (int gy = 0; gy < glyph_h; ++gy)
            for (int gx = 0; gx < glyph_w; ++gx)
                if (glyph.rows[gy][gx] == '#') art.FillRect(left + gx * scale, top + gy * scale, scale, scale, colour);
        left += glyph_w * scale + glyph_gap;
    }
    Outline(art);
    return art;
}

PIXEL_ART DrawPortrait(uint8_t number)
{
    using namespace art_colour;
    // Number 18 gives 18 % 4 = 2, a violet background, 18 % 7 = 4, orange clothes, and 18 % 6 = 0,
    // orange hair. Reordering or resizing a list recolours existing portraits.
    const uint8_t backgrounds[] = {Blue(2), Green(2), Violet(2), Cyan(2)};
    const uint8_t hair[] = {Orange(3), Yellow(1), black, Red(3), Grey(2), Yellow(3)};
    const uint8_t clothes[] = {Red(1), Blue(1), Green(1), Violet(1), Orange(1), Cyan(1), Grey(1)};
    PIXEL_ART art(PORTRAIT_WIDTH, PORTRAIT_HEIGHT, backgrounds[number % 4]);
    art.Bevel(0, 0, PORTRAIT_WIDTH, PORTRAIT_HEIGHT, 1, light, dark);
    const int cx = PORTRAIT_WIDTH / 2;
    // Later shapes cover earlier ones: the face leaves only a rim of the hair oval, and the fringe
    // goes on after the face. The shoulders are centred one row below the canvas, so just their
    // upper half shows.
    FillOval(art, cx, 46, 14, 12, clothes[number % 7]);
    art.FillRect(cx - 3, 27, 7, 6, Orange(0));
    FillOval(art, cx, 18, 8, 10, hair[number % 6]);
    FillOval(art, cx, 20, 7, 9, Orange(0));
    art.FillRect(cx - 7, 9, 15, 3 + number % 3, hair[number % 6]);
    art.Put(cx - 3, 18, black);
    art.Put(cx + 3, 18, black);
    art.FillRect(cx - 2, 24, 5, 1, Red(2));
    // Even numbers get a beard, whose colour comes from half the number and so can differ from the
    // hair: 18 takes entry 9 % 6 = 3.
    if (number % 2 == 0) art.FillRect(cx - 4, 25, 9, 3, hair[(number / 2) % 6]);
    return art;
}

PIXEL_ART DrawPanelEmblem()
{
    constexpr int size = 41;
    constexpr int half = size / 2;
    const uint8_t colour = art_colour::Grey(3);
    PIXEL_ART art(size, size, key_colour);
    for (int i = 0; i <= half; ++i) {
        // The strips shrink from 11 pixels at the edge (w = 20) to a single one at the centre (w =
        // 0), drawn from all four sides at once.
        const int w = half - i;
        art.FillRect(half - w / 4, i, w / 2 + 1, 1, colour);
        art.FillRect(half - w / 4, size - 1 - i, w / 2 + 1, 1, colour);
        art.FillRect(i, half - w / 4, 1, w / 2 + 1, colour);
        art.FillRect(size - 1 - i, half - w / 4, 1, w / 2 + 1, colour);
    }
    return art;
}

void AddEconomyWindowArt(RESOURCE_ARCHIVE& archive)
{
    for (size_t i = 0; i < ECONOMY_WINDOW_ICONS_COUNT; ++i)
        AddSprite(archive, DrawLabelIcon(ECONOMY_WINDOW_ICONS[i]), GuiIconName(ECONOMY_WINDOW_ICONS[i].number));
    AddSprite(archive, DrawPanelEmblem(), "iobob_00");
    for (size_t i = 0; i < PORTRAIT_COUNT; ++i) AddSprite(archive, DrawPortrait(PORTRAIT_NUMBERS[i]), PortraitName(PORTRAIT_NUMBERS[i]));
}

std::vector<std::string> EconomyWindowArtNames()
{
    std::vector<std::string> names;
    for (size_t i = 0; i < ECONOMY_WINDOW_ICONS_COUNT; ++i) names.push_back(GuiIconName(ECONOMY_WINDOW_ICONS[i].number));
    names.push_back("iobob_00");
    for (size_t i = 0; i < PORTRAIT_COUNT; ++i) names.push_back(PortraitName(PORTRAIT_NUMBERS[i]));
    return names;
}
