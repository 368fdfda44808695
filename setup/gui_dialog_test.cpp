#include "setup/gui_dialog.h"

#include <gtest/gtest.h>

#include "platform/host/null/null_host.h"
#include "setup/gui_dialog_test_support.h"
#include "setup/qxlib/qxopm_iff_test_support.h"

namespace {

using GuiDialogTest = SetupScreenTest;

const std::vector<GuiButton> kThree = {
    {"aA", 10, 10, 40, 20}, {"\xFF\x3B", 50, 10, 80, 20}, {"", 90, 10, 120, 20}};

TEST_F(GuiDialogTest, KeysChooseByHotKeyOrMoveTheSelectionRoundAndEnterTakesIt) {
  struct Case {
    std::vector<uint16_t> keys;
    int first;
    int chosen;
  } cases[] = {
      {{Char('A')}, 2, 0},                 // a hot key at once
      {{0x3B00}, 0, 1},                    // the extended key with scan code 0x3B
      {{kEnter}, 2, 2},                    // the selected one
      {{Char(' ')}, 1, 1},                 // blank as Enter
      {{kLeft, kEnter}, 0, 2},             // back past the first wraps round
      {{kRight, kRight, kDown, kEnter}, 1, 1},  // forward past the last
      {{Char('x'), kEsc, kEnter}, 0, 0},   // other keys do nothing
  };
  for (const Case& c : cases) {
    for (uint16_t key : c.keys) Keys({key});
    EXPECT_EQ(GUI_ButtonLoop(kThree, c.first), c.chosen) << c.first;
    EXPECT_FALSE(Machine().bios_keyboard().HasKey());
  }
}

TEST_F(GuiDialogTest, OnlyAReleaseOverThePressedSelectedButtonChoosesIt) {
  // Pressed over the selected button 1 and released between the buttons.
  Mouse(kMouseLeftDown, 60, 15);
  Mouse(kMouseLeftUp, 45, 15);
  Keys({kEnter});
  EXPECT_EQ(GUI_ButtonLoop(kThree, 1), 1);
  // Pressed and released over button 2 while button 0 is selected: the
  // pointer did not move onto it, so it was never selected.
  Mouse(kMouseLeftDown, 100, 15);
  Mouse(kMouseLeftUp, 100, 15);
  Keys({kEnter});
  EXPECT_EQ(GUI_ButtonLoop(kThree, 0), 0);
  // Moved onto button 2, then pressed and released there (the pointer is
  // elsewhere by the time the loop starts).
  SYSTEM_SetMousePos(5, 5);
  for (int32_t type : {int32_t{kQxEventNone}, int32_t{kMouseLeftDown}, int32_t{kMouseLeftUp}}) {
    QXEV_PutEvent(QxEvent{type, nullptr, 0, 0, 100, 15});
  }
  EXPECT_EQ(GUI_ButtonLoop(kThree, 0), 2);
}

TEST_F(GuiDialogTest, OneClickChoosesOnce) {
  // The system library posts the immediate codes at once and the held-back
  // click codes later; the second question must not take those for a click.
  GuiBoxColours colours{248, 249, 247, 246, 254, 246};
  std::vector<GuiButton> yes_no = GUI_DrawGrownBox("Go?", "Question", colours, GUI_YesAndNo, {"Yes", "No"});
  int x = (yes_no[0].x0 + yes_no[0].x1) / 2;
  int y = (yes_no[0].y0 + yes_no[0].y1) / 2;
  Mouse(kMouseLeftDown, x, y);
  Mouse(kMouseLeftUp, x, y);
  Mouse(kMouseLeftPress, x, y);
  Mouse(kMouseLeftRelease, x, y);
  EXPECT_TRUE(GUI_Question("Go?"));
  Keys({Char('n')});
  EXPECT_FALSE(GUI_Question("Go?"));
}

TEST_F(GuiDialogTest, TheQuestionTakesItsHotKeys) {
  struct Case {
    uint16_t key;
    bool yes;
  } cases[] = {{Char('y'), true}, {Char('J'), true}, {kEnter, true}, {Char('n'), false}, {Char('N'), false},
               {kEsc, false}, {kRight, false}};
  for (const Case& c : cases) {
    Keys({c.key});
    if (c.key == kRight) Keys({kEnter});
    EXPECT_EQ(GUI_Question("Install over it?"), c.yes) << c.key;
  }
}

TEST_F(GuiDialogTest, AShortMessageGetsTheSmallestBoxAndALongerOneALargerBox) {
  // The text area needs y0 + 17 + 8 below y1 - 36: half-height 31, half-width 49.
  GuiBoxColours colours{248, 249, 247, 246, 254, 246};
  std::vector<GuiButton> small = GUI_DrawGrownBox("Hi", "Note", colours, GUI_OneButton, {"O.K."});
  EXPECT_EQ(small[0].y1, 100 + 31 - 12);
  const OPM* screen = SETUP_ScreenMap();
  EXPECT_EQ(OPM_GetPixel(screen, 160 - 49, 100 - 31), 249);
  EXPECT_EQ(OPM_GetPixel(screen, 160 + 49 + 3, 100 + 31 + 3), 0) << "shadow";
  std::string text = "A text of many words that no small box can hold in its few lines at all";
  std::vector<GuiButton> large = GUI_DrawGrownBox(text.c_str(), "Note", colours, GUI_OneButton, {"O.K."});
  EXPECT_GT(large[0].y1, small[0].y1);
  std::string too_long(2000, 'x');
  SetupFatal fatal = FatalOf([&] { GUI_DrawGrownBox(too_long.c_str(), "Note", colours, GUI_OneButton, {"O.K."}); });
  EXPECT_EQ(fatal.text, "<ERROR>-text too long.");
}

TEST_F(GuiDialogTest, ADialogLeavesNoTrace) {
  std::vector<uint8_t> before = Screen();
  Keys({kEnter});
  GUI_ErrorBox("Something went wrong.");
  EXPECT_EQ(Screen(), before);
  Keys({kEnter});
  GUI_Print("Copying files...");
  EXPECT_NE(Screen(), before);
  GUI_NoteBox("Done.");
  EXPECT_EQ(Screen(), before) << "the note removed the status box first";
  GUI_Print("Copying files...");
  GUI_Print(nullptr);
  EXPECT_EQ(Screen(), before);
}

TEST_F(GuiDialogTest, ABackgroundForgetsTheStatusBoxItCovered) {
  std::vector<uint8_t> picture = IffPicture(1, 1, 0, {5});
  WriteHostFile("BACK.LBM", std::string(picture.begin(), picture.end()));
  Keys({kEnter});
  ASSERT_EQ(Run("PRINT Loading...\rLOAD_BACKGROUND BACK.LBM\rINFO Ready.\rEND\r").number, 0);
  EXPECT_EQ(OPM_GetPixel(SETUP_ScreenMap(), 160, 200 / 3), 5) << "the screen under the old status box stays gone";
}

TEST_F(GuiDialogTest, TheMenuJumpsToTheChosenOption) {
  Keys({kDown, kEnter});
  EXPECT_EQ(Run("MENU_START\rMENU_ENTRY Title\rMENU_ENTRY A One\rMENU_ENTRY\rMENU_ENTRY B Two\rMENU_END\r"
                ":One\rSET_LANGUAGE 9\r:Two\rEND\r")
                .number,
            0);
  EXPECT_EQ(Run("MENU_START\rMENU_END\r").number, 1027);
  EXPECT_EQ(Run("MENU_START\rMENU_ENTRY\rMENU_ENTRY Title\rMENU_END\r").text,
            "Menu without options in line 4:MENU_END.");
  EXPECT_EQ(Run("MENU_START\rMENU_ENTRY A B\rMENU_END x\r:B\r").number, 1012);
}

TEST_F(GuiDialogTest, AMenuJumpOutOfAnIfBlockLeavesTheBlock) {
  // Option B's label lies behind the block's ENDIF: the block is left, so
  // the ENDIF after that label has no IF, while option A's stays inside.
  Keys({kDown, kEnter});
  const SetupFatal out = Run(
      "IF_LANGUAGE 2\rMENU_START\rMENU_ENTRY Title\rMENU_ENTRY A In\rMENU_ENTRY\rMENU_ENTRY B Out\rMENU_END\r"
      ":In\rENDIF\rEND\r:Out\rENDIF\rEND\r");
  EXPECT_EQ(out.number, 1022);
  EXPECT_EQ(out.text, "ENDIF without IF in line 12:ENDIF.");
}

TEST_F(GuiDialogTest, TheDriveMenuOffersOnlyTheListedDrivesAndCancel) {
  // C:, E: and "Cancel" are the buttons; A:, B: and D: are drawn greyed.
  struct Case {
    std::vector<uint16_t> keys;
    int result;
  } cases[] = {{{kEnter}, 'C'}, {{kRight, kEnter}, 'E'}, {{kRight, kRight, kEnter}, -1}, {{kLeft, kEnter}, -1}};
  for (const Case& c : cases) {
    for (uint16_t key : c.keys) Keys({key});
    EXPECT_EQ(GUI_DriveMenu("Select the target drive:", {'C', 'E'}), c.result);
  }
}

TEST_F(GuiDialogTest, ThePathEntryTakesOnlyPathCharactersAndKeepsTheDrive) {
  struct Case {
    std::string typed;
    std::string result;
  } cases[] = {
      {"", "C:\\"},
      {"game", "C:\\GAME"},
      {"\"; $(x)", "C:\\X"},
      {"a_b.1-2\\d", "C:\\A_B.12\\D"},
  };
  for (const Case& c : cases) {
    Keys({kBackspace, kBackspace, kBackspace, kBackspace, kBackspace});
    Typed(c.typed);
    Keys({kEnter});
    EXPECT_EQ(GUI_PathInput("Please enter target path:", 'C', "OLD"), c.result) << c.typed;
  }
  // 35 characters at most: of "4567" after 33 only two fit.
  Typed("4567");
  Keys({kEnter});
  EXPECT_EQ(GUI_PathInput("Please enter target path:", 'E', "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123"),
            "E:\\ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
}

// The installer has no quit key: a closed window ends it from the dialog
// that waits, before the keys that wait there, as the script's END would.
TEST_F(GuiDialogTest, ClosingTheWindowEndsTheInstallerFromTheDialogThatWaits) {
  struct Case {
    const char* dialog;
    bool installed;
    void (*run)();
  } cases[] = {
      {"button loop", false, [] { GUI_ButtonLoop(kThree, 0); }},
      {"path entry", true, [] { GUI_PathInput("Please enter target path:", 'C', "GAME"); }},
  };
  SetupState& state = SETUP_State();
  state.has_hand_back = true;
  state.hand_back_path = "C:\\BACK.TXT";
  for (const Case& c : cases) {
    state.settings_written = c.installed;
    EXPECT_EXIT(
        {
          Keys({kEnter});
          HostEvent close;
          close.kind = HostEventKind::Quit;
          static_cast<NullHost&>(Machine().host()).QueueEvent(close);
          c.run();
        },
        ::testing::ExitedWithCode(0), "")
        << c.dialog;
    EXPECT_EQ(ReadHostFile("BACK.TXT"), c.installed ? "" : std::string("[PATH]\r\nPATH=$$$\0", 17)) << c.dialog;
    std::filesystem::remove(root_ / "BACK.TXT");
  }
}

TEST_F(GuiDialogTest, TheViewerSplitsAtCarriageReturnsAndKeepsTheTopLineOnThePage) {
  EXPECT_EQ(GUI_ViewerLines("one\r\ntwo\r\n\n\rthree\x1a\rlost"),
            (std::vector<std::string>{"one", "two", "", "three"}));
  struct Case {
    int top, move, lines, result;
  } cases[] = {{0, 1, 5, 0},    {0, 20, 5, 0},   {0, 1, 45, 1},   {20, 20, 45, 25},
               {25, 1, 45, 25}, {3, -20, 45, 0}, {24, -1, 45, 23}, {0, -1, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(GUI_ViewerTop(c.top, c.move, c.lines), c.result) << c.top << " " << c.move << " " << c.lines;
  }
  WriteHostFile("README.TXT", "one\r\ntwo\r\n");
  Keys({kDown, 0x5100, kEsc});
  GUI_TextViewer("README.TXT");
  EXPECT_FALSE(Machine().bios_keyboard().HasKey());
  EXPECT_EQ(FatalOf([] { GUI_TextViewer("NONE.TXT"); }).text, "Cannot display NONE.TXT.");
}

}  // namespace
