/*
 * Checks the flow of whole scripts: which branches run, where jumps land and how broken structure
 * ends. SET_LANGUAGE serves as the trace, since the state keeps the script's value minus 1. The
 * prepared script stays in the fixture, so tests can also ask SCR_SkipBlock and SCR_IfDepth about
 * single lines.
 */
#include <gtest/gtest.h>

#include "setup/script.h"
#include "setup/setup_test_support.h"

namespace {

class ScriptRunTest : public SetupTest {
 protected:
  // Runs the script with English chosen; the language it ends with tells
  // which SET_LANGUAGE lines ran.
  SetupFatal Run(std::string_view text) {
    // State 1 makes IF_LANGUAGE 2 true and other values false until a SET_LANGUAGE runs.
    SETUP_State().language = 1;
    return FatalOf([&] {
      SCR_Prepare(&script_, text);
      SCR_Run(script_);
    });
  }
  InstallScript script_;
};

TEST_F(ScriptRunTest, AFailedIfResumesAfterItsOwnElsePassingNestedBlocks) {
  EXPECT_EQ(Run("IF_LANGUAGE 9\rIF_LANGUAGE 2\rELSE\rENDIF\rELSE\rSET_LANGUAGE 3\rENDIF\rEND\r").number, 0);
  EXPECT_EQ(SCR_SkipBlock(script_, 0, kTokElse), 5);
  EXPECT_EQ(SETUP_State().language, 2);
}

TEST_F(ScriptRunTest, ATrueBranchSkipsTheWholeElseBranchInnerElseIncluded) {
  EXPECT_EQ(Run("IF_LANGUAGE 2\rSET_LANGUAGE 4\rELSE\rIF_LANGUAGE 4\rELSE\rENDIF\rSET_LANGUAGE 1\rENDIF\rEND\r").number, 0);
  EXPECT_EQ(SETUP_State().language, 3);
}

TEST_F(ScriptRunTest, AFalseIfWithoutElseResumesAtItsEndif) {
  EXPECT_EQ(Run("IF_LANGUAGE 1\rSET_LANGUAGE 4\rENDIF\rEND\r").number, 0);
  // The result is the ENDIF's own line, not the one after it.
  EXPECT_EQ(SCR_SkipBlock(script_, 0, kTokElse), 2);
  EXPECT_EQ(SETUP_State().language, 1);
}

TEST_F(ScriptRunTest, AJumpTakesTheIfDepthOfItsLabel) {
  EXPECT_EQ(Run("IF_LANGUAGE 2\rIF_LANGUAGE 2\rGOTO Out\rENDIF\rENDIF\r:Out\rEND\r").number, 0);
  EXPECT_EQ(SCR_IfDepth(script_, 5), 0);
  EXPECT_EQ(SCR_IfDepth(script_, 3), 2);
  // Jumping into the block gives depth 1 although its IF never ran, so the ENDIF is accepted
  // instead of ending with 1022. The script then runs out at depth 0, which is a normal end.
  EXPECT_EQ(Run("GOTO In\rIF_LANGUAGE 9\r:In\rENDIF\rSET_LANGUAGE 4\r").number, 0);
  EXPECT_EQ(SETUP_State().language, 3);
}

TEST_F(ScriptRunTest, EndInsideABlockEndsNormallyAndRunningOutInsideOneIs1024) {
  EXPECT_EQ(Run("IF_LANGUAGE 2\rEND\rENDIF\r").number, 0);
  SetupFatal open = Run("IF_LANGUAGE 2\rSET_LANGUAGE 2\r");
  EXPECT_EQ(open.number, 1024);
  EXPECT_EQ(open.text, "EOF found instead of ENDIF.");
}

TEST_F(ScriptRunTest, StructureErrorsEndWithTheirLineAndText) {
  // Some cases rest on small details. An unknown token counts even inside a skipped branch, but
  // not after END. Blank lines are numbered too, and labels differ by case.
  struct Case {
    const char* script;
    int number;
    const char* text;
  } cases[] = {
      {"ELSE\r", 1021, "ELSE without IF in line 1:ELSE."},
      {"ENDIF\r", 1022, "ENDIF without IF in line 1:ENDIF."},
      {"IF_LANGUAGE 2\rELSE\rELSE\rENDIF\r", 1023, "Found second ELSE in line 3 :ELSE"},
      {"IF_LANGUAGE 9\rBOGUS x\rENDIF\r", 1006, "Unknown token in line 2:BOGUS x."},
      {"END \r\rCOPY\ta b\r", 0, ""},
      {"\rCOPY\ta b\r", 1006, "Unknown token in line 2:COPY\ta b."},
      {"IF_LANGUAGE 9\rSET_LANGUAGE 1\r", 1024, "EOF found instead of ENDIF."},
      {"GOTO Nowhere\r:nowhere\r", 1007, "Jump to unknown label in line 1:GOTO Nowhere."},
      {"IF_LANGUAGE x\rENDIF\r", 1019, "Integer expected in line 1."},
      {"SET_LANGUAGE 0\r", 1020, "Invalid language entry in line 1:SET_LANGUAGE 0."},
      {"SET_LANGUAGE 5\r", 1020, "Invalid language entry in line 1:SET_LANGUAGE 5."},
      {"SET_LANGUAGE x\r", 1019, "Integer expected in line 1."},
  };
  for (const Case& c : cases) {
    SetupFatal fatal = Run(c.script);
    EXPECT_EQ(fatal.number, c.number) << c.script;
    EXPECT_EQ(fatal.text, c.text) << c.script;
  }
}

TEST_F(ScriptRunTest, EachFlowCommandChecksItsWordCount) {
  // The count is checked before anything else can fail: "ENDIF x" gives 1012 although no block is
  // open, and "GOTO a b" although label a exists.
  for (const char* line : {"GOTO", "GOTO a b", "END x", "IF_EXISTS", "IF_NOT_EXISTS a b", "IF_LANGUAGE",
                           "IF_LANGUAGE 1 2", "ELSE x", "ENDIF x", "SET_LANGUAGE", "SET_LANGUAGE 1 2"}) {
    SetupFatal fatal = Run(std::string(line) + "\r:a\r");
    EXPECT_EQ(fatal.number, 1012) << line;
    EXPECT_EQ(fatal.text, "Invalid number of parameters in line 1:" + std::string(line) + ".");
  }
}

TEST_F(ScriptRunTest, ExistenceHoldsForFilesAndFoldersAlike) {
  WriteHostFile("GAME/A.TXT", "a");
  // Only the first block may run, leaving 2; either of the others would leave 3.
  EXPECT_EQ(Run("IF_EXISTS C:\\GAME\rSET_LANGUAGE 3\rENDIF\r"
                "IF_NOT_EXISTS C:\\GAME\\A.TXT\rSET_LANGUAGE 4\rENDIF\r"
                "IF_EXISTS C:\\GAME\\B.TXT\rSET_LANGUAGE 4\rENDIF\rEND\r")
                .number,
            0);
  EXPECT_EQ(SETUP_State().language, 2);
  EXPECT_EQ(Run("IF_NOT_EXISTS C:\\NONE\rSET_LANGUAGE 1\rENDIF\rEND\r").number, 0);
  EXPECT_EQ(SETUP_State().language, 0);
}

}  // namespace
