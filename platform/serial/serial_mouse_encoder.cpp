// Packets of the 3-byte serial mouse:
//   byte 0: 0x40 | left << 5 | right << 4 | (dy >> 6 & 3) << 2 | (dx >> 6 & 3)
//   byte 1: dx & 0x3F
//   byte 2: dy & 0x3F
// with dx and dy signed 8-bit motion since the last packet.
#include "platform/serial/serial_mouse_encoder.h"

#include <algorithm>

#include "platform/serial/serial_source.h"

namespace {

constexpr int kMaxStep = 127;

}  // namespace

void SerialMouseEncoder::AddMotion(int dx, int dy) {
  pending_dx_ += dx;
  pending_dy_ += dy;
}

void SerialMouseEncoder::SetButtons(bool left, bool right) {
  left_ = left;
  right_ = right;
}

void SerialMouseEncoder::Identify(uint64_t now_ns) {
  line_.clear();
  motion_left_over_ = false;
  line_.push_back('M');
  next_byte_ns_ = now_ns;
}

bool SerialMouseEncoder::HasNews() const {
  return pending_dx_ != 0 || pending_dy_ != 0 || left_ != sent_left_ || right_ != sent_right_;
}

void SerialMouseEncoder::BuildPacket() {
  int dx = std::clamp(pending_dx_, -kMaxStep, kMaxStep);
  int dy = std::clamp(pending_dy_, -kMaxStep, kMaxStep);
  pending_dx_ -= dx;
  pending_dy_ -= dy;
  uint8_t x = static_cast<uint8_t>(dx);
  uint8_t y = static_cast<uint8_t>(dy);
  line_.push_back(static_cast<uint8_t>(0x40 | (left_ ? 0x20 : 0) | (right_ ? 0x10 : 0) | ((y >> 6) & 3) << 2 |
                                       ((x >> 6) & 3)));
  line_.push_back(static_cast<uint8_t>(x & 0x3F));
  line_.push_back(static_cast<uint8_t>(y & 0x3F));
  sent_left_ = left_;
  sent_right_ = right_;
  motion_left_over_ = pending_dx_ != 0 || pending_dy_ != 0;
}

bool SerialMouseEncoder::TakeByte(uint64_t now_ns, uint8_t* byte) {
  if (now_ns < next_byte_ns_) return false;
  if (line_.empty()) {
    if (!HasNews()) return false;
    // A packet made on an idle line starts now; the rest of a motion too
    // large for one packet follows the packet before at the line's pace.
    if (!motion_left_over_) next_byte_ns_ = now_ns;
    BuildPacket();
  }
  *byte = line_.front();
  line_.pop_front();
  next_byte_ns_ += kSerialMouseByteNs;
  return true;
}
