// The settings reader with the quirks the editor's settings file has always
// been read with: where a key counts, how keys and headers match, and what
// lands in the value buffer.
#include "mapedit/read_ini_string.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/test_heap.h"
#include "session/scratch_dos_dir.h"

namespace {

// Gives each test a folder named after the test, so one test's "SETUP.INI" can't be read by
// another. A fatal failure in SetUp keeps the test body from running.
class ReadIniStringTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseTestHeap();
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        scratch_ = std::make_unique<SCRATCH_DOS_DIR>("read_ini_" + name);
        ASSERT_TRUE(scratch_->ok());
    }
    void TearDown() override { scratch_.reset(); }

    void WriteSettings(const std::string& text)
    {
        // Binary mode lets every "\r\n" reach the file unchanged. The temporary stream closes at
        // the end of the statement, so the text is on disk before the reader opens it, and each
        // call replaces the former text.
        std::ofstream(scratch_->File("SETUP.INI"), std::ios::binary) << text;
    }

    std::unique_ptr<SCRATCH_DOS_DIR> scratch_;
};

// The return value parts a key without text (1, "") from a missing key (0, ""). "EDIT_SCREEN_2=1"
// agrees with the key over its 11 characters, so its 1 wins over the later 0. The line "EDIT"
// agrees over 4 and ends the search with an empty value. "[SYS]" agrees with "SYSTEM" over 3 and
// "[]" over none, so both enter the section and "[VESA]" then ends it.
TEST_F(ReadIniStringTest, FindsTheKeyWhereTheOldReaderFoundIt)
{
    const struct {
        const char* name;
        const char* file;
        int found;
        const char* value;
    } cases[] = {
        {"plain", "[SYSTEM]\r\nLANGUAGE=2\r\nEDIT_SCREEN=1\r\n", 1, "1"},
        {"case of section and key", "[system]\r\nedit_screen=2\r\n", 1, "2"},
        {"before the section's header", "[OTHER]\r\nEDIT_SCREEN=2\r\n[SYSTEM]\r\nLANGUAGE=1\r\n", 1, "2"},
        {"after the section's end", "[SYSTEM]\r\nLANGUAGE=1\r\n[VESA]\r\nEDIT_SCREEN=2\r\n", 0, ""},
        {"header a prefix of the section", "[SYS]\r\nLANGUAGE=1\r\n[VESA]\r\nEDIT_SCREEN=2\r\n", 0, ""},
        {"empty header enters", "[]\r\nA=1\r\n[VESA]\r\nEDIT_SCREEN=2\r\n", 0, ""},
        {"no header: the whole file", "LANGUAGE=1\r\nEDIT_SCREEN=2\r\n", 1, "2"},
        {"longer key beginning with it", "[SYSTEM]\r\nEDIT_SCREEN_2=1\r\nEDIT_SCREEN=0\r\n", 1, "1"},
        {"blanks before, comment after", "[SYSTEM]\r\n  EDIT_SCREEN=1 ; small\r\n", 1, "1"},
        {"tab before", "[SYSTEM]\r\n\tEDIT_SCREEN=1\r\n", 1, "1"},
        {"no equals sign", "[SYSTEM]\r\nEDIT_SCREEN\r\n", 1, ""},
        {"line a prefix of the key", "[SYSTEM]\r\nEDIT\r\nEDIT_SCREEN=2\r\n", 1, ""},
        {"other key", "[SYSTEM]\r\nLANGUAGE=1\r\n", 0, ""},
        {"empty lines skipped", "\r\n\r\n[SYSTEM]\r\n\r\nEDIT_SCREEN=1\r\n", 1, "1"},
        {"no newline at the end", "[SYSTEM]\r\nEDIT_SCREEN=2", 1, "2"},
    };
    for (const auto& c : cases) {
        WriteSettings(c.file);
        char value[8];
        // The filler shows whether a search that finds nothing still leaves an empty string.
        std::memset(value, 'x', sizeof value);
        EXPECT_EQ(ReadIniString("SYSTEM", "EDIT_SCREEN", value, sizeof value), c.found) << c.name;
        EXPECT_STREQ(value, c.value) << c.name;
    }
}

TEST_F(ReadIniStringTest, TheValueIsCutToTheBufferAndAlwaysEnded)
{
    // Nine digits meet a buffer of 8: seven are kept and the last byte ends the string.
    WriteSettings("[SYSTEM]\r\nEDIT_SCREEN=123456789\r\n");
    char value[8];
    std::memset(value, 'x', sizeof value);
    EXPECT_EQ(ReadIniString("SYSTEM", "EDIT_SCREEN", value, sizeof value), 1);
    EXPECT_STREQ(value, "1234567");
}

// The count must be exact: with 197 or 199 letters the second piece would begin "DIT_SCREEN" or
// "ZEDIT_SCREEN", and neither matches the key.
TEST_F(ReadIniStringTest, ALineLongerThanTheReadersBufferGoesOnAsTheNextLine)
{
    // 198 characters are one piece; the key standing behind them is read as
    // a line of its own.
    WriteSettings("[SYSTEM]\r\n" + std::string(198, 'Z') + "EDIT_SCREEN=2\r\n");
    char value[8];
    EXPECT_EQ(ReadIniString("SYSTEM", "EDIT_SCREEN", value, sizeof value), 1);
    EXPECT_STREQ(value, "2");
}

TEST_F(ReadIniStringTest, WithoutTheFileNothingIsFoundAndTheBufferIsCleared)
{
    char value[8];
    std::memset(value, 'x', sizeof value);
    EXPECT_EQ(ReadIniString("SYSTEM", "EDIT_SCREEN", value, sizeof value), 0);
    // Each byte is compared, since a string comparison would stop at the first zero and miss
    // filler left behind it.
    for (char c : value) EXPECT_EQ(c, '\0');
}

}  // namespace
