// Frame widgets take their pictures from the engine archive when they are
// made and give them back when they are done.
#include "engine/gui/frame_parts.h"

#include <cstring>

#include "engine/devices/event.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/engine_resources.h"
#include "engine/gfx/font.h"
#include "engine/gfx/resource_archive.h"
#include "engine/gfx/text_writer.h"
#include "engine/gui/framed_window.h"
#include "engine/gui/gui_pictures.h"
#include "engine/gui/gui_texts.h"

namespace {

/// The client area of a window of w x h, where backgrounds and views lie.
constexpr int client_w_less = 22, client_h_less = 32;

}  // namespace

// A null title is stored as an empty text, so drawing needs no test for it. Each picture taken
// here is given back once in Done.
void TITLE_BAR::Init(const RECT& rect, const char* title)
{
    GUI_ELEMENT::Init(rect);
    CopyName(title_, title != nullptr ? title : "", sizeof title_);
    passive_ = GetEngineClip("titlepas");
    active_ = GetEngineClip("titleact");
    selected_ = GetEngineClip("titleslc");
    dragging_ = 0;
}

void TITLE_BAR::Done()
{
    ReleaseEngineClip(passive_);
    ReleaseEngineClip(active_);
    ReleaseEngineClip(selected_);
    // With the pointers cleared, a later Draw finds no picture and returns before writing the
    // title.
    passive_ = active_ = selected_ = nullptr;
}

void TITLE_BAR::Draw(CLIP& surface, const RECT& clip)
{
    CLIP area(&surface, PixelRect(surface, clip));
    if (!area.HasPixels() || parent_ == nullptr) return;
    const RECT r = RelativeTo(rect_, clip);
    // The look follows the parent window's state, not the bar's own. A state outside the four
    // listed draws neither picture nor text.
    const uint16_t state = parent_->GetState();
    const CLIP* picture = state == gui_state_passive                                         ? passive_
                          : state == gui_state_active || state == gui_state_iconified ? active_
                          : state == gui_state_dragged                                      ? selected_
                                                                                            : nullptr;
    if (picture == nullptr) return;
    // r is the bar's place measured from the clip's corner, so a partial redraw puts picture and
    // text where a full one would.
    area.Tile(*picture, r.x, r.y);
    FONT* font = GetDesktopFont();
    if (font == nullptr) return;
    TEXT_WRITER writer(&area, font);
    const char* text = Title();
    // Centres the text in the bar, one pixel lower than the exact middle: a text 80 wide in a bar
    // of 200 starts at 60.
    writer.SetPos(static_cast<int16_t>(r.x + (r.w - writer.TextWidth(text)) / 2),
                  static_cast<int16_t>(r.y + (r.h - font->GetHeight()) / 2 + 1));
    writer.Write(text);
}

int TITLE_BAR::HandleEvent(GUI_ELEMENT* sender, uint16_t type, OBJECT* data, intptr_t)
{
    // The sender is the window to be dragged and data carries the pointer; both are needed by the
    // code below.
    if (sender == nullptr || data == nullptr) return 0;
    const RECT& pointer = Pointer(data).Position();
    switch (type) {
    case gui_event_left_pressed:
        sender->SetState(gui_state_dragged);
        // Remembers where in the window it was grabbed. Grabbed at x 58 with the window at 50, the
        // offset is 8, and a pointer at 100 then moves the window to 92, so it does not jump under
        // the pointer.
        drag_x_ = static_cast<int16_t>(pointer.x - sender->Rect().x);
        drag_y_ = static_cast<int16_t>(pointer.y - sender->Rect().y);
        dragging_ = 1;
        break;
    case gui_event_moved:
        // Moves without a press on the bar before them are ignored.
        if (dragging_) sender->MoveTo(static_cast<int16_t>(pointer.x - drag_x_), static_cast<int16_t>(pointer.y - drag_y_));
        break;
    case gui_event_left_released:
        sender->SetState(gui_state_active);
        dragging_ = 0;
        break;
    default:
        break;
    }
    return 0;
}

const char* DIALOG_TITLE_BAR::Title() const
{
    // Looked up at each call, so the title follows the text tables as they are when the bar is
    // drawn.
    return GetText(text_id_);
}

void FRAME_ICON::Init(int16_t x, int16_t y, const char* base, uint16_t command)
{
    // Six characters of base and a two-letter ending fill eight of the nine bytes. memcpy adds no
    // terminator, so the zeros set here end the name. A base "zoom" gives "zoomup", "zoomdn" and
    // "zoomsl".
    char name[9] = {};
    CopyName(name, base, 7);
    const size_t length = std::strlen(name);
    std::memcpy(name + length, "up", 2);
    up_ = GetEngineClip(name);
    std::memcpy(name + length, "dn", 2);
    down_ = GetEngineClip(name);
    std::memcpy(name + length, "sl", 2);
    highlighted_ = GetEngineClip(name);
    RECT rect;
    // The icon is as large as its "up" picture; without that picture its rectangle is empty.
    rect.Set(x, y, up_ != nullptr ? up_->Width() : 0, up_ != nullptr ? up_->Height() : 0);
    GUI_ELEMENT::Init(rect);
    press_.press_state = 0;
    command_ = command;
}

void FRAME_ICON::Done()
{
    ReleaseEngineClip(up_);
    ReleaseEngineClip(down_);
    ReleaseEngineClip(highlighted_);
    up_ = down_ = highlighted_ = nullptr;
}

void FRAME_ICON::Draw(CLIP& surface, const RECT& clip)
{
    CLIP area(&surface, PixelRect(surface, clip));
    if (!area.HasPixels()) return;
    const RECT r = RelativeTo(rect_, clip);
    const CLIP* picture = state_ == gui_state_passive  ? up_
                          : state_ == gui_state_active ? highlighted_
                          : state_ == gui_state_pressed ? down_
                                                        : nullptr;
    CopyPictureAt(picture, area, r.x, r.y);
}

int FRAME_ICON::HandleEvent(GUI_ELEMENT* sender, uint16_t type, OBJECT* data, intptr_t)
{
    bool fire = false;
    // press_ works out the next state from the current one and the event, and sets fire when the
    // command is due.
    const uint16_t s = press_.Next(state_, type, data, fire);
    if (fire) {
        // The icon's own state and redraw are settled before the command is sent, because nothing
        // may follow it.
        InvalidateAll();
        SetState(gui_state_active);
        // The command may close the window: nothing of the icon is touched
        // after it.
        if (sender != nullptr) sender->Command(this, command_, 0, 0);
        return 0;
    }
    // Only a change of state asks for a redraw, so repeated events of the same kind cost none.
    if (s != state_) InvalidateAll();
    SetState(s);
    return 0;
}

int ZOOM_ICON::HandleEvent(GUI_ELEMENT* sender, uint16_t type, OBJECT* data, intptr_t arg)
{
    if (sender != nullptr) {
        const RECT& window = sender->Rect();
        switch (type) {
        case gui_event_left_pressed: {
            const RECT& pointer = Pointer(data).Position();
            sender->SetState(gui_state_dragged);
            start_x_ = window.x;
            start_y_ = window.y;
            // The distance from the pointer to the window's last column: with x 50, w 100 and the
            // pointer at 145 it is 4. Keeping it holds the corner at the same distance from the
            // pointer during the drag.
            corner_x_ = static_cast<int16_t>(window.x + window.w - pointer.x - 1);
            corner_y_ = static_cast<int16_t>(window.y + window.h - pointer.y - 1);
            dragging_ = 1;
            break;
        }
        case gui_event_moved:
            if (dragging_) {
                const RECT& pointer = Pointer(data).Position();
                sender->Resize(static_cast<int16_t>(pointer.x + corner_x_ - start_x_),
                               static_cast<int16_t>(pointer.y + corner_y_ - start_y_));
            }
            break;
        case gui_event_left_released:
            sender->SetState(gui_state_active);
            dragging_ = 0;
            break;
        case gui_event_resized:
            // Keeps the icon in the bottom right corner as the window changes size. An icon 12
            // high in a window 150 high goes to y 137, which leaves one row free below it.
            MoveTo(static_cast<int16_t>(window.w - rect_.w - FRAME_CORNER_LAYOUT.bottom_right_gap),
                   static_cast<int16_t>(window.h - rect_.h - 1));
            break;
        default:
            break;
        }
    }
    // Comes last because the base handler may send the command, and that may close the window used
    // above.
    return FRAME_ICON::HandleEvent(sender, type, data, arg);
}

void PATTERN_ELEMENT::Init(const RECT& rect, RESOURCE_ARCHIVE* archive, const char* name)
{
    GUI_ELEMENT::Init(rect);
    archive_ = archive;
    STORABLE* picture = archive != nullptr ? archive->Get(name) : nullptr;
    picture_ = dynamic_cast<CLIP*>(picture);
    // An entry that is not a CLIP is given back at once, since Done only releases what picture_
    // holds.
    if (picture_ == nullptr && picture != nullptr) archive->Release(picture);
    hidden_ = 0;
}

void PATTERN_ELEMENT::Done()
{
    if (picture_ != nullptr && archive_ != nullptr) archive_->Release(picture_);
    picture_ = nullptr;
}

void PATTERN_ELEMENT::Draw(CLIP& surface, const RECT& clip)
{
    if (WindowIconified() || picture_ == nullptr) return;
    CLIP area(&surface, PixelRect(surface, clip));
    // The pattern is anchored at the origin of the clip's coordinates, not at the part being
    // redrawn. A clip at x 30 starts tiling at -30, so separately drawn parts join without a seam.
    area.Tile(*picture_, static_cast<int16_t>(-clip.x), static_cast<int16_t>(-clip.y));
}

int PATTERN_ELEMENT::HandleEvent(GUI_ELEMENT* sender, uint16_t type, OBJECT*, intptr_t)
{
    if (type != gui_event_resized || parent_ == nullptr) return 0;
    hidden_ = parent_->GetState() == gui_state_iconified ? 1 : 0;
    if (!hidden_) {
        // A window of 200 x 150 gives a pattern of 178 x 118. While iconified the old size is kept
        // and only hidden_ changes.
        rect_.w = static_cast<int16_t>(parent_->Rect().w - client_w_less);
        rect_.h = static_cast<int16_t>(parent_->Rect().h - client_h_less);
    }
    (void)sender;
    return 0;
}

void VIEW::Init(const RECT& rect, CLIP* pattern)
{
    GUI_ELEMENT::Init(rect);
    hidden_ = 0;
    // Done gives the pattern back as an engine clip, so the caller must pass one taken from there,
    // or null. It is stored before MakeSurface, which tiles it.
    pattern_ = pattern;
    MakeSurface();
}

void VIEW::MakeSurface()
{
    // The old surface is thrown away with all that was drawn on it, so the contents must be drawn
    // again after every change of size. The new one takes its size from rect_, which therefore has
    // to be set first.
    DeleteAndClear(clip_);
    clip_ = new CLIP(rect_.w, rect_.h);
    if (pattern_ != nullptr) clip_->Tile(*pattern_, -10, -10);
}

void VIEW::Done()
{
    ReleaseEngineClip(pattern_);
    pattern_ = nullptr;
    DeleteAndClear(clip_);
}

void VIEW::Draw(CLIP& surface, const RECT& clip)
{
    if (WindowIconified() || clip_ == nullptr) return;
    // Here the clip is measured from the view, the reverse of the other widgets, because the
    // view's surface is the source: a clip at x 40 over a view at x 10 copies from column 30.
    CLIP part(clip_, RelativeTo(clip, rect_));
    if (!part.HasPixels()) return;
    const RECT target = PixelRect(surface, clip);
    part.CopyTo(surface, target.x, target.y);
}

int VIEW::HandleEvent(GUI_ELEMENT*, uint16_t type, OBJECT*, intptr_t)
{
    if (type != gui_event_resized || parent_ == nullptr) return 0;
    hidden_ = parent_->GetState() == gui_state_iconified ? 1 : 0;
    // An iconified view keeps its size and surface, contents included. Any other resize event
    // builds a new surface, even if the size is the same.
    if (!hidden_) {
        rect_.w = static_cast<int16_t>(parent_->Rect().w - client_w_less);
        rect_.h = static_cast<int16_t>(parent_->Rect().h - client_h_less);
        MakeSurface();
    }
    return 0;
}

void VIEW::Resize(int16_t w, int16_t h)
{
    GUI_ELEMENT::Resize(w, h);
    rect_.w = w;
    rect_.h = h;
    MakeSurface();
}
