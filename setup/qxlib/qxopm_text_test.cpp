// Text and the two fonts: printing cut at the map's edges, and every glyph
// of both fonts drawn, accented letters apart from their base letters.
#include "setup/qxlib/qxopm.h"

#include "setup/qxlib/qx_test_machine.h"
#include "setup/qxlib/qxopm_font.h"

namespace {

// Checks printing through the pixels it leaves and the fonts through their glyph bytes. The
// printing tests compare a narrow map with a wide one, or look at chosen pixels and the changed
// flag. The font tests draw nothing: they read the rows of a character from code * glyph_height
// on, one byte per row with the leftmost pixel in the highest bit.
class OpmTextTest : public QxTestMachine {};

std::vector<uint8_t> Column(const OPM& map, int x) {
  std::vector<uint8_t> column;
  for (int y = 0; y < map.height; ++y) column.push_back(map.pixels[y * map.line_length + x]);
  return column;
}

TEST_F(OpmTextTest, PrintPastTheRightEdgeDrawsOnlyTheVisiblePart) {
  OPM narrow, wide;
  ASSERT_TRUE(OPM_New(20, 10, 1, &narrow, nullptr));
  ASSERT_TRUE(OPM_New(40, 10, 1, &wide, nullptr));
  // At 16 the 'A' keeps only its first four columns on the narrow map and the 'B' is off it; at -5
  // the first five columns of the 'A' are cut.
  for (int x : {16, -5}) {
    std::memset(narrow.pixels, 0, 200);
    std::memset(wide.pixels, 0, 400);
    OPM_Print(&narrow, "AB", x, 1, 15);
    OPM_Print(&wide, "AB", x, 1, 15);
    for (int col = 0; col < 20; ++col) EXPECT_EQ(Column(narrow, col), Column(wide, col)) << x << " column " << col;
  }
  EXPECT_NE(Column(narrow, 0), std::vector<uint8_t>(10, 0)) << "the cut 'B' shows at the left edge";
  std::memset(narrow.pixels, 0, 200);
  // Cleared so that the flag speaks only for the next two prints, one just past the last column,
  // 19, the other just past the last row, 9.
  narrow.flags &= ~kOpmChanged;
  OPM_Print(&narrow, "A", 20, 0, 15);
  OPM_Print(&narrow, "A", 0, 10, 15);
  EXPECT_EQ(narrow.flags & kOpmChanged, 0u) << "nothing of the text is on the map";
  // At y 9 only glyph row 0 is on the map, and that row of the 'A' has two pixels.
  OPM_Print(&narrow, "A", 0, 9, 15);
  EXPECT_EQ(std::count(narrow.pixels, narrow.pixels + 200, 15), 2) << "only the top row of the 'A' shows";
}

TEST_F(OpmTextTest, PrintUsesTheMapsCoordinatesNotItsOriginOrClip) {
  OPM map;
  ASSERT_TRUE(OPM_New(16, 8, 1, &map, nullptr));
  // If the origin counted, the 'I' would start at column 9 and pixel 1 would stay 0.
  map.origin_x = 8;
  map.clip_width = 4;
  OPM_Printf(&map, 0, 0, 3, "%c", 'I');
  EXPECT_EQ(map.pixels[1], 3) << "the 'I' starts at column 1 of the map";
  EXPECT_NE(map.flags & kOpmChanged, 0u);
}

// Counts the set pixels of one glyph; 0 means that it is blank.
int SetBits(const QxFont& font, int code) {
  int bits = 0;
  for (int r = 0; r < font.glyph_height; ++r) bits += __builtin_popcount(font.glyphs[code * font.glyph_height + r]);
  return bits;
}

TEST_F(OpmTextTest, BothFontsDrawAllTwoHundredAndFiftySixGlyphs) {
  for (const QxFont* font : {&OPM_Font8x8(), &OPM_Font6x6()}) {
    // The bits to the right of the glyph, which must stay clear: 0x03 for a width of 6. For a
    // width of 8 the mask is 0 and the check below cannot fail.
    uint8_t beyond = static_cast<uint8_t>(0xFF >> font->glyph_width);
    for (int code = 0; code < 256; ++code) {
      bool blank = code == 0 || code == ' ' || code == 0xFF;
      // Tested both ways: the three blank codes must have no pixels, and every other code at least
      // one.
      EXPECT_EQ(SetBits(*font, code) == 0, blank) << font->glyph_width << " code " << code;
      for (int r = 0; r < font->glyph_height; ++r) {
        EXPECT_EQ(font->glyphs[code * font->glyph_height + r] & beyond, 0) << code;
      }
    }
  }
  // Addresses are compared, so the slot must give the very same font object and not a copy.
  EXPECT_EQ(&OPM_FontOfSlot(8), &OPM_Font8x8());
  EXPECT_EQ(&OPM_FontOfSlot(7), &OPM_Font6x6());
  EXPECT_EQ(OPM_Font6x6().glyph_height, 6);
}

TEST_F(OpmTextTest, AccentedLettersKeepTheirLetterAndAddAMark) {
  struct Case {
    uint8_t code;
    char base;
  };
  // The codes follow the DOS code page, where 0x84 is an a with two dots.
  const Case cases[] = {{0x84, 'a'}, {0x94, 'o'}, {0x81, 'u'}, {0x82, 'e'}, {0x8A, 'e'}, {0x88, 'e'}, {0x85, 'a'},
                        {0x87, 'c'}, {0xA4, 'n'}, {0xA0, 'a'}, {0xA2, 'o'}, {0xA3, 'u'}, {0x8E, 'A'}, {0x99, 'O'},
                        {0x9A, 'U'}, {0x90, 'E'}, {0xA5, 'N'}, {0x80, 'C'}, {0xA1, 'i'}};
  for (const QxFont* font : {&OPM_Font8x8(), &OPM_Font6x6()}) {
    const int h = font->glyph_height;
    for (const Case& c : cases) {
      const uint8_t* accented = font->glyphs + c.code * h;
      const uint8_t* base = font->glyphs + static_cast<uint8_t>(c.base) * h;
      EXPECT_NE(std::vector<uint8_t>(accented, accented + h), std::vector<uint8_t>(base, base + h)) << int{c.code};
      // The bottom row (and a small letter's body) stays the letter's own.
      EXPECT_EQ(accented[h - 2] & base[h - 2], base[h - 2]) << int{c.code};
    }
    EXPECT_NE(SetBits(*font, 0xE1), SetBits(*font, 'B')) << "sharp s is no B";
    EXPECT_NE(SetBits(*font, 0xA8), 0) << "inverted question mark";
  }
  // Small accented letters of the 8 x 8 font keep the letter's body rows 2-6.
  const QxFont& font = OPM_Font8x8();
  for (int r = 2; r < 8; ++r) EXPECT_EQ(font.glyphs[0x84 * 8 + r], font.glyphs['a' * 8 + r]) << r;
  // A single vertical box line runs from top to bottom.
  for (int r = 0; r < 8; ++r) EXPECT_NE(font.glyphs[0xB3 * 8 + r], 0) << r;
}

TEST_F(OpmTextTest, DoubleBoxLinesJoinAtCornersAndSingleLinesMeetThem) {
  struct Case {
    uint8_t code;
    std::vector<uint8_t> rows;
  };
  // 0x28 is 00101000, the two upright lines in columns 2 and 4. In the corner 0xC9 the outer line
  // turns right from column 2 in row 2 (0x3F), and the inner one from column 4 in row 4 (0x2F,
  // which still holds the outer upright).
  const Case cases[] = {
      {0xC9, {0x00, 0x00, 0x3F, 0x20, 0x2F, 0x28, 0x28, 0x28}},  // double down and right
      {0xCE, {0x28, 0x28, 0xEF, 0x00, 0xEF, 0x28, 0x28, 0x28}},  // double cross
      {0xD5, {0x00, 0x00, 0x1F, 0x10, 0x1F, 0x10, 0x10, 0x10}},  // single down, double right
      {0xD7, {0x28, 0x28, 0x28, 0xFF, 0x28, 0x28, 0x28, 0x28}},  // double vertical, single across
  };
  const QxFont& font = OPM_Font8x8();
  for (const Case& c : cases) {
    EXPECT_EQ(std::vector<uint8_t>(font.glyphs + c.code * 8, font.glyphs + c.code * 8 + 8), c.rows) << int{c.code};
  }
}

}  // namespace
