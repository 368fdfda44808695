// The installer's files of the data set's CD tree: the script loads with
// every label it jumps to, the pictures load and leave the interface
// colours alone, and every text has glyphs and fits its box in each
// language.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/dos/drive_map.h"
#include "setup/gui_dialog.h"
#include "setup/gui_dialog_test_support.h"
#include "setup/gui_text.h"
#include "setup/qxlib/qxopm_font.h"
#include "setup/qxlib/qxrtl.h"
#include "setup/setup_messages.h"
#include "test_support/mkdata_run_test_support.h"

namespace {

namespace fs = std::filesystem;

class SetupCdTest : public SetupScreenTest {
 protected:
  // The CD tree of a fresh copy of the data set becomes drive D, and drive 4 (A is 1) is made
  // current, so INSTALL.SCR and the INSTALL paths are found without a drive letter. The mapping
  // has to come before both.
  void SetUp() override {
    SetupScreenTest::SetUp();
    ASSERT_EQ(CopyDataSet(data_).exit_code, 0);
    ASSERT_TRUE(PlatformMapDrive('D', data_.path() / "cd"));
    ASSERT_EQ(RTL_SetDrive(4), 0);
    SCR_Load(&script_, "INSTALL.SCR");
  }
  TEMP_FOLDER data_;
};

// A glyph whose rows are all zero counts as missing; the four characters let through first are not
// looked up. A glyph takes glyph_height bytes, so with a height of 8 the character 65 starts at
// byte 520.
bool HasGlyph(uint8_t c) {
  if (c == ' ' || c == '_' || c == '~' || c == '\n') return true;
  const QxFont& font = OPM_Font8x8();
  const uint8_t* glyph = font.glyphs + size_t{c} * font.glyph_height;
  for (int row = 0; row < font.glyph_height; ++row) {
    if (glyph[row] != 0) return true;
  }
  return false;
}

std::string MissingGlyphs(const std::string& text) {
  std::string missing;
  for (char c : text) {
    if (!HasGlyph(static_cast<uint8_t>(c))) missing += c;
  }
  return missing;
}

TEST_F(SetupCdTest, TheScriptLoadsAndEveryLabelItJumpsToIsThere) {
  int jumps = 0;
  for (int32_t i = 0; i < script_.line_count; ++i) {
    int32_t id = SCR_FindToken(script_, i);
    // An unknown token stops the test here. An id of 0 stands for empty lines and labels, which
    // hold no jump.
    ASSERT_NE(id, -1) << SCR_LineText(script_, i);
    if (id == 0) continue;
    ScriptWords words;
    SCR_SplitWords(script_, i, &words);
    std::vector<const char*> labels;
    // The label's place depends on the token: word 1 for these two, word 2 for the ones below. A
    // menu entry is taken to carry a label only when it has three words, the token included.
    if (id == kTokGoto || id == kTokSelectCdRomDrive) labels.push_back(words.Word(1));
    if (id == kTokSelectTargetDrive) labels.push_back(words.Word(2));
    if ((id == kTokMenuEntry && words.count == 3) || id == kTokAssert) labels.push_back(words.Word(2));
    for (const char* label : labels) {
      EXPECT_GE(SCR_FindLabel(script_, label), 0) << SCR_LineText(script_, i);
      ++jumps;
    }
    EXPECT_NE(id, kTokExecuteSilent);
    EXPECT_NE(id, kTokExecuteOwnScreen);
  }
  // The floor keeps an empty or barely read script from passing with no label looked at. The depth
  // of 0 behind the last line means that no IF is left open.
  EXPECT_GT(jumps, 20);
  EXPECT_EQ(SCR_IfDepth(script_, script_.line_count), 0);
}

TEST_F(SetupCdTest, ThePicturesLoadAtScreenSizeInTheirOwnColours) {
  for (const char* name : {"INSTALL\\TITLE.LBM", "INSTALL\\BACK.LBM", "INSTALL\\DONE.LBM"}) {
    OPM picture;
    QxPalette palette;
    ASSERT_TRUE(OPM_LoadIFF(name, &picture, &palette, kOpmLoadNewMap)) << name;
    EXPECT_EQ(picture.width, 320);
    EXPECT_EQ(picture.height, 200);
    int outside = 0;
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        uint8_t c = OPM_GetPixel(&picture, x, y);
        // Pixels must use colours 1 to 239. Colour 0 and those from 240 up are kept out; the box
        // colours used further down, 246 to 254, lie there. The comparison adds 1 for each pixel
        // outside.
        outside += c == 0 || c >= 240;
      }
    }
    EXPECT_EQ(outside, 0) << name;
    OPM_Del(&picture);
  }
}

// Every text of the script in the language whose IF_LANGUAGE block holds
// it (texts outside the blocks in every language): menu texts fit the
// screen's menu, box texts their box, status texts the status box.
TEST_F(SetupCdTest, EveryTextHasGlyphsAndFitsItsBoxInEachLanguage) {
  int language = 0;  // 0: every language
  int checked = 0;
  for (int32_t i = 0; i < script_.line_count; ++i) {
    int32_t id = SCR_FindToken(script_, i);
    if (id == 0) continue;
    ScriptWords words;
    SCR_SplitWords(script_, i, &words);
    // The script counts languages from 1 and the state from 0: a text under IF_LANGUAGE 2 is
    // checked for l = 2 alone, with the state's language set to 1. ENDIF brings back 0, so the
    // texts after it are checked four times.
    if (id == kTokIfLanguage) language = std::atoi(words.Word(1));
    if (id == kTokEndif) language = 0;
    bool box = id == kTokInfo || id == kTokError || id == kTokAssert;
    bool status = id == kTokPrint && words.count == 2;
    bool menu = id == kTokMenuEntry && words.count >= 2;
    if (!box && !status && !menu) continue;
    std::string text = words.Word(1);
    for (int l = 1; l <= 4; ++l) {
      if (language != 0 && language != l) continue;
      SETUP_State().language = l - 1;
      SCOPED_TRACE(text + " in language " + std::to_string(l));
      EXPECT_EQ(MissingGlyphs(text), "");
      if (menu) {
        // 54 pixels of the 320 are set aside beside the text, so it may be at most 266 wide.
        EXPECT_LE(GUI_TextWidth(text.c_str()) + 54, 320);
      }
      GuiBoxColours colours{248, 249, 247, 246, 254, 246};
      if (box) {
        // The test relies on the drawing call ending in a fatal error for a text that does not
        // fit; number 0 means that none came.
        EXPECT_EQ(FatalOf([&] {
                    GUI_DrawGrownBox(text.c_str(), "Question", colours, GUI_YesAndNo,
                                     {SETUP_MessageText(60), SETUP_MessageText(61)});
                  }).number,
                  0);
      }
      if (status) {
        EXPECT_EQ(FatalOf([&] { GUI_Print(text.c_str()); }).number, 0);
        GUI_Print(nullptr);
      }
      // Counts pairs of text and language: a text outside the blocks adds 4.
      ++checked;
    }
  }
  EXPECT_GT(checked, 40);
}

TEST_F(SetupCdTest, TheReadMeTextsFitTheViewerInEveryLanguage) {
  for (const char* name : {"LIESMICH.TXT", "README.TXT", "LISEZMOI.TXT", "LEAME.TXT"}) {
    // Binary mode keeps line ends and code page bytes as they are in the file. A file that cannot
    // be opened gives empty bytes, which the line count below is there to catch.
    std::ifstream in(data_.path() / "cd" / "INSTALL" / name, std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(in), {});
    std::vector<std::string> lines = GUI_ViewerLines(bytes);
    EXPECT_GT(lines.size(), 5u) << name;
    for (const std::string& line : lines) {
      EXPECT_LE(line.size(), 38u) << name << ": " << line;
      EXPECT_EQ(MissingGlyphs(line), "") << name << ": " << line;
    }
  }
}

}  // namespace
