/*
 * Composes a 1000 x 640 picture in memory and saves it as a PNG. Rows of buttons come first, each
 * built from a face with an icon laid over it, then one row with the emblem and the portraits. A
 * running pen position, x and y, carries the layout from one group to the next, so the groups must
 * be drawn in this order.
 */
#include "tools/sheets/economy_art_sheet.h"

#include <algorithm>

#include "engine/gfx/clip.h"
#include "tools/mkdata/art_colours.h"
#include "tools/mkdata/button_face_art.h"
#include "tools/mkdata/economy_window_art.h"
#include "tools/mkdata/owned_object.h"
#include "tools/sheets/sheet_png.h"

namespace {

constexpr int scale = 2;

// Colour 0 is skipped, so what lies below shows through. Pixels are written straight into the
// sheet without clipping; the caller has to keep the enlarged picture inside it.
void DrawEnlargedOver(CLIP& target, const PIXEL_ART& art, int x, int y)
{
    for (int py = 0; py < art.Height(); ++py)
        for (int px = 0; px < art.Width(); ++px) {
            const uint8_t colour = art.At(px, py);
            if (colour == 0) continue;
            for (int dy = 0; dy < scale; ++dy)
                for (int dx = 0; dx < scale; ++dx)
                    target.Pixels()[(y + py * scale + dy) * target.Pitch() + x + px * scale + dx] = colour;
        }
}

}  // namespace

bool DrawEconomyArtSheet(const std::filesystem::path& folder)
{
    const OWNED<CLIP> sheet(new CLIP(int16_t(1000), int16_t(640)));
    sheet->Clear(art_colour::Grey(2));
    const PIXEL_ART face = DrawButtonFace(1);
    int x = 8;
    int y = 8;
    for (size_t i = 0; i < ECONOMY_WINDOW_ICONS_COUNT; ++i) {
        // A button takes 60 pixels and the pen moves 66. The fifteenth starts at 932 and ends at
        // 992; the next would start at 998 and pass the edge, so it opens a new row.
        if (x + 30 * scale > sheet->Width()) {
            x = 8;
            y += 28 * scale + 6;
        }
        PIXEL_ART button(30, 28, art_colour::face);
        button.Overlay(0, 0, face);
        button.Overlay(7, 7, DrawLabelIcon(ECONOMY_WINDOW_ICONS[i]));
        DrawEnlargedOver(*sheet, button, x, y);
        x += 30 * scale + 6;
    }
    x = 8;
    y += 28 * scale + 12;
    DrawEnlargedOver(*sheet, DrawPanelEmblem(), x, y);
    x += 41 * scale + 12;
    // The width test ends the row before a portrait could run past the right edge, which the
    // direct pixel writes below would not notice.
    for (size_t i = 0; i < PORTRAIT_COUNT && x + PORTRAIT_WIDTH * 2 < sheet->Width(); ++i) {
        const PIXEL_ART portrait = DrawPortrait(PORTRAIT_NUMBERS[i]);
        for (int py = 0; py < portrait.Height(); ++py)
            for (int px = 0; px < portrait.Width(); ++px)
                for (int d = 0; d < 4; ++d)
                    sheet->Pixels()[(y + py * 2 + d / 2) * sheet->Pitch() + x + px * 2 + d % 2] = portrait.At(px, py);
        x += PORTRAIT_WIDTH * 2 + 4;
    }
    return SaveSheet(PictureOfClip(*sheet), folder, "economy_window_art.png");
}
