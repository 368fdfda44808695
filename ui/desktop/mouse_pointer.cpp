// The pointer element. Its shapes are the engine archive's sprites; the
// hot spots of the four shapes without a tip sit at their centres.
#include "ui/desktop/mouse_pointer.h"

#include "engine/devices/event.h"
#include "engine/devices/mouse.h"
#include "engine/gfx/engine_resources.h"
#include "engine/gfx/pointer_sprite.h"
#include "engine/gfx/resource_archive.h"
#include "engine/gfx/simple_bob.h"
#include "engine/gui/desktop.h"
#include "engine/gui/gui_hooks.h"

namespace {

// Shows the mouse pointer as a sprite and picks its shape from the buttons held, the wait state
// and road building. HandleEvent first updates these states and the position, then asks
// ChooseShape, and only a change of shape reaches the sprite. The shapes come from ENGINE_ARCHIVE,
// which must be there before a pointer is constructed, and Done gives them back. The names below
// are indexed by POINTER_SHAPE, so their order has to match it.
constexpr const char* shape_names[pointer_shape_count] = {"handa", "handb", "handc", "handw", "handk", "handl"};

// GUI sound hook codes of the pointer.
constexpr int sound_left_press = 0;
constexpr int sound_right_press = 1;
constexpr int sound_right_release = 2;

void Sound(int code)
{
    if (GUI_UI.sound != nullptr) GUI_UI.sound(code);
}

}  // namespace

MOUSE_POINTER::MOUSE_POINTER(uint8_t mouse, bool fixed)
{
    for (int n = 0; n < pointer_shape_count; ++n)
        shapes_[n] = static_cast<BOB*>(ENGINE_ARCHIVE->GetOfClass(shape_names[n], class_id_simple_bob));
    Init(shapes_[pointer_normal]->Rect());
    for (POINTER_SHAPE centred : {pointer_right_held, pointer_wait, pointer_road, pointer_road_left}) {
        BOB* shape = shapes_[centred];
        shape->SetHotSpot(static_cast<int16_t>(shape->Width() / 2), static_cast<int16_t>(shape->Height() / 2));
    }
    sprite_ = new POINTER_SPRITE;
    sprite_->Create(shapes_[pointer_normal], mouse);
    // Without such a device the pointer is still built; only these two settings are left out.
    if (MOUSE* device = SystemMouse(mouse)) {
        device->SetEnabled(true);
        device->SetHoldOnRight(!fixed);
    }
    wait_ = 0;
    road_building_ = 0;
    fixed_ = fixed ? 1 : 0;
    PointerUpdatesOn();
}

void MOUSE_POINTER::Done()
{
    // The sprite goes first because it was given one of the shapes released below. If the archive
    // is already gone, the shapes are only set to null.
    DeleteAndClear(sprite_);
    for (BOB*& shape : shapes_) {
        if (shape != nullptr && ENGINE_ARCHIVE != nullptr) ENGINE_ARCHIVE->Release(shape);
        shape = nullptr;
    }
}

int MOUSE_POINTER::HandleEvent(GUI_ELEMENT*, uint16_t type, OBJECT* data, intptr_t)
{
    switch (type) {
    case gui_event_left_pressed:
        Sound(sound_left_press);
        // The button pressed first wins: a press of the other one while it is held leaves the
        // states alone. The case then falls through so that the press also updates the position.
        if (right_held_ == 0) left_held_ = 1;
        [[fallthrough]];
    case gui_event_moved:
        // While the right button is held the position stays frozen, so the pointer is still in its
        // old place on release.
        if (right_held_ == 0 && data != nullptr) {
            const RECT& at = Pointer(data).Position();
            rect_.x = at.x;
            rect_.y = at.y;
            last_x_ = at.x;
            last_y_ = at.y;
        }
        break;
    case gui_event_left_released: left_held_ = 0; break;
    case gui_event_right_pressed:
        Sound(sound_right_press);
        if (left_held_ == 0) right_held_ = 1;
        break;
    case gui_event_right_released:
        Sound(sound_right_release);
        right_held_ = 0;
        break;
    case pointer_event::wait_on: wait_ = 1; break;
    case pointer_event::wait_off: wait_ = 0; break;
    case pointer_event::road_building_on: road_building_ = 1; break;
    case pointer_event::road_building_off: road_building_ = 0; break;
    default: break;
    }
    const POINTER_SHAPE shape = ChooseShape();
    if (shape != current_) {
        current_ = shape;
        // The range depends on the shape's size and hot spot, so it is set anew with each change
        // of shape.
        SetRange(DesktopScreenRect(), shapes_[shape]);
        sprite_->SetShape(shapes_[shape]);
    }
    return 0;
}

POINTER_SHAPE MOUSE_POINTER::ChooseShape() const
{
    // Waiting comes before all else, even for a fixed pointer, which otherwise keeps the normal
    // shape whatever is pressed.
    if (wait_ != 0) return pointer_wait;
    if (fixed_ != 0) return pointer_normal;
    if (left_held_ == 0 && right_held_ == 0) return road_building_ != 0 ? pointer_road : pointer_normal;
    if (right_held_ == 0) return road_building_ != 0 ? pointer_road_left : pointer_left_held;
    return pointer_right_held;
}

RECT MOUSE_POINTER::DesktopScreenRect() const
{
    const DESKTOP* desktop = dynamic_cast<const DESKTOP*>(parent_);
    // With no parent, or one that is not a desktop, the sprite keeps the rectangle it has.
    if (desktop == nullptr) return sprite_->GetRect();
    RECT rect = desktop->Rect();
    rect.x = static_cast<int16_t>(rect.x + desktop->ScreenOffset());
    return rect;
}

void MOUSE_POINTER::SetRange(const RECT& screen_rect, const BOB* shape)
{
    if (shape == nullptr) shape = shapes_[pointer_normal];
    RECT range;
    // The range holds the places the hot spot may take with the whole shape inside. A shape 32
    // wide with hot spot 16 on a screen 640 wide gets start 16 and width 609, so the last place is
    // 624 and the shape ends at 639.
    range.Set(static_cast<int16_t>(screen_rect.x + shape->HotX()), static_cast<int16_t>(screen_rect.y + shape->HotY()),
              static_cast<int16_t>(screen_rect.w - shape->Width() + 1),
              static_cast<int16_t>(screen_rect.h - shape->Height() + 1));
    sprite_->SetRange(range);
}

GUI_ELEMENT* CreateMenuPointer(DESKTOP*, uint8_t mouse, POINTER_SPRITE** sprite)
{
    MOUSE_POINTER* pointer = new MOUSE_POINTER(mouse, true);
    // The sprite still belongs to the pointer, whose Done deletes it, so the caller must not
    // delete it.
    if (sprite != nullptr) *sprite = pointer->Sprite();
    return pointer;
}
