// Mission scripts on a small meadow world: every keyword's effect on the
// control block, the world and the trigger table, lines with parameters
// out of range skipped with the file and line named, the headquarters of a
// mission placed for every set position but nobody's, and a trigger chain
// made by a script that wins the mission.
#include "session/mission_script.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/base_error.h"
#include "engine/core/script_error.h"
#include "platform/console.h"
#include "session/map_game_test_fixture.h"
#include "session/world_container.h"
#include "world/economy/building_types.h"
#include "world/figures/figure_pool.h"
#include "world/map/build_quality.h"
#include "world/map/map_object_type.h"
#include "world/map/node_queries.h"
#include "world/missions/mission_unlocks.h"
#include "world/players/player_stats.h"
#include "world/pools/building_pool.h"
#include "world/pools/store_pool.h"
#include "world/world_ptrs.h"

namespace {

// A relative name, used both to write the file through dir_ and to open it in Run. The same name
// must appear in the console messages that the out-of-range test searches for.
constexpr const char* kScript = "mis.rtx";

class MissionScriptTest : public MAP_GAME_TEST {
protected:
    // The base fixture is set up first because the lines after it use dir_. The control block, the
    // statistics and the console output are then reset, since each is global and would otherwise
    // carry values from one test into the next.
    void SetUp() override
    {
        MAP_GAME_TEST::SetUp();
        ResetGameControlBlock();
        std::strcpy(GAME_CONTROL.map_file_name, "isle.wld");
        GAME_CONTROL.game_mode = game_mode_mission;
        InitPlayerStats();
        ConsoleClearRawOutput();
        // The one mission sprite list of the data set.
        std::filesystem::create_directory(dir_->File("DATA"));
        // With this file present, list number 1 can be found and any other positive number cannot.
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a script runs.
        std::ofstream(dir_->File("DATA/MIS1BOBS.LST"), std::ios::binary) << "list";
    }
    // The world goes first, while the base fixture is still set up. The statistics and
    // ACTIVE_TRIGGERS are globals that outlive the world, so they are emptied by hand; a slot left
    // filled would hold an index into a table that is gone.
    void TearDown() override
    {
        container_.reset();
        InitPlayerStats();
        ACTIVE_TRIGGERS.Clear();
        MAP_GAME_TEST::TearDown();
    }

    /// Writes the script with CR LF line ends: a "[GLOBAL_MAP_SETTINGS]"
    /// group of `settings` and a "[MAPCOMMANDS]" group of `commands`. The
    /// settings' first line is the file's line 3, the commands' first line
    /// follows the settings and the second header.
    void WriteScript(const std::vector<std::string>& settings, const std::vector<std::string>& commands = {}) const
    {
        std::string text = "# a test mission\r\n[GLOBAL_MAP_SETTINGS]\r\n";
        for (const std::string& line : settings) text += line + "\r\n";
        text += "[MAPCOMMANDS]\r\n";
        for (const std::string& line : commands) text += line + "\r\n";
        std::ofstream(dir_->File(kScript), std::ios::binary) << text;
    }
    // Passing true makes script errors arrive as SCRIPT_ERROR, which a test can catch; with false
    // a missing parameter would end the whole test program.
    static MISSION_SCRIPT_RUN Run(const char* group) { return RunMissionScriptFile(kScript, group, true); }

    /// A 32 x 32 meadow world with headquarters for players 0 and 1.
    void StartWorld()
    {
        // The file name must match the one SetUp puts into GAME_CONTROL.map_file_name. The map is
        // written before the container is constructed, and the build quality is updated before the
        // two buildings are placed.
        WriteMeadowMap("isle.wld", 32, 32, [] {});
        container_ = std::make_unique<WORLD_CONTAINER>();
        UpdateBuildQualityAll();
        // ASSERT_NE returns from the function it stands in and so needs one that returns void;
        // that is why the world is left in container_ instead of being returned.
        ASSERT_NE(container_->world->PlaceBuilding(8, 6, building_type::headquarters, 0), BUILDING_POOL::none);
        ASSERT_NE(container_->world->PlaceBuilding(22, 20, building_type::headquarters, 1), BUILDING_POOL::none);
    }

    // Walks the whole building pool and returns the store of the first used headquarters the
    // player owns. A player without one raises an exception, which gtest reports as a failure of
    // the calling test.
    static const STORE& HeadquartersStore(uint8_t player)
    {
        const BUILDING_POOL& buildings = *WORLD_PTRS.buildings;
        for (uint16_t i = 0; i < buildings.GetCapacity(); ++i) {
            const BUILDING& b = *buildings.GetRecord(i);
            if (b.IsUsed() && b.type == building_type::headquarters && b.GetOwner() == player)
                return *b.GetStoreRecord();
        }
        throw std::runtime_error("no headquarters");
    }
    // Counts the records made in the trigger table, whether or not they are activated. Watched
    // counts the activated ones, so a trigger that was only defined shows up here and not there.
    static int TriggersInUse()
    {
        int used = 0;
        for (uint16_t i = 0; i < WORLD_PTRS.triggers->GetCapacity(); ++i) used += WORLD_PTRS.triggers->IsInUse(i);
        return used;
    }
    // Translates the number a script uses into the record's index, which is a different value: a
    // script that makes trigger 20 third does not put it at index 20. An unknown number throws, so
    // none is never used as an index.
    static const TRIGGER& Trigger(uint8_t number)
    {
        const uint8_t index = WORLD_PTRS.triggers->FindByNumber(number);
        if (index == TRIGGER::none)
            throw std::runtime_error("no trigger " + std::to_string(number));
        return *WORLD_PTRS.triggers->GetRecord(index);
    }
    // Slots hold record indices, and an unused slot holds the value empty, so comparing with empty
    // and adding up the results gives the number of triggers being watched.
    static int Watched()
    {
        int watched = 0;
        for (size_t slot = 0; slot < ACTIVE_TRIGGER_SLOTS::slot_count; ++slot)
            watched += ACTIVE_TRIGGERS.Get(slot) != ACTIVE_TRIGGER_SLOTS::empty;
        return watched;
    }
    // Counts figures of every kind and owner in the pool. Tests compare it before and after a run,
    // because a started world may already hold figures.
    static int FiguresInUse()
    {
        int used = 0;
        for (uint16_t i = 0; i < WORLD_PTRS.figures->GetCapacity(); ++i) used += WORLD_PTRS.figures->IsInUse(i);
        return used;
    }

    // Null until a test builds a world. Tests of the settings group alone run without one.
    std::unique_ptr<WORLD_CONTAINER> container_;
};

// The number is padded with zeros to four digits, so 7 becomes 0007 while 1017 stays as it is.
TEST_F(MissionScriptTest, TheScriptOfAMissionNumberLiesInTheMissionsFolder)
{
    EXPECT_EQ(MissionScriptPath(7), "data\\missions\\mis_0007.rtx");
    EXPECT_EQ(MissionScriptPath(1017), "data\\missions\\mis_1017.rtx");
}

// A list number is the list's file name: neither 11 nor 12 names list 1 or 2.
TEST_F(MissionScriptTest, ASpriteListTheDataSetLacksIsRefusedWithTheScriptsError)
{
    struct CASE {
        const char* line;
        bool refused;
        int16_t list;
    };
    // 1 is taken because its file exists, and -1 is taken without one. 65537 is 65536 + 1 and
    // would turn into 1 if it were cut to 16 bits before the check, so its refusal shows that the
    // full value is tested.
    const CASE cases[] = {
        {"!GLOBAL_SET_BOBS 1", false, 1},  {"!GLOBAL_SET_BOBS -1", false, -1}, {"!GLOBAL_SET_BOBS 12", true, 5},
        {"!GLOBAL_SET_BOBS 11", true, 5},  {"!GLOBAL_SET_BOBS 2", true, 5},   {"!GLOBAL_SET_BOBS 65537", true, 5},
        {"!GLOBAL_SET_BOBS -2", true, 5},
    };
    for (const CASE& c : cases) {
        // 5 is a marker that no accepted case produces. A refused line must leave it standing,
        // which shows that the check comes before the assignment.
        GAME_CONTROL.mission_sprite_list = 5;
        WriteScript({"!GLOBAL_SET_MAP 7", c.line});
        if (c.refused) {
            try {
                Run(MISSION_SETTINGS_GROUP);
                ADD_FAILURE() << c.line << " was taken";
            } catch (const SCRIPT_ERROR& error) {
                EXPECT_STREQ(error.what(), "SCRIPT ERROR: Sprite list not found in line 5!\n") << c.line;
            }
        } else {
            EXPECT_EQ(Run(MISSION_SETTINGS_GROUP).skipped, 0u) << c.line;
        }
        // The unary plus promotes a narrow field to a temporary int. gtest then prints a byte as a
        // number instead of a character, and binds to the copy rather than to the field.
        EXPECT_EQ(+GAME_CONTROL.mission_sprite_list, c.list) << c.line;
    }
}

TEST_F(MissionScriptTest, TheSettingsGroupFillsTheControlBlockAndStopsAtTheNextGroup)
{
    WriteScript({"!LOAD_MISSION_TEXTS 3", "!GLOBAL_ADD_COMPUTER_PLAYER 2, 5", "!GLOBAL_SET_MAP 7",
                 "!GLOBAL_SET_BOBS 1", "!GLOBAL_SET_PATTERN 2", "!GLOBAL_SET_PALETTE 4", "!GLOBAL_SET_MAPBOBS",
                 "!GLOBAL_SET_HQ_BOBS 240, 241, 242", "!GLOBAL_SET_COMPUTER_BARRIER 5, 10, 12",
                 "!GLOBAL_SET_COMPUTER_ALLIANCE 1, 2", "!FM_MAX_PLAYER 3", "!FM_MAX_HUMAN 1", "!FM_HQ_POS 4, 6",
                 "!FM_CHARACTER 3", "!FM_CHARACTER 9", "# a comment", "12 a number line"},
                {"!LOAD_MISSION_TEXTS 9"});
    const MISSION_SCRIPT_RUN run = Run(MISSION_SETTINGS_GROUP);
    // The group has 17 lines, but the comment and the line that starts with a number are not
    // commands, which leaves 15.
    EXPECT_EQ(run.commands, 15u);
    EXPECT_EQ(run.skipped, 0u);
    EXPECT_EQ(ConsoleRawOutput(), "");
    EXPECT_EQ(+GAME_CONTROL.mission_text_number, 3) << "the next group's line is not run";
    EXPECT_EQ(+GAME_CONTROL.slots[2].active, 1);
    EXPECT_EQ(+GAME_CONTROL.slots[2].control_type, control_computer);
    EXPECT_EQ(+GAME_CONTROL.slots[2].character, 5);
    EXPECT_EQ(+GAME_CONTROL.map_setting, 7);
    EXPECT_EQ(+GAME_CONTROL.mission_sprite_list, 1);
    EXPECT_EQ(+GAME_CONTROL.climate, 2);
    EXPECT_EQ(+GAME_CONTROL.hq_sprites_set, 1);
    EXPECT_EQ(+GAME_CONTROL.hq_sprite[0], 240u);
    EXPECT_EQ(+GAME_CONTROL.hq_sprite[2], 242u);
    // The three parameters are radius, x and y in that order, so 5 is the radius and 12 the y.
    EXPECT_EQ(+GAME_CONTROL.computer_barriers[0].radius, 5);
    EXPECT_EQ(+GAME_CONTROL.computer_barriers[0].y, 12);
    EXPECT_EQ(+GAME_CONTROL.alliances[1][2], 1);
    EXPECT_EQ(+GAME_CONTROL.alliances[2][1], 0) << "one direction only";
    EXPECT_EQ(+GAME_CONTROL.map_player_count, 3);
    EXPECT_EQ(+GAME_CONTROL.human_limit, 1);
    EXPECT_EQ(+GAME_CONTROL.hq_positions[0].x, 4);
    EXPECT_EQ(+GAME_CONTROL.hq_positions[0].y, 6);
    // FM_CHARACTER names no position: each line fills the next entry, so the order of the lines
    // decides which entry gets 3 and which gets 9.
    EXPECT_EQ(+GAME_CONTROL.mission_characters[0], 3);
    EXPECT_EQ(+GAME_CONTROL.mission_characters[1], 9);
}

TEST_F(MissionScriptTest, AGroupOfCommentsAndNumbersChangesNothing)
{
    WriteScript({"# nothing", "42, 7"});
    // The whole block is copied and compared byte for byte, so a write to a field no other test
    // looks at is noticed too.
    const GAME_CONTROL_BLOCK before = GAME_CONTROL;
    const MISSION_SCRIPT_RUN run = Run(MISSION_SETTINGS_GROUP);
    EXPECT_EQ(run.commands, 0u);
    EXPECT_EQ(std::memcmp(&before, &GAME_CONTROL, sizeof before), 0);
}

// Each line indexes a table with a parameter out of its range (or names
// something that is not there): it is skipped, the console names the file
// and the line, and neither the control block, the statistics nor the
// trigger table change.
TEST_F(MissionScriptTest, AParameterOutOfRangeSkipsItsLineAndSaysWhere)
{
    StartWorld();
    // Most numbers lie one step past a limit: player 8 where 0 .. 7 are valid, x 32 on a map 32
    // wide, map element 55 where 54 is the last. The lines for trigger 9 fail for another reason,
    // as no trigger of that number was made.
    const char* const lines[] = {
        "!SET_ACT_PLAYER 8",
        "!SET_ACT_PLAYER -1",
        "!GLOBAL_ADD_COMPUTER_PLAYER 8, 1",
        "!GLOBAL_ADD_COMPUTER_PLAYER 1, 12",
        "!GLOBAL_SET_COMPUTER_ALLIANCE 0, 8",
        "!GLOBAL_SET_COMPUTER_ALLIANCE -1, 2",
        "!GLOBAL_SET_PATTERN 4",
        "!FM_MAX_PLAYER 8",
        "!FM_HQ_POS 65535, 3",
        "!FM_CHARACTER 12",
        "!LOAD_MISSION_TEXTS 1000",
        "!ENABLE_HOUSE 32",
        "!DISABLE_HOUSE -1",
        "!SET_HOUSE 32, 12, 12",
        "!ADD_WARE 31, 1",
        "!ADD_WARE 3, 256",
        "!ADD_PEOPLE 30, 1",
        "!ADD_ANIMAL 10, 1, 3, 3",
        "!MET_HOUSE_AMOUNT 1, 255, 32, 1, -1, -1",
        "!MET_WARE_AMOUNT 1, 255, 31, 1, -1, -1",
        "!MET_PEOPLE_AMOUNT 1, 255, 30, 1, -1, -1",
        "!MET_CONTACT_TO_PLAYER 1, 255, 8, -1, -1",
        "!MET_END_EVENT 255, 255, 1, 255, 255, 255, 255, -1, -1",
        "!MET_END_EVENT 1, 256, 1, 255, 255, 255, 255, -1, -1",
        "!MET_DIRECT_EVENT 1, 255, 40000, -1",
        "!MET_POSITION_OCCUPIED 1, 255, 32, 4, -1, -1, 0",
        "!MET_SET_MAP_ELEMENT 1, 4, 4, 55",
        "!MET_HOUSE_ENABLING 9, 3, 255, 255, 255, 255, 255",
        "!MET_SET_FINAL_EVENT 9, 1, 99, 99",
        "!MET_ADD_AS_ACT_EVENT 9",
        "!NO_SUCH_KEYWORD 1, 2",
    };
    // One snapshot serves all lines, because none of them may change the statistics. It must hold
    // all STATS_PLAYERS records, since the comparison below reads sizeof PLAYER_STATISTICS bytes
    // from it.
    std::vector<PLAYER_STATS> stats_before(PLAYER_STATISTICS, PLAYER_STATISTICS + STATS_PLAYERS);
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        ConsoleClearRawOutput();
        // The line is written into both groups, and only the group that fits the keyword is run.
        // The leading comment line moves the command away from the group's first line, so a
        // message that named the header or the first line would fail.
        WriteScript({"# first", line}, {"# first", line});
        const GAME_CONTROL_BLOCK control_before = GAME_CONTROL;
        // Picks the group by keyword. The building lines are caught by "HOUSE" in their names;
        // whatever is left, the unknown keyword included, runs as a setting.
        const bool world_line = std::strncmp(line, "!MET_", 5) == 0 || std::strstr(line, "HOUSE") != nullptr ||
                                std::strstr(line, "ADD_WARE") || std::strstr(line, "ADD_PEOPLE") ||
                                std::strstr(line, "ADD_ANIMAL");
        const int figures = FiguresInUse();
        const MISSION_SCRIPT_RUN run = Run(world_line ? MISSION_COMMANDS_GROUP : MISSION_SETTINGS_GROUP);
        EXPECT_EQ(run.skipped, 1u);
        const std::string line_number = world_line ? "7" : "4";
        EXPECT_NE(ConsoleRawOutput().find(std::string(kScript) + ", LINE " + line_number + ":"), std::string::npos)
            << ConsoleRawOutput();
        EXPECT_EQ(std::memcmp(&control_before, &GAME_CONTROL, sizeof control_before), 0);
        EXPECT_EQ(std::memcmp(stats_before.data(), PLAYER_STATISTICS, sizeof PLAYER_STATISTICS), 0);
        // The loop keeps one world, so the table has to be empty after each line, and a trigger
        // wrongly left behind by one line would also fail the lines after it.
        EXPECT_EQ(TriggersInUse(), 0);
        EXPECT_EQ(Watched(), 0);
        EXPECT_EQ(FiguresInUse(), figures);
    }
}

TEST_F(MissionScriptTest, AMissingGroupOrParameterIsTheScriptReadersErrorAndAMissingFileAFileError)
{
    WriteScript({"!SET_ACT_PLAYER"});
    try {
        Run(MISSION_SETTINGS_GROUP);
        FAIL() << "a missing parameter was taken";
    } catch (const SCRIPT_ERROR& e) {
        EXPECT_EQ(e.Message(), "Parameter expected");
        EXPECT_EQ(e.LineNumber(), 4);
    }
    std::ofstream(dir_->File(kScript), std::ios::binary) << "[MAPCOMMANDS]\r\n";
    try {
        Run(MISSION_SETTINGS_GROUP);
        FAIL() << "a missing group was taken";
    } catch (const SCRIPT_ERROR& e) {
        EXPECT_EQ(e.Message(), "Group not found");
    }
    // This goes by mission number, so it looks for mis_0003.rtx, which the test never writes. The
    // file error is a BASE_ERROR, not a complaint about the script's contents.
    EXPECT_THROW(RunMissionScript(3, MISSION_SETTINGS_GROUP), BASE_ERROR);
}

// x = 0 is a place like any other: a position is free while its x is 0xFFFF.
// The map's seven positions are filled in order; the eighth is nobody's.
TEST_F(MissionScriptTest, HeadquartersPositionsFillTheFirstUnsetOneAndNeverNobodys)
{
    GAME_CONTROL.hq_positions[0] = HQ_POSITION{0, 0};
    GAME_CONTROL.hq_positions[2] = HQ_POSITION{30, 2};
    // Positions 0 and 2 are taken beforehand, so 5, 6 must go to position 1 and 7, 8 must pass
    // over 2 to position 3.
    WriteScript({"!FM_HQ_POS 5, 6", "!FM_HQ_POS 7, 8"});
    Run(MISSION_SETTINGS_GROUP);
    EXPECT_EQ(+GAME_CONTROL.hq_positions[0].x, 0);
    EXPECT_EQ(+GAME_CONTROL.hq_positions[1].x, 5);
    EXPECT_EQ(+GAME_CONTROL.hq_positions[1].y, 6);
    EXPECT_EQ(+GAME_CONTROL.hq_positions[2].x, 30);
    EXPECT_EQ(+GAME_CONTROL.hq_positions[3].x, 7);
    EXPECT_EQ(+GAME_CONTROL.hq_positions[3].y, 8);

    // The control block is not reset between the runs, so 0 .. 3 are still set. The first three
    // lines fill 4, 5 and 6, and the fourth finds no free position.
    WriteScript({"!FM_HQ_POS 1, 1", "!FM_HQ_POS 2, 2", "!FM_HQ_POS 3, 3", "!FM_HQ_POS 9, 9"});
    Run(MISSION_SETTINGS_GROUP);
    EXPECT_EQ(+GAME_CONTROL.hq_positions[6].x, 3);
    EXPECT_EQ(+GAME_CONTROL.hq_positions[7].x, CONTROL_NO_POSITION) << "nobody's position stays unset";
}

TEST_F(MissionScriptTest, AMissionPlacesHeadquartersAtTheSetPositionsButNeverForNobody)
{
    WriteMeadowMap("isle.wld", 32, 32, [] {});
    container_ = std::make_unique<WORLD_CONTAINER>();
    UpdateBuildQualityAll();
    GAME_CONTROL.hq_positions[0] = HQ_POSITION{8, 6};
    GAME_CONTROL.hq_positions[3] = HQ_POSITION{22, 20};
    // This position is set on purpose and is a different node from the other two, so a building
    // for player 7 would be seen at 8, 20. Only positions 0 and 3 may count towards the result of
    // 2.
    GAME_CONTROL.hq_positions[7] = HQ_POSITION{8, 20};
    EXPECT_EQ(PlaceMissionHeadquarters(), 2);
    EXPECT_EQ(GetPlayerHeadquartersCount(0), 1);
    EXPECT_EQ(GetPlayerHeadquartersCount(3), 1);
    EXPECT_EQ(GetPlayerHeadquartersCount(7), 0);
    EXPECT_EQ(GetNodeObject(8, 20), 0) << "no building for nobody";
    EXPECT_EQ(GetNodeObject(0, 0) & map_object::CLASS_MASK, 0) << "unset positions are not (0, 0)";
    EXPECT_EQ(GetNodeObject(8, 6) & map_object::CLASS_MASK, map_object::BUILDING);
}

TEST_F(MissionScriptTest, MapCommandsStockTheCurrentPlayersHeadquartersAndPlaceBuildingsAndAnimals)
{
    StartWorld();
    // Gives player 0 a produced count that the script's line with a count of 0 has to clear;
    // without it the 0 expected below would prove nothing.
    PLAYER_STATISTICS[0].produced_since_sample[3] = 7;
    // The headquarters may start with stock of its own, so the script's 12 are checked as an
    // increase over this count.
    const uint16_t logs_before = HeadquartersStore(1).ware_counts[3];
    const int figures_before = FiguresInUse();
    // SET_ACT_PLAYER holds for the lines after it until the next one. The first wares and people
    // therefore go to player 1, the count of 0 and the building to player 0, and the last wares to
    // player 4.
    WriteScript({}, {"!SET_ACT_PLAYER 1", "!ADD_WARE 3, 12", "!ADD_PEOPLE 6, 4", "!SET_ACT_PLAYER 0",
                     "!ADD_WARE 3, 0", "!SET_HOUSE 1, 14, 14", "!ENABLE_HOUSE 5", "!DISABLE_HOUSE 6",
                     "!ADD_ANIMAL 2, 3, 40, 26", "!SET_ACT_PLAYER 4", "!ADD_WARE 3, 5"});
    // Enables type 6 for a player the script never selects. Finding it off afterwards shows that
    // DISABLE_HOUSE works on all players and not just on the current one.
    PLAYER_STATISTICS[2].building_enabled[6] = 1;
    const MISSION_SCRIPT_RUN run = Run(MISSION_COMMANDS_GROUP);
    EXPECT_EQ(run.skipped, 0u);
    // The parameters of player 4's line are all in range, so it counts as refused and not as
    // skipped.
    EXPECT_EQ(run.refused, 1u) << "player 4 has no headquarters";
    EXPECT_EQ(+HeadquartersStore(1).ware_counts[3], logs_before + 12);
    EXPECT_EQ(+HeadquartersStore(1).job_counts[6], 4);
    EXPECT_EQ(GetPlayerWareCount(1, 3), 12);
    EXPECT_EQ(GetPlayerFigureCount(1, 6), 4);
    EXPECT_EQ(GetPlayerWareCount(0, 3), 0);
    EXPECT_EQ(+PLAYER_STATISTICS[0].produced_since_sample[3], 0) << "a count of 0 still clears the produced count";
    EXPECT_EQ(GetPlayerWareCount(4, 3), 0);
    EXPECT_EQ(GetNodeObject(14, 14) & map_object::CLASS_MASK, map_object::BUILDING);
    for (int p = 0; p < STATS_PLAYERS; ++p) {
        EXPECT_EQ(+PLAYER_STATISTICS[p].building_enabled[5], 1);
        EXPECT_EQ(+PLAYER_STATISTICS[p].building_enabled[6], 0);
    }
    EXPECT_EQ(FiguresInUse(), figures_before + 3);
    // ADD_ANIMAL wraps its position round the map, 40 - 32 = 8, whereas the trigger commands skip
    // a line whose x is not on the map.
    EXPECT_NE(GetNodeFigure(8, 26), 0xFFFF) << "x 40 wraps to 8 on a map 32 wide";
}

TEST_F(MissionScriptTest, WithPlacementOffThePlacingKeywordsReadNothingAndDoNothing)
{
    StartWorld();
    // Run throws on a missing parameter, so the bare keywords below would end the test with an
    // exception if a handler read before it looked at this switch.
    GAME_CONTROL.placement_off = 1;
    // Their parameters are not read, so even a missing one is no error.
    WriteScript({}, {"!SET_HOUSE", "!ADD_WARE", "!ADD_PEOPLE 1", "!ADD_ANIMAL", "!MET_DIRECT_EVENT 1, 255, -1, -1",
                     "!MET_ADD_AS_ACT_EVENT 1", "!ENABLE_HOUSE 9"});
    const int figures = FiguresInUse();
    const MISSION_SCRIPT_RUN run = Run(MISSION_COMMANDS_GROUP);
    EXPECT_EQ(run.skipped, 0u);
    EXPECT_EQ(FiguresInUse(), figures);
    EXPECT_EQ(Watched(), 0);
    EXPECT_EQ(TriggersInUse(), 1) << "a trigger is still made";
    EXPECT_EQ(+PLAYER_STATISTICS[0].building_enabled[9], 1);
}

TEST_F(MissionScriptTest, EveryTriggerKeywordWritesItsRecord)
{
    StartWorld();
    // Of the 19 lines, 16 make a trigger, two complete one made earlier, and the last repeats
    // number 13 and is skipped.
    WriteScript({}, {
                        "!MET_POSITION_OCCUPIED 1, 20, 30, 31, 4, 5, -2",
                        "!MET_POSITION_EXPLORED 2, 20, 3, 4, -1, 7, 9",
                        "!MET_END_EVENT 20, 21, 3, 1, 2, 255, 30, 10, -1",
                        "!MET_END_EVENT 21, 255, 1, 255, 255, 255, 255, -1, -1",
                        "!MET_HOUSE_AMOUNT 3, 20, 13, 300, 12, 13",
                        "!MET_PEOPLE_AMOUNT 4, 20, 29, 2, -1, -1",
                        "!MET_WARE_AMOUNT 5, 20, 30, 1000, -1, -1",
                        "!MET_LAND_SIZE 6, 20, 1234, -1, -1",
                        "!MET_CONTACT_TO_PLAYER 7, 20, 6, -1, -1",
                        "!MET_FOUND_GOLD 8, 20, -1, -1",
                        "!MET_FOUND_IRON 9, 20, -1, -1",
                        "!MET_FOUND_COAL 10, 20, -1, -1",
                        "!MET_FOUND_GRANITE 11, 20, -1, -1",
                        "!MET_FOUND_WATER 12, 20, -1, -1",
                        "!MET_DIRECT_EVENT 13, 255, 14, 15",
                        "!MET_SET_MAP_ELEMENT 30, 5, 6, 54",
                        "!MET_HOUSE_ENABLING 13, 3, 255, -1, 31, 255, 0",
                        "!MET_SET_FINAL_EVENT 21, 1, 2, 99",
                        "!MET_DIRECT_EVENT 13, 255, -1, -1",
                    });
    const MISSION_SCRIPT_RUN run = Run(MISSION_COMMANDS_GROUP);
    EXPECT_EQ(run.skipped, 1u) << "the second trigger 13";
    EXPECT_NE(ConsoleRawOutput().find("trigger 13 exists already"), std::string::npos);
    EXPECT_EQ(TriggersInUse(), 16);

    const TRIGGER& occupied = Trigger(1);
    EXPECT_EQ(+occupied.kind, trigger_kind::POSITION_OCCUPIED);
    EXPECT_EQ(+occupied.count_up, 20);
    EXPECT_EQ(+occupied.X(), 30);
    EXPECT_EQ(+occupied.Y(), 31);
    // The value is kept as 16 bits: -2 becomes 0xFFFE, stored as the bytes FE and FF.
    EXPECT_EQ(+occupied.ParameterWord(4), 0xFFFE);
    EXPECT_EQ(+occupied.first_text, 4);
    EXPECT_EQ(+occupied.second_text, 5);
    EXPECT_EQ(+Trigger(2).kind, trigger_kind::POSITION_EXPLORED);
    EXPECT_EQ(+Trigger(2).first_text, -1);
    EXPECT_EQ(+Trigger(2).second_text, 7);

    const TRIGGER& collect = Trigger(20);
    EXPECT_EQ(+collect.kind, trigger_kind::END_EVENT);
    EXPECT_EQ(+collect.count_up, 21);
    EXPECT_EQ(+collect.Counter(), 0);
    EXPECT_EQ(+collect.Target(), 3);
    EXPECT_EQ(+collect.activates[0], 1);
    EXPECT_EQ(+collect.activates[1], 2);
    EXPECT_EQ(+collect.activates[2], 255);
    // Trigger 30 is made only further down the script. A follow-up is checked for its range and
    // not for its existence, so it may name a later trigger.
    EXPECT_EQ(+collect.activates[3], 30);
    EXPECT_EQ(+collect.first_text, 10);
    EXPECT_EQ(+collect.final, 0);

    EXPECT_EQ(+Trigger(3).kind, trigger_kind::HOUSE_AMOUNT);
    EXPECT_EQ(+Trigger(3).Subject(), 13);
    // 300 is 0x012C and does not fit a byte, so this fails if the high byte is lost or the two
    // bytes change places.
    EXPECT_EQ(+Trigger(3).TargetCount(), 300);
    EXPECT_EQ(+Trigger(4).kind, trigger_kind::PEOPLE_AMOUNT);
    EXPECT_EQ(+Trigger(4).Subject(), 29);
    EXPECT_EQ(+Trigger(5).kind, trigger_kind::WARE_AMOUNT);
    EXPECT_EQ(+Trigger(5).Subject(), 30);
    EXPECT_EQ(+Trigger(5).TargetCount(), 1000);
    EXPECT_EQ(+Trigger(6).kind, trigger_kind::LAND_SIZE);
    EXPECT_EQ(+Trigger(6).Amount(), 1234);
    EXPECT_EQ(+Trigger(7).kind, trigger_kind::CONTACT_TO_PLAYER);
    EXPECT_EQ(+Trigger(7).Amount(), 6);
    // Relies on the five FOUND kinds having consecutive values in the order gold, iron, coal,
    // granite, water, matching triggers 8 .. 12.
    for (uint8_t n = 8; n <= 12; ++n) EXPECT_EQ(Trigger(n).kind, trigger_kind::FOUND_GOLD + n - 8);

    const TRIGGER& direct = Trigger(13);
    EXPECT_EQ(+direct.kind, trigger_kind::DIRECT_EVENT);
    EXPECT_EQ(+direct.count_up, 255);
    EXPECT_EQ(+direct.first_text, 14);
    // The -1 in the script has become 255, the mark for no building type, while the 0 in the last
    // place is a real type and must stay.
    const uint8_t enabled[6] = {3, 255, 255, 31, 255, 0};
    EXPECT_EQ(std::memcmp(direct.building_types, enabled, 6), 0);

    const TRIGGER& element = Trigger(30);
    EXPECT_EQ(+element.kind, trigger_kind::SET_MAP_ELEMENT);
    // SET_MAP_ELEMENT has no parameter for a collecting trigger, so the record gets 255 for none.
    EXPECT_EQ(+element.count_up, 255);
    EXPECT_EQ(+element.X(), 5);
    EXPECT_EQ(+element.Y(), 6);
    EXPECT_EQ(+element.MapElement(), 54);

    const TRIGGER& final_event = Trigger(21);
    EXPECT_EQ(+final_event.final, 1);
    EXPECT_EQ(+final_event.missions[0], 1);
    EXPECT_EQ(+final_event.missions[1], 2);
    EXPECT_EQ(+final_event.missions[2], 99);
    EXPECT_EQ(Watched(), 0) << "nothing is watched before it is activated";
}

TEST_F(MissionScriptTest, ActivatingAndClearingTheWatchedTriggers)
{
    StartWorld();
    WriteScript({}, {"!MET_DIRECT_EVENT 1, 255, -1, -1", "!MET_DIRECT_EVENT 2, 255, -1, -1",
                     "!MET_ADD_AS_ACT_EVENT 1", "!MET_ADD_AS_ACT_EVENT 2", "!ADD_ANIMAL 1, 1, 3, 3"});
    Run(MISSION_COMMANDS_GROUP);
    EXPECT_EQ(Watched(), 2) << "an animal leaves the watched slots as they are";
    // The triggers of the first run stay in the world's table, so this script can activate number
    // 2 without making it again. Clearing empties the watched slots and not the table.
    WriteScript({}, {"!MET_CLEAR_ACT_EVENTS", "!MET_ADD_AS_ACT_EVENT 2"});
    const MISSION_SCRIPT_RUN run = Run(MISSION_COMMANDS_GROUP);
    EXPECT_EQ(run.skipped, 0u);
    EXPECT_EQ(Watched(), 1);
    // After the clearing the first slot is free again and is the one filled. A slot stores the
    // record's index, hence the lookup by number.
    EXPECT_EQ(ACTIVE_TRIGGERS.Get(0), WORLD_PTRS.triggers->FindByNumber(2));
}

TEST_F(MissionScriptTest, TheHundredAndFirstTriggerIsSkippedWithALine)
{
    StartWorld();
    std::vector<std::string> lines;
    // The numbers run from 0 to 100, all valid and all different, so only the size of the table
    // can stop the last one.
    for (int t = 0; t < 101; ++t) lines.push_back("!MET_DIRECT_EVENT " + std::to_string(t) + ", 255, -1, -1");
    WriteScript({}, lines);
    const MISSION_SCRIPT_RUN run = Run(MISSION_COMMANDS_GROUP);
    EXPECT_EQ(TriggersInUse(), 100);
    EXPECT_EQ(run.skipped, 1u);
    EXPECT_NE(ConsoleRawOutput().find("LINE 104: the trigger table is full"), std::string::npos) << ConsoleRawOutput();
}

// Two buildings and a direct event count up a collecting trigger of target
// 3, which is final: once the world has ticked, the mission is won and the
// next one unlocked.
TEST_F(MissionScriptTest, ATriggerChainMadeByAScriptWinsTheMission)
{
    StartWorld();
    std::filesystem::create_directories(dir_->File("save"));
    std::ofstream(dir_->File("save/mission.dat"), std::ios::binary) << MISSION_UNLOCKS_INITIAL;
    // Trigger 50 has to be made before MET_SET_FINAL_EVENT and MET_ADD_AS_ACT_EVENT can name it.
    // The other three triggers count up 50, and the wares trigger is left unmet at first, so the
    // count stops at 2 of 3.
    WriteScript({}, {"!MET_END_EVENT 50, 255, 3, 255, 255, 255, 255, -1, -1",
                     "!MET_HOUSE_AMOUNT 1, 50, 24, 1, -1, -1", "!MET_WARE_AMOUNT 2, 50, 3, 5, -1, -1",
                     "!MET_DIRECT_EVENT 3, 50, -1, -1", "!MET_SET_FINAL_EVENT 50, 1, 99, 99",
                     "!MET_ADD_AS_ACT_EVENT 50", "!MET_ADD_AS_ACT_EVENT 1", "!MET_ADD_AS_ACT_EVENT 2",
                     "!MET_ADD_AS_ACT_EVENT 3"});
    Run(MISSION_COMMANDS_GROUP);
    WORLD_PTRS.triggers->Tick();
    EXPECT_EQ(+Trigger(50).Counter(), 2) << "the headquarters and the direct event";
    EXPECT_EQ(+GAME_CONTROL.result_pending, 0);
    // Supplies the 5 wares that trigger 2 waits for. The triggers of the first script are still in
    // the table and being watched, so this one line is enough to complete the chain.
    WriteScript({}, {"!ADD_WARE 3, 5"});
    Run(MISSION_COMMANDS_GROUP);
    WORLD_PTRS.triggers->Tick();
    WORLD_PTRS.triggers->Tick();
    EXPECT_EQ(+GAME_CONTROL.result_pending, 1);
    EXPECT_EQ(Watched(), 0);
    std::ifstream in(dir_->File("save/mission.dat"), std::ios::binary);
    const std::string unlocks((std::istreambuf_iterator<char>(in)), {});
    // FINAL_EVENT named mission 1, and the file is read back from disk to show that the unlocking
    // was saved and not just kept in memory.
    EXPECT_EQ(unlocks.substr(0, 3), "110");
}

}  // namespace
