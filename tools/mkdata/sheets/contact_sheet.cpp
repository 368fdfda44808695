// Sheets are drawn in palette indices and coloured only when written.
#include "tools/mkdata/sheets/contact_sheet.h"

#include <algorithm>

#include "platform/host/png_writer.h"
#include "tools/mkdata/climate_palette.h"
#include "tools/mkdata/palette_layout.h"

// Five rows per digit. DrawNumber reads three bits of a row, with the value 4 as the leftmost
// pixel.
extern const uint8_t SHEET_DIGITS[10][5];

namespace {

// Room for a digit's 5 rows, the one pixel above them and one below.
constexpr int kLabelHeight = 7;
// Split in halves, 3 pixels on each side of the picture area.
constexpr int kMargin = 6;

}  // namespace

uint8_t GroundColour(int climate)
{
    return ArtRampShade(climate == 2 ? ART_RAMP::snow : climate == 1 ? ART_RAMP::steppe : ART_RAMP::grass, 140);
}

std::array<uint8_t, 256> ShadowRemap(int climate)
{
    const CLIMATE_COLOURS colours = MakeClimatePalette(climate);
    std::array<uint8_t, 256> remap{};
    for (int i = 0; i < 256; ++i) {
        const RGB_COLOUR& c = colours[size_t(i)];
        // Integer arithmetic rounds down: a channel of 201 becomes 150.
        const int r = c.red * 3 / 4, g = c.green * 3 / 4, b = c.blue * 3 / 4;
        // The start distance lies above the largest possible one, 3 x 255 x 255 = 195075, so the
        // first permitted colour always replaces the start value i.
        int best = i, best_distance = 1 << 30;
        // The search starts at 1 because 0 means transparent in pictures. The exclusions apply to
        // results only, so player and cycled colours still get a darker counterpart.
        for (int j = 1; j < 256; ++j) {
            if (palette_layout::IsPlayerColour(j) || palette_layout::IsCycled(j) || j == palette_layout::unseen_black)
                continue;
            const RGB_COLOUR& o = colours[size_t(j)];
            const int distance = (o.red - r) * (o.red - r) + (o.green - g) * (o.green - g) + (o.blue - b) * (o.blue - b);
            // The strict comparison keeps the lowest index when two colours are equally near.
            if (distance < best_distance) {
                best_distance = distance;
                best = j;
            }
        }
        remap[size_t(i)] = uint8_t(best);
    }
    return remap;
}

void DrawPicture(SHEET& sheet, const ART_PICTURE& picture, int x, int y, int player)
{
    for (int py = 0; py < picture.height; ++py)
        for (int px = 0; px < picture.width; ++px) {
            uint8_t pixel = picture.At(px, py);
            const int sx = x - picture.hot_x + px, sy = y - picture.hot_y + py;
            // Clipping is done per pixel, so a picture may hang over any edge of the sheet.
            if (pixel == 0 || !sheet.Holds(sx, sy))
                continue;
            // Only the first block of four player colours is shifted: player_first + 2 becomes
            // player_first + 14 for player 3. Colours already in another player's block stay as
            // they are.
            if (palette_layout::IsPlayerColour(pixel) && pixel < palette_layout::player_first + 4)
                pixel = uint8_t(pixel + 4 * player);
            sheet.At(sx, sy) = pixel;
        }
}

void DrawShadow(SHEET& sheet, const ART_PICTURE& mask, int x, int y, const std::array<uint8_t, 256>& remap)
{
    // The result depends on what is already on the sheet, so a shadow must be drawn before its
    // picture or it would darken it. Where two shadows overlap, the colour is remapped twice.
    for (int py = 0; py < mask.height; ++py)
        for (int px = 0; px < mask.width; ++px) {
            const int sx = x - mask.hot_x + px, sy = y - mask.hot_y + py;
            if (mask.At(px, py) != 0 && sheet.Holds(sx, sy))
                sheet.At(sx, sy) = remap[sheet.At(sx, sy)];
        }
}

void DrawNumber(SHEET& sheet, int number, int x, int y, uint8_t colour)
{
    // The number must not be negative, as a minus sign would index outside the digit table. Digits
    // are 3 pixels wide and advance by 4, so 12 puts its 2 at x + 4.
    const std::string text = std::to_string(number);
    for (size_t i = 0; i < text.size(); ++i)
        for (int row = 0; row < 5; ++row)
            for (int bit = 0; bit < 3; ++bit)
                if (SHEET_DIGITS[text[i] - '0'][row] & (4 >> bit) && sheet.Holds(x + int(i) * 4 + bit, y + row))
                    sheet.At(x + int(i) * 4 + bit, y + row) = colour;
}

SHEET SpriteSheet(const SPRITE_SET& set, uint16_t first, uint16_t last, int columns, int climate)
{
    // Cells as large as the largest picture around its hot spot.
    int left = 8, right = 8, up = 8, down = 8, count = 0;
    for (const SPRITE_ENTRY& e : set.Entries()) {
        if (e.id < first || e.id > last)
            continue;
        left = std::max(left, e.picture.hot_x);
        right = std::max(right, e.picture.width - e.picture.hot_x);
        up = std::max(up, e.picture.hot_y);
        down = std::max(down, e.picture.height - e.picture.hot_y);
    }
    // Only present slots count, so gaps in the range take no cells. The int counter lets last be
    // 65535 without wrapping round.
    for (int id = first; id <= last; ++id) count += set.Find(uint16_t(id)) != nullptr;
    const int cell_w = left + right + kMargin, cell_h = up + down + kMargin + kLabelHeight;
    // Rounds up, so 13 pictures in 12 columns take 2 rows. An empty range still gives one cell of
    // bare ground, and columns must be at least 1.
    const int rows = std::max(1, (count + columns - 1) / columns);
    SHEET sheet;
    sheet.width = cell_w * std::min(columns, std::max(count, 1));
    sheet.height = cell_h * rows;
    sheet.pixels.assign(size_t(sheet.width) * size_t(sheet.height), GroundColour(climate));
    const std::array<uint8_t, 256> remap = ShadowRemap(climate);
    int cell = 0;
    for (int id = first; id <= last; ++id) {
        const SPRITE_ENTRY* e = set.Find(uint16_t(id));
        if (e == nullptr)
            continue;
        const int cx = (cell % columns) * cell_w, cy = (cell / columns) * cell_h;
        DrawNumber(sheet, id, cx + 1, cy + 1, palette_layout::white);
        // All hot spots of a row share one height. With the minimum reach of 8 this is 11 pixels
        // right of and 18 below the cell's corner.
        const int hx = cx + kMargin / 2 + left, hy = cy + kLabelHeight + kMargin / 2 + up;
        if (e->shadow)
            DrawShadow(sheet, e->picture, hx, hy, remap);
        else
            DrawPicture(sheet, e->picture, hx, hy);
        // Drawn last so that the picture cannot cover it. No bounds check is needed, since the hot
        // spot lies inside its cell.
        sheet.At(hx, hy) = palette_layout::bar_red;
        ++cell;
    }
    return sheet;
}

bool SaveSheet(const SHEET& sheet, int climate, int zoom, const std::string& host_path)
{
    const CLIMATE_COLOURS colours = MakeClimatePalette(climate);
    HostPicture picture;
    picture.width = sheet.width * zoom;
    picture.height = sheet.height * zoom;
    picture.pixels.resize(size_t(picture.width) * size_t(picture.height));
    // Each sheet pixel becomes a zoom x zoom block by integer division: at zoom 2, output columns
    // 0 and 1 both read column 0. Zoom must be at least 1.
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            picture.pixels[size_t(y) * size_t(picture.width) + size_t(x)] =
                sheet.pixels[size_t(y / zoom) * size_t(sheet.width) + size_t(x / zoom)];
    for (size_t i = 0; i < 256; ++i) picture.palette[i] = {colours[i].red, colours[i].green, colours[i].blue};
    return WritePng(picture, host_path);
}
