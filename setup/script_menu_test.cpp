/*
 * Runs menu scripts without MENU_END, so no dialog opens and the collected entries can be read
 * from SETUP_State.
 */
#include <gtest/gtest.h>

#include "setup/script.h"
#include "setup/setup_test_support.h"

namespace {

class ScriptMenuTest : public SetupTest {
 protected:
  SetupFatal Run(const std::string& text) {
    return FatalOf([&] {
      SCR_Prepare(&script_, text);
      SCR_Run(script_);
    });
  }
  InstallScript script_;
};

TEST_F(ScriptMenuTest, EntriesAreSeparatorsHeadingsOrOptionsWithTheirLabelLine) {
  ASSERT_EQ(Run("MENU_START a b\rMENU_ENTRY\rMENU_ENTRY \"Choose one\"\rMENU_ENTRY \"Install the game\" Go\r"
                "END\r:Go\r")
                .number,
            0);
  const std::vector<MenuItem>& menu = SETUP_State().menu;
  ASSERT_EQ(menu.size(), 3u);
  EXPECT_FALSE(menu[0].has_text);
  EXPECT_EQ(menu[1].text, "Choose one");
  EXPECT_EQ(menu[1].target, -1);
  EXPECT_EQ(menu[2].text, "Install the game");
  EXPECT_EQ(menu[2].target, 5);
  // A new MENU_START drops the entries of the run before.
  ASSERT_EQ(Run("MENU_START\rEND\r").number, 0);
  EXPECT_TRUE(SETUP_State().menu.empty());
}

TEST_F(ScriptMenuTest, ThirtyNineEntriesFitAndTheFortiethEndsTheRun) {
  std::string script = "MENU_START\r";
  for (int i = 0; i < 39; ++i) script += "MENU_ENTRY x\r";
  EXPECT_EQ(Run(script + "END\r").number, 0);
  EXPECT_EQ(SETUP_State().menu.size(), 39u);
  SetupFatal fatal = Run(script + "MENU_ENTRY last\r");
  EXPECT_EQ(fatal.number, 1028);
  EXPECT_EQ(fatal.text, "Too many menu entries in line 41:MENU_ENTRY last");
}

TEST_F(ScriptMenuTest, AnEntryNeedsAKnownLabelAndAtMostThreeWords) {
  EXPECT_EQ(Run("MENU_ENTRY a Nowhere\r").text, "Jump to unknown label in line 1:MENU_ENTRY a Nowhere.");
  // Label b exists, so only the word count can fail.
  EXPECT_EQ(Run("MENU_ENTRY a b c\r:b\r").number, 1012);
}

}  // namespace
