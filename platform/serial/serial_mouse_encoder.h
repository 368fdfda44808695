// A two-button serial mouse of the 3-byte, 7-bit kind: motion and button
// changes become packets sent at the line's pace of 1200 baud. Motion that
// comes while a packet is on the line is summed into the next one.
#pragma once

#include <cstdint>
#include <deque>

class SerialMouseEncoder {
 public:
  /// Adds motion in mickeys (positive y is down).
  void AddMotion(int dx, int dy);
  /// The buttons now.
  void SetButtons(bool left, bool right);
  /// The mouse was powered up by RTS: it answers with its identification
  /// 'M' before anything else.
  void Identify(uint64_t now_ns);
  /// The next byte on the line by now_ns: one every 7.5 ms at most.
  bool TakeByte(uint64_t now_ns, uint8_t* byte);

 private:
  bool HasNews() const;
  void BuildPacket();

  int pending_dx_ = 0;
  int pending_dy_ = 0;
  bool left_ = false;
  bool right_ = false;
  bool sent_left_ = false;
  bool sent_right_ = false;
  bool motion_left_over_ = false;
  std::deque<uint8_t> line_;
  uint64_t next_byte_ns_ = 0;
};
