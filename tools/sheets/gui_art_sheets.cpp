// The interface art drawn as the window code lays it out, and every piece
// enlarged.
#include "tools/sheets/gui_art_sheets.h"

#include <algorithm>
#include <string>

#include "engine/gfx/clip.h"
#include "engine/gfx/font.h"
#include "engine/gfx/simple_bob.h"
#include "engine/gfx/text_writer.h"
#include "tools/mkdata/art_colours.h"
#include "tools/mkdata/button_face_art.h"
#include "tools/mkdata/engine_pictures.h"
#include "tools/mkdata/font_maker.h"
#include "tools/mkdata/gui_archive.h"
#include "tools/mkdata/gui_icons.h"
#include "tools/mkdata/owned_object.h"
#include "tools/mkdata/pointer_shapes.h"
#include "tools/sheets/sheet_png.h"

namespace {

using namespace art_colour;

// Draws a picture as a sprite (colour 0 transparent) with its top-left at (x, y).
void DrawSprite(CLIP& target, const PIXEL_ART& art, int x, int y)
{
    // The last two arguments are the sprite's reference point; 0, 0 puts its top-left corner at
    // the draw position, while DrawButton passes half the size to centre an icon.
    SIMPLE_BOB sprite(art.MakeClip(), 0, true, 0, 0);
    sprite.Draw(target, int16_t(x), int16_t(y), 0);
}

void CopyPicture(CLIP& target, const PIXEL_ART& art, int x, int y)
{
    // The clip is a temporary made for this one copy and is released on return.
    const OWNED<CLIP> clip(art.MakeClip());
    clip->CopyTo(target, int16_t(x), int16_t(y));
}

// Tiles a picture over a rectangle, anchored at (anchor_x, anchor_y).
void TileRect(CLIP& target, const PIXEL_ART& art, int x, int y, int w, int h, int anchor_x, int anchor_y)
{
    const OWNED<CLIP> tile(art.MakeClip());
    // The area is a window onto the target with its own origin at (x, y), so the anchor has to be
    // made relative to it. An area at x = 71 with its anchor at 60 tiles from -11, which keeps the
    // pattern in step with the anchor.
    CLIP area(&target, int16_t(x), int16_t(y), int16_t(w), int16_t(h));
    area.Tile(*tile, int16_t(anchor_x - x), int16_t(anchor_y - y));
}

// Clears a clip laid over the rectangle, so the fill cannot reach beyond it.
void FillRect(CLIP& target, int x, int y, int w, int h, uint8_t colour)
{
    CLIP area(&target, int16_t(x), int16_t(y), int16_t(w), int16_t(h));
    area.Clear(colour);
}

// A framed window as the window code draws it: outline, corners, edges,
// title bar with its text, the tiled client background and corner icons.
void DrawFramedWindow(CLIP& target, FONT& font, int x, int y, int w, int h, const char* title)
{
    // The outline is one pixel wide, which is why the pieces below start at an offset of 1.
    FillRect(target, x, y, w, 1, 0);
    FillRect(target, x, y + h - 1, w, 1, 0);
    FillRect(target, x, y, 1, h, 0);
    FillRect(target, x + w - 1, y, 1, h, 0);
    // The corner pieces occupy 20 pixels inside the outline on each side. The title strip between
    // them is therefore w - 42 wide: 338 for a window of 380.
    CopyPicture(target, DrawEnginePicture("leftbord"), x + 1, y + 1);
    CopyPicture(target, DrawEnginePicture("rghtbord"), x + w - 21, y + 1);
    TileRect(target, DrawEnginePicture("leftfram"), x + 1, y + 21, 10, h - 22, x + 1, y + 21);
    TileRect(target, DrawEnginePicture("rghtfram"), x + w - 11, y + 21, 10, h - 22, x + w - 11, y + 21);
    // The bottom strip runs the full inner width and is drawn after the side frames, so it covers
    // their lowest ten rows.
    TileRect(target, DrawEnginePicture("bottfram"), x + 1, y + h - 11, w - 2, 10, x + 1, y + h - 11);
    TileRect(target, DrawEnginePicture("titleact"), x + 21, y + 1, w - 42, 20, x + 21, y + 1);
    // The background is anchored at the window's corner, not at the client area's, so its first
    // tile begins 11 pixels left of and 21 above the visible part.
    TileRect(target, DrawEnginePicture("patter01"), x + 11, y + 21, w - 22, h - 32, x, y);
    TEXT_WRITER writer(&target, &font);
    const int text_width = writer.TextWidth(title);
    // Centred in the title strip, then moved one pixel down. For a font 11 pixels high the text
    // starts 1 + 4 + 1 = 6 rows below the window's top.
    writer.WriteAt(int16_t(x + 21 + (w - 42 - text_width) / 2), int16_t(y + 1 + (20 - font.GetHeight()) / 2 + 1), light,
                   title);
    // The corner icons come last because they lie on top of the corner pieces and the frame ends.
    CopyPicture(target, DrawEnginePicture("closicup"), x + 1, y + 1);
    CopyPicture(target, DrawEnginePicture("iconicup"), x + w - 11, y + 1);
    CopyPicture(target, DrawEnginePicture("dmmyicup"), x + 1, y + h - 11);
    CopyPicture(target, DrawEnginePicture("zoomicup"), x + w - 11, y + h - 11);
}

// A button of a picture style (0-3) or style 7, as the toolkit bevels it.
void DrawButton(CLIP& target, FONT& font, int x, int y, int w, int h, int style, bool highlighted, bool pressed,
                const char* text, const GUI_ICON* icon)
{
    // The whole button is laid in the under-bevel colour first; the two sides that get no strips
    // below keep it and form the opposite edge.
    FillRect(target, x, y, w, h, under_bevel);
    // Takes positions relative to the button. Picture styles tile the bevel source from the
    // button's corner, so the pattern runs on from one strip to the next; style 7 has a flat
    // colour.
    const auto edge = [&](int ex, int ey, int ew, int eh) {
        if (style == 7) FillRect(target, x + ex, y + ey, ew, eh, frame);
        else TileRect(target, DrawBevelSource(style), x + ex, y + ey, ew, eh, x, y);
    };
    // A raised button gets its strips at the top and left. For 90 x 34 the top strip covers
    // columns 0 to 87, and a single pixel at (88, 0) makes the slanted end of the corner; (0, 32)
    // does the same at the lower left.
    if (!pressed) {
        edge(0, 0, w - 2, 2);
        edge(w - 2, 0, 1, 1);
        edge(0, 2, 2, h - 4);
        edge(0, h - 2, 1, 1);
    } else {
        // Pressed, the strips move to the right and bottom, with single pixels at (w - 1, 1) and
        // (1, h - 1) for the slanted ends.
        edge(w - 2, 2, 2, h - 2);
        edge(w - 1, 1, 1, 1);
        edge(2, h - 2, w - 4, 2);
        edge(1, h - 1, 1, 1);
    }
    // The face fills what the two-pixel bevel leaves. Faces come in pairs for each picture style,
    // the highlighted one first: style 3 uses face 6 when highlighted and 7 otherwise.
    if (style == 7) FillRect(target, x + 2, y + 2, w - 4, h - 4, highlighted ? face_highlighted : face);
    else TileRect(target, DrawButtonFace(2 * style + (highlighted ? 0 : 1)), x + 2, y + 2, w - 4, h - 4, x + 2, y + 2);
    if (text != nullptr) {
        TEXT_WRITER writer(&target, &font);
        // Pressing changes the colour of the text but not its place.
        writer.WriteAt(int16_t(x + (w - writer.TextWidth(text)) / 2), int16_t(y + (h - font.GetHeight()) / 2 + 1),
                       pressed ? pressed_text : light, text);
    }
    if (icon != nullptr) {
        const PIXEL_ART art = ArtFromDesign(icon->design);
        // With half its size as the reference point, the icon is drawn around the middle of the
        // button whatever its own dimensions.
        SIMPLE_BOB sprite(art.MakeClip(), 0, true, int16_t(art.Width() / 2), int16_t(art.Height() / 2));
        sprite.Draw(target, int16_t(x + w / 2), int16_t(y + h / 2), 0);
    }
}

// Draws `art` enlarged `scale` times with its top-left at (x, y).
void DrawEnlarged(CLIP& target, const PIXEL_ART& art, int x, int y, int scale)
{
    // Each pixel becomes a filled square, colour 0 included, so transparent parts of a piece
    // appear as that colour instead of the sheet's ground.
    for (int py = 0; py < art.Height(); ++py) {
        for (int px = 0; px < art.Width(); ++px) FillRect(target, x + px * scale, y + py * scale, scale, scale, art.At(px, py));
    }
}

}  // namespace

bool DrawGuiDesktopSheet(const std::filesystem::path& folder)
{
    const OWNED<CLIP> screen(new CLIP(int16_t(640), int16_t(480)));
    const OWNED<FONT> font(MakeFont11());
    // Painted from back to front: ground, mask, corner ornaments, bottom plate and then the
    // windows, each layer covering the one before.
    screen->Clear(ArtRampShade(ART_RAMP::grass, 120));
    DrawSprite(*screen, DrawEnginePicture("msk_6_1"), 0, 0);
    // The size of this one piece places the ornaments on the right and at the bottom too, so the
    // four must be equally large to sit 12 pixels from the screen's edges.
    const PIXEL_ART corner = DrawEnginePicture("dskbobol");
    DrawSprite(*screen, corner, 12, 12);
    DrawSprite(*screen, DrawEnginePicture("dskbobor"), 640 - 12 - corner.Width(), 12);
    DrawSprite(*screen, DrawEnginePicture("dskbobul"), 12, 480 - 12 - corner.Height());
    DrawSprite(*screen, DrawEnginePicture("dskbobur"), 640 - 12 - corner.Width(), 480 - 12 - corner.Height());
    const PIXEL_ART plate = DrawEnginePicture("dskbobic");
    DrawSprite(*screen, plate, (640 - plate.Width()) / 2, 480 - plate.Height());

    DrawFramedWindow(*screen, *font, 60, 50, 380, 300, "Interface art");
    // Indexed by style, so there must be a label for each picture style.
    const char* const labels[] = {"Stone", "Wood", "Slate", "Meadow"};
    for (int style = 0; style < kPictureStyleCount; ++style) {
        const int y = 80 + style * 44;
        // Each style fills one row, 44 pixels below the last, with its normal, highlighted and
        // pressed button from left to right.
        DrawButton(*screen, *font, 80, y, 90, 34, style, false, false, labels[style], nullptr);
        DrawButton(*screen, *font, 180, y, 90, 34, style, true, false, labels[style], nullptr);
        DrawButton(*screen, *font, 280, y, 90, 34, style, false, true, labels[style], nullptr);
    }
    for (size_t i = 0; i < GUI_ICONS_COUNT; ++i) {
        // Icons numbered 20 and above go on small buttons of 20 pixels, the others on 30. The
        // second icon's button is shown highlighted so that the style 7 face appears in both
        // colours.
        const int side = GUI_ICONS[i].number >= 20 ? 20 : 30;
        DrawButton(*screen, *font, 385, 80 + int(i) * 36, side, side, 7, i == 1, false, nullptr, &GUI_ICONS[i]);
    }
    DrawButton(*screen, *font, 80, 260, 160, 30, 7, false, false, "Style seven", nullptr);

    // The second window gives the pointers a patterned background, which shows their transparent
    // parts. They stand three to a row: number 4 is at 470 + 40 = 510 and 340 + 34 = 374.
    DrawFramedWindow(*screen, *font, 460, 300, 140, 120, "Small");
    for (size_t i = 0; i < POINTER_SHAPES_COUNT; ++i)
        DrawSprite(*screen, DrawPointerShape(POINTER_SHAPES[i]), 470 + int(i % 3) * 40, 340 + int(i / 3) * 34);

    return SaveSheet(PictureOfClip(*screen), folder, "gui_art_desktop.png");
}

bool DrawGuiPiecesSheet(const std::filesystem::path& folder)
{
    constexpr int kScale = 4;
    const OWNED<CLIP> sheet(new CLIP(int16_t(1000), int16_t(760)));
    sheet->Clear(ArtRampShade(ART_RAMP::grey, 160));
    int x = 8;
    int y = 8;
    int row_height = 0;
    // Sets a piece at the pen and moves the pen on. The pen and the row height are captured by
    // reference, so successive calls build up rows from left to right.
    const auto place = [&](const PIXEL_ART& art) {
        const int w = art.Width() * kScale;
        const int h = art.Height() * kScale;
        // A piece that would come within 8 pixels of the right edge opens a new row, placed below
        // the tallest piece of the row just ended.
        if (x + w > sheet->Width() - 8) {
            x = 8;
            y += row_height + 8;
            row_height = 0;
        }
        DrawEnlarged(*sheet, art, x, y, kScale);
        x += w + 8;
        row_height = std::max(row_height, h);
    };
    for (const char* name : {"leftbord", "rghtbord", "leftfram", "rghtfram", "bottfram", "patter01", "titlepas",
                             "titleact", "titleslc"})
        place(DrawEnginePicture(name));
    // Each corner icon is shown in three states; base and state join to a picture name such as
    // closicup.
    for (const char* base : {"closic", "iconic", "dmmyic", "zoomic"}) {
        for (const char* state : {"up", "dn", "sl"}) place(DrawEnginePicture((std::string(base) + state).c_str()));
    }
    for (size_t i = 0; i < POINTER_SHAPES_COUNT; ++i) place(DrawPointerShape(POINTER_SHAPES[i]));
    for (size_t i = 0; i < GUI_ICONS_COUNT; ++i) place(ArtFromDesign(GUI_ICONS[i].design));
    // There are two faces for each picture style, highlighted and normal, hence twice the count.
    for (int index = 0; index < 2 * kPictureStyleCount; ++index) place(DrawButtonFace(index));
    for (int style = 0; style < kPictureStyleCount; ++style) place(DrawBevelSource(style));
    for (const char* name : {"dskbobol", "dskbobur"}) place(DrawEnginePicture(name));

    // The plates at their own size below.
    x = 8;
    // The row height still belongs to the last row of pieces, which ends without a wrap, so it has
    // to be added here to clear that row.
    y += row_height + 8;
    for (const char* name : {"dskov_6l", "dskov_8r", "dskov10l", "dskov12r", "dskbobic"}) {
        const PIXEL_ART plate = DrawEnginePicture(name);
        // The plates bypass the row layout: they are stacked in one column at twice their size,
        // six pixels apart.
        DrawEnlarged(*sheet, plate, x, y, 2);
        y += plate.Height() * 2 + 6;
    }
    return SaveSheet(PictureOfClip(*sheet), folder, "gui_art_pieces.png");
}
