// MOUSE_POINTER: the pointer element of a desktop. It follows one of the
// two mice and picks one of six shapes from the buttons held and from the
// desktop's notifications (wait around saving and loading, road building).
#pragma once

#include <cstdint>

#include "engine/gui/gui_element.h"

class BOB;
class POINTER_SPRITE;

/// The desktop's notifications to its pointer element.
namespace pointer_event {
inline constexpr uint16_t wait_on = 18;
inline constexpr uint16_t wait_off = 19;
inline constexpr uint16_t road_building_on = 20;
inline constexpr uint16_t road_building_off = 21;
}  // namespace pointer_event

/// The six shapes, in the order of their archive names.
enum POINTER_SHAPE : uint8_t {
    pointer_normal,        ///< "handa"
    pointer_left_held,     ///< "handb"
    pointer_right_held,    ///< "handc"
    pointer_wait,          ///< "handw"
    pointer_road,          ///< "handk"
    pointer_road_left,     ///< "handl"
    pointer_shape_count,
};

class MOUSE_POINTER : public GUI_ELEMENT {
public:
    /// The pointer of mouse 0 or 1; `fixed` keeps the normal shape.
    MOUSE_POINTER(uint8_t mouse, bool fixed);
    ~MOUSE_POINTER() override { MOUSE_POINTER::Done(); }

    /// Deletes the sprite and gives the shapes back to the archive.
    void Done() override;
    /// Buttons and notifications; chooses the shape. Always 0 (not taken).
    int HandleEvent(GUI_ELEMENT* sender, uint16_t type, OBJECT* data, intptr_t arg) override;
    /// Confines the pointer to a screen rectangle so that the whole of
    /// `shape` (null: the normal shape) stays inside it.
    void SetRange(const RECT& screen_rect, const BOB* shape);

    POINTER_SPRITE* Sprite() const { return sprite_; }
    POINTER_SHAPE CurrentShape() const { return current_; }
    const BOB* Shape(POINTER_SHAPE shape) const { return shapes_[shape]; }
    bool LeftHeld() const { return left_held_ != 0; }
    bool RightHeld() const { return right_held_ != 0; }
    int16_t LastX() const { return last_x_; }
    int16_t LastY() const { return last_y_; }

private:
    POINTER_SHAPE ChooseShape() const;
    /// The screen rectangle of the desktop the pointer belongs to.
    RECT DesktopScreenRect() const;

    BOB* shapes_[pointer_shape_count] = {};
    POINTER_SHAPE current_ = pointer_normal;
    uint8_t left_held_ = 0;
    uint8_t right_held_ = 0;
    int16_t last_x_ = 0;
    int16_t last_y_ = 0;
    POINTER_SPRITE* sprite_ = nullptr;
    uint16_t wait_ = 0;
    uint16_t road_building_ = 0;
    uint16_t fixed_ = 0;
};

/// The menu desktop's pointer maker for the GUI hooks: a fixed pointer.
GUI_ELEMENT* CreateMenuPointer(class DESKTOP* desktop, uint8_t mouse, POINTER_SPRITE** sprite);
