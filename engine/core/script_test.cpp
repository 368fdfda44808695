/*
 * Runs the script reader over small texts held in memory and checks the words, numbers, strings,
 * groups and line numbers it returns. The fixture makes errors throw, so ExpectError can compare
 * message, line and full text without ending the process. Most tests load a text, read or search
 * up to a line and then take its items, relying on the column that each call leaves for the next.
 * Reading from disk and ending the program on an error have a test each at the end.
 */
#include "engine/core/script.h"

#include "engine/core/file_error.h"
#include "engine/core/script_error.h"
#include "engine/core/test_heap.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

namespace {

class Script : public ::testing::Test {
protected:
    // The heap is set up before any test loads a text. script_ itself is constructed earlier,
    // which works because its constructor allocates nothing.
    void SetUp() override
    {
        UseTestHeap();
        script_.ThrowErrors(true);
    }

    // OpenText copies the bytes, so callers may pass a temporary string.
    void Load(const std::string& text) { script_.OpenText(text.data(), text.size()); }

    // Runs `action` and expects the script error `message` in line `line`.
    void ExpectError(const std::function<void()>& action, const char* message, int line)
    {
        // An action that returns normally is recorded as a failure; an exception of another type
        // is not caught here.
        try {
            action();
            ADD_FAILURE() << "no error, expected " << message;
        } catch (const SCRIPT_ERROR& error) {
            EXPECT_EQ(error.Message(), message);
            EXPECT_EQ(error.LineNumber(), line);
            EXPECT_EQ(std::string(error.what()),
                      "SCRIPT ERROR: " + std::string(message) + " in line " + std::to_string(line) + "!\n");
        }
    }

    SCRIPT script_;
};

TEST_F(Script, FirstLineIsLineTwoAndGroupNamesAreCaseSensitive)
{
    Load("[SYSTEM]\r\nKEY=1\r\n# note\r\n");
    EXPECT_TRUE(script_.FindGroup("SYSTEM"));
    EXPECT_EQ(script_.LineNumber(), 2);
    // The failed search has read all three lines, numbered 2 to 4, so the error names the last of
    // them.
    ExpectError([&] { script_.FindGroup("system"); }, "Group not found", 4);
}

TEST_F(Script, GroupHeaderWithoutNameIsAnError)
{
    Load("[ ]\r\n");
    ExpectError([&] { script_.FindGroup("X"); }, "Group name expected", 2);
}

TEST_F(Script, LineKindsByFirstCharacterAfterSeparators)
{
    // The second entry shows that "(" counts as a separator along with blanks and tabs, which is
    // why "(WORD" and "(7" are classified by what follows it. The last entry does the same for
    // control characters.
    struct CASE {
        const char* line;
        SCRIPT_LINE_KIND kind;
    } cases[] = {
        {"", line_empty},          {" \t (  ", line_empty},  {"# comment", line_comment},
        {"  [GROUP]", line_group}, {"\"text\"", line_string}, {"   12, -3", line_number},
        {"WORD (3)", line_word},   {"(WORD", line_word},      {"(7", line_number},
        {"_under", line_word},     {"!CMD 1", line_marked},   {"\x01\x1F" "x", line_word},
    };
    for (const CASE& c : cases) {
        Load(std::string(c.line) + "\r\n");
        ASSERT_NE(script_.ReadLine(), nullptr);
        EXPECT_EQ(script_.LineKind(), c.kind) << '"' << c.line << '"';
    }
    // A minus sign does not start a number line, although GetParameter accepts it in front of a
    // digit.
    for (const char* bad : {"-1", ";x", "=", "  *"}) {
        Load(std::string(bad) + "\r\n");
        script_.ReadLine();
        ExpectError([&] { script_.LineKind(); }, "Undefined Symbol", 2);
    }
}

TEST_F(Script, ParametersWithSignsAndTheirEnd)
{
    // In "7-4 x99" the first number ends on the "-", which then serves as the sign of the 4. The
    // search for the next digit passes over the "x", giving 99.
    Load("   12, -3\r\n7-4 x99\r\n-5\r\n");
    script_.ReadLine();
    EXPECT_EQ(script_.GetParameter(), 12);
    EXPECT_EQ(script_.GetParameter(), -3);
    ExpectError([&] { script_.GetParameter(); }, "Parameter expected", 2);
    script_.ReadLine();
    EXPECT_EQ(script_.GetParameter(), 7);
    EXPECT_EQ(script_.GetParameter(), -4);
    EXPECT_EQ(script_.GetParameter(), 99);
    script_.ReadLine();
    EXPECT_EQ(script_.GetParameter(), -5);
}

TEST_F(Script, WordsCommandsAndSets)
{
    Load("SOURCE_PATH = C:\\GAME\r\n!SET_HOUSE 24, 10,20\r\n");
    script_.ReadLine();
    EXPECT_STREQ(script_.GetSet(), "SOURCE_PATH");
    EXPECT_STREQ(script_.GetSet(), "SOURCE_PATH");
    EXPECT_EQ(script_.Column(), 0u);
    EXPECT_STREQ(script_.GetCommand(), "SOURCE_PATH");
    EXPECT_STREQ(script_.GetSet(), "C");  // the column moved behind the first word
    script_.ReadLine();
    // The word search skips the "!", so a marked line yields its bare command name.
    EXPECT_STREQ(script_.GetCommand(), "SET_HOUSE");
    EXPECT_EQ(script_.GetParameter(), 24);
    EXPECT_EQ(script_.GetParameter(), 10);
    EXPECT_EQ(script_.GetParameter(), 20);
}

TEST_F(Script, StringsAreCutOutAndPutBack)
{
    Load("\"first\", 5, \"second\"\r\n\"open\r\n");
    script_.ReadLine();
    EXPECT_STREQ(script_.GetString(), "first");
    EXPECT_EQ(script_.GetParameter(), 5);  // puts the quote back first
    // While a string is cut out, the line ends at its closing quote; the full text here proves
    // that GetParameter restored it.
    EXPECT_STREQ(script_.Line(), "\"first\", 5, \"second\"");
    EXPECT_STREQ(script_.GetString(), "second");
    ExpectError([&] { script_.GetString(); }, "String expected", 2);
    script_.ReadLine();
    // The third line has an opening quote only. Reading it also reset the column, so the search
    // starts at its beginning.
    ExpectError([&] { script_.GetString(); }, "Missing \"", 3);
}

TEST_F(Script, NextItemKindWalksTheLine)
{
    Load("X \"a\",-3 ,7\r\n");
    script_.ReadLine();
    EXPECT_EQ(script_.NextItemKind(), item_string);
    EXPECT_STREQ(script_.GetString(), "a");  // column now on the comma behind it
    EXPECT_EQ(script_.NextItemKind(), item_number);  // stepped over the comma
    EXPECT_EQ(script_.GetParameter(), -3);
    // After -3 the column is on the blank, so the blank is the character stepped over and the
    // comma is reported. A comma directly behind the number would have been passed.
    EXPECT_EQ(script_.NextItemKind(), item_comma);
    EXPECT_EQ(script_.NextItemKind(), item_number);
    EXPECT_EQ(script_.GetParameter(), 7);
    EXPECT_EQ(script_.NextItemKind(), item_end);
    EXPECT_EQ(script_.NextItemKind(), item_end);
}

TEST_F(Script, SetsAreFoundWithinTheCurrentGroupOnly)
{
    // The lines are numbered 2 to 7, the empty one included: BETA is on 5, the header [B] on 6 and
    // GAMMA on 7.
    Load("[A]\r\nALPHA 1\r\n\r\nBETA 2\r\n[B]\r\nGAMMA 3\r\n");
    script_.FindGroup("A");
    EXPECT_TRUE(script_.FindSet("BETA"));
    EXPECT_EQ(script_.LineNumber(), 5);
    EXPECT_EQ(script_.GetParameter(), 2);
    EXPECT_TRUE(script_.FindSet("ALPHA"));  // searches from the header again
    EXPECT_EQ(script_.LineNumber(), 3);
    // The search stops at [B] without making it current, so the next FindSet still starts from
    // [A].
    EXPECT_FALSE(script_.FindSet("GAMMA"));
    EXPECT_FALSE(script_.FindSet("ALPH"));  // whole words only
    script_.FindGroup("B");
    EXPECT_TRUE(script_.FindSet("GAMMA"));
    EXPECT_EQ(script_.LineNumber(), 7);
}

TEST_F(Script, GroupWalkAndLinesOfAKind)
{
    Load("# head\r\n[ONE]\r\n12\r\n!GO\r\n[TWO]\r\n!STOP\r\n");
    script_.RewindToFirstGroup();
    EXPECT_EQ(script_.LineNumber(), 3);
    EXPECT_TRUE(script_.NextLineOfKind(line_marked));
    EXPECT_STREQ(script_.GetCommand(), "GO");
    EXPECT_FALSE(script_.NextLineOfKind(line_marked));  // stops at [TWO]
    EXPECT_EQ(script_.LineNumber(), 6);

    script_.RewindToFirstGroup();
    EXPECT_TRUE(script_.NextGroup());
    EXPECT_EQ(script_.LineNumber(), 6);
    EXPECT_TRUE(script_.NextLineOfKind(line_marked));
    EXPECT_STREQ(script_.GetCommand(), "STOP");
    EXPECT_FALSE(script_.NextGroup());
}

TEST_F(Script, LineEndsAndTheLostLastLine)
{
    // LF alone ends a line too; a CR is only dropped in front of the LF.
    Load("ONE\nTWO\r\nTHREE");
    EXPECT_STREQ(script_.ReadLine(), "ONE");
    EXPECT_STREQ(script_.ReadLine(), "TWO");
    // THREE has no LF behind it and is not delivered. Neither failed read raises the line number,
    // which stays at 3 for TWO.
    EXPECT_EQ(script_.ReadLine(), nullptr);
    EXPECT_EQ(script_.ReadLine(), nullptr);
    EXPECT_EQ(script_.LineNumber(), 3);
    script_.Rewind();
    EXPECT_EQ(script_.LineNumber(), 1);
    EXPECT_STREQ(script_.ReadLine(), "ONE");
}

TEST_F(Script, OverLongLinesAndWordsAreErrors)
{
    const std::string longest(255, 'x');
    Load("# first\r\n" + longest + "\r\n#" + longest + "\r\n");
    script_.ReadLine();
    EXPECT_EQ(std::string(script_.ReadLine()), longest);
    ExpectError([&] { script_.ReadLine(); }, "Line too long", 4);

    // The same limit for words: 63 characters fit the name buffer, 64 do not. GetCommand moves the
    // column behind the first word, so GetSet meets the longer one.
    const std::string word63(63, 'W');
    Load(word63 + " " + word63 + "W\r\n");
    script_.ReadLine();
    EXPECT_EQ(std::string(script_.GetCommand()), word63);
    ExpectError([&] { script_.GetSet(); }, "Word too long", 2);
}

TEST_F(Script, OpenReadsAFileAndFailsOnAMissingOne)
{
    {
        // The inner scope closes the stream, so the text is written out before Open reads it.
        // Binary mode keeps the CR LF pairs unchanged.
        std::ofstream out("script_test_open.txt", std::ios::binary);
        out << "[G]\r\nNAME 5\r\n";
    }
    script_.Open("script_test_open.txt");
    EXPECT_TRUE(script_.FindGroup("G"));
    EXPECT_TRUE(script_.FindSet("NAME"));
    EXPECT_EQ(script_.GetParameter(), 5);
    std::remove("script_test_open.txt");
    EXPECT_THROW(script_.Open("script_test_missing.txt"), FILE_ERROR);
}

// Uses a script of its own instead of the fixture, because the fixture's would throw. The
// statement runs in a child process, so the exit does not end the test run, and it sets up the
// heap itself.
TEST(ScriptDeathTest, ErrorsEndTheProgramWithCode255)
{
    EXPECT_EXIT(
        {
            UseTestHeap();
            SCRIPT script;
            const std::string text = "[A]\r\n";
            script.OpenText(text.data(), text.size());
            script.FindGroup("B");
        },
        ::testing::ExitedWithCode(255), "");
}

}  // namespace
