// The hand's motion in window pixels as picture pixels: parts of a pixel
// carried in either direction, and a motion as long as the hand makes it.
#include "platform/host/relative_pointer.h"

#include <gtest/gtest.h>

namespace {

TEST(RelativePointer, MotionIsScaledToThePictureWithThePartsOfAPixelCarried) {
  // 640 x 480 shown twice as large.
  const PicturePlacement doubled{0, 0, 1280, 960, false};
  RelativePointer pointer;
  int dx = 0;
  int dy = 0;
  pointer.Move(3, -3, {640, 480}, doubled, &dx, &dy);
  EXPECT_EQ(dx, 1);
  EXPECT_EQ(dy, -1);
  pointer.Move(1, -1, {640, 480}, doubled, &dx, &dy);
  EXPECT_EQ(dx, 1) << "the half pixel carried makes a whole one";
  EXPECT_EQ(dy, -1);
  pointer.Move(1, 0, {640, 480}, doubled, &dx, &dy);
  EXPECT_EQ(dx, 0);
  pointer.Move(-1, 0, {640, 480}, doubled, &dx, &dy);
  EXPECT_EQ(dx, 0) << "a half pixel back cancels the half pixel carried";
  // 1024 x 768 shrunk into 960 x 720: 15 window pixels are 16 picture ones.
  pointer.Move(15, 45, {1024, 768}, {0, 0, 960, 720, true}, &dx, &dy);
  EXPECT_EQ(dx, 16);
  EXPECT_EQ(dy, 48);
}

// The program may have jumped its pointer anywhere (a popup onto its first
// button): a hand that goes on moving to the top left takes it there, as
// the motion is handed over whole and not cut at the window's edge.
TEST(RelativePointer, AHandMovingOnReachesTheCornerWhereverTheProgramPutItsPointer) {
  const PicturePlacement placement{0, 0, 960, 720, false};
  RelativePointer pointer;
  int x = 480;  // the program jumped its pointer here, the hand is elsewhere
  int y = 300;
  for (int step = 0; step < 40; ++step) {
    int dx = 0;
    int dy = 0;
    pointer.Move(-37, -29, {640, 480}, placement, &dx, &dy);
    x = std::max(0, x + dx);
    y = std::max(0, y + dy);
  }
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
}

}  // namespace
