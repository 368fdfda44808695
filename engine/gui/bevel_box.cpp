// The border comes from the style's frame picture (colour 232 for the solid
// style); the sides that are not lit keep the background colour 252.
#include "engine/gui/bevel_box.h"

#include "engine/gfx/clip.h"
#include "engine/gui/gui_hooks.h"
#include "engine/gui/gui_pictures.h"
#include "engine/gui/gui_style.h"

namespace {

// Paints a box back to front inside one clipped view of the surface: background, then two border
// sides, then the face, then the darkening of a selected box. All positions are first made
// relative to the clip, because the view's own corner is its origin. The frame picture is fetched
// once, shared by the four strips and released before the face is drawn.
constexpr uint8_t background_colour = 252;
constexpr uint8_t solid_frame_colour = 232;
constexpr uint8_t solid_face_colour = 228;
constexpr uint8_t solid_highlighted_colour = 230;
constexpr int selected_darkening_passes = 4;

/// One strip of the border from the frame picture (tiled from the box's
/// corner) or in the solid colour.
void BorderStrip(CLIP& area, const RECT& box, int x, int y, int w, int h, const CLIP* frame)
{
    RECT strip;
    strip.Set(x, y, w, h);
    if (frame == nullptr) {
        FillSurfaceRect(area, strip, solid_frame_colour);
        return;
    }
    CLIP part(&area, PixelRect(area, strip));
    // The offset is the box corner seen from the strip, so the pattern runs on unbroken: a strip
    // 48 pixels right of the corner tiles from -48.
    part.Tile(*frame, static_cast<int16_t>(box.x - x), static_cast<int16_t>(box.y - y));
}

}  // namespace

void DrawBevelBox(CLIP& surface, const RECT& clip, const RECT& rect, uint16_t style, bool raised, bool highlighted,
                  bool selected)
{
    CLIP area(&surface, PixelRect(surface, clip));
    if (!area.HasPixels()) return;
    area.Clear(background_colour);
    const RECT r = RelativeTo(rect, clip);
    const GUI_STYLE& look = GuiStyle(style);
    // A null frame, for the solid style or a picture that was not found, makes BorderStrip use the
    // solid colour.
    CLIP* frame = style == kStyleSolid ? nullptr : GetGuiClip(look.frame);
    if (raised) {
        // The single pixels cut the corners diagonally. In a 50 by 20 box the top strip covers
        // columns 0 to 47 of rows 0 and 1, and column 48 is lit in row 0 only.
        BorderStrip(area, r, r.x, r.y, r.w - 2, 2, frame);
        BorderStrip(area, r, r.x + r.w - 2, r.y, 1, 1, frame);
        BorderStrip(area, r, r.x, r.y + 2, 2, r.h - 4, frame);
        BorderStrip(area, r, r.x, r.y + r.h - 2, 1, 1, frame);
    } else {
        BorderStrip(area, r, r.x + r.w - 2, r.y + 2, 2, r.h - 2, frame);
        BorderStrip(area, r, r.x + r.w - 1, r.y + 1, 1, 1, frame);
        BorderStrip(area, r, r.x + 2, r.y + r.h - 2, r.w - 4, 2, frame);
        BorderStrip(area, r, r.x + 1, r.y + r.h - 1, 1, 1, frame);
    }
    ReleaseGuiPicture(frame);
    RECT face = r;
    face.Inflate(-2, -2);
    if (style == kStyleSolid) {
        FillSurfaceRect(area, face, highlighted ? solid_highlighted_colour : solid_face_colour);
    } else {
        TileGuiPicture(area, face, highlighted ? look.highlighted_face : look.face);
    }
    if (selected) {
        const REMAP_TABLE* darker = GUI_UI.resource_remap(3);
        // Each pass remaps the result of the one before, so the darkening adds up; the border
        // keeps its colours.
        for (int pass = 0; pass < selected_darkening_passes && darker != nullptr; ++pass) {
            RemapSurfaceRect(area, face, darker);
        }
    }
}
