/*
 * Runs the DOS utilities against drive T, whose contents the tests also reach as host files under
 * directory_. Files and directories made on one side are checked from the other, which shows that
 * paths and names are mapped. The current drive and directory carry over from step to step within
 * a test, so the order of the calls matters.
 */
#include "engine/core/dos_utils.h"
#include "platform/dos/dos_services.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/drive_fixture_test.h"

namespace {

using DosUtilsTest = DriveTest;

TEST_F(DosUtilsTest, DirectoriesAreMadeChangedAndRemoved)
{
    EXPECT_TRUE(MakePath("T:\\SAVE\\DEEP\\DEEPER"));
    EXPECT_EQ(GetDosError(), dos_util_ok);
    EXPECT_TRUE(std::filesystem::is_directory(directory_ / "SAVE" / "DEEP" / "DEEPER"));
    // DirExists enters the directory and goes back, so the root must still be current below.
    EXPECT_TRUE(DirExists("T:\\SAVE\\DEEP"));
    std::string current;
    ASSERT_TRUE(GetCurrentDir(0, &current));
    EXPECT_EQ(current, "T:\\");

    EXPECT_TRUE(ChangeDir("t:\\SAVE"));
    ASSERT_TRUE(GetCurrentDir(drive_t, &current));
    EXPECT_EQ(current, "T:\\SAVE");
    EXPECT_FALSE(RemoveDir("T:\\SAVE\\NOTHERE"));
    EXPECT_EQ(GetDosError(), dos_util_path_not_found);
    EXPECT_STREQ(GetDosErrorText(), "Path not found");
    // A failed check must leave the current directory, T:\SAVE, as it was.
    EXPECT_FALSE(DirExists("T:\\NOTHERE"));
    ASSERT_TRUE(GetCurrentDir(drive_t, &current));
    EXPECT_EQ(current, "T:\\SAVE");
    EXPECT_TRUE(RemoveDir("T:\\SAVE\\DEEP\\DEEPER"));
    EXPECT_FALSE(std::filesystem::exists(directory_ / "SAVE" / "DEEP" / "DEEPER"));
    // Leaves SAVE again, so that it is not the current directory when the test ends.
    EXPECT_TRUE(ChangeDir("T:\\"));
}

TEST_F(DosUtilsTest, DrivesAndFreeSpace)
{
    EXPECT_EQ(GetCurrentDrive(), drive_t);
    EXPECT_TRUE(DriveExists(drive_t));
    // Drive 17, taken to have nothing mapped to it.
    const int unmapped = 'Q' - 'A' + 1;
    EXPECT_FALSE(DriveExists(unmapped));
    EXPECT_EQ(GetCurrentDrive(), drive_t);
    EXPECT_FALSE(SetCurrentDrive(unmapped));
    uint64_t free_bytes = 0;
    EXPECT_TRUE(DiskFree(0, &free_bytes));
    EXPECT_GT(free_bytes, 0u);
    EXPECT_FALSE(DiskFree(unmapped, &free_bytes));
    EXPECT_EQ(GetDosError(), dos_util_invalid_drive);
    EXPECT_STREQ(GetDosErrorText(), "Invalid Drive");
}

TEST_F(DosUtilsTest, FindWithWildcardsAndListDirectories)
{
    WriteHostFile("README.TXT", std::string(1234, 'r'));
    WriteHostFile("notes.txt", "n");
    WriteHostFile("DATA.BIN", "d");
    std::filesystem::create_directories(directory_ / "SUB");
    std::filesystem::create_directories(directory_ / "MAPS");

    std::set<std::string> texts;
    FIND_RECORD record{};
    for (bool found = FindFirst(&record, "T:\\*.TXT", 0); found; found = FindNext(&record)) {
        texts.insert(record.name);
    }
    // The lower-case host name comes back in upper case.
    EXPECT_EQ(texts, (std::set<std::string>{"README.TXT", "NOTES.TXT"}));

    ASSERT_TRUE(FindFirst(&record, "T:\\README.TXT", 0));
    EXPECT_EQ(FormatDirEntry(record), "readme.txt          1234");

    std::set<std::string> directories;
    for (bool found = FindFirstDir(&record, "T:\\*.*"); found; found = FindNextDir(&record)) {
        directories.insert(record.name);
        // The name field is 13 wide, so the marker starts at offset 13.
        EXPECT_EQ(FormatDirEntry(record).substr(13), "<dir>");
    }
    // Only "." is passed over by FindFirstDir; ".." may be reported and is removed before
    // comparing.
    directories.erase("..");
    EXPECT_EQ(directories, (std::set<std::string>{"SUB", "MAPS"}));
}

TEST_F(DosUtilsTest, FileExistsDoesNotSearch)
{
    WriteHostFile("HERE.DAT", "x");
    EXPECT_TRUE(FileExists("here.dat"));
    EXPECT_TRUE(FileExists("T:\\HERE.DAT"));
    EXPECT_FALSE(FileExists("GONE.DAT"));
}

}  // namespace
