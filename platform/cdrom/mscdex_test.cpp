// The virtual CD-ROM drive through INT 2Fh: the track table of a folder of
// WAV files, play from an offset, pause, resume and stop, the end of play,
// and no extensions at all when the folder is missing.
#include "platform/cdrom/mscdex.h"

#include <cstring>

#include "platform/cdrom/cd_drive.h"
#include "platform/interrupts.h"
#include "platform/test_machine.h"

namespace {

// Sends CD-ROM requests through INT 2Fh as a program would, and checks the status words, the
// returned blocks and the mix. CdromTest fills a temporary folder with small files while it
// supplies the settings; its helpers build requests and transfer blocks at two fixed segments, and
// Advance lets playback run. Each request reuses the same memory, so results must be read before
// the next one. NoCdromTest covers a folder that does not exist.
constexpr uint64_t kMs = 1000000;
constexpr uint16_t kRequestSegment = 0x2000;
constexpr uint16_t kBlockSegment = 0x2100;

// Builds a mono PCM WAV whose samples all have one value, given on the 16-bit scale. The RIFF size
// is 36 plus the data: 4 bytes for WAVE, 24 for the format chunk and 8 for the data chunk's
// header.
std::string Wav(uint32_t rate, uint16_t bits, uint32_t samples, int value) {
  uint32_t data_bytes = samples * bits / 8;
  std::string out = "RIFF";
  auto put32 = [&out](uint32_t v) { for (int i = 0; i < 4; ++i) out += static_cast<char>(v >> (8 * i)); };
  auto put16 = [&out](uint16_t v) { out += static_cast<char>(v); out += static_cast<char>(v >> 8); };
  put32(36 + data_bytes);
  out += "WAVEfmt ";
  put32(16);
  put16(1);
  put16(1);
  put32(rate);
  put32(rate * bits / 8);
  put16(bits / 8);
  put16(bits);
  out += "data";
  put32(data_bytes);
  for (uint32_t i = 0; i < samples; ++i) {
    if (bits == 8) {
      // Scales to unsigned 8 bits: 4096 becomes 128 + 16 = 144, which the drive turns back into
      // 4096.
      out += static_cast<char>(128 + value / 256);
    } else {
      put16(static_cast<uint16_t>(value));
    }
  }
  return out;
}

class CdromTest : public TestMachine {
 protected:
  PlatformSettings Settings() override {
    cd_folder_ = MakeTempDirectory();
    std::ofstream(cd_folder_ / "TRACK02.WAV", std::ios::binary) << Wav(11025, 16, 22050, 8000);  // 150 frames
    std::ofstream(cd_folder_ / "TRACK03.WAV", std::ios::binary) << Wav(8000, 8, 8000, 4096);     // 75 frames
    // Fails the WAV check, so it becomes a data track of one sector.
    std::ofstream(cd_folder_ / "TRACK04.TXT", std::ios::binary) << "not a wave";
    // One sample over a full second, which forces the length to round up.
    std::ofstream(cd_folder_ / "TRACK05.WAV", std::ios::binary) << Wav(22050, 16, 22051, 100);   // 76 frames
    PlatformSettings settings;
    settings.cdaudio_directory = cd_folder_;
    return settings;
  }
  void TearDown() override {
    // The folder goes last, because the drive opens its track files only on first use.
    TestMachine::TearDown();
    std::filesystem::remove_all(cd_folder_);
  }

  static uint8_t* Linear(uint16_t segment) { return Machine().conventional_memory() + uint32_t{segment} * 16; }

  // Sends a device request; returns its status word.
  static uint16_t Request(uint8_t command, const std::vector<uint8_t>& fields = {}) {
    uint8_t* request = Linear(kRequestSegment);
    std::memset(request, 0, 26);
    // Requests without extra fields are just the 13-byte header; play needs 22 bytes and IOCTL is
    // sent with 26.
    request[0] = command == 3 || command == 12 ? 26 : command == 132 ? 22 : 13;
    request[2] = command;
    if (!fields.empty()) std::memcpy(request + 13, fields.data(), fields.size());
    Registers regs;
    regs.set_ax(0x1510);
    // Drive numbers count from 0 for A:, so 3 is D:.
    regs.set_cx(3);
    regs.es = kRequestSegment;
    regs.set_bx(0);
    Int86(0x2F, regs);
    return static_cast<uint16_t>(request[3] | (request[4] << 8));
  }

  // An IOCTL input request with the block's first bytes; the block stays in
  // memory for the caller to read.
  static uint16_t IoctlInput(std::vector<uint8_t> block) {
    std::memcpy(Linear(kBlockSegment), block.data(), block.size());
    uint16_t segment = kBlockSegment;
    // The fields start at byte 13: an unused byte, offset 0 at 14, the segment at 16 and the
    // transfer length at 18. A length of 11 is enough for the longest answer, that of query 15.
    return Request(3, {0, 0, 0, static_cast<uint8_t>(segment), static_cast<uint8_t>(segment >> 8), 11, 0});
  }

  static uint32_t BlockFrames(int offset) {
    const uint8_t* p = Linear(kBlockSegment) + offset;
    // Undoes CdRedBookAddress: bytes 0, 3, 1 give 0 + 225 + 4500 = 4725.
    return p[0] + 75 * p[1] + 4500 * p[2];
  }

  static uint16_t Play(uint32_t start, uint32_t count) {
    // The leading 0 is the addressing mode at byte 13, which puts the start at 14 and the count at
    // 18.
    std::vector<uint8_t> fields = {0};
    for (int i = 0; i < 4; ++i) fields.push_back(static_cast<uint8_t>(start >> (8 * i)));
    for (int i = 0; i < 4; ++i) fields.push_back(static_cast<uint8_t>(count >> (8 * i)));
    return Request(132, fields);
  }

  static void Advance(uint64_t ms) {
    // Moves the clock in steps of at most 100 ms: 990 ms becomes nine full steps and one of 90.
    for (; ms > 0; ms -= std::min<uint64_t>(ms, 100)) PlatformAdvanceClock(std::min<uint64_t>(ms, 100) * kMs);
  }

  std::filesystem::path cd_folder_;
};

constexpr uint16_t kBusy = 0x0200;
constexpr uint16_t kDone = 0x0100;

TEST_F(CdromTest, TheExtensionsReportOneDriveOnD) {
  Registers regs;
  regs.set_ax(0x1500);
  Int86(0x2F, regs);
  EXPECT_EQ(regs.bx(), 1);
  EXPECT_EQ(regs.cx(), 3);
  regs = Registers{};
  regs.set_ax(0x150B);
  regs.set_cx(3);
  Int86(0x2F, regs);
  EXPECT_EQ(regs.bx(), 0xADAD);
  EXPECT_NE(regs.ax(), 0);
  regs = Registers{};
  regs.set_ax(0x150C);
  Int86(0x2F, regs);
  EXPECT_EQ(regs.bh(), 2);
  EXPECT_EQ(regs.bl(), 21);
}

TEST_F(CdromTest, TheTrackTableHoldsTheFilesInNameOrderWithThreeSecondGaps) {
  ASSERT_EQ(IoctlInput({10}), kDone);
  const uint8_t* block = Linear(kBlockSegment);
  EXPECT_EQ(block[1], 1);
  EXPECT_EQ(block[2], 5);
  struct Expected {
    uint32_t start;
    uint8_t control;
  };
  // Each start is the previous start plus its length plus the gap of 225: 150 + 750 + 225 = 1125,
  // 1125 + 150 + 225 = 1500, 1500 + 75 + 225 = 1800, and 1800 + 1 + 225 = 2026 after the
  // one-sector text file.
  const Expected tracks[] = {{150, 0x40}, {1125, 0x00}, {1500, 0x00}, {1800, 0x40}, {2026, 0x00}};
  for (int n = 1; n <= 5; ++n) {
    ASSERT_EQ(IoctlInput({11, static_cast<uint8_t>(n)}), kDone) << n;
    EXPECT_EQ(BlockFrames(2), tracks[n - 1].start) << n;
    EXPECT_EQ(block[6], tracks[n - 1].control) << n;
  }
  ASSERT_EQ(IoctlInput({10}), kDone);
  EXPECT_EQ(BlockFrames(3), 2026u + 76u);
  // The mask keeps the error bit and code and drops busy and done; code 8 is sector not found.
  EXPECT_EQ(IoctlInput({11, 6}) & 0x80FF, 0x8008);
}

TEST_F(CdromTest, PlayFromAnOffsetRunsForItsFramesThenTheDriveIsIdle) {
  EXPECT_EQ(Play(1125 + 75, 75) & kBusy, kBusy);
  Advance(990);
  EXPECT_EQ(IoctlInput({15}) & kBusy, kBusy);
  uint32_t position;
  std::memcpy(&position, Linear(kBlockSegment) + 3, 4);
  // 990 ms is 74.25 frames, so playback stands near 1274, just short of its end at 1275.
  EXPECT_NEAR(position, 1200 + 74, 1);
  // Brings the total to 1010 ms, past the one second that was asked for.
  Advance(20);
  EXPECT_EQ(IoctlInput({15}) & kBusy, 0);
  bool played = false;
  for (const SoundEvent& event : Machine().audio().events().events()) {
    played |= event.kind == SoundEventKind::CdPlay && event.values[0] == 1200 && event.values[1] == 75;
  }
  EXPECT_TRUE(played);
}

TEST_F(CdromTest, TheTrackSoundsInTheMix) {
  Play(1125, 150);
  int16_t out[2 * 16];
  Machine().audio().Render(out, 16);
  // The track is mono at a constant 8000, so both sides carry that value from the first sample.
  EXPECT_EQ(out[0], 8000);
  EXPECT_EQ(out[1], 8000);
}

TEST_F(CdromTest, StopPausesAndASecondStopForgetsThePlace) {
  Play(1125, 150);
  Advance(500);
  Request(133);
  ASSERT_EQ(IoctlInput({15}) & kBusy, kBusy);
  EXPECT_EQ(Linear(kBlockSegment)[1] & 1, 1);
  // Paused time must not count. Of the two seconds asked for, 500 ms have played, so 1500 ms
  // remain after the resume: still busy after one second, idle after two.
  Advance(5000);
  EXPECT_EQ(Request(136) & kBusy, kBusy);
  Advance(1000);
  EXPECT_EQ(IoctlInput({15}) & kBusy, kBusy);
  Advance(1000);
  EXPECT_EQ(IoctlInput({15}) & kBusy, 0);

  Play(1125, 150);
  Request(133);
  Request(133);
  EXPECT_EQ(IoctlInput({15}) & kBusy, 0);
  // The second stop cleared the pause, so there is nothing to resume.
  EXPECT_EQ(Request(136) & 0x8000, 0x8000);
}

TEST_F(CdromTest, DoorAndLockShowInTheDeviceStatus) {
  ASSERT_EQ(IoctlInput({6}) & 0x8000, 0);
  uint32_t status;
  std::memcpy(&status, Linear(kBlockSegment) + 1, 4);
  // Looks at bits 0, 1, 4 and 11: the door is closed, unlocked and audio is supported, which gives
  // 0x02 + 0x10.
  EXPECT_EQ(status & 0x813, 0x012u);
}

class NoCdromTest : public TestMachine {
 protected:
  PlatformSettings Settings() override {
    PlatformSettings settings;
    settings.cdaudio_directory = "/nonexistent/cd-folder";
    return settings;
  }
};

TEST_F(NoCdromTest, AMissingFolderGivesNoExtensions) {
  EXPECT_EQ(Machine().cdrom(), nullptr);
  Registers regs;
  regs.set_ax(0x1500);
  Int86(0x2F, regs);
  // BX would hold the number of drives, 1, if the service had answered.
  EXPECT_EQ(regs.bx(), 0);
}

}  // namespace
