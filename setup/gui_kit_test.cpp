#include "setup/gui_kit.h"

#include <gtest/gtest.h>

#include "setup/setup_test_support.h"

namespace {

using GuiKitTest = SetupTest;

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
  GUI_Box3D(&map, 5, 2, 4, 6, 1, 2, 3);
  for (uint8_t p : pixels) EXPECT_EQ(p, 7);
  OPM_Del(&map);
}

}  // namespace
