/*
 * Runs FILE against real host files on drive T:, checking each result both through FILE and, where
 * the bytes matter, by reading the host file directly. Failures are caught by ErrorCodeOf, which
 * turns a thrown FILE_ERROR into its code and text for comparison. The search directories and the
 * filter are shared by the whole process, so the fixture resets them after each test; the expected
 * entry indices depend on that.
 */
#include "engine/core/file.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>

#include <string>
#include <vector>

#include "engine/core/disk_full_test_support.h"
#include "engine/core/drive_fixture_test.h"
#include "engine/core/search_dirs.h"
#include "platform/console.h"

#include <sys/resource.h>

namespace {

using engine::FILE;

// Adds the clearing of the search state to the drive fixture. A directory left behind would shift
// the indices that later tests expect from AddSearchDir, and a filter left behind would still be
// asked.
class FileTest : public DriveTest {
protected:
    void TearDown() override
    {
        for (std::string& entry : engine::SearchDirs().entries) {
            entry.clear();
        }
        FILE::RemoveSearchFilter();
        DriveTest::TearDown();
    }
};

// Returns -1 when the action throws nothing, and then leaves the text untouched. Only FILE_ERROR
// is caught; another exception passes through and fails the test.
int16_t ErrorCodeOf(const std::function<void()>& action, std::string* text = nullptr)
{
    try {
        action();
    } catch (const FILE_ERROR& error) {
        if (text != nullptr) {
            *text = error.what();
        }
        return error.Code();
    }
    return -1;
}

TEST_F(FileTest, ReadingRetriesTheSearchDirectoriesAndKeepsTheFoundPath)
{
    WriteHostFile("GAME/DATA/X.DAT", "found");
    EXPECT_EQ(FILE::AddSearchDir("T:\\NOWHERE"), 0);
    // The first entry has no such file, so the search has to go past a failed attempt to reach
    // this one.
    EXPECT_EQ(FILE::AddSearchDir("T:\\GAME"), 1);
    FILE file("DATA\\X.DAT");
    file.Reset(engine::file_read);
    EXPECT_STREQ(file.GetName(), "T:\\GAME\\DATA\\X.DAT");
    // Zero-filled and larger than the 5 bytes of "found", so the text read is terminated for the
    // string comparison.
    char buffer[8] = {};
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 5u);
    EXPECT_STREQ(buffer, "found");
}

TEST_F(FileTest, SearchDirectoryListHoldsFiveEntries)
{
    EXPECT_EQ(FILE::AddSearchDir(""), -1);
    EXPECT_EQ(FILE::AddSearchDir(nullptr), -1);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(FILE::AddSearchDir(("C:\\D" + std::to_string(i)).c_str()), i);
    }
    EXPECT_EQ(FILE::AddSearchDir("C:\\D5"), -1);
    EXPECT_EQ(FILE::RemoveSearchDir("C:\\D2\\"), 1);
    EXPECT_EQ(FILE::RemoveSearchDir("C:\\D2"), 0);
    // Entries 2 and 3 are free after this, and the next directory must land in the lower one.
    EXPECT_EQ(FILE::RemoveSearchDir("C:\\D3"), 1);
    const std::string long_directory = "C:\\" + std::string(200, 'L');
    EXPECT_EQ(FILE::AddSearchDir(long_directory.c_str()), 2);
    EXPECT_EQ(engine::SearchDirs().entries[2], long_directory + "\\");
}

TEST_F(FileTest, AFilterThatRefusesEveryDirectoryLeavesTheGivenName)
{
    WriteHostFile("GAME/DATA/X.DAT", "found");
    // With the folder present only the file itself is missing, so the expected code is 2 (file not
    // found) and not 3 (path not found).
    std::filesystem::create_directories(directory_ / "DATA");
    FILE::AddSearchDir("T:\\GAME");
    // The filter is a plain function pointer, so its lambda cannot capture a local; a static
    // counter is reachable without capture. It is set to 0 again below because a static keeps its
    // value if the test is repeated in one process.
    static int asked = 0;
    asked = 0;
    FILE::InstallSearchFilter([](const char*) -> uint16_t {
        ++asked;
        return 0;
    });
    FILE file("DATA\\X.DAT");
    std::string text;
    ConsoleClearRawOutput();
    EXPECT_EQ(ErrorCodeOf([&] { file.Reset(engine::file_read); }, &text), 2);
    // One entry is filled, and Reset skips the empty ones before it asks the filter.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(text, "FILE: DATA\\X.DAT - ERROR 2 - File not found!");
    EXPECT_NE(ConsoleRawOutput().find("CRITICAL ERROR: FILE::RESET: DATA\\X.DAT!\n"), std::string::npos);
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(file.LastError(), 2);
}

TEST_F(FileTest, AFailedSearchNamesTheLastPathTried)
{
    FILE::AddSearchDir("T:\\A");
    FILE::AddSearchDir("T:\\B");
    FILE file("MISSING.DAT");
    std::string text;
    EXPECT_NE(ErrorCodeOf([&] { file.Reset(engine::file_read); }, &text), -1);
    // Checks only the start of the text, since the code may be that of a missing file or a missing
    // path. The name is the second directory's, because each attempt replaces the one before.
    EXPECT_EQ(text.rfind("FILE: T:\\B\\MISSING.DAT - ERROR ", 0), 0u) << text;
}

TEST_F(FileTest, WriteReadSeekSizeAndEof)
{
    FILE file("DATA.BIN");
    file.Rewrite();
    EXPECT_TRUE(file.Eof());
    EXPECT_EQ(file.Size(), 0);
    file.Write("0123456789", 10);
    EXPECT_EQ(file.Pos(), 10);
    EXPECT_EQ(file.Size(), 10);
    file.Seek(4);
    // Size seeks to the end and back, so the position must still be 4 afterwards; the Truncate
    // below depends on it and cuts 10 bytes to 4.
    EXPECT_EQ(file.Size(), 10);
    EXPECT_EQ(file.Pos(), 4);
    file.Truncate();
    EXPECT_EQ(file.Size(), 4);
    file.Close();
    // The second call finds no open handle and must do nothing.
    file.Close();

    file.Reset(engine::file_read);
    char buffer[100] = {};
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 4u);
    EXPECT_STREQ(buffer, "0123");
    EXPECT_TRUE(file.Eof());
    file.Close();
    EXPECT_EQ(ReadHostFile("DATA.BIN"), "0123");
}

TEST_F(FileTest, AppendWritesAtTheEnd)
{
    WriteHostFile("LOG.TXT", "abc");
    FILE file("LOG.TXT");
    file.Append();
    file.Write("def", 3);
    file.Close();
    EXPECT_EQ(ReadHostFile("LOG.TXT"), "abcdef");
}

TEST_F(FileTest, ShortReadsOfExactLoadsThrow)
{
    WriteHostFile("SHORT.DAT", "0123456789");
    FILE file("SHORT.DAT");
    file.Reset(engine::file_read);
    char buffer[16];
    file.ReadExact(buffer, 6);
    std::string text;
    // The first load took 6 of the 10 bytes, so only 4 are left for this one.
    EXPECT_EQ(ErrorCodeOf([&] { file.ReadExact(buffer, 6); }, &text), dos_handle_eof);
    EXPECT_EQ(text, "FILE: SHORT.DAT - ERROR 38 - Unexpected end of file!");
}

TEST_F(FileTest, AShortWriteThrowsDiskFull)
{
    FILE file("FULL.DAT");
    file.Rewrite();
    const std::string bytes(300, 'w');
    std::string text;
    int16_t code = 0;
    {
        // Its scope ends before the file is closed and read back, so the limit covers only the
        // write.
        const DISK_FULL_AFTER full(100);
        ASSERT_TRUE(full.Set());
        code = ErrorCodeOf([&] { file.Write(bytes.data(), bytes.size()); }, &text);
    }
    EXPECT_EQ(code, dos_disk_full);
    EXPECT_EQ(text, "FILE: FULL.DAT - ERROR 39 - Disk full!");
    file.Close();
    // The 100 bytes stored before the failure remain; Write does not undo a partial write.
    EXPECT_EQ(ReadHostFile("FULL.DAT").size(), 100u);
}

TEST_F(FileTest, FilesOpenedForReadingAreReadOnly)
{
    WriteHostFile("DATA.DAT", "payload");
    FILE file("DATA.DAT");
    file.Reset(engine::file_read);
    EXPECT_NE(ErrorCodeOf([&] { file.Write("x", 1); }), -1);
    file.Close();
    EXPECT_EQ(ReadHostFile("DATA.DAT"), "payload");
}

// The file is named but was not opened, so its handle is 0 and RequireOpen throws before DOS is
// called.
TEST_F(FileTest, OperationsOnAClosedFileReportInvalidHandle)
{
    FILE file("NEVER.DAT");
    char byte = 0;
    EXPECT_EQ(ErrorCodeOf([&] { file.Read(&byte, 1); }), dos_invalid_handle);
    EXPECT_EQ(ErrorCodeOf([&] { file.Write(&byte, 1); }), dos_invalid_handle);
    EXPECT_EQ(ErrorCodeOf([&] { file.Seek(0); }), dos_invalid_handle);
}

TEST_F(FileTest, LongNamesWork)
{
    const std::string directory(120, 'D');
    ASSERT_TRUE(MakePath(("T:\\" + directory).c_str()));
    // The whole path has 3 + 120 + 1 + 94 = 218 characters.
    const std::string name = "T:\\" + directory + "\\" + std::string(90, 'N') + ".DAT";
    FILE file(name.c_str());
    file.Rewrite();
    file.Write("ok", 2);
    file.Close();
    FILE again(name.c_str());
    again.Reset(engine::file_read);
    EXPECT_EQ(again.GetName(), name);
    EXPECT_EQ(again.Size(), 2);
}

// Writing through a temporary file: the target changes only when the whole
// write worked, and no temporary file is left behind either way.
TEST_F(FileTest, WritingThroughATemporaryFileReplacesTheTargetOnlyWhenEverythingWorked)
{
    WriteHostFile("KEPT.DAT", "old");
    engine::WriteThroughTemporary("KEPT.DAT", [](FILE& file) { file.Write("new!", 4); });
    EXPECT_EQ(ReadHostFile("KEPT.DAT"), "new!");
    EXPECT_FALSE(std::filesystem::exists(directory_ / "KEPT.DAT.new"));

    // A write that fails half-way: the old file stays whole.
    const int16_t code = ErrorCodeOf([] {
        // Throws after 4 bytes have reached the temporary file, so the clean-up has to close and
        // delete a file that really exists.
        engine::WriteThroughTemporary("KEPT.DAT", [](FILE& file) {
            file.Write("half", 4);
            throw FILE_ERROR(dos_disk_full, "KEPT.DAT.new");
        });
    });
    EXPECT_EQ(code, dos_disk_full);
    EXPECT_EQ(ReadHostFile("KEPT.DAT"), "new!");
    EXPECT_FALSE(std::filesystem::exists(directory_ / "KEPT.DAT.new"));

    // A target that cannot be replaced (a folder of that name): the written
    // temporary file goes too.
    std::filesystem::create_directories(directory_ / "BUSY");
    // Writing and closing succeed here and the failure comes from the rename, the last step. The
    // exact code is left open.
    EXPECT_NE(ErrorCodeOf([] { engine::WriteThroughTemporary("BUSY", [](FILE& file) { file.Write("x", 1); }); }),
              -1);
    EXPECT_TRUE(std::filesystem::is_directory(directory_ / "BUSY"));
    EXPECT_FALSE(std::filesystem::exists(directory_ / "BUSY.new"));
}

}  // namespace
