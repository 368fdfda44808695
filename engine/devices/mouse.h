// MOUSE: one of the two pointing devices. Mouse 1 normally runs through the
// mouse driver's event handler (Feed), mouse 2 (and mouse 1 when asked)
// through the engine's UART handler and its own decoders of the two serial
// protocols (OnByte). Each keeps buttons, a position held inside a range,
// summed motion and the flags of what happened since the event pump last
// read it; the software pointer is redrawn from the same path.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/rect.h"
#include "engine/devices/serial_port.h"

/// Serial mouse protocols.
enum MOUSE_PROTOCOL : uint8_t {
    mouse_protocol_ms = 1,       // 3-byte packets, 7 data bits
    mouse_protocol_systems = 2,  // 5-byte packets, 8 data bits
};

/// Redraws the pointer of a mouse (called from the mouse's interrupt path).
using POINTER_CALLBACK = void (*)(uint8_t mouse_index);

class MOUSE : public SERIAL_PORT {
public:
    /// Two presses closer than this many ticks make a double click.
    static constexpr int32_t double_click_ticks = 20;
    /// ... when the pointer stays within this many pixels of the first.
    static constexpr int16_t double_click_pixels = 2;
    /// Packets whose summed |dx| + |dy| over this many packets ...
    static constexpr int acceleration_packets = 32;
    /// ... exceeds this count double.
    static constexpr int32_t acceleration_threshold = 200;

    /// Mouse `index` (0 or 1) on the device SERIAL_PORT chooses for it,
    /// enabled, at (0, 0), speaking the "MS_MOUSE" protocol.
    MOUSE(uint8_t index, bool primary);

    /// A byte from the UART: decoded by the current protocol unless the
    /// mouse is disabled or is the driver's mouse; a move redraws the pointer.
    void OnByte(uint8_t byte) override;
    /// News from the mouse driver (only for a mouse that is not serial): the
    /// buttons and the motion in mickeys; a move redraws the pointer.
    void Feed(bool left, bool right, int16_t dx, int16_t dy);
    /// Takes new buttons and a new position: records presses, releases and
    /// moves; the position is held inside the range, and stays where it is
    /// while the right button is down with hold-on-right set.
    void Update(bool left, bool right, int x, int y);
    /// 0 when nothing happened since the last read. Otherwise gives the news
    /// (index, buttons, summed motion, position), clears it and returns the
    /// event bits: the mouse's bit, double click, moved, releases, presses.
    uint16_t ReadState(uint8_t* index, uint8_t* left, uint8_t* right, int16_t* dx, int16_t* dy, RECT* position);
    /// Confines the pointer to `range`, moving it inside; counts as a move.
    void SetRange(const RECT& range);
    /// While set, the right button holds the pointer still (the map views
    /// scroll with the motion instead).
    void SetHoldOnRight(bool hold) { hold_on_right_ = hold ? 1 : 0; }
    /// Switches the serial protocol and its data bits, and starts anew.
    void SetProtocol(uint8_t protocol);
    /// Looks for a serial mouse that identifies itself with 'M' within 60
    /// ticks after its port raised RTS.
    bool Probe();
    /// Writes protocol, port, state and the UART's registers into `text`.
    void DumpState(char* text, size_t size_bytes);
    /// Writes buttons, position and the acceleration sum into `text`.
    void DumpShort(char* text, size_t size_bytes) const;
    /// Redraws the pointer through the mouse's callback unless a redraw of
    /// either mouse runs already.
    void RunPointerCallback();

    bool HasNews() const { return news_ != 0; }
    bool IsEnabled() const { return enabled_ != 0; }
    /// Events and pointer moves come only while the mouse is enabled.
    void SetEnabled(bool enabled) { enabled_ = enabled ? 1 : 0; }
    uint8_t Index() const { return index_; }
    uint8_t Protocol() const { return protocol_; }
    const RECT& Position() const { return position_; }
    const RECT& Range() const { return range_; }
    bool LeftButton() const { return left_ != 0; }
    bool RightButton() const { return right_ != 0; }
    int32_t AccelerationSum() const { return acceleration_sum_; }

private:
    void DecodeMsByte(uint8_t byte);
    void DecodeSystemsByte(uint8_t byte);
    void ApplyPacket(int dx, int dy, bool left, bool right);
    int Acceleration(int dx, int dy);
    void MoveTo(int x, int y);
    void RedrawIfPending();

    uint8_t enabled_ = 1;
    uint8_t left_ = 0;
    uint8_t right_ = 0;
    int16_t sum_dx_ = 0;
    int16_t sum_dy_ = 0;
    RECT position_{0, 0, 1, 1};
    RECT range_{};
    uint8_t news_ = 0;
    uint8_t left_changed_ = 0;
    uint8_t right_changed_ = 0;
    int16_t left_change_x_ = 0;
    int16_t left_change_y_ = 0;
    int16_t right_change_x_ = 0;
    int16_t right_change_y_ = 0;
    uint8_t packet_[5] = {};
    uint8_t packet_length_ = 0;
    int16_t acceleration_ring_[acceleration_packets] = {};
    int32_t acceleration_sum_ = 0;
    uint8_t acceleration_index_ = 0;
    uint8_t index_ = 0;
    uint8_t protocol_ = mouse_protocol_ms;
    uint8_t sync_count_ = 0;
    uint8_t has_last_press_ = 0;
    uint32_t last_press_tick_ = 0;
    int32_t double_click_interval_ = double_click_ticks;
    int16_t last_press_x_ = 0;
    int16_t last_press_y_ = 0;
    uint8_t left_released_ = 0;
    uint8_t left_pressed_ = 0;
    uint8_t right_released_ = 0;
    uint8_t right_pressed_ = 0;
    uint8_t moved_ = 0;
    uint8_t redraw_pending_ = 0;
    uint8_t in_pointer_callback_ = 0;
    uint8_t hold_on_right_ = 0;
};

/// Start-up step (after the timer): builds mouse 1 (index 0, primary) and
/// mouse 2 (index 1), which install their serial hooks.
void MiceStart();
/// Deletes both mice.
void MiceStop();
/// Mouse 0 or 1; null before MiceStart or for another index.
MOUSE* SystemMouse(int index);

/// Mouse 2 has a serial port with a device behind it, so that a second
/// player can play with it; false before MiceStart.
bool SecondMouseFound();

/// SetRange of mouse 1, resp. mouse 2 (nothing before MiceStart).
void SetRange1(const RECT& range);
void SetRange2(const RECT& range);
/// The pointer position of a mouse.
int16_t MouseGetX(const MOUSE& mouse);
int16_t MouseGetY(const MOUSE& mouse);

/// The pointer redraw of a mouse (one per mouse index 0 or 1).
void RegisterPointerCallback(uint8_t mouse_index, POINTER_CALLBACK callback);
void UnregisterPointerCallback(uint8_t mouse_index);
/// The pointer callback of a mouse, null when none.
POINTER_CALLBACK PointerCallback(uint8_t mouse_index);

/// The pointer lock: while off (as at start), redraws from the interrupt
/// path do nothing, so the program thread can copy to the screen alone.
void PointerUpdatesOff();
void PointerUpdatesOn();
bool PointerUpdatesAreOff();
