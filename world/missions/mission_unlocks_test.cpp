// The unlock file: made from the initial bytes when missing, other bytes
// kept, numbers of 30 or more ignored, a short file filled up, and a write
// that fails reported without an exception.
#include "world/missions/mission_unlocks.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/drive_fixture_test.h"

namespace {

class MissionUnlocksTest : public DriveTest {
protected:
    void SetUp() override
    {
        DriveTest::SetUp();
        std::filesystem::create_directories(directory_ / "save");
    }
};

TEST_F(MissionUnlocksTest, UnlocksInTheFile)
{
    struct CASE {
        const char* what;
        const char* before;  // null: no file
        uint16_t missions[3];
        const char* after;
    };
    const CASE cases[] = {
        {"missing file made", nullptr, {2, 0xFFFF, 0xFFFF}, "101000000000000000000000000000"},
        {"other bytes kept", "1x0000000000000000000000000001", {29, 5, 5}, "1x0001000000000000000000000001"},
        {"30 and more change no byte", "110000000000000000000000000000", {30, 31, 0xFFFF},
         "110000000000000000000000000000"},
        {"a short file is filled up", "11", {3, 0xFFFF, 0xFFFF}, "110100000000000000000000000000"},
        {"a long file is cut to 30 bytes", "000000000000000000000000000000EXTRA", {0, 0xFFFF, 0xFFFF},
         "100000000000000000000000000000"},
    };
    for (const CASE& c : cases) {
        std::filesystem::remove(directory_ / "save" / "mission.dat");
        if (c.before != nullptr)
            WriteHostFile("save/mission.dat", c.before);
        EXPECT_TRUE(UnlockMissions(c.missions)) << c.what;
        EXPECT_EQ(ReadHostFile("save/mission.dat"), c.after) << c.what;
        EXPECT_FALSE(std::filesystem::exists(directory_ / "save" / "mission.tmp")) << c.what;
    }
}

TEST_F(MissionUnlocksTest, FailedWriteLeavesTheFileAndThrowsNothing)
{
    WriteHostFile("save/mission.dat", std::string(MISSION_UNLOCKS_INITIAL));
    // A folder where the temporary file must go makes the write fail.
    std::filesystem::create_directories(directory_ / "save" / "mission.tmp");
    const uint16_t missions[3] = {7, 0xFFFF, 0xFFFF};
    bool written = true;
    EXPECT_NO_THROW(written = UnlockMissions(missions));
    EXPECT_FALSE(written);
    EXPECT_EQ(ReadHostFile("save/mission.dat"), MISSION_UNLOCKS_INITIAL);
}

}  // namespace
