// A mouse's state: buttons, position in its range, summed motion and the
// flags that the event pump reads once per frame.
#include "engine/devices/mouse.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/devices/event_bits.h"
#include "engine/devices/timer.h"
#include "platform/pc.h"

namespace {

// Collects mouse input between frames and hands it over in one piece. Feed adds up raw motion and
// passes buttons and target position to Update, which records changes as flags and moves the
// pointer within its range; ReadState turns the flags into event bits, detects double clicks and
// resets what it reported. Flags stay set until they are read, so a click shorter than a frame is
// not lost. The remaining code sets the serial line up for a protocol, probes for a mouse on it
// and prints the state.
constexpr uint8_t mcr_request_to_send = 0x02;
constexpr int32_t probe_ticks = 60;
// An identifying serial mouse answers 'M' when RTS rises.
constexpr uint8_t mouse_identification = 'M';

const char* const protocol_names[] = {"", "MS_MOUSE", "SYSTEMS_MOUSE"};
const char* const port_names[] = {"COM1", "COM2"};

int16_t ClampToInt16(int value)
{
    // Saturates instead of wrapping: 32760 + 20 becomes 32767, not a large negative motion.
    return static_cast<int16_t>(std::clamp(value, -32768, 32767));
}

}  // namespace

MOUSE::MOUSE(uint8_t index, bool primary)
    : SERIAL_PORT(index, serial_divisor_1200_baud, serial_7_data_bits, primary), index_(index)
{
    SetProtocol(mouse_protocol_ms);
}

void MOUSE::Feed(bool left, bool right, int16_t dx, int16_t dy)
{
    if (enabled_ == 0 || serial_in_use_ != 0) {
        return;
    }
    // The sums take the full motion, even when the range or the hold on the right button keeps the
    // pointer where it is.
    sum_dx_ = ClampToInt16(sum_dx_ + dx);
    sum_dy_ = ClampToInt16(sum_dy_ + dy);
    Update(left, right, position_.x + dx, position_.y + dy);
    RedrawIfPending();
}

void MOUSE::Update(bool left, bool right, int x, int y)
{
    const bool left_changed = (left ? 1 : 0) != left_;
    const bool right_changed = (right ? 1 : 0) != right_;
    if (left_changed) {
        left_changed_ = 1;
        (left ? left_pressed_ : left_released_) = 1;
    }
    if (right_changed) {
        right_changed_ = 1;
        (right ? right_pressed_ : right_released_) = 1;
    }
    left_ = left ? 1 : 0;
    right_ = right ? 1 : 0;
    // While the right button holds the pointer, each update counts as a move, even one without
    // motion, but the position stays.
    if (hold_on_right_ != 0 && right) {
        moved_ = 1;
    } else if (x != position_.x || y != position_.y) {
        // The comparison uses the requested position, before the range limits it, so pushing
        // against an edge still counts as a move.
        moved_ = 1;
        redraw_pending_ = 1;
        MoveTo(x, y);
    }
    news_ = 1;
    // Noted after the move, so a change of button is placed where the pointer ended up, not where
    // it came from.
    if (left_changed) {
        left_change_x_ = position_.x;
        left_change_y_ = position_.y;
    }
    if (right_changed) {
        right_change_x_ = position_.x;
        right_change_y_ = position_.y;
    }
}

void MOUSE::MoveTo(int x, int y)
{
    // The pointer is one pixel; an empty range pins it to the range's corner.
    RECT position;
    position.Set(ClampToInt16(x), ClampToInt16(y), 1, 1);
    position.KeepInside(range_);
    position_.Set(position.x, position.y, 1, 1);
}

uint16_t MOUSE::ReadState(uint8_t* index, uint8_t* left, uint8_t* right, int16_t* dx, int16_t* dy, RECT* position)
{
    // Without news the output arguments are left untouched; a caller may use them only when the
    // result is not 0.
    if (news_ == 0) {
        return 0;
    }
    const uint32_t now = SystemTimer() != nullptr ? static_cast<uint32_t>(SystemTimer()->Ticks()) : 0;
    *index = index_;
    *left = left_;
    *right = right_;
    *dx = sum_dx_;
    *dy = sum_dy_;
    *position = position_;
    sum_dx_ = 0;
    sum_dy_ = 0;
    news_ = 0;

    uint16_t bits = index_ == 0 ? event_from_mouse_1 : event_from_mouse_2;
    // Has to run before the press is judged and before moved_ is cleared: once the pointer has
    // left the last press by more than the allowed pixels, that press no longer counts and a new
    // one starts a new pair.
    if (moved_ != 0 && has_last_press_ != 0
        && (std::abs(position_.x - last_press_x_) > double_click_pixels
            || std::abs(position_.y - last_press_y_) > double_click_pixels)) {
        has_last_press_ = 0;
    }
    if (left_pressed_ != 0) {
        // The unsigned difference stays right when the tick counter wraps. A second press in time
        // gives the double click and forgets the first, so a third quick press starts a new pair
        // instead of a second double click.
        if (has_last_press_ != 0 && now - last_press_tick_ < static_cast<uint32_t>(double_click_interval_)) {
            bits |= event_double_click;
            has_last_press_ = 0;
        } else {
            has_last_press_ = 1;
            last_press_tick_ = now;
            last_press_x_ = position_.x;
            last_press_y_ = position_.y;
        }
    }
    if (moved_ != 0) {
        bits |= event_pointer_moved;
        moved_ = 0;
    }
    // Press and release have separate flags, so both are reported when they fall between two
    // reads.
    if (left_released_ != 0) {
        bits |= event_left_released;
        left_released_ = 0;
    }
    if (right_released_ != 0) {
        bits |= event_right_released;
        right_released_ = 0;
    }
    if (left_pressed_ != 0) {
        bits |= event_left_pressed;
        left_pressed_ = 0;
    }
    if (right_pressed_ != 0) {
        bits |= event_right_pressed;
        right_pressed_ = 0;
    }
    left_changed_ = 0;
    right_changed_ = 0;
    return bits;
}

void MOUSE::SetRange(const RECT& range)
{
    range_ = range;
    // Pulls the pointer into the new range at once. moved_ alone does not make ReadState report;
    // the move goes out when news_ is next set.
    MoveTo(position_.x, position_.y);
    moved_ = 1;
}

void MOUSE::SetProtocol(uint8_t protocol)
{
    if (protocol == mouse_protocol_systems) {
        SetLineControl(serial_8_data_bits);
        protocol_ = mouse_protocol_systems;
    } else {
        SetLineControl(serial_7_data_bits);
        protocol_ = mouse_protocol_ms;
    }
    // Starts over with no partial packet and no acceleration history, since bytes gathered under
    // the old line setting do not fit the new one.
    packet_length_ = 0;
    sync_count_ = 0;
    std::fill(std::begin(acceleration_ring_), std::end(acceleration_ring_), int16_t{0});
    acceleration_sum_ = 0;
    acceleration_index_ = 0;
}

bool MOUSE::Probe()
{
    if (serial_in_use_ == 0) {
        return false;
    }
    // The port is disabled while the loop reads the receive register itself, and enabled again
    // whether or not a mouse answered.
    Disable();
    SetBits(uart_modem_control, mcr_request_to_send);
    bool found = false;
    // The register is read at least once; after that the unsigned difference ends the wait at 60
    // ticks, even across a wrap of the counter.
    const uint32_t start = TickCount();
    for (;;) {
        if (ReadReg(uart_receive_buffer) == mouse_identification) {
            found = true;
            break;
        }
        // Without a running timer the ticks never move: one look is all.
        if (SystemTimer() == nullptr || TickCount() - start >= static_cast<uint32_t>(probe_ticks)) {
            break;
        }
    }
    Enable();
    return found;
}

void MOUSE::DumpState(char* text, size_t size_bytes)
{
    // This text stands when the serial port is not in use; otherwise Dump writes over it.
    char serial[256] = "No avaible!";
    if (serial_in_use_ != 0) {
        Dump(serial, sizeof serial);
    }
    // Both table indexes are reduced to valid entries first: any protocol but the second prints as
    // the first, and any index but 0 as COM2. Output too long for the buffer is cut off.
    std::snprintf(text, size_bytes, "Type:%s\nPort:%s\nActive:%d\nChanged:%d\nLB:%d RB:%d X:%d Y:%d\nSerial:\n%s\n",
                  protocol_names[protocol_ == mouse_protocol_systems ? 2 : 1], port_names[index_ != 0 ? 1 : 0],
                  enabled_, news_, left_, right_, position_.x, position_.y, serial);
}

void MOUSE::DumpShort(char* text, size_t size_bytes) const
{
    std::snprintf(text, size_bytes, "l:%d r:%d x:%d y:%d cnt:%d\n", left_, right_, position_.x, position_.y,
                  static_cast<int>(acceleration_sum_));
}

int16_t MouseGetX(const MOUSE& mouse)
{
    return mouse.Position().x;
}

int16_t MouseGetY(const MOUSE& mouse)
{
    return mouse.Position().y;
}
