// Invalidation climbs the parent chain, each step moving the rectangle into
// the next coordinate system and cutting it to the parent.
#include "engine/gui/gui_element.h"

#include "engine/devices/event.h"

void GUI_ELEMENT::Init()
{
    rect_.Clear();
}

void GUI_ELEMENT::Init(const RECT& rect)
{
    // A virtual call, so a derived class's Init runs before the rectangle is set. From the
    // constructor it reaches only this class's version.
    Init();
    rect_ = rect;
    parent_ = nullptr;
    state_ = gui_state_passive;
}

void GUI_ELEMENT::Draw(CLIP&, const RECT&) {}

// Since rect is in the parent's coordinates, adding the parent's position gives those of the
// grandparent: (10, 10) in a parent at (40, 40) becomes (50, 50). An element without a parent
// drops the request here.
void GUI_ELEMENT::Invalidate(const RECT& rect)
{
    if (parent_ == nullptr) return;
    RECT moved = rect;
    moved.x = static_cast<int16_t>(moved.x + parent_->Rect().x);
    moved.y = static_cast<int16_t>(moved.y + parent_->Rect().y);
    moved.Clip(parent_->Rect());
    parent_->Invalidate(moved);
}

void GUI_ELEMENT::InvalidateAll()
{
    Invalidate(rect_);
}

int GUI_ELEMENT::HandleEvent(GUI_ELEMENT*, uint16_t, OBJECT*, intptr_t)
{
    return 0;
}

intptr_t GUI_ELEMENT::Command(GUI_ELEMENT*, uint16_t, intptr_t, intptr_t)
{
    return 0;
}

void GUI_ELEMENT::MoveTo(int16_t x, int16_t y)
{
    rect_.x = x;
    rect_.y = y;
}

void GUI_ELEMENT::Resize(int16_t, int16_t) {}

GUI_ELEMENT* GUI_ELEMENT::GetDesktop() const
{
    GUI_ELEMENT* window = GetWindow();
    if (window == nullptr) return nullptr;
    return window->GetParent() != nullptr ? window->GetParent() : window;
}

FONT* GUI_ELEMENT::GetDesktopFont() const
{
    // Climbs until an ancestor's override supplies a font; null when the chain ends without one.
    return parent_ != nullptr ? parent_->GetDesktopFont() : nullptr;
}

// Each ancestor that uses this version becomes focused too, while element stays the one that first
// asked.
void GUI_ELEMENT::SetFocus(GUI_ELEMENT* element)
{
    state_ = gui_state_focused;
    if (parent_ != nullptr) parent_->SetFocus(element);
}

void GUI_ELEMENT::SetDirty(uint8_t flag)
{
    if (parent_ != nullptr) parent_->SetDirty(flag);
}

bool GUI_ELEMENT::WindowIconified() const
{
    const GUI_ELEMENT* window = GetWindow();
    return window != nullptr && window->IsIconified();
}

const POINTER_EVENT& GUI_ELEMENT::Pointer(OBJECT* data)
{
    // The cast is unchecked, so call it only for event types whose data is a POINTER_EVENT.
    return *static_cast<const POINTER_EVENT*>(data);
}

const KEY_EVENT& GUI_ELEMENT::Key(OBJECT* data)
{
    return *static_cast<const KEY_EVENT*>(data);
}
