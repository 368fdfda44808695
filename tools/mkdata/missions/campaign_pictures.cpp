// Draws the campaign's world map: each region a blob of land around its
// marker, its size set by the region and its coast roughened by value
// noise, the rest sea; regions coloured by their climate and outlined.
#include "tools/mkdata/missions/campaign_pictures.h"

#include <cctype>
#include <string>
#include <vector>

#include "engine/gfx/clip.h"
#include "session/campaign_progress.h"
#include "tools/mkdata/climate_palette.h"
#include "tools/mkdata/dos_tree.h"
#include "tools/mkdata/iff_writer.h"
#include "tools/mkdata/worlds/world_fields.h"

namespace {

constexpr int kLoadingWidth = 640;
constexpr int kLoadingHeight = 480;
constexpr int kLoadingZoom = 3;
constexpr int kNoiseCell = 24;
constexpr int32_t kNoiseSeed = 4242;

/// How far each region's land reaches from its marker, in pixels, and the
/// climate its land looks like (0 green, 1 dry, 2 snow).
struct REGION_LOOK {
    int radius;
    int climate;
};
constexpr REGION_LOOK kRegionLooks[CAMPAIGN_REGIONS] = {
    {46, 0}, {58, 1}, {72, 0}, {56, 0}, {40, 2}, {52, 1}, {66, 2}, {50, 0}, {24, 0},
};

/// Value noise 0 .. 255 over cells of kNoiseCell pixels.
int Noise(int x, int y, int salt)
{
    const int cx = x / kNoiseCell;
    const int cy = y / kNoiseCell;
    const int fx = x % kNoiseCell;
    const int fy = y % kNoiseCell;
    auto corner = [&](int dx, int dy) { return int(NodeHash(cx + dx, cy + dy, kNoiseSeed + salt) & 0xFF); };
    const int top = corner(0, 0) * (kNoiseCell - fx) + corner(1, 0) * fx;
    const int bottom = corner(0, 1) * (kNoiseCell - fx) + corner(1, 1) * fx;
    return (top * (kNoiseCell - fy) + bottom * fy) / (kNoiseCell * kNoiseCell);
}

/// The colour of the palette nearest to (r, g, b).
uint8_t Nearest(const CLIMATE_COLOURS& colours, int r, int g, int b)
{
    int best = 0;
    int best_distance = 1 << 30;
    // The first entries are the interface's own; the art ramps follow.
    for (int i = 1; i < 256; ++i) {
        const int dr = colours[size_t(i)].red - r;
        const int dg = colours[size_t(i)].green - g;
        const int db = colours[size_t(i)].blue - b;
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < best_distance) {
            best_distance = distance;
            best = i;
        }
    }
    return uint8_t(best);
}

/// Sea, and land by climate, each from light (0) to dark (3).
struct MAP_COLOURS {
    uint8_t sea[4];
    uint8_t land[3][4];
    uint8_t coast;
    uint8_t border;
};

MAP_COLOURS MapColours(const CLIMATE_COLOURS& c)
{
    MAP_COLOURS m{};
    const int sea[4][3] = {{72, 120, 176}, {56, 100, 156}, {44, 84, 136}, {32, 64, 112}};
    const int land[3][4][3] = {{{120, 168, 84}, {100, 148, 68}, {80, 128, 56}, {64, 104, 44}},
                               {{208, 184, 120}, {188, 160, 100}, {164, 136, 84}, {140, 112, 68}},
                               {{236, 240, 244}, {212, 220, 228}, {184, 196, 208}, {156, 168, 184}}};
    for (int s = 0; s < 4; ++s) {
        m.sea[s] = Nearest(c, sea[s][0], sea[s][1], sea[s][2]);
        for (int k = 0; k < 3; ++k) m.land[k][s] = Nearest(c, land[k][s][0], land[k][s][1], land[k][s][2]);
    }
    m.coast = Nearest(c, 40, 36, 28);
    m.border = Nearest(c, 96, 56, 40);
    return m;
}

std::vector<uint8_t> MaskPixels()
{
    std::vector<uint8_t> mask(size_t(WORLD_MAP_WIDTH) * WORLD_MAP_HEIGHT);
    for (int y = 0; y < WORLD_MAP_HEIGHT; ++y)
        for (int x = 0; x < WORLD_MAP_WIDTH; ++x) mask[size_t(y) * WORLD_MAP_WIDTH + size_t(x)] = WorldMapRegionAt(x, y);
    return mask;
}

/// The coloured world map drawn from its mask.
std::vector<uint8_t> MapPixels(const std::vector<uint8_t>& mask, const MAP_COLOURS& colours)
{
    auto region = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= WORLD_MAP_WIDTH || y >= WORLD_MAP_HEIGHT) return uint8_t(0);
        return mask[size_t(y) * WORLD_MAP_WIDTH + size_t(x)];
    };
    std::vector<uint8_t> pixels(mask.size());
    for (int y = 0; y < WORLD_MAP_HEIGHT; ++y) {
        for (int x = 0; x < WORLD_MAP_WIDTH; ++x) {
            const uint8_t here = region(x, y);
            const int shade = Noise(x * 2, y * 2, 7) / 64;
            uint8_t colour;
            if (here == 0) {
                colour = colours.sea[(shade + (y % 6 == 0 ? 1 : 0)) & 3];
            } else {
                const bool coast = region(x - 1, y) == 0 || region(x + 1, y) == 0 || region(x, y - 1) == 0 ||
                                   region(x, y + 1) == 0;
                const bool border = (region(x + 1, y) != 0 && region(x + 1, y) != here) ||
                                    (region(x, y + 1) != 0 && region(x, y + 1) != here);
                colour = coast    ? colours.coast
                         : border ? colours.border
                                  : colours.land[kRegionLooks[here - 1].climate][shade];
            }
            pixels[size_t(y) * WORLD_MAP_WIDTH + size_t(x)] = colour;
        }
    }
    return pixels;
}

void WritePicture(const std::string& path, int width, int height, const std::vector<uint8_t>& pixels,
                  const PALETTE& palette)
{
    CLIP clip{int16_t(width), int16_t(height)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            clip.Pixels()[y * clip.Pitch() + x] = pixels[size_t(y) * size_t(width) + size_t(x)];
    WriteIffPicture(path.c_str(), clip, palette);
}

/// The region's part of the world map, three times as large and centred
/// on its marker; the other regions' land and the sea darkened a shade.
std::vector<uint8_t> LoadingPixels(int region, const std::vector<uint8_t>& mask, const MAP_COLOURS& colours)
{
    const CAMPAIGN_REGION& r = CAMPAIGN_TABLE[region];
    std::vector<uint8_t> pixels(size_t(kLoadingWidth) * kLoadingHeight);
    for (int y = 0; y < kLoadingHeight; ++y) {
        for (int x = 0; x < kLoadingWidth; ++x) {
            int mx = r.marker_x + (x - kLoadingWidth / 2) / kLoadingZoom;
            int my = r.marker_y + (y - kLoadingHeight / 2) / kLoadingZoom;
            mx = (mx % WORLD_MAP_WIDTH + WORLD_MAP_WIDTH) % WORLD_MAP_WIDTH;
            my = my < 0 ? 0 : my >= WORLD_MAP_HEIGHT ? WORLD_MAP_HEIGHT - 1 : my;
            const uint8_t here = mask[size_t(my) * WORLD_MAP_WIDTH + size_t(mx)];
            const int shade = Noise(x, y, 11) / 64;
            uint8_t colour;
            if (here == 0)
                colour = colours.sea[shade < 2 ? 2 : 3];
            else if (here == region + 1)
                colour = colours.land[kRegionLooks[region].climate][shade];
            else
                colour = colours.land[kRegionLooks[here - 1].climate][3];
            pixels[size_t(y) * kLoadingWidth + size_t(x)] = colour;
        }
    }
    return pixels;
}

std::string UpperCase(const char* name)
{
    std::string upper(name);
    for (char& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

}  // namespace

uint8_t WorldMapRegionAt(int x, int y)
{
    int best = -1;
    int64_t best_q = 0;
    for (int r = 0; r < CAMPAIGN_REGIONS; ++r) {
        const int64_t dx = x - CAMPAIGN_TABLE[r].marker_x;
        const int64_t dy = (y - CAMPAIGN_TABLE[r].marker_y) * 5 / 4;
        const int64_t radius = kRegionLooks[r].radius;
        // Distance over radius, squared, in 1/256.
        const int64_t q = (dx * dx + dy * dy) * 256 / (radius * radius);
        if (best < 0 || q < best_q) {
            best = r;
            best_q = q;
        }
    }
    // The coast wanders by up to a third of the radius either way; the
    // marker's own surroundings always stay land.
    const int64_t reach = 256 + (Noise(x, y, 3) - 128) * 3 / 2;
    if (best_q > 16 && best_q > reach)
        return 0;
    return uint8_t(best + 1);
}

void MakeCampaignPictures()
{
    MakeDosFolder("GFX");
    MakeDosFolder("GFX\\PICS");
    MakeDosFolder("GFX\\PICS\\MISSION");
    const OWNED<PALETTE> palette = NewClimatePalette(0);
    const MAP_COLOURS colours = MapColours(MakeClimatePalette(0));
    const std::vector<uint8_t> mask = MaskPixels();
    WritePicture("GFX\\PICS\\WORLD.LBM", WORLD_MAP_WIDTH, WORLD_MAP_HEIGHT, MapPixels(mask, colours), *palette);
    WritePicture("GFX\\PICS\\WORLDMSK.LBM", WORLD_MAP_WIDTH, WORLD_MAP_HEIGHT, mask, *palette);
    for (int region = 0; region < CAMPAIGN_REGIONS; ++region)
        WritePicture("GFX\\PICS\\MISSION\\" + UpperCase(CAMPAIGN_TABLE[region].picture), kLoadingWidth, kLoadingHeight,
                     LoadingPixels(region, mask, colours), *palette);
}
