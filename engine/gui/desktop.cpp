// A desktop routes input and keeps the screen up to date. Closing a window
// only queues it: the window is deleted after the event that closed it, so
// a window may ask to be closed from inside its own handling.
#include "engine/gui/desktop.h"

#include <new>

#include "engine/core/heap_alloc.h"
#include "engine/devices/event.h"
#include "engine/devices/event_manager.h"
#include "engine/devices/mouse.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/update_region_list.h"

namespace {

// Routes events to windows and brings changed areas to the screen in two steps. Dispatch sorts an
// event by type; mouse input goes to the window hit or focused, keys to the focused one. Changes
// are gathered as dirty flags and as a list of rectangles, and Update redraws both into the back
// buffer before Show copies the touched regions. The window list runs from top to bottom, and hit
// tests, focus and drawing order all rely on that.
RECT* NewRect(const RECT& rect)
{
    return new (Malloc(sizeof(RECT))) RECT(rect);
}

bool InList(LIST& list, const void* element)
{
    // The list itself keeps the place of a walk. On a hit the walk is run to its end, so both
    // results leave the list in the same condition.
    for (void* item = list.First(); item != nullptr; item = list.Next()) {
        if (item == element) {
            while (list.Next() != nullptr) {
            }
            return true;
        }
    }
    return false;
}

}  // namespace

DESKTOP::DESKTOP(const RECT& rect, const char* title, FONT* font, uint8_t mouse) : EVENT_RECEIVER(0x1FF)
{
    Init(rect, new CLIP(rect.w, rect.h), title, font, mouse);
}

DESKTOP::DESKTOP(const RECT& rect, CLIP* back_buffer, const char* title, FONT* font, uint8_t mouse)
    : EVENT_RECEIVER(0x1FF)
{
    // The desktop takes over the back buffer and deletes it in Done.
    Init(rect, back_buffer, title, font, mouse);
}

void DESKTOP::Init()
{
    GUI_WINDOW::Init();
    focused_ = nullptr;
    pointer_element_ = nullptr;
    back_buffer_ = nullptr;
    visible_ = nullptr;
    screen_copies_ = nullptr;
    mouse_ = 0;
}

void DESKTOP::Init(const RECT& rect, CLIP* back_buffer, const char* title, FONT* font, uint8_t mouse)
{
    RECT r = rect;
    // Inside the desktop x starts at 0 and the real position is kept as an offset. With a desktop
    // at x 640, a pointer at 700 becomes 60, and Show adds the 640 again.
    r.x = 0;
    GUI_WINDOW::Init(r, title);
    SetFont(font);
    SetParent(nullptr);
    screen_offset_ = rect.x;
    mouse_ = mouse;
    if (mouse == 0 || mouse == 1) {
        SetEventMask(mouse == 0 ? 0x1FF : 0x2FF);
        MOUSE* device = SystemMouse(mouse);
        // The device gets the rectangle as passed in, with its real x, not the shifted one.
        if (device != nullptr) device->SetRange(rect);
    }
    back_buffer_ = back_buffer;
    // With no window open the desktop itself has the focus. The event methods use focused_ without
    // a null check, so it must always point to something.
    focused_ = this;
    SetState(gui_state_active);
    if (EventManager() != nullptr) {
        EventManager()->AddReceiver(this);
        // Remembered so that Done signs off only a desktop that was really signed on.
        registered_ = true;
    }
    visible_ = new UPDATE_REGION_LIST(r);
    screen_copies_ = new UPDATE_REGION_LIST(r);
    pointer_element_ = CreatePointerElement(mouse);
    if (pointer_element_ != nullptr) pointer_element_->SetParent(this);
    alive_ = 1;
}

void DESKTOP::Done()
{
    // Order matters: removing a window only queues it and also stores rectangles to redraw, so the
    // queue is emptied next and the rectangles are freed later.
    RemoveAllWindows();
    DeleteClosedWindows();
    DeleteAllChildren();
    DeleteAndClear(pointer_element_);
    if (registered_ && EventManager() != nullptr) EventManager()->RemoveReceiver(this);
    registered_ = false;
    FreeInvalidated();
    DeleteAndClear(back_buffer_);
    DeleteAndClear(visible_);
    DeleteAndClear(screen_copies_);
    GUI_WINDOW::Done();
}

void DESKTOP::FreeInvalidated()
{
    while (invalidated_.Count() > 0) {
        // NewRect takes its memory from Malloc, so the rectangles go back with Free and not with
        // delete.
        Free(invalidated_.RemoveHead());
    }
}

void DESKTOP::Draw(CLIP& surface, const RECT& clip)
{
    DrawChildren(surface, clip);
}

// Keeps the list short: a rectangle inside a stored one is dropped, and a stored one inside the
// new one is replaced. With (0, 0, 100, 100) stored, (10, 10, 20, 20) adds nothing. Rectangles
// that only overlap are both kept.
void DESKTOP::Invalidate(const RECT& rect)
{
    for (void* item = invalidated_.First(); item != nullptr; item = invalidated_.Next()) {
        RECT* stored = static_cast<RECT*>(item);
        if (rect.IsInside(*stored)) {
            while (invalidated_.Next() != nullptr) {
            }
            return;
        }
        if (stored->IsInside(rect)) {
            invalidated_.Remove(stored);
            Free(stored);
            // Removing an entry ends the walk, so at most one stored rectangle is replaced per
            // call; others that are covered stay and are simply drawn again.
            break;
        }
    }
    invalidated_.AddHead(NewRect(rect));
}

int DESKTOP::HandleEvent(GUI_ELEMENT* sender, uint16_t type, OBJECT* data, intptr_t arg)
{
    GUI_WINDOW::HandleEvent(sender, type, data, arg);
    return 0;
}

intptr_t DESKTOP::Command(GUI_ELEMENT* sender, uint16_t command, intptr_t, intptr_t)
{
    // The sender is cast unchecked, so only a window may send this command.
    if (command == gui_command_remove_window) RemoveWindow(static_cast<GUI_WINDOW*>(sender));
    return 0;
}

EVENT* DESKTOP::Dispatch(EVENT* event)
{
    last_event_type_ = event->Type();
    // The first match decides, keys before mouse before tick. An event of no known kind is handed
    // back untouched.
    if ((event->Type() & (event_key_released | event_key_pressed)) != 0) return KeyEvent(event);
    if ((event->Type() & 0xFC) != 0) return MouseEvent(event);
    if ((event->Type() & 0x400) != 0) return TickEvent(event);
    return event;
}

GUI_WINDOW* DESKTOP::WindowAt(const RECT& point)
{
    for (void* item = windows_.First(); item != nullptr; item = windows_.Next()) {
        GUI_WINDOW* window = static_cast<GUI_WINDOW*>(item);
        // The list starts with the topmost window, so the first hit is the one seen at that point.
        if (window->Rect().Overlaps(point)) return window;
    }
    return nullptr;
}

EVENT* DESKTOP::MouseEvent(EVENT* event)
{
    POINTER_EVENT* pointer = static_cast<POINTER_EVENT*>(event);
    // Changes the event itself, so all handlers below get desktop coordinates and the shift must
    // happen once only.
    pointer->MovePosition(static_cast<int16_t>(-screen_offset_), 0);
    // One event can carry several bits. They are handled in a fixed order, so a press has already
    // moved the focus when a release in the same event is passed on.
    const uint8_t bits = static_cast<uint8_t>(event->Type());
    if ((bits & event_pointer_moved) != 0) {
        if (pointer_element_ != nullptr) pointer_element_->HandleEvent(this, gui_event_moved, event, 0);
        focused_->HandleEvent(this, gui_event_moved, event, 0);
    }
    if ((bits & (event_left_pressed | event_right_pressed)) != 0) {
        GUI_WINDOW* window = WindowAt(pointer->Position());
        GUI_WINDOW* target = window;
        if (window != nullptr) {
            // The window comes to the front before it gets the press. A press beside all windows
            // gives the focus to the desktop.
            if (window != focused_) Activate(window);
        } else {
            focused_->SetState(gui_state_passive);
            focused_ = this;
            SetState(gui_state_active);
            target = this;
        }
        if ((bits & event_left_pressed) != 0) target->HandleEvent(this, gui_event_left_pressed, event, 0);
        if ((bits & event_right_pressed) != 0) target->HandleEvent(this, gui_event_right_pressed, event, 0);
        if (pointer_element_ != nullptr) {
            if ((bits & event_left_pressed) != 0)
                pointer_element_->HandleEvent(this, gui_event_left_pressed, event, 0);
            if ((bits & event_right_pressed) != 0)
                pointer_element_->HandleEvent(this, gui_event_right_pressed, event, 0);
        }
    }
    if ((bits & event_left_released) != 0) {
        // A release goes to the focused window even when the pointer has left it, so a window sees
        // the end of a drag it began.
        focused_->HandleEvent(this, gui_event_left_released, event, 0);
        if (pointer_element_ != nullptr) pointer_element_->HandleEvent(this, gui_event_left_released, event, 0);
    }
    if ((bits & event_right_released) != 0) {
        focused_->HandleEvent(this, gui_event_right_released, event, 0);
        if (pointer_element_ != nullptr) pointer_element_->HandleEvent(this, gui_event_right_released, event, 0);
    }
    if ((bits & event_double_click) != 0) focused_->HandleEvent(this, gui_event_double_click, event, 0);
    // Only here, after the last handler has returned, can closed windows go; target and focused_
    // were still in use above.
    DeleteClosedWindows();
    return nullptr;
}

EVENT* DESKTOP::KeyEvent(EVENT* event)
{
    focused_->HandleEvent(this, gui_event_key, event, 0);
    DeleteClosedWindows();
    return event;
}

GUI_ELEMENT* DESKTOP::CreatePointerElement(uint8_t)
{
    return nullptr;
}

void DESKTOP::SetPointerElement(GUI_ELEMENT* element)
{
    // The old element is deleted first, so the one already installed must not be passed again.
    DeleteAndClear(pointer_element_);
    pointer_element_ = element;
    if (element != nullptr) element->SetParent(this);
}

void DESKTOP::AddWindow(GUI_WINDOW* window)
{
    window->SetParent(this);
    windows_.AddHead(window);
    window->SetDirty(1);
    // Puts the window in front and gives it the focus. From here on the desktop deletes it, once
    // it has been closed.
    Activate(window);
}

void DESKTOP::Activate(GUI_WINDOW* window)
{
    if (window == focused_) return;
    GUI_WINDOW* const old = focused_;
    old->SetState(gui_state_passive);
    window->SetState(gui_state_active);
    window->SetDirty(1);
    // Both windows get their events while focused_ still names the old one; the focus changes only
    // after the activated event has been handled.
    old->HandleEvent(this, gui_event_deactivated, nullptr, 0);
    windows_.Remove(window);
    windows_.AddHead(window);
    window->HandleEvent(this, gui_event_activated, nullptr, 0);
    focused_ = window;
}

void DESKTOP::RemoveWindow(GUI_WINDOW* window)
{
    // A window waiting for deletion is queued once only: a second entry
    // would delete it twice.
    if (window == nullptr || InList(closed_, window)) return;
    // A window that was not open is still queued for deletion, but needs no new focus and no
    // redraw.
    const bool was_open = windows_.Remove(window) != nullptr;
    closed_.AddTail(window);
    if (!was_open) return;
    if (focused_ == window) {
        GUI_WINDOW* next = static_cast<GUI_WINDOW*>(windows_.First());
        // The focus falls to the topmost window left, or to the desktop. The new one gets the
        // active state but no activated event.
        focused_ = next != nullptr ? next : this;
        focused_->SetDirty(1);
        focused_->SetState(gui_state_active);
    }
    Invalidate(window->Rect());
    Invalidate(focused_->Rect());
    // The window is only queued, so its rectangle could be read above and the handlers of this
    // event can still use it.
    HandleEvent(this, gui_event_window_closed, window, 0);
}

void DESKTOP::RemoveAllWindows()
{
    while (windows_.Count() > 0) {
        // Works from the bottom up, so a focused top window keeps the focus until it is closed
        // itself, instead of passing it down the list.
        RemoveWindow(static_cast<GUI_WINDOW*>(windows_.Last()));
    }
}

void DESKTOP::RemoveAllWindowsExcept(GUI_WINDOW* keep)
{
    // RemoveWindow changes the list, so the search starts afresh after each removal. With null for
    // keep, all windows go.
    for (;;) {
        GUI_WINDOW* other = nullptr;
        for (void* item = windows_.First(); item != nullptr; item = windows_.Next()) {
            if (item != keep) {
                other = static_cast<GUI_WINDOW*>(item);
                break;
            }
        }
        if (other == nullptr) return;
        RemoveWindow(other);
    }
}

void DESKTOP::DeleteClosedWindows()
{
    while (closed_.Count() > 0) {
        // Taken off the queue before it is deleted; a window that closes others while it dies adds
        // them to the queue, and the loop gets them too.
        static_cast<GUI_WINDOW*>(closed_.RemoveHead())->Delete();
    }
}

void DESKTOP::BuildVisibleRegions()
{
    // The desktop goes in first and the windows follow from the bottom to the top. RedrawRect
    // reads the owner back as a GUI_WINDOW, so it is passed as one.
    visible_->Add(rect_, static_cast<GUI_WINDOW*>(this));
    for (void* item = windows_.Last(); item != nullptr; item = windows_.Prev()) {
        GUI_WINDOW* window = static_cast<GUI_WINDOW*>(item);
        visible_->Add(window->Rect(), window);
    }
}

bool DESKTOP::Update()
{
    BuildVisibleRegions();
    // The first pass covers the whole desktop but draws only dirty windows. The stored rectangles
    // follow with force, as the windows under them need not be dirty.
    RedrawRect(*back_buffer_, rect_, false);
    while (invalidated_.Count() > 0) {
        // Taken off the list before drawing, so a rectangle added by a Draw is handled in the same
        // loop.
        RECT* rect = static_cast<RECT*>(invalidated_.RemoveHead());
        RedrawRect(*back_buffer_, *rect, true);
        screen_copies_->Add(*rect, nullptr);
        Free(rect);
    }
    Show(false);
    visible_->Clear();
    DeleteClosedWindows();
    return alive_ != 0;
}

void DESKTOP::RedrawRect(CLIP& surface, const RECT& rect, bool force)
{
    LIST& fragments = visible_->Regions();
    for (void* item = fragments.First(); item != nullptr; item = fragments.Next()) {
        const UPDATE_REGION* fragment = static_cast<UPDATE_REGION*>(item);
        GUI_WINDOW* owner = static_cast<GUI_WINDOW*>(fragment->owner);
        if (owner == nullptr || !(owner->Dirty() != 0 || force) || !fragment->rect.Overlaps(rect)) continue;
        // Cut a copy: the fragment itself must stay whole for the
        // rectangles still to come.
        RECT part = fragment->rect;
        part.Clip(rect);
        if (part.w < 0 || part.h < 0) continue;
        owner->Draw(surface, part);
        screen_copies_->Add(part, nullptr);
    }
    // Clears all flags whatever the size of rect, so the pass over the whole desktop has to come
    // before those over single rectangles.
    for (void* item = windows_.First(); item != nullptr; item = windows_.Next()) {
        static_cast<GUI_WINDOW*>(item)->SetDirty(0);
    }
    SetDirty(0);
}

void DESKTOP::Show(bool whole)
{
    if (whole) {
        back_buffer_->CopyToScreen(screen_offset_, rect_.y);
        // Everything is on the screen now; nothing is left to copy.
        screen_copies_->Clear();
        return;
    }
    LIST& copies = screen_copies_->Regions();
    while (copies.Count() > 0) {
        // A region taken off the list belongs to this loop, which deletes it even when it has no
        // pixels to copy.
        UPDATE_REGION* region = static_cast<UPDATE_REGION*>(copies.RemoveHead());
        CLIP part(back_buffer_, region->rect);
        if (part.HasPixels()) {
            part.CopyToScreen(static_cast<int16_t>(region->rect.x + screen_offset_),
                              static_cast<int16_t>(region->rect.y + rect_.y));
        }
        delete region;
    }
}
