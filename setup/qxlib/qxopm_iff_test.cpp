// IFF pictures: raw and byte-run bodies, the three ways of taking a map,
// and damaged pictures that must fail without writing outside the map.
#include "setup/qxlib/qxopm.h"

#include "setup/qxlib/qx_test_machine.h"
#include "setup/qxlib/qxopm_iff_test_support.h"

namespace {

// Checks the picture loader through its public function, mostly with pictures made in memory. Good
// pictures are compared pixel by pixel; for refused ones the tests look at what must not change:
// the map's size, the bytes around its memory, the palette and the number of memory blocks in use.
// Maps are often placed inside a larger area filled with 0xEE, so that a stray write shows up as a
// changed byte.
class OpmIffTest : public QxTestMachine {
 protected:
  static bool Load(const std::vector<uint8_t>& data, OPM* map, QxPalette* palette, uint32_t flags) {
    return OPM_LoadIFF(reinterpret_cast<const char*>(data.data()), map, palette, flags | kOpmLoadFromMemory, data.size());
  }
};

// Steps by line_length but copies only width pixels, so a window into a larger map yields just its
// own pixels.
std::vector<uint8_t> Pixels(const OPM& map) {
  std::vector<uint8_t> pixels;
  for (int y = 0; y < map.height; ++y) {
    pixels.insert(pixels.end(), map.pixels + y * map.line_length, map.pixels + y * map.line_length + map.width);
  }
  return pixels;
}

TEST_F(OpmIffTest, ARawPictureGivesANewMapAndThePalette) {
  OPM map;
  QxPalette palette{};
  ASSERT_TRUE(Load(IffPicture(3, 2, 0, {1, 2, 3, 4, 5, 6}), &map, &palette, kOpmLoadNewMap));
  EXPECT_EQ(map.width, 3);
  EXPECT_EQ(map.height, 2);
  EXPECT_EQ(Pixels(map), (std::vector<uint8_t>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(palette.count, 256);
  EXPECT_EQ(palette.entries[7].red, 7);
  EXPECT_EQ(palette.entries[7].green, 248);
  EXPECT_EQ(palette.entries[255].blue, 127);
  OPM_Del(&map);
  EXPECT_EQ(BASEMEM_BlocksInUse(), 0);
}

TEST_F(OpmIffTest, ByteRunsCopyRepeatAndSkipControlByte128) {
  // Row 0: three literal bytes, then 9 twice; row 1: 128 does nothing, then 4 five times.
  std::vector<uint8_t> body = {2, 1, 2, 3, 255, 9, 128, 252, 4};
  OPM map;
  ASSERT_TRUE(Load(IffPicture(5, 2, 1, body), &map, nullptr, kOpmLoadNewMap));
  EXPECT_EQ(Pixels(map), (std::vector<uint8_t>{1, 2, 3, 9, 9, 4, 4, 4, 4, 4}));
  // A run may cross the end of a row; the picture ends after width x height.
  OPM_Del(&map);
  // Control 254 repeats 257 - 254 = 3 times and fills row 0; 1 copies two bytes; 250 asks for
  // seven pixels, but only one is left in the picture.
  ASSERT_TRUE(Load(IffPicture(3, 2, 1, {254, 7, 1, 8, 8, 250, 1}), &map, nullptr, kOpmLoadNewMap));
  EXPECT_EQ(Pixels(map), (std::vector<uint8_t>{7, 7, 7, 8, 8, 1}));
}

TEST_F(OpmIffTest, APictureWithoutColourMapFailsEvenWithoutPalette) {
  OPM map;
  EXPECT_FALSE(Load(IffPicture(2, 1, 0, {1, 2}, {}), &map, nullptr, kOpmLoadNewMap));
  EXPECT_EQ(BASEMEM_BlocksInUse(), 0);
}

TEST_F(OpmIffTest, ResizingAMapNeedsRoomInItsMemory) {
  std::vector<uint8_t> memory(32, 0xEE);
  OPM map;
  // The map owns the middle 16 of 32 bytes, with 8 guard bytes on each side. A 5 x 3 picture needs
  // 15 and fits; 6 x 3 needs 18 and must be refused before the size changes.
  ASSERT_TRUE(OPM_New(4, 4, 1, &map, memory.data() + 8));
  ASSERT_TRUE(Load(IffPicture(5, 3, 0, std::vector<uint8_t>(15, 1)), &map, nullptr, kOpmLoadResizeMap));
  EXPECT_EQ(map.width, 5);
  EXPECT_EQ(map.line_length, 5);
  EXPECT_EQ(map.clip_width, 5);
  EXPECT_EQ(map.clip_height, 3);
  EXPECT_EQ(std::count(memory.begin(), memory.end(), 1), 15);
  EXPECT_FALSE(Load(IffPicture(6, 3, 0, std::vector<uint8_t>(18, 2)), &map, nullptr, kOpmLoadResizeMap));
  EXPECT_EQ(map.width, 5) << "a refused picture leaves the map as it was";
  EXPECT_EQ(std::count(memory.begin(), memory.end(), 2), 0);
  EXPECT_EQ(std::count(memory.begin(), memory.begin() + 8, 0xEE), 8);
  EXPECT_EQ(std::count(memory.begin() + 24, memory.end(), 0xEE), 8);
}

TEST_F(OpmIffTest, ALargerPictureIsCutToAMapTakenAsItIs) {
  OPM parent, window;
  ASSERT_TRUE(OPM_New(8, 8, 1, &parent, nullptr));
  std::memset(parent.pixels, 0xEE, 64);
  OPM_NewVirtual(&parent, &window, 2, 2, 3, 3);
  // Each 253 repeats four times, so runs cross the ends of the 6-pixel rows. The eight runs hold
  // 32 pixels for a picture of 24, and only the 9 that fall in the 3 x 3 window may be stored.
  ASSERT_TRUE(Load(IffPicture(6, 4, 1, {253, 5, 253, 5, 253, 5, 253, 5, 253, 5, 253, 5, 253, 5, 253, 5}), &window,
                   nullptr, 0));
  EXPECT_EQ(std::count(parent.pixels, parent.pixels + 64, 5), 9);
  EXPECT_EQ(Pixels(window), std::vector<uint8_t>(9, 5));
}

TEST_F(OpmIffTest, PicturesLoadFromFilesAndGiveTheirMemoryBack) {
  std::vector<uint8_t> picture = IffPicture(2, 2, 0, {9, 8, 7, 6});
  WriteHostFile("GFX/BACK.LBM", std::string(picture.begin(), picture.end()));
  OPM map;
  ASSERT_TRUE(OPM_LoadIFF("GFX\\BACK.LBM", &map, nullptr, kOpmLoadNewMap));
  EXPECT_EQ(Pixels(map), (std::vector<uint8_t>{9, 8, 7, 6}));
  // The one block left is the new map's pixels; the buffer the file was read into has been given
  // back.
  EXPECT_EQ(BASEMEM_BlocksInUse(), 1);
  EXPECT_FALSE(OPM_LoadIFF("GFX\\NONE.LBM", &map, nullptr, kOpmLoadNewMap));
  EXPECT_EQ(BASEMEM_BlocksInUse(), 1);
}

TEST_F(OpmIffTest, DamagedPicturesFailWithNothingWrittenOutsideTheMap) {
  const std::vector<uint8_t> good = IffPicture(3, 3, 1, {2, 1, 2, 3, 254, 4, 2, 5, 6, 7});
  // Overwrites bytes in place, so the length and the chunk offsets below stay valid for each
  // damaged copy.
  auto with = [&](size_t at, std::vector<uint8_t> bytes) {
    std::vector<uint8_t> data = good;
    std::copy(bytes.begin(), bytes.end(), data.begin() + static_cast<long>(at));
    return data;
  };
  const size_t bmhd = 12;
  // The header chunk takes 28 bytes, 8 for name and length and 20 of contents; the colour map
  // takes 8 + 768.
  const size_t cmap = bmhd + 28;
  const size_t body = cmap + 8 + 768;
  struct Case {
    const char* what;
    std::vector<uint8_t> data;
  };
  // The cases fail at different stages. Some are refused by the chunk search or the size checks:
  // two body bytes can give at most 128 pixels, far below 65535 x 65535. Others, such as a literal
  // run of nine with three bytes left, fail only while decoding, when a new map already exists and
  // pixels may have been written.
  const std::vector<Case> cases = {
      {"body longer than the data", with(body + 4, {0, 0, 1, 0})},
      {"header of 10 bytes", with(bmhd + 4, {0, 0, 0, 10})},
      {"width 0", with(bmhd + 8, {0, 0})},
      {"height 0", with(bmhd + 10, {0, 0})},
      {"colour map of 767 bytes", with(cmap + 4, {0, 0, 2, 255})},
      {"raw body one byte short", IffPicture(3, 3, 0, std::vector<uint8_t>(8, 1))},
      {"literal run past the body", IffPicture(3, 3, 1, {8, 1, 2, 3})},
      {"repeat without its byte", IffPicture(3, 3, 1, {2, 1, 2, 3, 254})},
      {"body ends before the picture", IffPicture(3, 3, 1, {2, 1, 2, 3, 254, 4})},
      {"cut after the body's name", std::vector<uint8_t>(good.begin(), good.begin() + static_cast<long>(body) + 6)},
      {"huge picture, small body", IffPicture(65535, 65535, 1, {128, 128})},
      {"no header", with(bmhd, {'X', 'M', 'H', 'D'})},
      {"no body", with(body, {'B', 'O', 'D', 'X'})},
      {"empty", {}},
      {"only a name", {'B', 'M', 'H', 'D'}},
  };
  OPM check;
  // Proves that the base picture is sound, so each failure below comes from the damage and not
  // from the picture itself.
  ASSERT_TRUE(Load(good, &check, nullptr, kOpmLoadNewMap)) << "the undamaged picture loads";
  EXPECT_EQ(Pixels(check), (std::vector<uint8_t>{1, 2, 3, 4, 4, 4, 5, 6, 7}));
  OPM_Del(&check);
  for (const Case& c : cases) {
    OPM fresh;
    EXPECT_FALSE(Load(c.data, &fresh, nullptr, kOpmLoadNewMap)) << c.what;
    // A body that fails in decoding does so after the new map was allocated, so this shows that
    // the loader released it.
    EXPECT_EQ(BASEMEM_BlocksInUse(), 0) << c.what;
    OPM parent, window;
    ASSERT_TRUE(OPM_New(7, 7, 1, &parent, nullptr));
    std::memset(parent.pixels, 0xEE, 49);
    // The window is smaller than the 3 x 3 picture and has a border of at least two pixels on
    // every side to catch writes beyond it.
    OPM_NewVirtual(&parent, &window, 2, 2, 2, 2);
    QxPalette palette{};
    EXPECT_FALSE(Load(c.data, &window, &palette, 0)) << c.what;
    // The palette is filled only after the whole body has decoded, so a failed load must leave it
    // untouched.
    EXPECT_EQ(palette.count, 0) << c.what;
    for (int y = 0; y < 7; ++y) {
      for (int x = 0; x < 7; ++x) {
        // Pixels inside the window are not checked, because a body that breaks off may already
        // have changed some of them.
        bool inside = x >= 2 && x < 4 && y >= 2 && y < 4;
        if (!inside) {
          EXPECT_EQ(parent.pixels[y * 7 + x], 0xEE) << c.what << " at " << x << "," << y;
        }
      }
    }
    OPM_Del(&parent);
  }
}

}  // namespace
