// Drawing the start menu's backgrounds: a sky that brightens towards the
// horizon, two rows of hills, the near ground with a little texture and a
// road, then the calm panels with a bevelled edge and, on the title pages,
// the name of the game.
#include "tools/mkdata/menu_pictures.h"

#include <cmath>
#include <cstdio>

#include "engine/gfx/clip.h"
#include "engine/gfx/font.h"
#include "engine/gfx/text_writer.h"
#include "tools/mkdata/climate_palette.h"
#include "tools/mkdata/dos_tree.h"
#include "tools/mkdata/font_maker.h"
#include "tools/mkdata/iff_writer.h"
#include "tools/mkdata/owned_object.h"
#include "tools/mkdata/palette_layout.h"
#include "tools/mkdata/pixel_art.h"

namespace {

constexpr int16_t kWidth = 640;
constexpr int16_t kHeight = 480;
constexpr int kTitleScale = 4;
constexpr int kSubtitleScale = 2;

class CANVAS {
public:
    explicit CANVAS(CLIP& clip) : clip_(clip) {}
    void Put(int x, int y, uint8_t colour)
    {
        if (x >= 0 && y >= 0 && x < clip_.Width() && y < clip_.Height()) clip_.Pixels()[y * clip_.Pitch() + x] = colour;
    }
    uint8_t At(int x, int y) const { return clip_.Pixels()[y * clip_.Pitch() + x]; }

private:
    CLIP& clip_;
};

/// The height of a hill row above the horizon at x.
int HillHeight(int x, int seed, int amplitude)
{
    const double a = std::sin((x + seed * 7) / 83.0) * 0.6 + std::sin((x + seed * 13) / 37.0) * 0.3 +
                     std::sin((x + seed * 3) / 151.0) * 0.8;
    return int(amplitude * (1.2 + a) / 2.4);
}

bool InCalmArea(const MENU_PICTURE_LOOK& look, int x, int y)
{
    for (const CALM_AREA& area : look.calm) {
        if (area.w > 0 && x >= area.x && y >= area.y && x < area.x + area.w && y < area.y + area.h) return true;
    }
    return false;
}

/// The landscape; inside the calm areas it is darker and its grain fainter,
/// so that labels stay readable over it.
void DrawLandscape(CANVAS& canvas, const MENU_PICTURE_LOOK& look)
{
    const ART_RAMP sky = ART_RAMP(look.sky);
    const ART_RAMP ground = ART_RAMP(look.ground);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const bool calm = InCalmArea(look, x, y);
            const int grain_mask = calm ? 3 : 15;
            ART_RAMP ramp;
            int level;
            const int far_top = look.horizon - HillHeight(x, look.seed, 70);
            const int near_top = look.horizon + 12 - HillHeight(x, look.seed + 5, 40);
            if (y < far_top) {
                // Brighter towards the horizon, with a faint dither between steps.
                ramp = sky;
                level = 70 + 150 * y / look.horizon + (PixelNoise(x, y, look.seed) & grain_mask) - grain_mask / 2;
            } else if (y < near_top) {
                ramp = ART_RAMP::rock;
                level = 90 + (y - far_top) + (PixelNoise(x, y, look.seed) & (2 * grain_mask + 1)) - grain_mask;
            } else {
                const int depth = (y - near_top) * 120 / (kHeight - look.horizon + 1);
                const int grain = ((PixelNoise(x / 2, y / 2, look.seed) & (4 * grain_mask + 3)) - 2 * grain_mask);
                ramp = ground;
                level = 110 + depth + grain;
                // A road that winds down to the front.
                const int road_x = kWidth / 2 + int(std::sin(y / 41.0 + look.seed) * 60) + (y - look.horizon) / 3;
                const int half_width = 3 + (y - near_top) / 16;
                if (std::abs(x - road_x) < half_width) {
                    ramp = ART_RAMP::earth;
                    level = 140 + grain / 2;
                }
            }
            canvas.Put(x, y, ArtRampShade(ramp, calm ? level * 2 / 5 : level));
        }
    }
}

/// A thin light line along the top and left of each calm area and a dark
/// one along the bottom and right, where they border the open landscape.
void EdgeCalmAreas(CANVAS& canvas, const MENU_PICTURE_LOOK& look)
{
    const uint8_t light = ArtRampShade(ART_RAMP::stone, 170);
    const uint8_t dark = ArtRampShade(ART_RAMP::stone, 10);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (!InCalmArea(look, x, y)) continue;
            if (!InCalmArea(look, x, y - 1) || !InCalmArea(look, x - 1, y)) {
                canvas.Put(x, y, light);
            } else if (!InCalmArea(look, x, y + 1) || !InCalmArea(look, x + 1, y)) {
                canvas.Put(x, y, dark);
            }
        }
    }
}

/// The text in font 14, each pixel a scale x scale block, centred at y, with
/// a dark shadow.
void DrawBigText(CANVAS& canvas, const char* text, int y, int scale, uint8_t colour, uint8_t shadow)
{
    const OWNED<FONT> font(MakeFont14());
    TEXT_WRITER measure(nullptr, font.get());
    const int16_t width = int16_t(measure.TextWidth(text) + 2);
    const int16_t height = 20;
    CLIP small(width, height);
    small.Clear(0);
    TEXT_WRITER writer(&small, font.get());
    writer.WriteAt(0, 0, 1, text);
    const int left = (kWidth - width * scale) / 2;
    for (int pass = 0; pass < 2; ++pass) {
        const int offset = pass == 0 ? scale : 0;
        for (int sy = 0; sy < height; ++sy) {
            for (int sx = 0; sx < width; ++sx) {
                if (small.Pixels()[sy * small.Pitch() + sx] == 0) continue;
                for (int k = 0; k < scale * scale; ++k)
                    canvas.Put(left + sx * scale + k % scale + offset, y + sy * scale + k / scale + offset,
                               pass == 0 ? shadow : colour);
            }
        }
    }
}

void WriteMenuPicture(const std::string& path, const MENU_PICTURE_LOOK& look, const PALETTE& palette)
{
    CLIP picture(kWidth, kHeight);
    CANVAS canvas(picture);
    DrawLandscape(canvas, look);
    EdgeCalmAreas(canvas, look);
    if (look.title != nullptr) {
        DrawBigText(canvas, look.title, 110, kTitleScale, ArtRampShade(ART_RAMP::gold, 220),
                    ArtRampShade(ART_RAMP::timber, 30));
    }
    if (look.subtitle != nullptr) {
        DrawBigText(canvas, look.subtitle, 200, kSubtitleScale, ArtRampShade(ART_RAMP::plaster, 230),
                    ArtRampShade(ART_RAMP::timber, 30));
    }
    WriteIffPicture(path.c_str(), picture, palette);
}

}  // namespace

void WriteMenuPictures(const std::string& game_root)
{
    const OWNED<PALETTE> palette = NewClimatePalette(0);
    for (const char* folder : {"GFX", "GFX\\PICS", "GFX\\PICS2"}) MakeDosFolder(game_root + folder);
    for (size_t i = 0; i < MENU_PICTURE_LOOKS_COUNT; ++i) {
        const MENU_PICTURE_LOOK& look = MENU_PICTURE_LOOKS[i];
        char name[40];
        if (look.number == 0) {
            std::snprintf(name, sizeof name, "GFX\\PICS2\\CREDIT00.LBM");
        } else {
            std::snprintf(name, sizeof name, "GFX\\PICS\\SETUP%03u.LBM", unsigned(look.number));
        }
        WriteMenuPicture(game_root + name, look, *palette);
    }
}
