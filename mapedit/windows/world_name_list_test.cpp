/*
 * Writes files below a mapped drive and compares what ListWorldNames returns, covering the match,
 * the order, the removed extension and the dependence on the current directory.
 */
#include "mapedit/windows/world_name_list.h"

#include <gtest/gtest.h>

#include "engine/core/drive_fixture_test.h"

namespace {

class WorldNameList : public DriveTest {};

TEST_F(WorldNameList, ListsWorldsOfAnyCaseAndLengthSortedAndLeavesTheDirectoryAlone)
{
    WriteHostFile("worlds/Alpha.TWD", "x");
    WriteHostFile("worlds/beta.twd", "x");
    WriteHostFile("worlds/AVeryLongIslandName.twd", "x");
    WriteHostFile("worlds/isle.v2.twd", "x");
    WriteHostFile("worlds/notes.txt", "x");
    // No dot, so the pattern does not match.
    WriteHostFile("worlds/twd", "x");
    WriteHostFile("worlds/old.twd.bak", "x");
    // A directory whose name matches must still be left out.
    std::filesystem::create_directories(directory_ / "worlds" / "folder.twd");
    std::string before;
    ASSERT_TRUE(GetCurrentDir(0, &before));

    const std::vector<std::string> names = ListWorldNames("*.twd");

    // Capitals sort before small letters, so "AV" comes before "Al".
    EXPECT_EQ(names, (std::vector<std::string>{"AVeryLongIslandName", "Alpha", "beta", "isle.v2"}));
    std::string after;
    ASSERT_TRUE(GetCurrentDir(0, &after));
    EXPECT_EQ(after, before);
}

TEST_F(WorldNameList, AMissingFolderGivesAnEmptyList)
{
    // A matching file outside "worlds" must not be picked up.
    WriteHostFile("elsewhere/a.twd", "x");
    EXPECT_TRUE(ListWorldNames("*.twd").empty());
}

TEST_F(WorldNameList, TheFolderIsFoundBelowTheCurrentDirectory)
{
    WriteHostFile("game/worlds/inner.twd", "x");
    WriteHostFile("worlds/outer.twd", "x");
    // From here the outer "worlds" folder must no longer count.
    ASSERT_TRUE(ChangeDir("T:\\GAME"));
    EXPECT_EQ(ListWorldNames("*.twd"), (std::vector<std::string>{"inner"}));
}

}  // namespace
