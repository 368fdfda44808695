// The two serial mouse protocols and the acceleration of serial motion.
// A port set to the wrong protocol notices it by bad packets and switches.
#include "engine/devices/mouse.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr uint8_t ms_sync_bit = 0x40;
constexpr uint8_t ms_packet_bytes = 3;
constexpr uint8_t ms_bad_packets_before_switch = 3;
constexpr uint8_t systems_sync_bit = 0x80;
constexpr uint8_t systems_not_sync_bits = 0x78;
constexpr uint8_t systems_packet_bytes = 5;
constexpr uint8_t systems_bad_packets_before_switch = 3;

}  // namespace

void MOUSE::OnByte(uint8_t byte)
{
    if (enabled_ == 0 || (primary_ != 0 && serial_in_use_ == 0)) {
        return;
    }
    if (protocol_ == mouse_protocol_systems) {
        DecodeSystemsByte(byte);
    } else {
        DecodeMsByte(byte);
    }
    RedrawIfPending();
}

void MOUSE::DecodeMsByte(uint8_t byte)
{
    if ((byte & ms_sync_bit) != 0) {
        packet_length_ = 0;
    } else if (packet_length_ == ms_packet_bytes) {
        // A fourth byte: the packets are not this protocol's (or a byte was
        // garbled); after enough of them the mouse speaks the other one.
        const uint8_t bad_before = sync_count_++;
        if (bad_before == ms_bad_packets_before_switch) {
            SetProtocol(mouse_protocol_systems);
            return;
        }
        packet_length_ = 0;
    }
    packet_[packet_length_++] = byte;
    if (packet_length_ < ms_packet_bytes) {
        return;
    }
    const int dx = static_cast<int8_t>(((packet_[0] & 0x03) << 6) | (packet_[1] & 0x3F));
    const int dy = static_cast<int8_t>(((packet_[0] & 0x0C) << 4) | (packet_[2] & 0x3F));
    ApplyPacket(dx, dy, (packet_[0] & 0x20) != 0, (packet_[0] & 0x10) != 0);
}

void MOUSE::DecodeSystemsByte(uint8_t byte)
{
    if (sync_count_ == 0) {
        if ((byte & systems_sync_bit) == 0) {
            return;
        }
        sync_count_ = 1;
        packet_length_ = 0;
    } else if (packet_length_ == systems_packet_bytes) {
        packet_length_ = 0;
        if ((byte & systems_not_sync_bits) != 0) {
            const uint8_t bad_before = sync_count_++;
            if (bad_before == systems_bad_packets_before_switch) {
                SetProtocol(mouse_protocol_ms);
                return;
            }
        }
    }
    packet_[packet_length_++] = byte;
    if (packet_length_ < systems_packet_bytes) {
        return;
    }
    // Each packet carries two motion reports; they are added as the signed
    // numbers they are, so a fast move never wraps around to the other way.
    const int dx = static_cast<int8_t>(packet_[1]) + static_cast<int8_t>(packet_[3]);
    const int dy = -(static_cast<int8_t>(packet_[2]) + static_cast<int8_t>(packet_[4]));
    ApplyPacket(dx, dy, (packet_[0] & 0x04) == 0, (packet_[0] & 0x01) == 0);
}

void MOUSE::ApplyPacket(int dx, int dy, bool left, bool right)
{
    const int factor = Acceleration(dx, dy);
    const int move_x = factor * dx;
    const int move_y = factor * dy;
    sum_dx_ = static_cast<int16_t>(std::clamp(sum_dx_ + move_x, -32768, 32767));
    sum_dy_ = static_cast<int16_t>(std::clamp(sum_dy_ + move_y, -32768, 32767));
    Update(left, right, position_.x + move_x, position_.y + move_y);
}

int MOUSE::Acceleration(int dx, int dy)
{
    const int motion = std::abs(dx) + std::abs(dy);
    acceleration_sum_ += motion - acceleration_ring_[acceleration_index_];
    acceleration_ring_[acceleration_index_] = static_cast<int16_t>(motion);
    acceleration_index_ = static_cast<uint8_t>((acceleration_index_ + 1) % acceleration_packets);
    return acceleration_sum_ > acceleration_threshold ? 2 : 1;
}

void MOUSE::RedrawIfPending()
{
    if (redraw_pending_ != 0) {
        RunPointerCallback();
        redraw_pending_ = 0;
    }
}
