// A completed click clears the tooltip before the button fires: the window
// may delete the button in its Command, so nothing of the button is
// touched after Fire.
#include "engine/gui/button.h"

#include <cstring>

#include "engine/core/heap_alloc.h"
#include "engine/devices/event.h"
#include "engine/gfx/bob.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/font.h"
#include "engine/gfx/system_fonts.h"
#include "engine/gfx/text_writer.h"
#include "engine/gui/bevel_box.h"
#include "engine/gui/desktop.h"
#include "engine/gui/gui_hooks.h"
#include "engine/gui/gui_look.h"
#include "engine/gui/gui_pictures.h"
#include "engine/gui/gui_style.h"
#include "engine/gui/gui_texts.h"
#include "engine/gui/gui_window.h"
#include "engine/gui/named_sprite.h"

namespace {

// Turns pointer events into commands and draws the button kinds in layers. HandleEvent lets the
// press machine choose the next state, redraws on a change and fires through the sender. The Draw
// methods read that state: first the face, then the text or picture, then any darkening and last
// the disabled look, so that the later layers also cover the content. Rectangles are made relative
// to the clip before anything is drawn into a sub-CLIP.
constexpr uint8_t flat_background = 252;

DESKTOP* DesktopOf(const GUI_ELEMENT& element)
{
    // Gives null when the element's desktop is not a DESKTOP; the tooltip hooks are then called
    // with null.
    return dynamic_cast<DESKTOP*>(element.GetDesktop());
}

RECT FromRecord(const BUTTON_RECORD& record)
{
    RECT rect;
    rect.Set(record.x, record.y, record.w, record.h);
    return rect;
}

}  // namespace

void WriteAt(CLIP& area, int x, int y, const char* text, uint16_t font_index, uint8_t colour)
{
    // An index past the system fonts counts as no font, and nothing is written.
    FONT* font = font_index < kSystemFontCount ? SYSTEM_FONTS[font_index] : nullptr;
    if (font == nullptr || text == nullptr) return;
    TEXT_WRITER writer(&area, font);
    writer.WriteAt(static_cast<int16_t>(x), static_cast<int16_t>(y), colour, text);
}

void WriteCentred(CLIP& area, const RECT& rect, const char* text, uint16_t font_index, uint8_t colour, bool floor)
{
    FONT* font = font_index < kSystemFontCount ? SYSTEM_FONTS[font_index] : nullptr;
    if (font == nullptr || text == nullptr || text[0] == 0) return;
    TEXT_WRITER writer(&area, font);
    const int spare = rect.w - writer.TextWidth(text);
    // Integer division rounds towards zero, so a text 5 pixels too wide starts at -2; with floor
    // it starts at -((5 + 1) / 2) = -3. Texts that fit are placed alike in both modes.
    const int left = floor && spare < 0 ? -((-spare + 1) / 2) : spare / 2;
    // The extra 1 sets the text a pixel below the exact middle: a font 9 high in a rect 20 high
    // starts at 11 / 2 + 1 = 6.
    writer.WriteAt(static_cast<int16_t>(rect.x + left),
                   static_cast<int16_t>(rect.y + (rect.h - font->GetHeight()) / 2 + 1), colour, text);
}

void BUTTON::Init(const RECT& rect, uint16_t style, uint16_t command, int32_t tooltip)
{
    // Selection, disabling and a half-finished press are reset as well, so a button can be set up
    // again with another command.
    GUI_ELEMENT::Init(rect);
    press_.press_state = 0;
    selected_ = 0;
    disabled_ = 0;
    style_ = style;
    command_ = command;
    tooltip_ = tooltip;
}

void BUTTON::SetSelected(bool value, bool redraw)
{
    selected_ = value ? 1 : 0;
    if (redraw) InvalidateAll();
}

void BUTTON::SetDisabled(bool value, bool redraw)
{
    disabled_ = value ? 1 : 0;
    if (redraw) InvalidateAll();
}

void BUTTON::Fire(GUI_ELEMENT* sender)
{
    // The sender is whoever passed the event on, not a stored parent; without one the click is
    // lost.
    if (sender != nullptr) sender->Command(this, command_, 0, 0);
}

int BUTTON::HandleEvent(GUI_ELEMENT* sender, uint16_t type, OBJECT* data, intptr_t)
{
    const bool tooltips = GUI_UI.tooltips_on() != 0;
    bool fire = false;
    // Next works from the current state and sets fire when the click is complete. A disabled
    // button runs through the same steps, so it still changes its look and clears its tooltip.
    const uint16_t s = press_.Next(state_, type, data, fire);
    if (fire) {
        // The state and the redraw are settled before Fire, since this is the last moment the
        // button is sure to exist.
        SetState(gui_state_passive);
        InvalidateAll();
        if (tooltips) GUI_UI.clear_tooltip(DesktopOf(*this));
        if (!disabled_) Fire(sender);
        return 0;
    }
    // The command number is the key of the tooltip: hiding passes the same number, so buttons
    // shown together need different commands to be told apart.
    if (tooltips && type == gui_event_entered) GUI_UI.show_tooltip(DesktopOf(*this), tooltip_, command_);
    if (tooltips && type == gui_event_left_element) GUI_UI.hide_tooltip_of(DesktopOf(*this), command_);
    if (s != state_) InvalidateAll();
    SetState(s);
    return 0;
}

void BUTTON::DrawFace(CLIP& surface, const RECT& clip)
{
    if (WindowIconified()) return;
    if (style_ == kStyleFlatHover || style_ == kStyleFlat) {
        CLIP area(&surface, PixelRect(surface, clip));
        area.Clear(flat_background);
        // The flat styles borrow the face pictures of style 0 or 2. A hover button gets a picture
        // only while active and is otherwise plain background; the other flat style has one in
        // each state.
        const GUI_STYLE& look = GuiStyle(style_ == kStyleFlatHover ? 0 : 2);
        if (state_ == gui_state_active) {
            TileGuiPicture(area, RelativeTo(rect_, clip), look.highlighted_face);
        } else if (style_ == kStyleFlat) {
            TileGuiPicture(area, RelativeTo(rect_, clip), look.face);
        }
        return;
    }
    // The box is drawn raised in each state but pressed, which moves the lit border to the
    // opposite sides.
    DrawBevelBox(surface, clip, rect_, style_, state_ != gui_state_pressed, state_ == gui_state_active, selected_ != 0);
}

void BUTTON::DrawDisabled(CLIP& surface, const RECT& clip)
{
    if (!disabled_) return;
    const REMAP_TABLE* first = GUI_UI.resource_remap(1);
    // The first table is applied twice and the second once, over all that is drawn in the clip.
    // Without the first table the start menu's table is used twice instead.
    if (first != nullptr) {
        RemapSurfaceRect(surface, clip, first);
        RemapSurfaceRect(surface, clip, first);
        RemapSurfaceRect(surface, clip, GUI_UI.resource_remap(2));
        return;
    }
    const REMAP_TABLE* menu = GUI_UI.start_menu_remap();
    RemapSurfaceRect(surface, clip, menu);
    RemapSurfaceRect(surface, clip, menu);
}

void BUTTON::DrawFlatPressed(CLIP& surface, const RECT& clip)
{
    const bool flat_pressed = (style_ == kStyleFlatHover || style_ == kStyleFlat) && state_ == gui_state_pressed;
    int passes = flat_pressed ? GUI_LOOK_IN_USE.pressed_flat_passes : 0;
    // The larger number of passes wins, they are not added: 2 for pressed and 3 for selected give
    // 3. The selected passes count for every style, the pressed ones for the flat styles only.
    if (selected_ != 0 && GUI_LOOK_IN_USE.selected_passes > passes) passes = GUI_LOOK_IN_USE.selected_passes;
    const REMAP_TABLE* darker = GUI_UI.resource_remap(3);
    for (int pass = 0; pass < passes; ++pass) RemapSurfaceRect(surface, clip, darker);
}

void BUTTON::Draw(CLIP& surface, const RECT& clip)
{
    if (WindowIconified()) return;
    DrawFace(surface, clip);
    DrawDisabled(surface, clip);
}

TEXT_BUTTON::TEXT_BUTTON(const BUTTON_RECORD& record)
    : BUTTON(FromRecord(record), record.style, record.command, record.tooltip), text_id_(record.text_id)
{
}

void TEXT_BUTTON::Draw(CLIP& surface, const RECT& clip)
{
    if (WindowIconified()) return;
    DrawFace(surface, clip);
    // A text id of -1 means a button without text.
    if (text_id_ != -1) {
        CLIP area(&surface, PixelRect(surface, clip));
        const GUI_STYLE& look = GuiStyle(style_);
        WriteCentred(area, RelativeTo(rect_, clip), GetText(text_id_), look.font,
                     state_ == gui_state_pressed ? look.pressed_text_colour : look.text_colour);
    }
    DrawDisabled(surface, clip);
}

STRING_BUTTON::STRING_BUTTON(const RECT& rect, const char* text, uint16_t style, uint16_t command, int32_t tooltip)
    : BUTTON(rect, style, command, tooltip), text_(text)
{
}

void STRING_BUTTON::Done()
{
    // WriteCentred skips a null or empty text, so a button without a string is drawn as a bare
    // face.
    text_.Release();
}

void STRING_BUTTON::SetText(const char* text)
{
    text_.Set(text);
    InvalidateAll();
}

void STRING_BUTTON::Draw(CLIP& surface, const RECT& clip)
{
    if (WindowIconified()) return;
    DrawFace(surface, clip);
    CLIP area(&surface, PixelRect(surface, clip));
    const GUI_STYLE& look = GuiStyle(style_);
    WriteCentred(area, RelativeTo(rect_, clip), text_.Get(), look.font,
                 state_ == gui_state_pressed ? look.pressed_text_colour : look.text_colour);
    DrawDisabled(surface, clip);
}

PICTURE_BUTTON::PICTURE_BUTTON(const BUTTON_RECORD& record)
{
    Init(FromRecord(record), record.picture, record.style, record.command, record.tooltip);
}

void PICTURE_BUTTON::Init(const RECT& rect, const char* picture, uint16_t style, uint16_t command, int32_t tooltip)
{
    BUTTON::Init(rect, style, command, tooltip);
    // The name is copied, so the caller's string may go away. The array holds 15 characters and
    // the end mark; null becomes the empty name, which draws no picture.
    CopyName(picture_, picture != nullptr ? picture : "", sizeof picture_);
}

void PICTURE_BUTTON::SetPicture(const char* picture)
{
    CopyName(picture_, picture != nullptr ? picture : "", sizeof picture_);
    InvalidateAll();
}

void PICTURE_BUTTON::Draw(CLIP& surface, const RECT& clip)
{
    if (WindowIconified()) return;
    DrawFace(surface, clip);
    if (picture_[0] != 0) {
        bool release = false;
        // The sprite is looked up by name at each draw, so a new name shows at the next redraw.
        // The release flag tells whether this call has to give the sprite back; one that is not
        // flagged must be left alone.
        BOB* sprite = NamedSprite(picture_, false, &release);
        if (sprite != nullptr) {
            CLIP area(&surface, PixelRect(surface, clip));
            const RECT r = RelativeTo(rect_, clip);
            sprite->DrawAt(area, static_cast<int16_t>(r.x + r.w / 2), static_cast<int16_t>(r.y + r.h / 2));
            if (release) ReleaseGuiPicture(sprite);
        }
    }
    // Comes after the sprite so that the picture darkens along with the face.
    DrawFlatPressed(surface, clip);
    DrawDisabled(surface, clip);
}

void SPRITE_BUTTON::SetSprite(BOB* sprite)
{
    // Only the pointer is kept and the button does not delete it: the sprite must outlive its use
    // here. Null leaves the bare face.
    sprite_ = sprite;
    InvalidateAll();
}

void SPRITE_BUTTON::Draw(CLIP& surface, const RECT& clip)
{
    if (WindowIconified()) return;
    DrawFace(surface, clip);
    if (sprite_ != nullptr) {
        CLIP area(&surface, PixelRect(surface, clip));
        const RECT r = RelativeTo(rect_, clip);
        sprite_->DrawAt(area, static_cast<int16_t>(r.x + r.w / 2), static_cast<int16_t>(r.y + r.h / 2));
    }
    DrawFlatPressed(surface, clip);
    DrawDisabled(surface, clip);
}

void AddPictureButtons(GUI_WINDOW* window, int count, const BUTTON_RECORD* records)
{
    for (int i = 0; i < count; ++i) {
        // The window takes over the new buttons. The records are read only while the button is
        // built, and a count of 0 adds nothing.
        window->AddChild(new PICTURE_BUTTON(records[i]));
    }
}
