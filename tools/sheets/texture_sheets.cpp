// Texture pages as pictures, and ground patches textured by affine mapping
// like the game's filler, each texel shaded through a shading table.
#include "tools/sheets/texture_sheets.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tools/mkdata/climate_palette.h"
#include "tools/mkdata/shading_tables.h"
#include "tools/mkdata/texture_layout.h"
#include "tools/mkdata/texture_page.h"
#include "tools/sheets/sheet_png.h"

namespace {

using texture_layout::page_side;

// Draws for each climate its texture page enlarged and a strip of ground made of textured
// triangles. Both sheets start from the 8-bit texels of MakeTexturePage, take the climate's
// colours as palette and go out through SaveSheet. The strip hands its triangles to
// DrawPreviewTriangle, which finds a texel for each covered pixel and changes it through one
// 256-byte row of the shading tables. A failed save is remembered while the remaining climates are
// still drawn.
struct PREVIEW_VERTEX {
    double x, y, u, v;
};

// One triangle of the view, its texels looked up in the page.
void DrawPreviewTriangle(HostPicture& picture, const std::vector<uint8_t>& page, const uint8_t* shade,
                         const PREVIEW_VERTEX (&p)[3])
{
    // Twice the signed area. Its sign follows the winding of the corners, and dividing by it makes
    // the weights positive inside for either winding. The corners must not lie on one line, as the
    // area would then be 0.
    const double area = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
    const int left = int(std::floor(std::min({p[0].x, p[1].x, p[2].x})));
    const int right = int(std::ceil(std::max({p[0].x, p[1].x, p[2].x})));
    const int top = int(std::floor(std::min({p[0].y, p[1].y, p[2].y})));
    const int bottom = int(std::ceil(std::max({p[0].y, p[1].y, p[2].y})));
    // The bounding box is cut to the picture, so triangles may reach past its edges, as those of
    // the last column do.
    for (int y = std::max(top, 0); y <= std::min(bottom, picture.height - 1); ++y)
        for (int x = std::max(left, 0); x <= std::min(right, picture.width - 1); ++x) {
            const double px = x + 0.5;
            const double py = y + 0.5;
            // Each weight is 1 at its own corner and falls to 0 on the opposite side; together
            // they sum to 1.
            const double w0 = ((p[1].x - px) * (p[2].y - py) - (p[2].x - px) * (p[1].y - py)) / area;
            const double w1 = ((p[2].x - px) * (p[0].y - py) - (p[0].x - px) * (p[2].y - py)) / area;
            const double w2 = 1.0 - w0 - w1;
            // A pixel centre exactly on an edge has a weight of 0 and still counts as inside.
            if (w0 < 0 || w1 < 0 || w2 < 0)
                continue;
            const int u = std::clamp(int(w0 * p[0].u + w1 * p[1].u + w2 * p[2].u), 0, 255);
            const int v = std::clamp(int(w0 * p[0].v + w1 * p[1].v + w2 * p[2].v), 0, 255);
            // The texel is a palette index, and the shading row turns it into another index of the
            // same palette.
            picture.pixels[size_t(y * picture.width + x)] = shade[page[size_t(v * page_side + u)]];
        }
}

}  // namespace

bool DrawTexturePageSheets(const std::filesystem::path& folder)
{
    constexpr int kScale = 2;
    bool written = true;
    for (int climate = 0; climate < CLIMATE_COUNT; ++climate) {
        const std::vector<uint8_t> page = MakeTexturePage(climate);
        HostPicture picture;
        picture.width = page_side * kScale;
        picture.height = page_side * kScale;
        // Each texel becomes a 2 x 2 block: pixel (5, 3) takes texel (2, 1).
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                picture.pixels.push_back(page[size_t((y / kScale) * page_side + x / kScale)]);
        UseClimateColours(picture, climate);
        written = SaveSheet(picture, folder, "texture_page_" + std::to_string(climate + 5) + ".png") && written;
    }
    return written;
}

// Cells of 56 x 28 pixels: each node's lower triangle (apex at the top
// centre of its square) and right triangle (apex at the bottom centre).
bool DrawTerrainViewSheets(const std::filesystem::path& folder)
{
    // Meadow, flower meadow, steppe, mountain, desert, swamp, snow, water.
    const int squares[][2] = {{48, 96}, {144, 0}, {0, 96}, {0, 48}, {48, 0}, {96, 0}, {0, 0}, {-1, -1}};
    constexpr int kPatchNodes = 4;
    constexpr int kRows = 8;
    bool written = true;
    for (int climate = 0; climate < CLIMATE_COUNT; ++climate) {
        const std::vector<uint8_t> page = MakeTexturePage(climate);
        const std::vector<uint8_t> tables = MakeShadingTables(*NewClimatePalette(climate));
        HostPicture picture;
        picture.width = 8 * kPatchNodes * 56;
        picture.height = kRows * 28;
        // Index 0 stays where no triangle reaches, such as the left end of the odd rows.
        picture.pixels.assign(size_t(picture.width * picture.height), 0);
        UseClimateColours(picture, climate);
        for (int row = 0; row < kRows; ++row)
            for (int column = 0; column < 8 * kPatchNodes; ++column) {
                const int patch = column / kPatchNodes;
                // The pair -1, -1 marks water, whose texels start at (200, 60) instead.
                const bool water = squares[patch][0] < 0;
                const double su = water ? 200 : squares[patch][0];
                const double sv = water ? 60 : squares[patch][1];
                // Rows 6 and 7 are the slope at level 48; water keeps 64 in all rows.
                const int level = water || row < kRows - 2 ? 64 : 48;
                const uint8_t* shade = tables.data() + size_t(level) * 256;
                // Odd rows start 28 pixels further right, so their apexes meet the base corners of
                // the row above: in row 1, column 0 the apex is at (56, 28).
                const double x = column * 56 + 28 * (row & 1);
                const double y = row * 28;
                // 31.9 instead of 32 keeps the truncated texel inside the 32-texel square: from 48
                // the last one is 79.
                const PREVIEW_VERTEX lower[3] = {{x + 28, y, su + 16, sv},
                                                 {x + 56, y + 28, su + 31.9, sv + 31.9},
                                                 {x, y + 28, su, sv + 31.9}};
                const PREVIEW_VERTEX right[3] = {{x + 28, y, su, sv},
                                                 {x + 84, y, su + 31.9, sv},
                                                 {x + 56, y + 28, su + 16, sv + 31.9}};
                DrawPreviewTriangle(picture, page, shade, lower);
                DrawPreviewTriangle(picture, page, shade, right);
            }
        written = SaveSheet(picture, folder, "terrain_view_" + std::to_string(climate + 5) + ".png") && written;
    }
    return written;
}
