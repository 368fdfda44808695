// The window's whole scale and the picture's place in it: 1024 x 768 in a
// 960 x 720 window is shrunk whole (filtered), not cut by dropped rows.
#include "platform/host/picture_placement.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Names the case in a failure message, such as "1024x768 in 960x720", since the checks in a loop
// share their line numbers.
std::string Named(PixelSize shape, const char* relation, PixelSize room) {
  return std::to_string(shape.width) + "x" + std::to_string(shape.height) + relation + std::to_string(room.width) +
         "x" + std::to_string(room.height);
}

TEST(PicturePlacement, TheWindowTakesTheLargestWholeScaleThatFitsTheDesktop) {
  struct CASE {
    PixelSize shape;
    PixelSize desktop;
    PixelSize window;
  };
  // The pair 1280 and 1279 wide pins the limit: one pixel short of twice 640 falls back to scale
  // 1. On 1366 x 768 the height runs out first, so 1280 x 1024 gets 768 * 1280 / 1024 = 960 wide.
  // A desktop of 0 x 0 gives the shape back.
  const CASE cases[] = {
      {{640, 480}, {1920, 1080}, {1280, 960}},   {{800, 600}, {1920, 1080}, {800, 600}},
      {{1024, 768}, {1920, 1080}, {1024, 768}},  {{1024, 768}, {2560, 1600}, {2048, 1536}},
      {{640, 480}, {1280, 960}, {1280, 960}},    {{640, 480}, {1279, 960}, {640, 480}},
      {{320, 240}, {1920, 1080}, {1280, 960}},   {{1280, 1024}, {2560, 2048}, {2560, 2048}},
      {{1024, 768}, {960, 720}, {960, 720}},     {{1280, 1024}, {1366, 768}, {960, 768}},
      {{640, 480}, {0, 0}, {640, 480}},
  };
  for (const CASE& c : cases) {
    const PixelSize window = WindowSizeFor(c.shape, c.desktop);
    const std::string what = Named(c.shape, " on ", c.desktop);
    EXPECT_EQ(window.width, c.window.width) << what;
    EXPECT_EQ(window.height, c.window.height) << what;
  }
}

TEST(PicturePlacement, APictureTakesAWholeScaleOfTheWindowOrIsShrunkWholeWithAFilter) {
  struct CASE {
    PixelSize shape;
    PixelSize window;
    PicturePlacement placement;
  };
  // Odd space and fractions are cut, not rounded. 800 x 600 in 700 x 600 becomes 700 * 600 / 800 =
  // 525 high, and the 75 rows left put it at y 37. In 1600 x 500 it becomes 666 wide (from
  // 666.67), which leaves 934 and puts it at x 467.
  const CASE cases[] = {
      {{1024, 768}, {1024, 768}, {0, 0, 1024, 768, false}},
      {{1024, 768}, {960, 720}, {0, 0, 960, 720, true}},
      {{640, 480}, {1000, 800}, {180, 160, 640, 480, false}},
      {{640, 480}, {1300, 980}, {10, 10, 1280, 960, false}},
      {{800, 600}, {700, 600}, {0, 37, 700, 525, true}},
      {{800, 600}, {1600, 500}, {467, 0, 666, 500, true}},
      {{320, 240}, {1920, 1080}, {320, 60, 1280, 960, false}},
  };
  for (const CASE& c : cases) {
    const PicturePlacement placed = PlacePicture(c.shape, c.window);
    const std::string what = Named(c.shape, " in ", c.window);
    EXPECT_EQ(placed.x, c.placement.x) << what;
    EXPECT_EQ(placed.y, c.placement.y) << what;
    EXPECT_EQ(placed.width, c.placement.width) << what;
    EXPECT_EQ(placed.height, c.placement.height) << what;
    EXPECT_EQ(placed.shrunk, c.placement.shrunk) << what;
  }
}

}  // namespace
