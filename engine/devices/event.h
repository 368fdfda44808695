// Events of one frame: a key taken from the key ring or the news of one
// mouse, offered once to the event receivers and then deleted.
#pragma once

#include <cstdint>

#include "engine/core/object.h"
#include "engine/core/rect.h"
#include "engine/devices/event_bits.h"

class EVENT : public OBJECT {
public:
    EVENT() { EVENT::Init(); }
    /// An event of the given type bits (timed events carry any type).
    explicit EVENT(uint16_t type) : type_(type) {}

    /// Type 0, due tick 0.
    void Init() override;

    uint16_t Type() const { return type_; }
    void SetType(uint16_t type) { type_ = type; }
    /// The tick at which a timed event falls due.
    int32_t DueTick() const { return due_tick_; }
    void SetDueTick(int32_t tick) { due_tick_ = tick; }

private:
    uint16_t type_ = 0;
    int32_t due_tick_ = 0;
};

class KEY_EVENT : public EVENT {
public:
    /// Takes one key from the keyboard ring: type 2 pressed, 1 released, 0
    /// when the ring was empty (or there is no keyboard), with the key's
    /// code and the shift state after it.
    KEY_EVENT();
    /// A key event made by the program itself (type 2 pressed or 1
    /// released), as a finished input or a test hands it on.
    KEY_EVENT(uint16_t type, uint8_t scan_code, int16_t shift_state)
        : EVENT(type), scan_code_(scan_code), shift_state_(shift_state)
    {
    }

    uint8_t ScanCode() const { return scan_code_; }
    int16_t ShiftState() const { return shift_state_; }

private:
    uint8_t scan_code_ = 0;
    int16_t shift_state_ = 0;
};

class POINTER_EVENT : public EVENT {
public:
    /// Takes the news of mouse `mouse_index` (0 or 1), which clears it; the
    /// type is 0 when the mouse had none.
    explicit POINTER_EVENT(uint8_t mouse_index);
    /// A pointer event made by the program itself: the type bits, the
    /// position (x, y, 1, 1) and the buttons held.
    POINTER_EVENT(uint16_t type, int16_t x, int16_t y, bool left, bool right);

    uint8_t MouseIndex() const { return mouse_index_; }
    bool LeftButton() const { return left_ != 0; }
    bool RightButton() const { return right_ != 0; }
    /// Motion summed since the mouse's last event.
    int16_t Dx() const { return dx_; }
    int16_t Dy() const { return dy_; }
    /// The pointer position (x, y, 1, 1).
    const RECT& Position() const { return position_; }
    /// Moves the position; a desktop takes its screen offset off it before
    /// its elements see the event.
    void MovePosition(int16_t dx, int16_t dy)
    {
        position_.x = static_cast<int16_t>(position_.x + dx);
        position_.y = static_cast<int16_t>(position_.y + dy);
    }

private:
    uint8_t mouse_index_ = 0;
    uint8_t left_ = 0;
    uint8_t right_ = 0;
    int16_t dx_ = 0;
    int16_t dy_ = 0;
    RECT position_{};
};
