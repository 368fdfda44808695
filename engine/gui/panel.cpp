// Every panel and label draws nothing while its window is iconified; the
// darkening steps need the game's or the start menu's remap tables and are
// skipped without them.
#include "engine/gui/panel.h"

#include "engine/core/heap_alloc.h"
#include "engine/gfx/bob.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/font.h"
#include "engine/gfx/painter.h"
#include "engine/gfx/system_fonts.h"
#include "engine/gfx/text_writer.h"
#include "engine/gui/button.h"
#include "engine/gui/draw_context.h"
#include "engine/gui/gui_hooks.h"
#include "engine/gui/gui_pictures.h"
#include "engine/gui/gui_style.h"
#include "engine/gui/gui_texts.h"
#include "engine/gui/gui_window.h"
#include "engine/gui/named_sprite.h"

namespace {

// Draws display elements in layers: DrawPanel lays down the background and darkens it, then the
// text or sprite goes on top and so keeps its own colours. Each Draw moves the element's rectangle
// into the clip's coordinates first. Fonts, colours and faces are looked up from the style number
// at every draw, so a changed style takes effect at the next one. Setters that change a text or
// picture also request the redraw.
constexpr int narrow_font = 2;

RECT FromRecord(const LABEL_RECORD& record)
{
    RECT rect;
    rect.Set(record.x, record.y, record.w, record.h);
    return rect;
}

/// Draws a sprite with its hot spot at the element's centre moved by (dx, dy).
void DrawCentred(CLIP& surface, const RECT& clip, const RECT& rect, BOB& sprite, int dx, int dy)
{
    CLIP area(&surface, PixelRect(surface, clip));
    if (!area.HasPixels()) return;
    const RECT r = RelativeTo(rect, clip);
    // The halves round down: an element 41 wide has its centre at r.x + 20.
    sprite.DrawAt(area, static_cast<int16_t>(r.x + r.w / 2 + dx), static_cast<int16_t>(r.y + r.h / 2 + dy));
}

}  // namespace

void PANEL::Init(const RECT& rect, uint16_t style, uint16_t flags)
{
    GUI_ELEMENT::Init(rect);
    style_ = style;
    flags_ = flags;
}

void PANEL::DrawPanel(CLIP& surface, const RECT& clip)
{
    CLIP area(&surface, PixelRect(surface, clip));
    if (!area.HasPixels()) return;
    const RECT r = RelativeTo(rect_, clip);
    // The background must come first, since the remaps change the pixels already there. Without it
    // they darken whatever the surface holds.
    if ((flags_ & panel_background) != 0) TileGuiPicture(area, r, GuiStyle(style_).face);
    if ((flags_ & panel_shade_once) != 0) RemapSurfaceRect(area, r, GUI_UI.shading_table());
    // The flags are tested independently, so this adds to the single pass above: both shade flags
    // together give three passes.
    if ((flags_ & panel_shade_twice) != 0) {
        RemapSurfaceRect(area, r, GUI_UI.shading_table());
        RemapSurfaceRect(area, r, GUI_UI.shading_table());
    }
    if ((flags_ & panel_resource_remap) != 0) RemapSurfaceRect(area, r, GUI_UI.resource_remap(2));
    if ((flags_ & panel_menu_remap) != 0) RemapSurfaceRect(area, r, GUI_UI.start_menu_remap());
}

void PANEL::Draw(CLIP& surface, const RECT& clip)
{
    if (!WindowIconified()) DrawPanel(surface, clip);
}

TEXT_LABEL::TEXT_LABEL(const LABEL_RECORD& record)
    : PANEL(FromRecord(record), record.style, record.flags), text_id_(record.text_id)
{
}

void TEXT_LABEL::SetTextId(int32_t text_id)
{
    text_id_ = text_id;
    InvalidateAll();
}

int TEXT_LABEL::FontFor(const char* text) const
{
    const int font = GuiStyle(style_).font;
    // A font number beyond the system fonts gives null here instead of an index past the table;
    // the number is then returned unmeasured.
    FONT* style_font = font < kSystemFontCount ? SYSTEM_FONTS[font] : nullptr;
    if (style_font == nullptr || (flags_ & panel_keep_font) != 0) return font;
    // The writer has no surface because it only measures.
    TEXT_WRITER writer(nullptr, style_font);
    // A text exactly as wide as the label keeps its font: at width 100, a text of 100 stays and
    // one of 101 becomes narrow. Both sides are compared as unsigned 16-bit values.
    const bool too_wide = static_cast<uint16_t>(writer.TextWidth(text)) > static_cast<uint16_t>(rect_.w);
    return too_wide ? narrow_font : font;
}

void TEXT_LABEL::Draw(CLIP& surface, const RECT& clip)
{
    if (WindowIconified()) return;
    // Text id -1 means no text. With the hide flag the panel vanishes too; without it the empty
    // panel is still drawn.
    if ((flags_ & panel_hide_without_text) != 0 && text_id_ == -1) return;
    DrawPanel(surface, clip);
    if (text_id_ == -1) return;
    const char* text = GetText(text_id_);
    CLIP area(&surface, PixelRect(surface, clip));
    // The font is chosen anew at each draw, so a new text id may switch it either way.
    WriteCentred(area, RelativeTo(rect_, clip), text, static_cast<uint16_t>(FontFor(text)),
                 GuiStyle(style_).text_colour, true);
}

STRING_LABEL::STRING_LABEL(const RECT& rect, const char* text, uint16_t style, uint16_t flags)
    : PANEL(rect, style, flags), text_(text)
{
}

void STRING_LABEL::Done()
{
    // Release leaves a null pointer, so Done may run twice, and Text() answers an empty string
    // afterwards.
    text_.Release();
}

void STRING_LABEL::SetText(const char* text)
{
    text_.Set(text);
    InvalidateAll();
}

void STRING_LABEL::Draw(CLIP& surface, const RECT& clip)
{
    if (WindowIconified()) return;
    // A null text was stored as an empty one, so this test covers both.
    if ((flags_ & panel_hide_without_text) != 0 && text_.Get()[0] == 0) return;
    DrawPanel(surface, clip);
    CLIP area(&surface, PixelRect(surface, clip));
    const GUI_STYLE& look = GuiStyle(style_);
    // Unlike TEXT_LABEL, the style's font is used whatever the width of the text.
    WriteCentred(area, RelativeTo(rect_, clip), text_.Get(), look.font, look.text_colour);
}

PICTURE_LABEL::PICTURE_LABEL(const RECT& rect, const char* picture, uint16_t style, uint16_t flags)
    : PANEL(rect, style, flags)
{
    // A null name is stored as an empty one, which Draw takes as no picture.
    CopyName(picture_, picture != nullptr ? picture : "", sizeof picture_);
}

void PICTURE_LABEL::SetPicture(const char* picture)
{
    CopyName(picture_, picture != nullptr ? picture : "", sizeof picture_);
    InvalidateAll();
}

void PICTURE_LABEL::Draw(CLIP& surface, const RECT& clip)
{
    if (WindowIconified()) return;
    DrawPanel(surface, clip);
    if (picture_[0] == 0) return;
    bool release = false;
    // Looked up at each draw and not kept. `true` asks for label names, so "h0" names count and
    // "wa" names do not.
    BOB* sprite = NamedSprite(picture_, true, &release);
    if (sprite == nullptr) return;
    DrawCentred(surface, clip, rect_, *sprite, 0, 0);
    // Only icons have to be given back; sprites of the resource set's lists leave `release` false.
    // This must follow the drawing, which still uses the sprite.
    if (release) ReleaseGuiPicture(sprite);
}

void SPRITE_LABEL::Draw(CLIP& surface, const RECT& clip)
{
    // Draws no panel beneath. The label does not free the sprite, which must outlive it.
    if (WindowIconified() || sprite_ == nullptr) return;
    DrawCentred(surface, clip, rect_, *sprite_, offset_x_, offset_y_);
}

void COLOUR_BOX::Draw(CLIP& surface, const RECT& clip)
{
    if (WindowIconified()) return;
    CLIP area(&surface, PixelRect(surface, clip));
    FillSurfaceRect(area, RelativeTo(rect_, clip), colour_);
}

void OUTLINE_BOX::Draw(CLIP& surface, const RECT& clip)
{
    if (WindowIconified()) return;
    DRAWCONTEXT context;
    context.Open(surface, clip, rect_, -1);
    // The painter below may be built only on a valid context.
    if (!context.Valid()) return;
    PAINTER painter(context.Clip());
    painter.Bevel(context.Area(), 1, 2);
}

void AddTextLabels(GUI_WINDOW* window, int count, const LABEL_RECORD* records)
{
    for (int i = 0; i < count; ++i) {
        // The window gets the only pointer to each label, in record order. A count of 0 adds
        // nothing.
        window->AddChild(new TEXT_LABEL(records[i]));
    }
}

void MoveElement(GUI_ELEMENT* element, int16_t x, int16_t y)
{
    element->MoveTo(x, y);
}
