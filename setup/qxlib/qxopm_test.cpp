// Pixel maps: origin and clipping of every drawing operation, the
// "changed" flag, transparency, windows, picture records and scaled copies.
#include "setup/qxlib/qxopm.h"

#include "setup/qxlib/qx_test_machine.h"

namespace {

// Checks the pixel map calls on small maps whose results can be worked out by hand. The tests make
// maps with OPM_New, draw on them, and then compare the pixels directly or through Painted, which
// reduces a map to a count and a bounding box. Painted sees only pixels that are not 0, so the
// drawings it judges use other colours. The tests that count memory blocks expect none to be in
// use when they start.
class OpmTest : public QxTestMachine {};

// The default value, count 0 with all corners at -1, means that nothing is painted; an empty {} in
// a table of cases therefore demands an untouched map.
struct Extent {
  int count = 0;
  int x0 = -1, y0 = -1, x1 = -1, y1 = -1;
  bool operator==(const Extent&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Extent& e) {
  return out << e.count << " in (" << e.x0 << "," << e.y0 << ")-(" << e.x1 << "," << e.y1 << ")";
}

// The pixels of a map that are not 0, counted with their bounding box.
Extent Painted(const OPM& map) {
  Extent e;
  for (int y = 0; y < map.height; ++y) {
    for (int x = 0; x < map.width; ++x) {
      // Rows are line_length apart, not width: in a window the two differ, since its rows lie
      // inside the parent's.
      if (map.pixels[y * map.line_length + x] == 0) continue;
      // The first pixel replaces the -1 corners. Without this, std::min would keep x0 and y0 at
      // -1.
      if (e.count++ == 0) e = Extent{1, x, y, x, y};
      e.x0 = std::min(e.x0, x);
      e.y0 = std::min(e.y0, y);
      e.x1 = std::max(e.x1, x);
      e.y1 = std::max(e.y1, y);
    }
  }
  return e;
}

TEST_F(OpmTest, EveryDrawingMovesByTheOriginAndStaysInTheClipRectangle) {
  OPM source;
  ASSERT_TRUE(OPM_New(4, 4, 1, &source, nullptr));
  OPM_FillBox(&source, 0, 0, 4, 4, 9);
  // Coordinates in the cases are those before the origin is added, so pixel (1, 1) lands on (3,
  // 2), the clip's first pixel. The outline on the clip's edge has 2 * 8 + 2 * 4 = 24 pixels,
  // while the one around the clip lies a pixel outside it on every side. The copy to (7, 5) starts
  // at (9, 6), which leaves 2 x 2 pixels. The copy from source column -2 loses two columns, so its
  // first pixel moves from column 5 to 7.
  struct Case {
    const char* what;
    std::function<void(OPM*)> draw;
    Extent painted;
  };
  // Map 16 x 12, origin (2, 1), clip x 3..10, y 2..7.
  const std::vector<Case> cases = {
      {"pixel at the clip's top left", [](OPM* m) { OPM_SetPixel(m, 1, 1, 5); }, {1, 3, 2, 3, 2}},
      {"pixel left of the clip", [](OPM* m) { OPM_SetPixel(m, 0, 1, 5); }, {}},
      {"pixel at the clip's bottom right", [](OPM* m) { OPM_SetPixel(m, 8, 6, 5); }, {1, 10, 7, 10, 7}},
      {"pixel right of the clip", [](OPM* m) { OPM_SetPixel(m, 9, 6, 5); }, {}},
      {"line across", [](OPM* m) { OPM_HorLine(m, -5, 3, 30, 5); }, {8, 3, 4, 10, 4}},
      {"line down", [](OPM* m) { OPM_VerLine(m, 4, -10, 100, 5); }, {6, 6, 2, 6, 7}},
      {"line of length 0", [](OPM* m) { OPM_HorLine(m, 2, 2, 0, 5); }, {}},
      {"box around the clip", [](OPM* m) { OPM_Box(m, 0, 0, 10, 8, 5); }, {}},
      {"box on the clip's edge", [](OPM* m) { OPM_Box(m, 1, 1, 8, 6, 5); }, {24, 3, 2, 10, 7}},
      {"one-pixel box", [](OPM* m) { OPM_FillBox(m, 1, 1, 1, 1, 5); }, {1, 3, 2, 3, 2}},
      {"box over everything", [](OPM* m) { OPM_FillBox(m, -100, -100, 300, 300, 5); }, {48, 3, 2, 10, 7}},
      {"copy over the bottom right corner",
       [&](OPM* m) { OPM_CopyOPMOPM(&source, m, 0, 0, 4, 4, 7, 5); }, {4, 9, 6, 10, 7}},
      {"copy from outside the source", [&](OPM* m) { OPM_CopyOPMOPM(&source, m, 4, 0, 4, 4, 3, 3); }, {}},
      {"copy cut by the source", [&](OPM* m) { OPM_CopyOPMOPM(&source, m, -2, 2, 4, 4, 3, 3); }, {4, 7, 4, 8, 5}},
  };
  for (const Case& c : cases) {
    // A fresh map for each case, so that pixels and flag come from one drawing only.
    OPM map;
    ASSERT_TRUE(OPM_New(16, 12, 1, &map, nullptr));
    map.origin_x = 2;
    map.origin_y = 1;
    map.clip_x = 3;
    map.clip_y = 2;
    map.clip_width = 8;
    map.clip_height = 6;
    c.draw(&map);
    EXPECT_EQ(Painted(map), c.painted) << c.what;
    // A call that is clipped away completely must leave the flag clear.
    EXPECT_EQ((map.flags & kOpmChanged) != 0, c.painted.count > 0) << c.what;
    OPM_Del(&map);
  }
}

TEST_F(OpmTest, GetPixelOutsideTheClipGivesColourZero) {
  OPM map;
  ASSERT_TRUE(OPM_New(4, 4, 1, &map, nullptr));
  std::memset(map.pixels, 7, 16);
  // The clip now ends after column 1, so (2, 0) is on the map but outside the clip, whereas (0, 4)
  // is outside both.
  map.clip_width = 2;
  EXPECT_EQ(OPM_GetPixel(&map, 1, 3), 7);
  EXPECT_EQ(OPM_GetPixel(&map, 2, 0), 0);
  EXPECT_EQ(OPM_GetPixel(&map, -1, 0), 0);
  EXPECT_EQ(OPM_GetPixel(&map, 0, 4), 0);
}

TEST_F(OpmTest, TransparentCopiesSkipTheColourOnlyWithFlagBitFour) {
  // The zeros separate runs of 4, 1, 1 and 2 other pixels, so the copy has to skip in the middle
  // of a row and go on again.
  const std::vector<uint8_t> row = {1, 2, 3, 4, 0, 5, 0, 6, 0, 8, 9};
  OPM source;
  ASSERT_TRUE(OPM_New(static_cast<uint16_t>(row.size()), 1, 1, &source, nullptr));
  std::memcpy(source.pixels, row.data(), row.size());
  for (bool transparent : {false, true}) {
    source.flags = transparent ? (source.flags | kOpmTransparent) : (source.flags & ~kOpmTransparent);
    // The colour is set in both rounds, which shows that it has no effect while the flag is clear.
    source.transparent_colour = 0;
    OPM dest;
    ASSERT_TRUE(OPM_New(static_cast<uint16_t>(row.size()), 1, 1, &dest, nullptr));
    // With 7 underneath, a skipped pixel reads 7 and a copied zero reads 0.
    std::memset(dest.pixels, 7, row.size());
    OPM_CopyOPMOPM(&source, &dest, 0, 0, static_cast<int>(row.size()), 1, 0, 0);
    std::vector<uint8_t> expected = transparent ? std::vector<uint8_t>{1, 2, 3, 4, 7, 5, 7, 6, 7, 8, 9} : row;
    EXPECT_EQ(std::vector<uint8_t>(dest.pixels, dest.pixels + row.size()), expected) << transparent;
  }
}

TEST_F(OpmTest, WindowsAreCutToTheParentAndMarkItChanged) {
  OPM parent;
  ASSERT_TRUE(OPM_New(10, 10, 1, &parent, nullptr));
  parent.clip_x = 1;
  parent.clip_width = 8;
  OPM window;
  OPM_NewVirtual(&parent, &window, 6, 7, 5, 5);
  // The parent's clip sets the width: it ends after column 8, so 9 - 6 = 3 columns remain of the
  // 5. The height is cut by the map itself, 10 - 7 = 3.
  EXPECT_EQ(window.width, 3);
  EXPECT_EQ(window.height, 3);
  EXPECT_EQ(window.line_length, 10);
  OPM_FillBox(&window, 0, 0, 9, 9, 4);
  EXPECT_EQ(Painted(parent), (Extent{9, 6, 7, 8, 9}));
  EXPECT_NE(parent.flags & kOpmChanged, 0u);
  OPM_SetVirtualPos(&window, 100, -3);
  // The position is held so that the whole window stays on the parent: 10 - 3 = 7. The parent's
  // width counts here, not its clip, which ends earlier.
  EXPECT_EQ(window.window_x, 7);
  EXPECT_EQ(window.window_y, 0);
  EXPECT_EQ(window.pixels, parent.pixels + 7);
  OPM_Del(&window);
  // The one block is the parent's; the window only points into it.
  EXPECT_EQ(BASEMEM_BlocksInUse(), 1);
}

TEST_F(OpmTest, PictureRecordsDrawAtTheirOffsetsWithoutTheirTransparentColour) {
  // 26 bytes up to and including "BODY", then 3 x 2 pixels, then "ENDE".
  std::vector<uint8_t> record(26 + 6 + 4, 0);
  std::memcpy(record.data(), "INFO", 4);
  record[12] = 235;
  // The x offset is -1, stored as the little-endian bytes FF FF.
  record[14] = static_cast<uint8_t>(-1);
  record[15] = 0xFF;
  record[16] = 0;
  record[18] = 3;
  record[20] = 2;
  std::memcpy(record.data() + 22, "BODY", 4);
  const uint8_t pixels[6] = {1, 235, 2, 235, 3, 235};
  std::memcpy(record.data() + 26, pixels, 6);
  std::memcpy(record.data() + 32, "ENDE", 4);
  OPM map;
  ASSERT_TRUE(OPM_New(4, 4, 1, &map, nullptr));
  EXPECT_TRUE(OPM_CopyGFXOPM(&map, record.data(), 0, 1));
  // Drawn at (0, 1) with offset (-1, 0), the first row 1, 235, 2 starts at column -1: the 1 is cut
  // off, 235 is skipped and 2 lands in column 1. In the second row only the 3 is left, in column
  // 0.
  std::vector<uint8_t> expected = {0, 0, 0, 0, 0, 2, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(std::vector<uint8_t>(map.pixels, map.pixels + 16), expected);
  record[0] = 'X';
  EXPECT_FALSE(OPM_CopyGFXOPM(&map, record.data(), 0, 1));
  EXPECT_EQ(TopError(), "QXOPM Library: ERROR!: OPM_CopyGFXOPM: unbekanntes Bobformat   0, 1");
}

TEST_F(OpmTest, ScaledCopiesMatchAPlainNearestNeighbourReference) {
  OPM source;
  ASSERT_TRUE(OPM_New(7, 5, 1, &source, nullptr));
  // Each source pixel has its own value and none is 0, so a wrong source position shows, and 0
  // means not drawn.
  for (int i = 0; i < 35; ++i) source.pixels[i] = static_cast<uint8_t>(i + 1);
  OPM dest;
  ASSERT_TRUE(OPM_New(20, 13, 1, &dest, nullptr));
  dest.origin_x = 1;
  dest.clip_x = 2;
  dest.clip_y = 3;
  dest.clip_width = 15;
  dest.clip_height = 8;
  // With the origin the copy starts at column -2, left of both map and clip. The scaling must
  // still count from there and not from the first visible column.
  const int x = -3, y = 2, w = 17, h = 9;
  OPM_CopyScaled(&source, &dest, x, y, w, h);
  for (int py = 0; py < 13; ++py) {
    for (int px = 0; px < 20; ++px) {
      int i = px - (x + 1);
      int j = py - y;
      bool inside = px >= 2 && px < 17 && py >= 3 && py < 11 && i >= 0 && i < w && j >= 0 && j < h;
      // Integer division picks the source pixel. For px 2, py 3: i = 4 and j = 1, so the row is 1
      // * 5 / 9 = 0, the column 4 * 7 / 17 = 1, and the value 2.
      uint8_t expected = inside ? source.pixels[(j * 5 / h) * 7 + (i * 7 / w)] : 0;
      ASSERT_EQ(dest.pixels[py * 20 + px], expected) << px << "," << py;
    }
  }
  OPM large;
  // A source 801 pixels wide must draw nothing at all.
  ASSERT_TRUE(OPM_New(801, 2, 1, &large, nullptr));
  std::memset(large.pixels, 3, 801 * 2);
  OPM_FillBox(&dest, 0, 0, 20, 13, 0);
  // Reset after the clearing box, so that only the copy below could set it.
  dest.flags &= ~kOpmChanged;
  OPM_CopyScaled(&large, &dest, 0, 0, 10, 10);
  EXPECT_EQ(Painted(dest).count, 0);
  EXPECT_EQ(dest.flags & kOpmChanged, 0u);
}

TEST_F(OpmTest, RemapReplacesThePixelsOfTheClipRectangle) {
  OPM map;
  ASSERT_TRUE(OPM_New(3, 1, 1, &map, nullptr));
  map.pixels[0] = 1;
  map.pixels[1] = 2;
  map.pixels[2] = 2;
  map.clip_width = 2;
  uint8_t table[256];
  for (int i = 0; i < 256; ++i) table[i] = static_cast<uint8_t>(255 - i);
  OPM_Remap(&map, table);
  // The third pixel lies outside the clip and keeps its 2, though the table turns 2 into 253.
  EXPECT_EQ(std::vector<uint8_t>(map.pixels, map.pixels + 3), (std::vector<uint8_t>{254, 253, 2}));
}

TEST_F(OpmTest, MapsAreClearedOwnedBlocksOrCallersMemory) {
  OPM map;
  ASSERT_TRUE(OPM_New(5, 3, 1, &map, nullptr));
  EXPECT_EQ(Painted(map).count, 0);
  EXPECT_EQ(map.flags, uint32_t{kOpmOwnsPixels | kOpmSetUp});
  EXPECT_EQ(map.size, 15u);
  EXPECT_EQ(BASEMEM_BlocksInUse(), 1);
  OPM_Del(&map);
  EXPECT_EQ(map.flags, 0u);
  EXPECT_EQ(BASEMEM_BlocksInUse(), 0);
  uint8_t pixels[6] = {1, 1, 1, 1, 1, 1};
  // With the caller's memory the map uses the given address, and neither making nor deleting the
  // map clears the first pixel.
  ASSERT_TRUE(OPM_New(3, 2, 1, &map, pixels));
  EXPECT_EQ(map.pixels, pixels);
  OPM_Del(&map);
  EXPECT_EQ(pixels[0], 1);
}

}  // namespace
