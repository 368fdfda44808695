// The VGA as the programs drive it: DAC writes and reads, the retrace bit on
// the 70 Hz beat, the picture of mode 0x13 and of the unchained modes, and
// its presentation on each retrace when something changed.
#include <png.h>

#include <vector>

#include "platform/bios/video_bios.h"
#include "platform/hardware/vga_dac.h"
#include "platform/hardware/vga_display.h"
#include "platform/hardware/vga_timing.h"
#include "platform/host/null/null_host.h"
#include "platform/ports.h"
#include "platform/test_machine.h"

namespace {

constexpr uint64_t kSecondNs = 1000000000;
constexpr uint64_t kFrameNs = kSecondNs / 70 + 1;

uint8_t* Window() { return static_cast<uint8_t*>(LinearToHost(0xA0000)); }

NullHost& Host() { return static_cast<NullHost&>(Machine().host()); }

void SetColour(uint8_t index, uint8_t red, uint8_t green, uint8_t blue) {
  outp(0x3C8, index);
  outp(0x3C9, red);
  outp(0x3C9, green);
  outp(0x3C9, blue);
}

void WriteCrtc(uint8_t index, uint8_t value) {
  outp(0x3D4, index);
  outp(0x3D5, value);
}

void WriteSequencer(uint8_t index, uint8_t value) {
  outp(0x3C4, index);
  outp(0x3C5, value);
}

// The unchained 320x200 set-up: mode 0x13, chain-4 off, byte addressing.
void SetUnchained320x200() {
  BiosSetVideoMode(0x13);
  WriteSequencer(4, 0x06);
  WriteCrtc(0x14, 0x00);
  WriteCrtc(0x17, 0xE3);
}

// The unchained 360x240 set-up: the 320x200 one plus the timing of 360
// columns and 480 lines (write protection lifted first).
void SetUnchained360x240() {
  SetUnchained320x200();
  outp(0x3C2, 0xE7);
  WriteCrtc(0x11, 0x2C);
  const uint8_t timing[][2] = {{0x00, 0x6B}, {0x01, 0x59}, {0x02, 0x5A}, {0x03, 0x8E}, {0x04, 0x5E},
                               {0x05, 0x8A}, {0x06, 0x0D}, {0x07, 0x3E}, {0x09, 0x41}, {0x10, 0xEA},
                               {0x11, 0xAC}, {0x12, 0xDF}, {0x13, 0x2D}, {0x15, 0xE7}, {0x16, 0x06}};
  for (const auto& reg : timing) WriteCrtc(reg[0], reg[1]);
}

class VgaTest : public TestMachine {
 protected:
  // Lets one retrace go by, which shows the picture if it changed.
  void NextRetrace() { PlatformAdvanceClock(kFrameNs); }
};

TEST_F(VgaTest, DacTakesSixBitComponentsWithAutoIncrement) {
  outp(0x3C8, 10);
  const uint8_t components[] = {63, 0, 32, 0xFF, 1, 2};  // two colours; 0xFF keeps its low 6 bits
  for (uint8_t c : components) outp(0x3C9, c);
  const DacColour& first = Machine().dac().colour(10);
  const DacColour& second = Machine().dac().colour(11);
  EXPECT_EQ(first.red, 63);
  EXPECT_EQ(first.blue, 32);
  EXPECT_EQ(second.red, 63);
  EXPECT_EQ(second.green, 1);
  EXPECT_EQ(second.blue, 2);
  EXPECT_EQ(inp(0x3C8), 12) << "the write index moved on";
  outp(0x3C7, 10);
  EXPECT_EQ(inp(0x3C7), 3);
  std::vector<uint8_t> read;
  for (int i = 0; i < 6; ++i) read.push_back(inp(0x3C9));
  EXPECT_EQ(read, (std::vector<uint8_t>{63, 0, 32, 63, 1, 2}));
  outp(0x3C8, 255);
  for (int i = 0; i < 3; ++i) outp(0x3C9, 7);
  EXPECT_EQ(inp(0x3C8), 0) << "the index wraps";
}

TEST_F(VgaTest, RetraceBitFollowsTheSeventyHertzBeat) {
  // Sample every 0.1 ms for one second: 70 retraces begin and end.
  int starts = 0;
  int retrace_samples = 0;
  bool was_in_retrace = (inp(0x3DA) & 0x08) != 0;
  for (int step = 0; step < 10000; ++step) {
    PlatformAdvanceClock(100000);
    bool in_retrace = (inp(0x3DA) & 0x08) != 0;
    if (in_retrace && !was_in_retrace) ++starts;
    retrace_samples += in_retrace ? 1 : 0;
    was_in_retrace = in_retrace;
  }
  EXPECT_EQ(starts, 70);
  EXPECT_NEAR(retrace_samples, 2000, 70) << "a fifth of the time";
}

TEST_F(VgaTest, RetraceWaitsEndOnThePollPacedClockAndMissNoRetrace) {
  PlatformStop();
  PlatformSettings settings;
  settings.start_directory = root_;
  settings.clock = ClockKind::PollPaced;
  PlatformStart(settings);
  // A busy wait that only reads the status port still ends.
  int reads = 0;
  while (!(inp(0x3DA) & 0x08)) ++reads;
  while (inp(0x3DA) & 0x08) ++reads;
  EXPECT_LT(reads, 40);
  EXPECT_FALSE(InVerticalRetrace(PlatformClockNs()));
  // Waits that poll as well (2 ms per turn) catch every retrace: 70 of them
  // take one second.
  auto wait_retrace = [] {
    while (!(inp(0x3DA) & 0x08)) PlatformPoll();
    while (inp(0x3DA) & 0x08) PlatformPoll();
  };
  wait_retrace();
  uint64_t start_ns = PlatformClockNs();
  for (int frame = 0; frame < 70; ++frame) wait_retrace();
  EXPECT_NEAR(static_cast<double>(PlatformClockNs() - start_ns), 1e9, 3e6);
}

TEST_F(VgaTest, Mode13PictureFollowsTheWindowStartAddressAndDac) {
  BiosSetVideoMode(0x13);
  SetColour(1, 63, 0, 0);
  SetColour(2, 0, 0, 63);
  Window()[0] = 1;
  Window()[319] = 2;
  Window()[320 * 199] = 2;
  NextRetrace();
  ASSERT_TRUE(Host().last_picture().has_value());
  const HostPicture& picture = *Host().last_picture();
  ASSERT_EQ(picture.width, 320);
  ASSERT_EQ(picture.height, 200);
  EXPECT_EQ(picture.pixels[0], 1);
  EXPECT_EQ(picture.pixels[319], 2);
  EXPECT_EQ(picture.pixels[320 * 199], 2);
  EXPECT_EQ(picture.palette[1].red, 255);
  EXPECT_EQ(picture.palette[2].blue, 255);
  // A start address of 80 (in 4-byte units) shows the picture from line 1.
  WriteCrtc(0x0C, 0);
  WriteCrtc(0x0D, 80);
  NextRetrace();
  EXPECT_EQ(Host().last_picture()->pixels[320 * 198], 2);
  EXPECT_EQ(Host().last_picture()->pixels[0], 0);
}

TEST_F(VgaTest, PictureShowsAgainOnlyWhenSomethingChanged) {
  BiosSetVideoMode(0x13);
  NextRetrace();
  int shown = Host().presented_count();
  NextRetrace();
  NextRetrace();
  EXPECT_EQ(Host().presented_count(), shown) << "nothing changed";
  SetColour(0, 10, 20, 30);
  EXPECT_EQ(Host().presented_count(), shown) << "shown at the retrace, not before";
  NextRetrace();
  EXPECT_EQ(Host().presented_count(), shown + 1) << "a palette change alone shows again";
  EXPECT_EQ(Host().last_picture()->palette[0].green, 81);
  Window()[100] = 5;
  NextRetrace();
  EXPECT_EQ(Host().presented_count(), shown + 2);
  BiosSetVideoMode(0x03);
  EXPECT_TRUE(Host().text_mode());
  NextRetrace();
  EXPECT_EQ(Host().presented_count(), shown + 2) << "no picture in text mode";
}

TEST_F(VgaTest, AFinishedPictureShowsAtOnceButAtMostOncePerRefresh) {
  BiosSetVideoMode(0x13);
  NextRetrace();
  NextRetrace();  // a refresh frame in which nothing was shown
  const int shown = Host().presented_count();
  VgaDisplay& display = Machine().display();
  Window()[100] = 5;
  display.OnPictureFinished(PlatformClockNs());
  EXPECT_EQ(Host().presented_count(), shown + 1) << "shown without waiting for the next retrace";
  Window()[101] = 6;
  display.OnPictureFinished(PlatformClockNs());
  EXPECT_EQ(Host().presented_count(), shown + 1) << "a second picture in the same refresh frame waits";
  NextRetrace();
  EXPECT_EQ(Host().presented_count(), shown + 2);
  EXPECT_EQ(Host().last_picture()->pixels[101], 6);
}

TEST_F(VgaTest, UnchainedModesWriteThePlanesOfTheMapMask) {
  struct Case {
    const char* name;
    void (*set_up)();
    int width, height;
  };
  const Case cases[] = {{"320x200", SetUnchained320x200, 320, 200}, {"360x240", SetUnchained360x240, 360, 240}};
  for (const Case& c : cases) {
    c.set_up();
    int line_bytes = c.width / 4;
    // Column x of a line lies in plane x & 3 at address line * width / 4 + x / 4.
    for (int plane = 0; plane < 4; ++plane) {
      WriteSequencer(2, static_cast<uint8_t>(1 << plane));
      Window()[0] = static_cast<uint8_t>(10 + plane);
      Window()[line_bytes * (c.height - 1) + line_bytes - 1] = static_cast<uint8_t>(20 + plane);
    }
    WriteSequencer(2, 0x0F);  // all planes at once: a fill of column block 1
    Window()[1] = 7;
    NextRetrace();
    const HostPicture& picture = *Host().last_picture();
    ASSERT_EQ(picture.width, c.width) << c.name;
    ASSERT_EQ(picture.height, c.height) << c.name;
    EXPECT_EQ(std::vector<uint8_t>(picture.pixels.begin(), picture.pixels.begin() + 8),
              (std::vector<uint8_t>{10, 11, 12, 13, 7, 7, 7, 7}))
        << c.name;
    size_t last = picture.pixels.size();
    EXPECT_EQ(std::vector<uint8_t>(picture.pixels.begin() + last - 4, picture.pixels.end()),
              (std::vector<uint8_t>{20, 21, 22, 23}))
        << c.name;
    // The window reads back the plane selected: plane 2 here.
    WriteSequencer(2, 0x04);
    EXPECT_EQ(Window()[0], 12) << c.name;
  }
}

// Reads an RGB PNG into bytes (empty on failure).
std::vector<uint8_t> ReadRgbPng(const std::string& path, int* width, int* height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return {};
  *width = static_cast<int>(image.width);
  *height = static_cast<int>(image.height);
  return pixels;
}

TEST_F(VgaTest, ShotShowsThePalettesColours) {
  BiosSetVideoMode(0x13);
  SetColour(0, 0, 0, 0);
  SetColour(1, 63, 32, 0);
  SetColour(2, 1, 2, 3);
  for (int x = 0; x < 320; ++x) Window()[x] = x < 160 ? 1 : 2;
  NextRetrace();
  std::string path = (root_ / "shot.png").string();
  ASSERT_TRUE(Host().SaveShot(path));
  int width = 0, height = 0;
  std::vector<uint8_t> rgb = ReadRgbPng(path, &width, &height);
  ASSERT_EQ(width, 320);
  ASSERT_EQ(height, 200);
  // 6-bit components widen to 8 bits with the top bits repeated below.
  EXPECT_EQ(std::vector<uint8_t>(rgb.begin(), rgb.begin() + 3), (std::vector<uint8_t>{255, 130, 0}));
  EXPECT_EQ(std::vector<uint8_t>(rgb.begin() + 160 * 3, rgb.begin() + 161 * 3), (std::vector<uint8_t>{4, 8, 12}));
  EXPECT_EQ(std::vector<uint8_t>(rgb.begin() + 320 * 3, rgb.begin() + 321 * 3), (std::vector<uint8_t>{0, 0, 0}));
}

}  // namespace
