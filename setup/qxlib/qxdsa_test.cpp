// The screen library: modes from the table, copies reaching the picture
// the monitor shows, two pages, the palette and the pointer in copies.
#include "setup/qxlib/qxdsa.h"

#include "platform/bios/video_bios.h"
#include "platform/hardware/vga_dac.h"
#include "platform/hardware/vga_display.h"
#include "setup/qxlib/qx_test_machine.h"
#include "setup/qxlib/qxsys.h"

namespace {

// Runs the screen library on an emulated machine and compares the picture its display builds with
// the pixels of the source map. Tests create maps in the two members, open a screen on one of
// them, copy, and then look at the picture, the BIOS mode or the DAC. The patterned maps make a
// misplaced plane, line or bank show up as a difference. Teardown closes the libraries before it
// deletes the maps, because an open screen still points to its map. A map with flags of 0 is
// passed over there, so a test may leave either one unused.
class QxDsaTest : public QxTestMachine {
 protected:
  ClockKind ClockKindOfTest() const override { return ClockKind::PollPaced; }

  void SetUp() override {
    QxTestMachine::SetUp();
    ASSERT_TRUE(DSA_Init());
  }

  void ShutDownLibraries() override {
    SYSTEM_Exit();
    DSA_Exit();
    for (OPM* map : {&map_, &other_}) {
      if (map->flags != 0) OPM_Del(map);
    }
  }

  // A map with a pattern that shows any swapped plane, line or bank.
  OPM* Patterned(OPM* map, uint16_t width, uint16_t height, uint8_t seed) {
    EXPECT_TRUE(OPM_New(width, height, 1, map, nullptr));
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) map->pixels[y * width + x] = static_cast<uint8_t>(x * 7 + y * 13 + seed);
    }
    // Writing through pixels doesn't set the changed flag, and DSA_CopyToScreen(false) copies
    // nothing without it.
    OPM_MarkChanged(map);
    return map;
  }

  static std::vector<uint8_t> Shown() {
    HostPicture picture;
    EXPECT_TRUE(Machine().display().BuildPicture(&picture));
    return picture.pixels;
  }

  static std::vector<uint8_t> PixelsOf(const OPM& map) { return std::vector<uint8_t>(map.pixels, map.pixels + map.size); }

  OPM map_{};
  OPM other_{};
};

TEST_F(QxDsaTest, A320By200MapOpensMode13hAndACopyReachesThePicture) {
  ASSERT_TRUE(DSA_OpenScreen(Patterned(&map_, 320, 200, 1), 0));
  EXPECT_EQ(BiosGetVideoMode(), 0x13);
  EXPECT_EQ(DSA_ModeKind(), DsaModeKind::VgaBios);
  DSA_CopyToScreen(false);
  EXPECT_EQ(Shown(), PixelsOf(map_));
  EXPECT_EQ(map_.flags & kOpmChanged, 0u);
  DSA_CloseScreen();
  // Mode 3 was active before opening, and closing goes back to the number saved then.
  EXPECT_EQ(BiosGetVideoMode(), 0x03);
}

TEST_F(QxDsaTest, OnlyAChangedMapIsCopiedUnlessForced) {
  ASSERT_TRUE(DSA_OpenScreen(Patterned(&map_, 320, 200, 1), 0));
  DSA_CopyToScreen(false);
  // The first copy cleared the changed flag and this direct write leaves it clear, so the next
  // unforced copy must do nothing.
  map_.pixels[0] = 0xAB;
  DSA_CopyToScreen(false);
  EXPECT_NE(Shown()[0], 0xAB);
  DSA_CopyToScreen(true);
  EXPECT_EQ(Shown()[0], 0xAB);
}

TEST_F(QxDsaTest, AnotherMapIsCopiedCutToTheScreenAndReadBack) {
  ASSERT_TRUE(OPM_New(320, 200, 1, &map_, nullptr));
  ASSERT_TRUE(DSA_OpenScreen(&map_, kDsaPlanarOnly));
  DSA_CopyToScreen(true);
  Patterned(&other_, 10, 10, 5);
  // At (315, 195) only the top left 5 x 5 pixels of the 10 x 10 map fit on the screen; the rest
  // has to be cut off, not wrapped to the next line.
  DSA_CopyOpmToScreen(&other_, 315, 195, false);
  std::vector<uint8_t> shown = Shown();
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) {
      uint8_t expected = x >= 315 && y >= 195 ? other_.pixels[(y - 195) * 10 + (x - 315)] : 0;
      ASSERT_EQ(shown[y * 320 + x], expected) << x << "," << y;
    }
  }
  OPM back;
  std::vector<uint8_t> pixels(36, 0xEE);
  ASSERT_TRUE(OPM_New(6, 6, 1, &back, pixels.data()));
  // The 6 x 6 area starts one pixel up and left of the copied corner. Index 0 is therefore
  // background, index 7 (row 1, column 1) is the other map's first pixel, and index 35 is screen
  // pixel (319, 199), the other map's (4, 4).
  DSA_CopyScreenToOpm(&back, 314, 194);
  EXPECT_EQ(pixels[0], 0);
  EXPECT_EQ(pixels[7], other_.pixels[0]);
  EXPECT_EQ(pixels[35], other_.pixels[4 * 10 + 4]);
}

TEST_F(QxDsaTest, TheCardHasNoVesaModeFor320By200) {
  ASSERT_TRUE(OPM_New(320, 200, 1, &map_, nullptr));
  EXPECT_FALSE(DSA_OpenScreen(&map_, kDsaVesaOnly));
  // The table does have a VESA row for this size, so the lookup succeeds and pushes no error; it
  // is the BIOS that refuses the mode.
  EXPECT_EQ(DSA_LastVesaError(), uint32_t{kDsaVesaNoMode});
  EXPECT_TRUE(ERROR_IsEmpty());
  EXPECT_EQ(DSA_Screen(), nullptr);
  EXPECT_EQ(BiosGetVideoMode(), 0x03);
  EXPECT_EQ(BASEMEM_BlocksInUse(), 1) << "the VBE buffers are freed";
  // The planar row offers two pages as well, but FindMode stops at the VESA row before it and no
  // second row is tried.
  EXPECT_FALSE(DSA_OpenScreen(&map_, kDsaTwoPages)) << "two pages of 320 x 200 come first from VESA";
}

TEST_F(QxDsaTest, PlanarModesKeepEveryPixelInItsPlane) {
  for (uint16_t width : {320, 360}) {
    uint16_t height = width == 320 ? 200 : 240;
    // The second pass opens while the first screen is still open, so DSA_OpenScreen has to close
    // that one itself.
    ASSERT_TRUE(DSA_OpenScreen(Patterned(&map_, width, height, 3), kDsaPlanarOnly));
    EXPECT_EQ(DSA_ModeKind(), DsaModeKind::Planar);
    DSA_CopyToScreen(false);
    HostPicture picture;
    ASSERT_TRUE(Machine().display().BuildPicture(&picture));
    EXPECT_EQ(picture.width, width);
    EXPECT_EQ(picture.height, height);
    EXPECT_EQ(picture.pixels, PixelsOf(map_)) << width;
    OPM_Del(&map_);
  }
}

TEST_F(QxDsaTest, TwoVesaPagesShowOnlyAfterASwap) {
  ASSERT_TRUE(DSA_OpenScreen(Patterned(&map_, 640, 480, 1), kDsaTwoPages));
  EXPECT_EQ(DSA_ModeNumber(), 0x101);
  DSA_CopyToScreen(false);
  std::vector<uint8_t> first = PixelsOf(map_);
  EXPECT_EQ(Shown(), first);
  // Page 0 was both drawn and shown, so this swap leaves the picture alone and only moves drawing
  // to page 1.
  DSA_SwapPages();
  EXPECT_EQ(DSA_DrawPage(), 1);
  // Adding 100 modulo 256 changes every pixel, so the old page can't be mistaken for the new one.
  for (uint32_t i = 0; i < map_.size; ++i) map_.pixels[i] = static_cast<uint8_t>(map_.pixels[i] + 100);
  OPM_MarkChanged(&map_);
  DSA_CopyToScreen(false);
  EXPECT_EQ(Shown(), first) << "page 1 is drawn while page 0 shows";
  DSA_SwapPages();
  EXPECT_EQ(Shown(), PixelsOf(map_));
  EXPECT_EQ(DSA_DrawPage(), 0);
}

TEST_F(QxDsaTest, AnUnknownSizeIsRefusedWithItsWidthAndHeight) {
  // No table row has this size, so the open fails in the lookup, before any mode is set.
  ASSERT_TRUE(OPM_New(400, 300, 1, &map_, nullptr));
  EXPECT_FALSE(DSA_OpenScreen(&map_, 0));
  EXPECT_EQ(TopError(), "QXDSA Library: ERROR!: DSA_OpenScreen: unknown resolution width,height:  400, 300");
}

TEST_F(QxDsaTest, PaletteComponentsReachTheDacInSixBits) {
  ASSERT_TRUE(DSA_OpenScreen(Patterned(&map_, 320, 200, 1), 0));
  // Shifted right by two, 252, 128 and 4 become 63, 32 and 1.
  DSA_SetColour(7, 252, 128, 4);
  QxPalette palette{};
  palette.count = 3;
  palette.entries[2] = QxPaletteEntry{255, 0, 8, 0};
  palette.entries[3] = QxPaletteEntry{40, 40, 40, 0};
  // Five entries are asked for, but the source count of 3 leaves only entry 2, which goes to 254.
  // Had entry 3 been taken too, colour 255 would have a red of 10.
  DSA_SetPalette(&palette, 2, 5, 254);
  DSA_ActivatePalette();
  const DacColour& colour = Machine().dac().colour(7);
  EXPECT_EQ(colour.red, 63);
  EXPECT_EQ(colour.green, 32);
  EXPECT_EQ(colour.blue, 1);
  EXPECT_EQ(Machine().dac().colour(254).red, 63);
  EXPECT_EQ(Machine().dac().colour(254).blue, 2);
  EXPECT_EQ(Machine().dac().colour(255).red, 0) << "the copy stops at the record's end";
}

TEST_F(QxDsaTest, ThePointerIsDrawnIntoEveryCopyAndTheMapStaysAsItWas) {
  SYSTEM_SetOptions(kSystemNoKeyboard);
  ASSERT_TRUE(SYSTEM_Init());
  ASSERT_TRUE(OPM_New(320, 200, 1, &map_, nullptr));
  // With the whole map in colour 9, any other value in the picture belongs to the pointer.
  OPM_FillBox(&map_, 0, 0, 320, 200, 9);
  ASSERT_TRUE(DSA_OpenScreen(&map_, 0));
  ASSERT_TRUE(SYSTEM_ShowMousePtr(kMousePtrArrow));
  DSA_CopyToScreen(true);
  std::vector<uint8_t> shown = Shown();
  EXPECT_EQ(std::count(map_.pixels, map_.pixels + map_.size, 9), 64000) << "the map keeps its pixels";
  // The arrow's tip is black at the pointer position (160, 100), white inside.
  EXPECT_EQ(shown[100 * 320 + 160], 0);
  EXPECT_EQ(shown[102 * 320 + 161], 255);
  EXPECT_EQ(shown[100 * 320 + 170], 9) << "the arrow's transparent corner";
  int pointer_pixels = static_cast<int>(64000 - std::count(shown.begin(), shown.end(), 9));
  EXPECT_GT(pointer_pixels, 20);
  EXPECT_LT(pointer_pixels, 121);
  // No copy follows, so the pixels checked below were put back by hiding the pointer.
  SYSTEM_HideMousePtr();
  EXPECT_EQ(std::count(map_.pixels, map_.pixels + map_.size, 9), 64000);
  EXPECT_EQ(Shown(), std::vector<uint8_t>(64000, 9)) << "hiding puts back what lay under the pointer";
}

}  // namespace
