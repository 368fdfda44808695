// A window keeps no dangling link: whatever deletes a child goes through
// DeleteChild, which clears the captured, hover and focus links and the
// child's place in every walk under way; routing reads the links afresh
// after each handler it calls.
#include "engine/gui/gui_window.h"

#include "engine/devices/event.h"
#include "engine/gfx/clip.h"
#include "engine/gui/gui_pictures.h"

// Keeps an ordered list of children and turns what reaches the window into calls on them. A
// pointer position is shifted into the window's coordinates and a hit test picks the child; the
// captured, hover and focus links then decide who gets the later events. Drawing runs from head to
// tail and hit tests from tail to head, so the child drawn last is hit first. Moves and size
// changes meet in SetGeometry, which sends the changed area up the parent chain.
void GUI_WINDOW::Done()
{
    while (children_.Count() > 0) {
        GUI_ELEMENT* child = static_cast<GUI_ELEMENT*>(children_.RemoveHead());
        // Blank the child in running walks before deleting it, or an outer ForEachChild would
        // visit freed memory.
        for (CHILD_WALK* walk = walks_; walk != nullptr; walk = walk->outer) {
            for (uint32_t i = 0; i < walk->count; ++i) {
                if (walk->children[i] == child) walk->children[i] = nullptr;
            }
        }
        child->Delete();
    }
    title_bar_ = captured_ = hover_ = focus_ = nullptr;
}

void GUI_WINDOW::Init()
{
    GUI_ELEMENT::Init();
    captured_ = nullptr;
}

void GUI_WINDOW::Init(const RECT& rect, const char* title)
{
    GUI_ELEMENT::Init(rect);
    // Called from the GUI_WINDOW constructor, this reaches the base version, which returns null
    // and adds nothing. A derived class gets its own title bar only when Init runs after the base
    // constructor.
    title_bar_ = CreateTitleBar(title, rect_);
    AddChild(title_bar_);
    hover_ = nullptr;
    focus_ = nullptr;
    dirty_ = 1;
}

GUI_ELEMENT* GUI_WINDOW::CreateTitleBar(const char*, const RECT&)
{
    return nullptr;
}

void GUI_WINDOW::AddChild(GUI_ELEMENT* element)
{
    if (element == nullptr) return;
    element->SetParent(this);
    children_.AddTail(element);
}

void GUI_WINDOW::DeleteChild(GUI_ELEMENT* element)
{
    // An element that is not in the list is left alone, so a stranger is never deleted here.
    if (element == nullptr || children_.Remove(element) == nullptr) return;
    if (captured_ == element) captured_ = nullptr;
    if (hover_ == element) hover_ = nullptr;
    if (focus_ == element) focus_ = nullptr;
    if (title_bar_ == element) title_bar_ = nullptr;
    for (CHILD_WALK* walk = walks_; walk != nullptr; walk = walk->outer) {
        for (uint32_t i = 0; i < walk->count; ++i) {
            if (walk->children[i] == element) walk->children[i] = nullptr;
        }
    }
    element->Delete();
}

void GUI_WINDOW::DeleteAllChildren()
{
    while (children_.Count() > 0) {
        DeleteChild(static_cast<GUI_ELEMENT*>(children_.Last()));
    }
}

bool GUI_WINDOW::HasChild(const GUI_ELEMENT* element)
{
    for (void* child = children_.First(); child != nullptr; child = children_.Next()) {
        if (child == element) return true;
    }
    return false;
}

GUI_ELEMENT* GUI_WINDOW::ChildAt(const RECT& point)
{
    // The bound itself still counts as inside: with a width of 200, x = 200 goes on to the
    // children and 201 does not.
    if (point.x > rect_.w || point.y > rect_.h) return nullptr;
    for (void* child = children_.Last(); child != nullptr; child = children_.Prev()) {
        GUI_ELEMENT* element = static_cast<GUI_ELEMENT*>(child);
        if (element->Rect().Overlaps(point)) return element;
    }
    return nullptr;
}

void GUI_WINDOW::Draw(CLIP& surface, const RECT& clip)
{
    // The sub-surface ends at the window's edges, so children cannot paint outside it. For a
    // window at (-30, -10), the clip (0, 0, 100, 60) becomes (30, 10, 100, 60) in its coordinates.
    CLIP area(&surface, PixelRect(surface, rect_));
    if (!area.HasPixels()) return;
    DrawChildren(area, RelativeTo(clip, rect_));
}

void GUI_WINDOW::DrawChildren(CLIP& surface, const RECT& clip)
{
    ForEachChild([&](GUI_ELEMENT* child) {
        RECT part;
        if (part.Intersect(child->Rect(), clip)) child->Draw(surface, part);
    });
}

void GUI_WINDOW::Invalidate(const RECT& rect)
{
    if (parent_ != nullptr) parent_->Invalidate(rect);
}

void GUI_WINDOW::SendToChildren(uint16_t type, OBJECT* data)
{
    ForEachChild([&](GUI_ELEMENT* child) { child->HandleEvent(this, type, data, 0); });
}

void GUI_WINDOW::RouteMove(OBJECT* data, const RECT& point)
{
    // The captured child follows the pointer even outside its rectangle. The hit test comes
    // afterwards, so it sees the children this handler left behind.
    if (captured_ != nullptr) captured_->HandleEvent(this, gui_event_moved, data, 0);
    GUI_ELEMENT* under = ChildAt(point);
    if (under != nullptr && under == hover_) {
        under->HandleEvent(this, gui_event_moved, data, 0);
    } else if (under != nullptr) {
        under->HandleEvent(this, gui_event_entered, data, 0);
        // The entered child's handler may have deleted the old hover child;
        // DeleteChild then cleared the link.
        if (hover_ != nullptr) hover_->HandleEvent(this, gui_event_left_element, data, 0);
        // Either handler may have deleted the entered child. HasChild compares addresses only, so
        // the stale pointer is not dereferenced.
        if (HasChild(under)) hover_ = under;
    } else if (hover_ != nullptr) {
        GUI_ELEMENT* left = hover_;
        // Cleared before the call, so nothing here touches the child after its handler, which may
        // delete it.
        hover_ = nullptr;
        left->HandleEvent(this, gui_event_left_element, data, 0);
    }
}

void GUI_WINDOW::RouteRelease(uint16_t type, OBJECT* data)
{
    // After the call this copy serves only for comparison; it keeps a child that is both captured
    // and hovered from getting the release twice.
    GUI_ELEMENT* const captured = captured_;
    if (captured != nullptr) captured->HandleEvent(this, type, data, 0);
    // Re-read: the captured child may have been deleted by its own handler.
    if (hover_ != nullptr && hover_ != captured) hover_->HandleEvent(this, type, data, 0);
    // Either button's release ends the capture, whichever button began it.
    captured_ = nullptr;
}

int GUI_WINDOW::HandleEvent(GUI_ELEMENT*, uint16_t type, OBJECT* data, intptr_t arg)
{
    RECT point;
    const bool pointer_type = type <= gui_event_double_click && data != nullptr;
    if (pointer_type) {
        // The shifted point serves the hit test only; children receive the event with its position
        // unchanged. For a window at (100, 50), a pointer at (115, 65) is tested at (15, 15).
        point = Pointer(data).Position();
        point.x = static_cast<int16_t>(point.x - rect_.x);
        point.y = static_cast<int16_t>(point.y - rect_.y);
    }
    switch (type) {
    case gui_event_moved:
        if (pointer_type) RouteMove(data, point);
        break;
    case gui_event_left_pressed:
    case gui_event_right_pressed:
        if (!pointer_type) break;
        // A press that hits no child also drops an earlier capture.
        captured_ = ChildAt(point);
        if (captured_ != nullptr) captured_->HandleEvent(this, type, data, 0);
        break;
    case gui_event_left_released:
    case gui_event_right_released:
        RouteRelease(type, data);
        break;
    case gui_event_double_click:
        if (captured_ != nullptr) captured_->HandleEvent(this, type, data, 0);
        break;
    case gui_event_broadcast:
        // The event type for the children travels in `arg`, cut to 16 bits.
        ForEachChild([&](GUI_ELEMENT* child) { child->HandleEvent(this, static_cast<uint16_t>(arg), data, 0); });
        break;
    case gui_event_key:
        // The focus element's answer tells the desktop whether the key was
        // taken; a desktop that heard "not taken" hands the key on and
        // would deliver it to the same element a second time.
        return focus_ != nullptr ? focus_->HandleEvent(this, type, data, 0) : 0;
    default:
        break;
    }
    return 0;
}

intptr_t GUI_WINDOW::Command(GUI_ELEMENT*, uint16_t command, intptr_t, intptr_t)
{
    if (command == gui_command_close && parent_ != nullptr) {
        return parent_->Command(this, gui_command_remove_window, 0, 0);
    }
    return 0;
}

void GUI_WINDOW::SetGeometry(const RECT& rect)
{
    const RECT old = rect_;
    rect_ = rect;
    if (parent_ != nullptr) rect_.KeepInside(parent_->Rect());
    // One rectangle around both places repaints what the window uncovers as well as where it now
    // stands.
    RECT both = old;
    both.Include(rect_);
    Invalidate(both);
}

void GUI_WINDOW::MoveTo(int16_t x, int16_t y)
{
    RECT moved = rect_;
    moved.x = x;
    moved.y = y;
    SetGeometry(moved);
}

void GUI_WINDOW::Resize(int16_t w, int16_t h)
{
    RECT sized = rect_;
    sized.w = w;
    sized.h = h;
    SetGeometry(sized);
    // The window hears of the new size before its children; this class's HandleEvent ignores the
    // type, so SendToChildren has to deliver it to them.
    HandleEvent(this, gui_event_resized, nullptr, 0);
    SendToChildren(gui_event_resized, nullptr);
}

void GUI_WINDOW::SetState(uint16_t state)
{
    state_ = state;
    if (state == gui_state_passive) {
        if (captured_ != nullptr) captured_->SetState(gui_state_passive);
        if (hover_ != nullptr) hover_->SetState(gui_state_passive);
    }
    if (title_bar_ != nullptr) {
        // The bar's rectangle is relative to the window, while Invalidate expects the parent's
        // coordinates, hence the shift.
        RECT bar = title_bar_->Rect();
        bar.x = static_cast<int16_t>(bar.x + rect_.x);
        bar.y = static_cast<int16_t>(bar.y + rect_.y);
        Invalidate(bar);
    }
}

void GUI_WINDOW::SetFocus(GUI_ELEMENT* element)
{
    // The old child is told while it still holds the link. Setting the same child again sends
    // nothing, and null just takes the focus away.
    if (focus_ != nullptr && focus_ != element) focus_->HandleEvent(this, gui_event_focus_lost, nullptr, 0);
    focus_ = element;
}
