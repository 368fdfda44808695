// Mode set through INT 10h: the BIOS mode byte, the graphics window and the
// front end's text mode.
#include "platform/bios/video_bios.h"

#include "platform/host/null/null_host.h"
#include "platform/test_machine.h"

namespace {

class VideoBiosTest : public TestMachine {};

TEST_F(VideoBiosTest, ModesSetTheBiosByteAndClearTheWindow) {
  uint8_t* window = static_cast<uint8_t*>(LinearToHost(0xA0000));
  window[0] = 1;
  window[0xFFFF] = 2;
  ASSERT_TRUE(BiosSetVideoMode(0x13));
  EXPECT_EQ(BiosGetVideoMode(), 0x13);
  EXPECT_EQ(window[0], 0);
  EXPECT_EQ(window[0xFFFF], 0);
  window[5] = 7;
  ASSERT_TRUE(BiosSetVideoMode(0x93));  // bit 7 keeps the picture memory
  EXPECT_EQ(window[5], 7);
  EXPECT_FALSE(BiosSetVideoMode(0x12));
  EXPECT_EQ(BiosGetVideoMode(), 0x13);

  HostPicture picture;
  picture.width = 1;
  picture.height = 1;
  picture.pixels = {0};
  NullHost& host = static_cast<NullHost&>(Machine().host());
  host.Present(picture);
  EXPECT_FALSE(host.text_mode());
  Registers regs;
  regs.set_ax(0x0003);
  Int86(0x10, regs);
  EXPECT_TRUE(host.text_mode());
  regs.set_ah(0x0F);
  Int86(0x10, regs);
  EXPECT_EQ(regs.al(), 0x03);
  EXPECT_EQ(regs.ah(), 80);
}

}  // namespace
