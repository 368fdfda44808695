// The frame's pictures come from the engine archive; a resize lays out the
// title bar and the corner icons again, and the background, the zoom icon
// and views follow by their own handling of the resize event.
#include "engine/gui/framed_window.h"

#include "engine/devices/event.h"
#include "engine/devices/keyboard.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/engine_resources.h"
#include "engine/gfx/painter.h"
#include "engine/gfx/remap_table.h"
#include "engine/gui/frame_parts.h"
#include "engine/gui/gui_hooks.h"
#include "engine/gui/gui_look.h"
#include "engine/gui/gui_pictures.h"

namespace {

// FetchFramePictures fills pictures_ by index, so the order here must match the picture enum of
// FRAMED_WINDOW, and a new name needs its enumerator before picture_count.
constexpr const char* frame_picture_names[] = {"leftbord", "rghtbord", "leftfram", "rghtfram",
                                               "bottfram", "patter01", "titlepas"};
// Insets of the client area: a 300 by 300 window gets a background at (11, 21) of 278 by 268, and
// at min_height the same sum leaves 32 - 32 = 0 rows.
constexpr int16_t client_x = 11, client_y = 21, client_w_less = 22, client_h_less = 32;
constexpr int sound_iconify = 4;
constexpr uint8_t scan_escape = 1;
constexpr uint8_t scan_w = 17;

// A null picture counts as 0 pixels wide, so the layout sums still work without it.
int16_t WidthOf(const CLIP* picture)
{
    return picture != nullptr ? picture->Width() : 0;
}

int16_t HeightOf(const CLIP* picture)
{
    return picture != nullptr ? picture->Height() : 0;
}

void TileStrip(CLIP& area, const CLIP* picture, int x, int y, int w, int h)
{
    if (picture == nullptr) return;
    RECT strip;
    strip.Set(x, y, w, h);
    TilePicture(area, strip, *picture);
}

}  // namespace

FRAME_CORNERS FRAME_CORNER_LAYOUT;

void FRAMED_WINDOW::FetchFramePictures()
{
    for (int i = 0; i < picture_count; ++i) {
        pictures_[i] = GetEngineClip(frame_picture_names[i]);
    }
}

void FRAMED_WINDOW::Init(const RECT& rect, const char* title, uint16_t flags)
{
    iconified_ = 0;
    // The pictures come before the base set-up because making the title bar measures them in
    // TitleBarRect; with null pictures the bar would get no height.
    FetchFramePictures();
    GUI_WINDOW::Init(rect, title);
    RECT client;
    client.Set(client_x, client_y, rect.w - client_w_less, rect.h - client_h_less);
    background_ = CreateBackground(client);
    AddChild(background_);
    // Fetched only to measure it and given back at once; each corner position below assumes icons
    // of this size.
    CLIP* icon = GetEngineClip("iconicup");
    const int16_t icon_w = WidthOf(icon), icon_h = HeightOf(icon);
    ReleaseEngineClip(icon);
    const bool blank_top = FRAME_CORNER_LAYOUT.blank_top_corners;
    const bool close = (flags & frame_close_icon) != 0;
    if (close || blank_top) AddChild(new FRAME_ICON(1, 1, close ? "closic" : "dmmyic", close ? gui_command_close : 0));
    const bool iconify = (flags & frame_iconify_icon) != 0;
    // Only icons that move on a resize are remembered. The top-left one stays at (1, 1), so no
    // pointer to it is kept.
    top_right_ = nullptr;
    if (iconify || blank_top) {
        top_right_ = new FRAME_ICON(static_cast<int16_t>(rect.w - icon_w - 1), 1, iconify ? "iconic" : "dmmyic",
                                    iconify ? gui_command_iconify : 0);
        AddChild(top_right_);
    }
    bottom_left_ = new FRAME_ICON(1, static_cast<int16_t>(rect.h - icon_h - 1), "dmmyic", 0);
    AddChild(bottom_left_);
    // With 10-pixel icons, a width of 200 and a gap of 1 this gives 189; a gap of 2 gives 188.
    const int16_t corner_x = static_cast<int16_t>(rect.w - icon_w - FRAME_CORNER_LAYOUT.bottom_right_gap);
    const int16_t corner_y = static_cast<int16_t>(rect.h - icon_h - 1);
    if ((flags & frame_zoom_icon) != 0) {
        // The zoom icon follows the corner by itself on the resize event, so the null pointer
        // keeps HandleEvent from placing it as well.
        bottom_right_ = nullptr;
        AddChild(new ZOOM_ICON(corner_x, corner_y));
    } else {
        bottom_right_ = new FRAME_ICON(corner_x, corner_y, "dmmyic", 0);
        AddChild(bottom_right_);
    }
}

void FRAMED_WINDOW::Done()
{
    for (CLIP*& picture : pictures_) {
        ReleaseEngineClip(picture);
        // Cleared so that a later Done, such as the destructor's, does not give the same picture
        // back twice.
        picture = nullptr;
    }
}

// The bar lies between the two border pictures and inside the one-pixel outline, which takes 2 off
// the width. The result is in the same coordinates as `window`, so callers subtract the window's
// origin to place the bar as a child.
RECT FRAMED_WINDOW::TitleBarRect(const RECT& window) const
{
    const int16_t left = WidthOf(pictures_[left_border]);
    RECT bar;
    bar.Set(window.x + left + 1, window.y + 1, window.w - left - WidthOf(pictures_[right_border]) - 2,
            HeightOf(pictures_[title_passive]));
    return bar;
}

GUI_ELEMENT* FRAMED_WINDOW::CreateTitleBar(const char* title, const RECT& rect)
{
    RECT bar = TitleBarRect(rect);
    bar.x = static_cast<int16_t>(bar.x - rect.x);
    bar.y = static_cast<int16_t>(bar.y - rect.y);
    return new TITLE_BAR(bar, title);
}

GUI_ELEMENT* FRAMED_WINDOW::CreateBackground(const RECT& rect)
{
    return new PATTERN_ELEMENT(rect, ENGINE_ARCHIVE, "patter01");
}

void FRAMED_WINDOW::Draw(CLIP& surface, const RECT& clip)
{
    // A part of the surface limited to clip, so the frame can be drawn at its full size and
    // whatever falls outside is cut off.
    CLIP area(&surface, PixelRect(surface, clip));
    if (area.HasPixels()) {
        const RECT r = RelativeTo(rect_, clip);
        PAINTER painter(&area);
        painter.Outline(r, 0);
        const CLIP* const* p = pictures_;
        CopyPictureAt(p[left_border], area, r.x + 1, r.y + 1);
        CopyPictureAt(p[right_border], area, r.x + r.w - WidthOf(p[right_border]) - 1, r.y + 1);
        // The side strips start below the border pictures and stop above the bottom outline. With
        // a border 20 high in a 300-pixel window they begin at row 21 and run for 278 rows, to row
        // 298.
        const int edge_y = r.y + HeightOf(p[left_border]) + 1;
        const int edge_h = r.h - HeightOf(p[left_border]) - 2;
        TileStrip(area, p[left_frame], r.x + 1, edge_y, WidthOf(p[left_frame]), edge_h);
        TileStrip(area, p[right_frame], r.x + r.w - WidthOf(p[right_frame]) - 1, edge_y, WidthOf(p[right_frame]),
                  edge_h);
        TileStrip(area, p[bottom_frame], r.x + 1, r.y + r.h - HeightOf(p[bottom_frame]) - 1, r.w - 2,
                  HeightOf(p[bottom_frame]));
    }
    // The children are drawn after the frame, so they lie on top of it.
    GUI_WINDOW::Draw(surface, clip);
}

int FRAMED_WINDOW::HandleEvent(GUI_ELEMENT* sender, uint16_t type, OBJECT* data, intptr_t arg)
{
    const int taken = GUI_WINDOW::HandleEvent(sender, type, data, arg);
    if (type != gui_event_resized) return taken;
    // The limits are written straight into rect_, before the layout below reads it, so the bar and
    // icons are placed for the size the window really keeps.
    if (rect_.w < min_width) rect_.w = min_width;
    if (rect_.h < min_height) rect_.h = min_height;
    if (title_bar_ != nullptr) {
        RECT bar = TitleBarRect(rect_);
        bar.x = static_cast<int16_t>(bar.x - rect_.x);
        bar.y = static_cast<int16_t>(bar.y - rect_.y);
        title_bar_->SetRect(bar);
    }
    if (top_right_ != nullptr) top_right_->MoveTo(static_cast<int16_t>(rect_.w - top_right_->Rect().w - 1), top_right_->Rect().y);
    if (bottom_left_ != nullptr) bottom_left_->MoveTo(bottom_left_->Rect().x, static_cast<int16_t>(rect_.h - bottom_left_->Rect().h - 1));
    if (bottom_right_ != nullptr) {
        // The gap is read from the shared layout at each resize and not stored in the window, so
        // changing the layout also affects existing windows the next time they are resized.
        bottom_right_->MoveTo(static_cast<int16_t>(rect_.w - bottom_right_->Rect().w - FRAME_CORNER_LAYOUT.bottom_right_gap),
                              static_cast<int16_t>(rect_.h - bottom_right_->Rect().h - 1));
    }
    // Any resize ends the iconified state, so a window resized while iconified counts as open and
    // the next iconify saves its new height.
    iconified_ = 0;
    return 0;
}

// Toggles between min_height and the saved height, keeping the width. Other commands go to the
// base window.
intptr_t FRAMED_WINDOW::Command(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b)
{
    if (command != gui_command_iconify) return GUI_WINDOW::Command(sender, command, a, b);
    if (iconified_) {
        SetState(gui_state_active);
        Resize(rect_.w, saved_height_);
        iconified_ = 0;
    } else {
        saved_height_ = rect_.h;
        SetState(gui_state_iconified);
        Resize(rect_.w, min_height);
        // Set after Resize because the handling of the resize event clears the flag.
        iconified_ = 1;
    }
    if (GUI_UI.sound != nullptr) GUI_UI.sound(sound_iconify);
    return 0;
}

void DIALOG_WINDOW::Init(const RECT& rect, int32_t title_id, uint16_t flags, const REMAP_TABLE* remap)
{
    // The id is in place before the frame's set-up makes the title bar.
    title_id_ = title_id;
    // The title is null because the CreateTitleBar override ignores it and uses title_id_.
    FRAMED_WINDOW::Init(rect, nullptr, flags);
    remap_ = remap;
}

void DIALOG_WINDOW::InitSimple(const RECT& rect, int32_t title_id)
{
    Init(rect, title_id, 0, nullptr);
}

GUI_ELEMENT* DIALOG_WINDOW::CreateTitleBar(const char*, const RECT& rect)
{
    RECT bar = TitleBarRect(rect);
    bar.x = static_cast<int16_t>(bar.x - rect.x);
    bar.y = static_cast<int16_t>(bar.y - rect.y);
    return new DIALOG_TITLE_BAR(bar, title_id_);
}

void DIALOG_WINDOW::Draw(CLIP& surface, const RECT& clip)
{
    FRAMED_WINDOW::Draw(surface, clip);
    // The table is applied last, so it tints the children too. Each call must repaint first: with
    // a table of i * 7 + 3, colour 1 becomes 10, and a second pass over the same pixels would make
    // it 73.
    RemapSurfaceRect(surface, clip, remap_);
}

int DIALOG_WINDOW::HandleEvent(GUI_ELEMENT* sender, uint16_t type, OBJECT* data, intptr_t arg)
{
    // A right press closes the dialog unless the child under the pointer answers non-zero. The
    // point is made relative to the window first because ChildAt works in window coordinates.
    if (type == gui_event_right_pressed && data != nullptr) {
        RECT point = Pointer(data).Position();
        point.x = static_cast<int16_t>(point.x - rect_.x);
        point.y = static_cast<int16_t>(point.y - rect_.y);
        GUI_ELEMENT* child = ChildAt(point);
        if (child != nullptr && child->HandleEvent(this, type, data, 0) != 0) {
            return FRAMED_WINDOW::HandleEvent(sender, type, data, arg);
        }
        return parent_ != nullptr ? static_cast<int>(parent_->Command(this, gui_command_remove_window, 0, 0)) : 0;
    }
    if (type == gui_event_key && data != nullptr) {
        const KEY_EVENT& key = Key(data);
        const bool alt = (key.ShiftState() & (shift_left_alt | shift_alt_gr)) != 0;
        const bool alt_w = key.ScanCode() == scan_w && alt && GUI_LOOK_IN_USE.alt_w_closes_dialogs;
        // A key release carries a different scan code (0x81 for Esc), so it does not match here.
        if (key.ScanCode() == scan_escape || alt_w) {
            // Nothing of this window is used after the command, since the parent may have removed
            // it.
            if (parent_ != nullptr) parent_->Command(this, gui_command_remove_window, 0, 0);
            return 1;
        }
    }
    return FRAMED_WINDOW::HandleEvent(sender, type, data, arg);
}
