// Editing keys of the input line on a buffer that shows the cursor
// character, and texts longer than the maximum.
#include "engine/gui/text_input_line.h"

#include <gtest/gtest.h>

#include "engine/core/test_heap.h"
#include "engine/devices/keyboard.h"

namespace {

// Drives the input line with key codes and compares the whole buffer, so a misplaced cursor
// character fails a test as surely as a wrong letter. Each test builds its own line, sends keys
// through HandleKey and checks what is left. The fixture switches to the test heap first, because
// the constructor allocates its buffer.
constexpr uint8_t key_a = 30, key_b = 48, key_c = 46, key_1 = 2, key_esc = 1, key_enter = 28, key_bs = 14;

class TextInputLineTest : public ::testing::Test {
protected:
    void SetUp() override { UseTestHeap(); }
};

TEST_F(TextInputLineTest, KeysEditTheBufferAroundTheCursorCharacter)
{
    struct STEP {
        uint8_t key;
        uint16_t shift;
        const char* buffer;
    };
    // One line runs through all the steps, so each expected buffer builds on the one before; a
    // step put in between changes those after it.
    const STEP steps[] = {
        {key_a, 0, "a_b"},           {key_c, shift_left_shift, "aC_b"}, {key_cursor_left, 0, "a_Cb"},
        {key_cursor_left, 0, "_aCb"}, {key_1, 0, "1_aCb"},               {key_insert, 0, "1_aCb"},
        {key_b, 0, "1b_Cb"},         {key_insert, 0, "1b_Cb"},          {key_delete, 0, "1b_b"},
        {key_home, 0, "_1bb"},       {key_cursor_left, 0, "_1bb"},      {key_end, 0, "1bb_"},
        {key_cursor_right, 0, "1bb_"}, {key_bs, 0, "1b_"},              {key_delete, shift_right_shift, "_"},
    };
    TEXT_INPUT_LINE line(8, '_', "b", false);
    EXPECT_STREQ(line.GetBuffer(), "b_");
    // Turns b_ into _b, the state the first step starts from.
    line.HandleKey(key_home, 0);
    for (const STEP& step : steps) {
        EXPECT_FALSE(line.HandleKey(step.key, step.shift));
        EXPECT_STREQ(line.GetBuffer(), step.buffer) << int(step.key);
    }
    EXPECT_EQ(line.Length(), 0);
}

TEST_F(TextInputLineTest, AFullLineTakesNoMoreCharactersButStillItsCursorKeys)
{
    TEXT_INPUT_LINE line(8, '_', "abcdefgh", false);
    line.HandleKey(key_a, 0);
    EXPECT_STREQ(line.GetBuffer(), "abcdefgh_");
    // Left gives abcdefg_h and Delete takes the h, which frees one place for the next letter.
    line.HandleKey(key_cursor_left, 0);
    line.HandleKey(key_delete, 0);
    EXPECT_STREQ(line.GetBuffer(), "abcdefg_");
    line.HandleKey(key_a, 0);
    EXPECT_STREQ(line.GetBuffer(), "abcdefga_");
}

TEST_F(TextInputLineTest, EnterFinishesWithoutTheCursorAndEscBringsBackTheInitialText)
{
    TEXT_INPUT_LINE line(8, '_', "ab", false);
    line.HandleKey(key_c, 0);
    EXPECT_TRUE(line.HandleKey(key_enter, 0));
    EXPECT_STREQ(line.GetBuffer(), "abc");
    // A finished line ignores the key; the abc_ after Resume shows that nothing was typed.
    EXPECT_TRUE(line.HandleKey(key_a, 0));
    line.Resume();
    EXPECT_STREQ(line.GetBuffer(), "abc_");
    // The text is now abcb, so Esc must return to ab, not to the text Enter accepted.
    line.HandleKey(key_b, 0);
    EXPECT_TRUE(line.HandleKey(key_esc, 0));
    EXPECT_STREQ(line.GetBuffer(), "ab");
}

TEST_F(TextInputLineTest, DigitsOnlyIgnoresOtherCharacters)
{
    // A null initial text counts as empty and leaves just the cursor character.
    TEXT_INPUT_LINE line(4, '_', nullptr, true);
    line.HandleKey(key_a, 0);
    line.HandleKey(key_1, 0);
    EXPECT_STREQ(line.GetBuffer(), "1_");
}

TEST_F(TextInputLineTest, TextsLongerThanTheMaximumAreCut)
{
    const char* long_text = "a text of many more characters than the line holds";
    TEXT_INPUT_LINE line(6, '_', long_text, false);
    EXPECT_STREQ(line.GetBuffer(), "a text_");
    line.SetText(long_text);
    EXPECT_STREQ(line.GetBuffer(), "a text");
    EXPECT_EQ(line.Cursor(), 0);
    EXPECT_TRUE(line.Finished());
}

}  // namespace

namespace {

// An unnamed namespace opened twice in one source is the same one, so the fixture and keys above
// are visible here.
constexpr uint8_t key_space = 57;

TEST_F(TextInputLineTest, ATypingLimitBelowTheMaximumStopsKeysButNotSetTextAndBlanksCanBeRefused)
{
    TEXT_INPUT_LINE line(20, '_', "", false);
    line.SetTypingLimit(3);
    line.RefuseBlanks();
    for (uint8_t key : {key_a, key_space, key_b, key_c, key_a}) line.HandleKey(key, 0);
    EXPECT_STREQ(line.GetBuffer(), "abc_") << "the blank is refused, the fourth letter too";
    line.SetText("a name of twenty-five chs");
    EXPECT_STREQ(line.GetBuffer(), "a name of twenty-fiv") << "SetText keeps up to the maximum";
    // A second line without RefuseBlanks shows that blanks are taken by default.
    TEXT_INPUT_LINE plain(20, '_', "", false);
    plain.HandleKey(key_space, 0);
    EXPECT_STREQ(plain.GetBuffer(), " _");
}

}  // namespace
