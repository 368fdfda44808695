// What is plugged into a serial port: the serial mouse packets of motion
// and buttons at the line's pace, and a file of bytes played at that pace.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/serial/file_serial_source.h"
#include "platform/serial/serial_mouse_encoder.h"
#include "platform/serial/serial_source.h"

namespace {

// Drains a source at one fixed time. The loop ends because each byte taken moves the source's next
// send time on by kSerialMouseByteNs, until it lies past now_ns.
template <class Source>
std::vector<uint8_t> TakeAll(Source& source, uint64_t now_ns) {
  std::vector<uint8_t> bytes;
  uint8_t byte = 0;
  while (source.TakeByte(now_ns, &byte)) bytes.push_back(byte);
  return bytes;
}

// Decodes a 3-byte packet the way the mouse code does.
void Decode(const std::vector<uint8_t>& packet, int* dx, int* dy, bool* left, bool* right) {
  *dx = static_cast<int8_t>(((packet[0] & 3) << 6) | (packet[1] & 0x3F));
  *dy = static_cast<int8_t>(((packet[0] & 0x0C) << 4) | (packet[2] & 0x3F));
  *left = (packet[0] & 0x20) != 0;
  *right = (packet[0] & 0x10) != 0;
}

TEST(SerialMouseEncoderTest, MotionAndButtonsBecomePackets) {
  struct Case {
    int dx, dy;
    bool left, right;
  };
  // The first case travels as 0x4C, 0x05, 0x3D: -3 is 0xFD, whose top two bits go into byte 0 and
  // whose low six are 0x3D. The second sits at the clamp limits, so it still fits one packet. The
  // third has no motion and is sent for its button changes alone.
  const Case cases[] = {{5, -3, false, false}, {-128 + 1, 127, true, false}, {0, 0, false, true}, {-1, -1, true, true}};
  SerialMouseEncoder mouse;
  uint64_t now = 0;
  for (const Case& c : cases) {
    mouse.AddMotion(c.dx, c.dy);
    mouse.SetButtons(c.left, c.right);
    // A second is far longer than a packet, so the line is idle and the new packet starts exactly
    // at now, with one byte due.
    now += 1000000000;
    std::vector<uint8_t> packet = TakeAll(mouse, now);
    ASSERT_EQ(packet.size(), 1u) << "one byte at a time";
    for (int i = 1; i < 3; ++i) {
      now += kSerialMouseByteNs;
      std::vector<uint8_t> more = TakeAll(mouse, now);
      packet.insert(packet.end(), more.begin(), more.end());
    }
    ASSERT_EQ(packet.size(), 3u);
    EXPECT_EQ(packet[0] & 0x40, 0x40);
    // Bit 6 is set only in a packet's first byte, which lets a receiver find where a packet
    // begins.
    EXPECT_EQ(packet[1] & 0x40, 0);
    int dx = 0, dy = 0;
    bool left = false, right = false;
    Decode(packet, &dx, &dy, &left, &right);
    EXPECT_EQ(dx, c.dx);
    EXPECT_EQ(dy, c.dy);
    EXPECT_EQ(left, c.left);
    EXPECT_EQ(right, c.right);
  }
  // Both buttons are still held here, but they equal the state last sent, so they are no news.
  EXPECT_TRUE(TakeAll(mouse, now + 1000000000).empty()) << "no news, no packet";
}

TEST(SerialMouseEncoderTest, LargeMotionSpreadsOverPacketsAtTheLinePace) {
  SerialMouseEncoder mouse;
  mouse.AddMotion(300, -20);
  uint64_t start = 1000000000;
  std::vector<uint8_t> bytes = TakeAll(mouse, start);
  EXPECT_EQ(bytes.size(), 1u);
  // Catching up after a wait gives every byte the line carried meanwhile.
  std::vector<uint8_t> rest = TakeAll(mouse, start + 5 * kSerialMouseByteNs);
  // Bytes fall due at 1 to 5 byte times after start: two finish the first packet and three make
  // the second. The second packet keeps the first one's schedule because motion was left over;
  // restarted at the polling time, it would give only one byte here.
  EXPECT_EQ(rest.size(), 5u);
  bytes.insert(bytes.end(), rest.begin(), rest.end());
  // The wait is much longer than needed, yet only the last three bytes come, since the pending
  // motion is then used up.
  rest = TakeAll(mouse, start + 100 * kSerialMouseByteNs);
  bytes.insert(bytes.end(), rest.begin(), rest.end());
  ASSERT_EQ(bytes.size(), 9u) << "127 + 127 + 46";
  int total_x = 0, total_y = 0;
  for (size_t i = 0; i < bytes.size(); i += 3) {
    int dx = 0, dy = 0;
    bool left = false, right = false;
    Decode({bytes[i], bytes[i + 1], bytes[i + 2]}, &dx, &dy, &left, &right);
    EXPECT_LE(dx, 127);
    total_x += dx;
    total_y += dy;
  }
  EXPECT_EQ(total_x, 300);
  // The whole -20 fits in the first packet, so the two later ones carry a dy of 0.
  EXPECT_EQ(total_y, -20);
}

TEST(SerialMouseEncoderTest, RtsPowerUpAnswersM) {
  SerialMouseEncoder mouse;
  mouse.AddMotion(3, 0);
  // Identify clears bytes already queued on the line but keeps pending motion, so the 3 mickeys
  // are still sent afterwards.
  mouse.Identify(5000);
  uint8_t byte = 0;
  ASSERT_TRUE(mouse.TakeByte(5000, &byte));
  EXPECT_EQ(byte, 'M');
  // 'M' occupies the line for one byte time, until 7505000 ns.
  EXPECT_FALSE(mouse.TakeByte(5000, &byte));
  EXPECT_TRUE(mouse.TakeByte(5000 + kSerialMouseByteNs, &byte));
  EXPECT_EQ(byte & 0x40, 0x40) << "then the motion";
}

TEST(FileSerialSourceTest, RecordedBytesPlayAtTheLinePace) {
  std::string path = ::testing::TempDir() + "serial-bytes-XXXXXX";
  // mkstemp replaces the XXXXXX in place, so path holds the real name afterwards.
  int fd = mkstemp(path.data());
  ASSERT_GE(fd, 0);
  const uint8_t recorded[] = {0x40, 0x02, 0x00, 0x60, 0x00, 0x00};
  ASSERT_EQ(write(fd, recorded, sizeof(recorded)), static_cast<ssize_t>(sizeof(recorded)));
  close(fd);
  FileSerialSource source(path);
  uint64_t start = 7000000;
  // The first poll reads all six bytes at once, but the idle line starts at this moment, so only
  // one is due.
  EXPECT_EQ(TakeAll(source, start), (std::vector<uint8_t>{0x40}));
  EXPECT_TRUE(TakeAll(source, start + kSerialMouseByteNs - 1).empty());
  // Due times count from the first byte and not from the last poll: one, two and three byte times
  // after start have passed.
  EXPECT_EQ(TakeAll(source, start + 3 * kSerialMouseByteNs), (std::vector<uint8_t>{0x02, 0x00, 0x60}));
  EXPECT_EQ(TakeAll(source, start + 60 * kSerialMouseByteNs), (std::vector<uint8_t>{0x00, 0x00}));
  unlink(path.c_str());
  EXPECT_THROW(FileSerialSource("/nonexistent/serial"), std::runtime_error);
}

}  // namespace
