/*
 * Runs the settings reader on small SETUP.INI files and compares what it leaves behind: the
 * entries of the search directory list and the console text. Each test writes its file into its
 * own scratch DOS directory, calls the reader and checks both results. The list, the language and
 * the console text outlive a single test, so the fixture resets them. The last test feeds a script
 * from memory instead of a file.
 */
#include "session/setup_ini.h"

#include "engine/core/script.h"
#include "engine/core/script_error.h"
#include "engine/core/search_dirs.h"
#include "engine/core/test_heap.h"
#include "platform/console.h"
#include "engine/core/game_values.h"
#include "session/scratch_dos_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

class SetupIni : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseTestHeap();
        dir_ = std::make_unique<SCRATCH_DOS_DIR>(std::string("setup_ini_") +
                                                 testing::UnitTest::GetInstance()->current_test_info()->name());
        // A fatal failure here makes the test framework skip the test body, so nothing is written
        // outside the scratch directory.
        ASSERT_TRUE(dir_->ok());
        ClearSearchDirs();
        GAME_LANGUAGE = 0;
        ConsoleClearRawOutput();
    }

    void TearDown() override
    {
        dir_.reset();
        ClearSearchDirs();
        GAME_LANGUAGE = 0;
    }

    // Empties the entries but keeps their number; Dirs skips the empty ones, so a cleared list
    // compares as no directories.
    static void ClearSearchDirs()
    {
        for (std::string& entry : engine::SearchDirs().entries)
            entry.clear();
    }

    void Write(const std::string& text) const
    {
        // Binary mode keeps every "\r" and "\n" exactly as the test spells it.
        std::ofstream out(dir_->File("SETUP.INI"), std::ios::binary);
        out << text;
    }

    static std::vector<std::string> Dirs()
    {
        std::vector<std::string> dirs;
        for (const std::string& entry : engine::SearchDirs().entries)
            if (!entry.empty())
                dirs.push_back(entry);
        return dirs;
    }

    std::unique_ptr<SCRATCH_DOS_DIR> dir_;
};

TEST_F(SetupIni, SourcePathStopsAtTheCarriageReturn)
{
    // The lone "\r" is below 32 and ends the path, so JUNK is dropped. The stored directory gains
    // a closing backslash, while the message prints the path as read.
    Write("[SYSTEM]\r\nSOURCE_PATH=D:\\CD\rJUNK\r\n");
    ReadSetupIni();
    EXPECT_EQ(Dirs(), std::vector<std::string>{"D:\\CD\\"});
    EXPECT_EQ(ConsoleRawOutput(), "Additional path: D:\\CD.\n");
}

TEST_F(SetupIni, TwoLinesGiveTwoSearchDirectories)
{
    Write("# by the installer\r\n[OTHER]\r\nSOURCE_PATH=X:\\NOT\r\n[SYSTEM]\r\nLANGUAGE=1\r\n"
          "SOURCE_PATH=D:\\\r\nSOURCE_PATH E:\\NO_EQUALS\r\nSOURCE_PATH=E:\\DATA\r\n[LATER]\r\nSOURCE_PATH=F:\\\r\n");
    GAME_LANGUAGE = 1;
    ReadSetupIni();
    EXPECT_EQ(Dirs(), (std::vector<std::string>{"D:\\", "E:\\DATA\\"}));
    EXPECT_EQ(ConsoleRawOutput(), "Zus\x84tzlicher Pfad: D:\\.\nZus\x84tzlicher Pfad: E:\\DATA.\n");
}

TEST_F(SetupIni, APathLongerThanTheOldFieldIsKeptWhole)
{
    // 3 + 120 = 123 characters, and the closing backslash comes on top.
    const std::string path = "D:\\" + std::string(120, 'P');
    Write("[SYSTEM]\r\nSOURCE_PATH=" + path + "\r\n");
    ReadSetupIni();
    EXPECT_EQ(Dirs(), std::vector<std::string>{path + "\\"});
}

TEST_F(SetupIni, NoFileMeansNoPathAndNoMessage)
{
    ReadSetupIni();
    EXPECT_TRUE(Dirs().empty());
    EXPECT_EQ(ConsoleRawOutput(), "");
}

TEST_F(SetupIni, AnEmptyPathIsNotAnnounced)
{
    Write("[SYSTEM]\r\nSOURCE_PATH=\r\n");
    ReadSetupIni();
    EXPECT_TRUE(Dirs().empty());
    EXPECT_EQ(ConsoleRawOutput(), "");
}

TEST_F(SetupIni, MissingGroupEndsTheProgram)
{
    Write("[INSTALL]\r\nSOURCE_PATH=D:\\\r\n");
    // The call runs in a child process, so its exit with code 255 does not end the test program.
    EXPECT_EXIT(ReadSetupIni(), ::testing::ExitedWithCode(255), "");
}

// The same reading on a script from memory that throws its errors: what
// would end the program comes back as SCRIPT_ERROR of its line.
TEST_F(SetupIni, AScriptThatThrowsGivesTheRefusedLineInsteadOfEnding)
{
    const std::string text = "[SYSTEM]\nSOURCE_PATH=D:\\A\n%stray\nSOURCE_PATH=D:\\B\n";
    SCRIPT script;
    // Set before the text is opened, so that errors from then on arrive as exceptions the test can
    // catch.
    script.ThrowErrors(true);
    script.OpenText(text.data(), text.size());
    try {
        ReadSetupScript(script);
        ADD_FAILURE() << "the stray line was taken";
    } catch (const SCRIPT_ERROR& error) {
        EXPECT_EQ(error.LineNumber(), 4);
    }
    // Paths are added as their lines are read: D:\A stays in the list after the throw, and D:\B is
    // never reached.
    EXPECT_EQ(Dirs(), std::vector<std::string>{"D:\\A\\"});
}

}  // namespace
