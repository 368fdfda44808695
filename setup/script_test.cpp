/*
 * Checks the script reader step by step: text cut into prepared lines, tokens and labels looked
 * up, words split, integers parsed and a script loaded from a file. The cases share script_, which
 * Load prepares anew, so a case must load its text before it asks about lines. Failures go through
 * FatalOf, which hands back the number and text of the fatal error a call ended in, with number 0
 * when there was none.
 */
#include "setup/script.h"

#include <gtest/gtest.h>

#include "setup/setup_test_support.h"

namespace {

using Texts = std::vector<std::string>;

class ScriptTest : public SetupTest {
 protected:
  void Load(std::string_view text) { SCR_Prepare(&script_, text); }
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (int32_t i = 0; i < script_.line_count; ++i) lines.emplace_back(SCR_LineText(script_, i));
    return lines;
  }
  std::vector<std::string> Words(std::string_view line) {
    Load(std::string(line) + "\r");
    ScriptWords words;
    SCR_SplitWords(script_, 0, &words);
    std::vector<std::string> out;
    for (int i = 0; i < words.count; ++i) out.emplace_back(words.Word(i));
    return out;
  }
  InstallScript script_;
};

// Cutting a comment pays no heed to quotes, so a // inside a string ends the line too, and the
// blank before it goes. A written \n becomes a real line break, which is stripped like a blank at
// the start of a line. Empty lines are kept, so :Start stays at index 2.
TEST_F(ScriptTest, LinesEndAtCarriageReturnsAndArePreparedInPlace) {
  struct Case {
    const char* text;
    Texts lines;
  } cases[] = {
      {"GOTO A\r\nEND\r\n", {"GOTO A", "END"}},
      {"GOTO A\rEND", {"GOTO A"}},  // no carriage return: no line
      {"GOTO A\nEND\n", {}},
      {"COPY a b // comment\r", {"COPY a b"}},
      {"PRINT \"a // b\"\r", {"PRINT \"a"}},
      {"PRINT \"one\\ntwo\"\r", {"PRINT \"one\ntwo\""}},
      {" \t\nINFO x \t\x1a\r", {"INFO x"}},
      {"\\n\\nEND\r", {"END"}},
      {"\r\r:Start\r", {"", "", ":Start"}},
  };
  for (const Case& c : cases) {
    Load(c.text);
    EXPECT_EQ(Lines(), c.lines) << c.text;
  }
}

TEST_F(ScriptTest, ALineOfMoreThan255CharactersIsASyntaxError) {
  std::string longest = "INFO " + std::string(250, 'x');
  Load("END\r" + longest + "\r");
  EXPECT_EQ(Lines()[1], longest);
  SetupFatal fatal = FatalOf([&] { Load("END\r" + longest + "y\r"); });
  EXPECT_EQ(fatal.number, 1030);
  EXPECT_EQ(fatal.text, "Syntax error in line 2:" + longest + "y.");
}

// A name counts only when a blank or the line's end follows it: CD does not take CD_SOURCE, and a
// tab after COPY gives -1. Empty lines and labels give 0.
TEST_F(ScriptTest, TokensMatchWholeWordsCaseSensitivelyInTableOrder) {
  struct Case {
    const char* line;
    int32_t id;
  } cases[] = {
      {"", 0},
      {":Label", 0},
      {"CD x", kTokChangeDir},
      {"CD", kTokChangeDir},
      {"CD_SOURCE", kTokCdSource},
      {"CD_TARGET", kTokCdTarget},
      {"INSTALL_DIRS a", kTokInstallDirs},
      {"MD x", kTokMakeDir},
      {"ENDIF", kTokEndif},
      {"END", kTokEnd},
      {"COPY\ta b", -1},
      {"copy a b", -1},
      {"CDX", -1},
      {"SET_LANGUAGE 2", kTokSetLanguage},
  };
  for (const Case& c : cases) {
    Load(std::string(c.line) + "\r");
    EXPECT_EQ(SCR_FindToken(script_, 0), c.id) << c.line;
  }
}

// Of two equal labels the upper one wins, index 2 and not 3. The name is given without its colon.
TEST_F(ScriptTest, LabelsAreFoundByTheirExactNameFromTheTop) {
  Load("GOTO Start\r:start\r:Start\r:Start\r");
  EXPECT_EQ(SCR_FindLabel(script_, "Start"), 2);
  EXPECT_EQ(SCR_FindLabel(script_, "start"), 1);
  EXPECT_EQ(SCR_FindLabel(script_, ":Start"), -1);
  EXPECT_EQ(SCR_FindLabel(script_, "Star"), -1);
}

// A pair of quotes with nothing inside still counts as a word. The c after "ab" is lost, as the
// character behind a closing quote is dropped, and a quote inside a word is plain text.
TEST_F(ScriptTest, WordsAreSplitAtBlanksAndQuotes) {
  EXPECT_EQ(Words("COPY a  b"), Texts({"COPY", "a", "b"}));
  EXPECT_EQ(Words("PRINT \"two words\" x"), Texts({"PRINT", "two words", "x"}));
  EXPECT_EQ(Words("PRINT \"\" x"), Texts({"PRINT", "", "x"}));
  EXPECT_EQ(Words("PRINT \"ab\"cd"), Texts({"PRINT", "ab", "d"}));
  EXPECT_EQ(Words("PRINT \"end\""), Texts({"PRINT", "end"}));
  EXPECT_EQ(Words("PRINT x\"y"), Texts({"PRINT", "x\"y"}));
}

TEST_F(ScriptTest, AnOpenQuoteOrATwentyFirstWordEndsTheRun) {
  SetupFatal open = FatalOf([&] { Words("PRINT \"abc"); });
  EXPECT_EQ(open.number, 1011);
  EXPECT_EQ(open.text, "Open string in line 1:PRINT \"abc.");

  std::string twenty = "MENU_START";
  // The loop starts at 1 because MENU_START is the first word: 1 + 19 = 20.
  for (int i = 1; i < kScriptMaxWords; ++i) twenty += " w";
  EXPECT_EQ(Words(twenty).size(), 20u);
  SetupFatal many = FatalOf([&] { Words(twenty + " w"); });
  EXPECT_EQ(many.number, 1030);
}

// A sign after the digits stops the parse, so 1-2 gives 1, while a word without digits gives 0.
// 4294967296 is 2^32 and would come out as 0 if cut to 32 bits.
TEST_F(ScriptTest, IntegersTakeDigitsSignsAndBlanksWithin32Bits) {
  struct Case {
    const char* word;
    int32_t value;
  } good[] = {{"12", 12}, {" -7", -7}, {"+5", 5}, {"1-2", 1}, {"", 0}, {"-", 0},
              {"2147483647", 2147483647}, {"-2147483648", INT32_MIN}};
  for (const Case& c : good) {
    EXPECT_EQ(FatalOf([&] { EXPECT_EQ(SCR_ParseInt(c.word, 0), c.value) << c.word; }).number, 0) << c.word;
  }
  for (const char* bad : {"x", "1.5", "2147483648", "-2147483649", "4294967296", "99999999999999999999", "0004294967296", "12a"}) {
    SetupFatal fatal = FatalOf([&] { SCR_ParseInt(bad, 2); });
    EXPECT_EQ(fatal.number, 1019) << bad;
    EXPECT_EQ(fatal.text, "Integer expected in line 3.") << bad;
  }
}

TEST_F(ScriptTest, AMissingScriptFileEndsWith1002AndAPresentOneLoads) {
  SetupFatal fatal = FatalOf([&] { SCR_Load(&script_, "INSTALL.SCR"); });
  EXPECT_EQ(fatal.number, 1002);
  EXPECT_EQ(fatal.text, "Cannot open scriptfile:INSTALL.SCR.");
  WriteHostFile("INSTALL.SCR", "GOTO A\r\n:A\r\nEND\r\n");
  SCR_Load(&script_, "INSTALL.SCR");
  EXPECT_EQ(Lines(), Texts({"GOTO A", ":A", "END"}));
}

}  // namespace
