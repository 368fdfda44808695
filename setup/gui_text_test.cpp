/*
 * Checks the text wrapping of the dialogs by drawing into a small map of its own and looking at
 * the pixels. The fixture creates the map over pixels_ before a test and deletes it afterwards.
 * Each wrapping check then compares the 12 by 6 grid from Cells() with rows written out by hand,
 * so a misplaced break shows as a shifted '#'.
 */
#include "setup/gui_text.h"

#include <gtest/gtest.h>

#include "setup/setup_test_support.h"

namespace {

// Draws into a map and reads back which character cells hold ink, as rows
// of '#' (ink) and '.' (none).
class GuiTextTest : public SetupTest {
 protected:
  static constexpr int kWidth = 96;
  static constexpr int kHeight = 48;
  void SetUp() override {
    SetupTest::SetUp();
    std::memset(pixels_, 0, sizeof(pixels_));
    ASSERT_TRUE(OPM_New(kWidth, kHeight, 1, &map_, pixels_));
  }
  void TearDown() override {
    OPM_Del(&map_);
    SetupTest::TearDown();
  }
  std::vector<std::string> Cells() {
    std::vector<std::string> rows;
    for (int cy = 0; cy < kHeight / 8; ++cy) {
      std::string row;
      for (int cx = 0; cx < kWidth / 8; ++cx) {
        bool ink = false;
        for (int y = 0; y < 8; ++y) {
          for (int x = 0; x < 8; ++x) ink = ink || pixels_[(cy * 8 + y) * kWidth + cx * 8 + x] != 0;
        }
        row += ink ? '#' : '.';
      }
      rows.push_back(row);
    }
    return rows;
  }
  uint8_t pixels_[kWidth * kHeight];
  OPM map_;
};

using Rows = std::vector<std::string>;

// The first line takes "ab cde fgh", 10 characters; adding " ij" would make 13, so "ij" wraps and
// the line feed puts "k" below it.
TEST_F(GuiTextTest, WordsWrapAtBlanksAndLineFeeds) {
  // Room for 11 characters per line (x1 - 1 = 89).
  EXPECT_TRUE(GUI_WrapText(&map_, "ab cde fgh ij\nk", 255, 0, 0, 90, 47));
  EXPECT_EQ(Cells(), Rows({"##.###.###..", "##..........", "#...........", "............", "............",
                           "............"}));
}

TEST_F(GuiTextTest, ASoftHyphenBreaksWithADashOrJoinsWithout) {
  EXPECT_TRUE(GUI_WrapText(&map_, "Instal~lation", 255, 0, 0, 90, 47));
  EXPECT_EQ(Cells()[0], "#######.....");
  EXPECT_EQ(Cells()[1], "######......");
  // Clears the ink of the first text, which Cells() would otherwise read together with the second.
  std::memset(pixels_, 0, sizeof(pixels_));
  // "Ein Instal-" fills all 11 places, and "lations" and "text" then join without a dash into 11
  // more.
  EXPECT_TRUE(GUI_WrapText(&map_, "Ein Instal~lations~text", 255, 0, 0, 90, 47));
  EXPECT_EQ(Cells(), Rows({"###.#######.", "###########.", "............", "............", "............",
                           "............"}));
}

TEST_F(GuiTextTest, AnUnderscoreIsABlankThatDoesNotBreak) {
  EXPECT_TRUE(GUI_WrapText(&map_, "aa bb_cc", 255, 0, 0, 60, 47));
  EXPECT_EQ(Cells()[0], "##..........");
  EXPECT_EQ(Cells()[1], "##.##.......");
}

TEST_F(GuiTextTest, TextThatDoesNotFitReportsFalse) {
  EXPECT_FALSE(GUI_WrapText(&map_, "abcdefghijkl", 255, 0, 0, 90, 47));
  // Three characters fit across, so this needs three lines, and a bottom of 24 has room for two.
  EXPECT_FALSE(GUI_WrapText(&map_, "a b c d e", 255, 0, 0, 25, 24));
  EXPECT_FALSE(GUI_WrapText(&map_, "a", 255, 0, 0, 90, 8));
  EXPECT_FALSE(GUI_WrapText(&map_, "a", 255, 10, 0, 10, 40));
  EXPECT_TRUE(GUI_WrapText(&map_, "a b c d", 255, 0, 0, 25, 24));
  EXPECT_EQ(GUI_TextWidth("O.K."), 32);
}

}  // namespace
