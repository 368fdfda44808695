/*
 * Checks the drawing kit pixel by pixel on small maps laid over local arrays, so results can be
 * read through the map or straight from the array. Most arrays start filled with 7, a colour none
 * of the calls draw, which makes untouched pixels recognisable. Each test draws, compares and then
 * deletes its maps.
 */
#include "setup/gui_kit.h"

#include <gtest/gtest.h>

#include "setup/setup_test_support.h"

namespace {

using GuiKitTest = SetupTest;

// The corners show the drawing order: (18, 1) is dark because the dark edges go over the light
// ones, and (15, 4) is 1 because the inner box has the two colours swapped. The flat area is 18 -
// 1 - 7 = 10 pixels wide, columns 5 to 14.
TEST_F(GuiKitTest, APanelIsARaisedBoxAroundASunkenOneAroundTheInnerArea) {
  uint8_t pixels[20 * 20];
  std::memset(pixels, 7, sizeof(pixels));
  OPM map;
  ASSERT_TRUE(OPM_New(20, 20, 1, &map, pixels));
  GUI_Panel(&map, 1, 1, 18, 18, 1, 2, 3, 4);
  struct Case {
    int x, y;
    uint8_t colour;
  } cases[] = {
      {0, 0, 7},   {19, 19, 7}, {1, 1, 1},   {18, 1, 3},  {1, 18, 3},  {18, 18, 3}, {2, 2, 2},   {17, 17, 2},
      {4, 4, 3},   {15, 4, 1},  {4, 15, 1},  {15, 15, 1}, {5, 5, 4},   {14, 14, 4}, {10, 3, 2},  {3, 10, 2},
  };
  for (const Case& c : cases) EXPECT_EQ(OPM_GetPixel(&map, c.x, c.y), c.colour) << c.x << "," << c.y;
  OPM_Del(&map);
}

TEST_F(GuiKitTest, AnEmptyBoxDrawsNothing) {
  uint8_t pixels[8 * 8];
  std::memset(pixels, 7, sizeof(pixels));
  OPM map;
  ASSERT_TRUE(OPM_New(8, 8, 1, &map, pixels));
  // x1 is one less than x0, so the width is 4 - 5 + 1 = 0 while the height is still 5; one empty
  // side must be enough to stop the drawing.
  GUI_Box3D(&map, 5, 2, 4, 6, 1, 2, 3);
  for (uint8_t p : pixels) EXPECT_EQ(p, 7);
  OPM_Del(&map);
}

}  // namespace

namespace {

TEST_F(GuiKitTest, ScalingPicksRowsByRatioAndColumnsInFixedPointSteps) {
  // Source pixel (x, y) holds 10 * y + x.
  uint8_t source_pixels[7 * 3];
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 7; ++x) source_pixels[y * 7 + x] = static_cast<uint8_t>(10 * y + x);
  }
  // Left unset, since scaling has to write each of the 20 pixels.
  uint8_t dest_pixels[5 * 4];
  OPM source, dest;
  ASSERT_TRUE(OPM_New(7, 3, 1, &source, source_pixels));
  ASSERT_TRUE(OPM_New(5, 4, 1, &dest, dest_pixels));
  GUI_ScaleOpm(&source, &dest);
  // Step 7 * 1024 / 5 = 1433: columns 0, 1433, 2866, 4299, 5732 >> 10 = 0, 1, 2, 4, 5;
  // rows r * 3 / 4 = 0, 0, 1, 2.
  const uint8_t expected[5 * 4] = {0, 1, 2, 4, 5, 0, 1, 2, 4, 5, 10, 11, 12, 14, 15, 20, 21, 22, 24, 25};
  for (int i = 0; i < 20; ++i) EXPECT_EQ(dest_pixels[i], expected[i]) << i;
  OPM_Del(&source);
  OPM_Del(&dest);
}

}  // namespace

namespace {

// The map is just large enough for the shadow, which ends at column 8 + 3 = 11 and row 6 + 3 = 9.
// The dots inside the frame show that it is not filled, and the intact right and bottom edges show
// that the shadow stays off it.
TEST_F(GuiKitTest, AFrameOutlinesAndAShadowFallsRightAndBelowOnly) {
  uint8_t pixels[12 * 10];
  std::memset(pixels, 7, sizeof(pixels));
  OPM map;
  ASSERT_TRUE(OPM_New(12, 10, 1, &map, pixels));
  GUI_Frame(&map, 2, 2, 8, 6, 5);
  GUI_Shadow(&map, 2, 2, 8, 6);
  const char* expected[10] = {
      "............", "............", "..fffffff...", "..f.....f...", "..f.....f...", "..f.....fsss",
      "..fffffffsss", ".....sssssss", ".....sssssss", ".....sssssss",
  };
  for (int y = 0; y < 10; ++y) {
    std::string row;
    for (int x = 0; x < 12; ++x) {
      uint8_t p = OPM_GetPixel(&map, x, y);
      row += p == 5 ? 'f' : p == 0 ? 's' : '.';
    }
    EXPECT_EQ(row, expected[y]) << y;
  }
  OPM_Del(&map);
}

}  // namespace

namespace {

TEST_F(GuiKitTest, APressedButtonShiftsItsFaceAndReleasingPutsItBack) {
  uint8_t pixels[12 * 10];
  std::memset(pixels, 7, sizeof(pixels));
  OPM map;
  ASSERT_TRUE(OPM_New(12, 10, 1, &map, pixels));
  // The outline lies one pixel outside the given corners, so it runs along the edge of the 12 x 10
  // map.
  GUI_Button(&map, 1, 1, 10, 8, 246);
  OPM_SetPixel(&map, 4, 3, 0);  // a dot of the label
  std::vector<uint8_t> drawn(pixels, pixels + sizeof(pixels));
  EXPECT_EQ(OPM_GetPixel(&map, 0, 0), 246);
  EXPECT_EQ(OPM_GetPixel(&map, 1, 1), 255);
  EXPECT_EQ(OPM_GetPixel(&map, 10, 8), 251);
  GUI_PressButton(&map, 1, 1, 10, 8);
  // The label dot moves from (4, 3) to (6, 5). Its old place receives the light edge pixel from
  // (2, 1), which the 253 line in row 3 then covers.
  struct Case {
    int x, y;
    uint8_t colour;
  } pressed[] = {{1, 1, 251}, {2, 2, 251}, {10, 1, 251}, {1, 8, 251}, {3, 3, 253}, {3, 8, 253},
                 {6, 5, 0},   {4, 3, 253}, {10, 8, 253}, {0, 0, 246}, {11, 9, 246}};
  for (const Case& c : pressed) EXPECT_EQ(OPM_GetPixel(&map, c.x, c.y), c.colour) << c.x << "," << c.y;
  GUI_ReleaseButton(&map, 1, 1, 10, 8);
  // Comparing the whole array also proves that the outline and the corners survived both moves.
  EXPECT_EQ(std::vector<uint8_t>(pixels, pixels + sizeof(pixels)), drawn);
  OPM_Del(&map);
}

TEST_F(GuiKitTest, ArrowsAreAHeadOnAStemPointingUpOrDown) {
  for (int direction : {1, -1}) {
    uint8_t pixels[9 * 9] = {};
    OPM map;
    ASSERT_TRUE(OPM_New(9, 9, 1, &map, pixels));
    GUI_DrawArrow(&map, 0, 0, 5, direction);
    // Rows from the tail to the point: stem 3 wide for 4 rows, then 9, 7, 5, 3, 1.
    const int widths[9] = {3, 3, 3, 3, 9, 7, 5, 3, 1};
    for (int row = 0; row < 9; ++row) {
      int y = direction > 0 ? row : 8 - row;
      int count = 0;
      for (int x = 0; x < 9; ++x) count += OPM_GetPixel(&map, x, y) == 5;
      EXPECT_EQ(count, widths[row]) << direction << " row " << row;
      // The count alone would accept a row drawn off centre; column 4 is the arrow's axis in both
      // directions.
      EXPECT_EQ(OPM_GetPixel(&map, 4, y), 5);
    }
    OPM_Del(&map);
  }
}

}  // namespace
