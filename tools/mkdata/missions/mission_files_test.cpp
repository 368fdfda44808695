// The shipped missions and the campaign's files, read back from the data
// set: every script keeps the rules of mission scripts, every mission starts
// headless from the start menu's own buttons and the program's start of a
// new game (both groups run with no line skipped, headquarters where the
// map says, the first text shown through the mission-text hook), the check
// catches each kind of broken script, and the world map's mask holds each
// region around its marker.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/string_table.h"
#include "engine/core/storable.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/ilbm_file.h"
#include "engine/core/storable_test_support.h"
#include "session/campaign_progress.h"
#include "session/game_loop_values.h"
#include "session/mission_script.h"
#include "session/world_container.h"
#include "tools/mkdata/generated_tree_test_support.h"
#include "tools/mkdata/missions/campaign_pictures.h"
#include "tools/mkdata/missions/mission_check.h"
#include "tools/mkdata/missions/mission_plan.h"
#include "tools/mkdata/missions/menu_started_game_test_support.h"
#include "world/data_layout.h"
#include "world/economy/anim_program.h"
#include "world/economy/building_types.h"
#include "world/hooks/ai_hooks.h"
#include "world/hooks/ui_hooks.h"
#include "world/map/build_quality.h"
#include "world/map/landscape.h"
#include "world/map/node_queries.h"
#include "world/map/region_table.h"
#include "world/missions/mission_unlocks.h"
#include "world/players/player_stats.h"
#include "world/pools/building_pool.h"
#include "world/world.h"
#include "world/world_ptrs.h"
#include "world/world_step_passes.h"
#include "world/world_values.h"

namespace {

/// "data\maps\miss%3.3d.wld" of the mission, numbered from 200.
std::string MissionMapPath(uint16_t mission)
{
    // Mission 3 has the map miss203.wld, while its script and texts keep the number 3.
    char path[32];
    std::snprintf(path, sizeof path, "data\\maps\\miss%3.3d.wld", mission + 200);
    return path;
}

// The bytes are returned without changing line ends, which the check for CR LF depends on.
std::string ReadDosFile(const std::string& name)
{
    engine::FILE file(name.c_str());
    file.Reset(0);
    std::string bytes(size_t(file.Size()), '\0');
    file.ReadExact(bytes.data(), bytes.size());
    file.Close();
    return bytes;
}


// Runs on a generated data set. The classes are registered in SetUp, before a test loads a stored
// object through Texts.
class MissionFilesTest : public GeneratedTree {
protected:
    void SetUp() override
    {
        GeneratedTree::SetUp();
        RegisterLandscapeClasses();
        RegisterWorldClasses();
    }

    /// The mission's text table, which the caller deletes.
    static STRINGTABLE* Texts(uint16_t mission, bool german)
    {
        // The cast gives null when the file holds an object of another class, so a caller has to
        // test the result before using it.
        return dynamic_cast<STRINGTABLE*>(LoadObjectFile((MissionTextBase(mission) + (german ? ".GER" : ".ENG")).c_str()));
    }
};

TEST_F(MissionFilesTest, EveryShippedScriptKeepsTheRulesOfMissionScripts)
{
    // The facts come from the written map header and text table instead of the plan, so a
    // difference between the files and the plan shows up here.
    for (uint16_t mission = 0; mission < MISSION_COUNT; ++mission) {
        SCOPED_TRACE(mission);
        // Must come before map_player_count is read, which would otherwise still describe the map
        // before.
        ASSERT_TRUE(ReadMapHeader(MissionMapPath(mission).c_str()));
        MISSION_SCRIPT_FACTS facts;
        facts.mission = mission;
        facts.map_players = uint8_t(GAME_CONTROL.map_player_count);
        // The owner frees the table also when an assertion leaves the test early.
        std::unique_ptr<STRINGTABLE, void (*)(STRINGTABLE*)> english(Texts(mission, false),
                                                                     [](STRINGTABLE* t) { delete t; });
        ASSERT_NE(english, nullptr);
        // An unused index may give null or an empty string; both count as no text.
        for (uint32_t i = 0; i < english->Count(); ++i) {
            const char* text = english->GetString(i);
            facts.texts.push_back(text != nullptr && text[0] != '\0');
        }
        EXPECT_EQ(MissionScriptRuleBroken(ReadDosFile(MissionScriptPath(mission)), facts), "");
    }
    // The default facts have mission -1 and no texts, which stands for a free game, so a single
    // command would break the rules.
    for (const uint16_t number : EMPTY_MISSION_SCRIPTS)
        EXPECT_EQ(MissionScriptRuleBroken(ReadDosFile(MissionScriptPath(number)), MISSION_SCRIPT_FACTS{}), "") << number;
}

// One mission started from the start menu by a player who has unlocked
// all ten.
class MissionStartTest : public MissionFilesTest, public ::testing::WithParamInterface<uint16_t> {
protected:
    void SetUp() override
    {
        MissionFilesTest::SetUp();
        // Ten ones unlock the ten missions and zeros fill the rest up to MISSION_UNLOCK_COUNT. The
        // stream is a temporary and closes at the end of the statement, so the file is complete
        // before the game is made.
        std::ofstream(Game() / "SAVE" / "MISSION.DAT", std::ios::binary)
            << "1111111111" << std::string(MISSION_UNLOCK_COUNT - 10, '0');
        game_ = std::make_unique<MENU_STARTED_GAME>();
        ASSERT_TRUE(game_->HasPrograms());
    }
    void TearDown() override
    {
        // The game goes first, while the generated tree it was started in is still set up.
        game_.reset();
        MissionFilesTest::TearDown();
    }

    // Held by pointer because it may be made only after the unlock file is written, and must be
    // gone before the base class tears down.
    std::unique_ptr<MENU_STARTED_GAME> game_;
};

TEST_P(MissionStartTest, TheMissionStartsWithItsPlayersHeadquartersStockAndTriggers)
{
    const uint16_t mission = GetParam();
    // A fatal failure inside StartMission only returns from that function, so it has to be turned
    // into a stop here.
    ASSERT_NO_FATAL_FAILURE(game_->StartMission(mission));
    EXPECT_EQ(game_->menu_console.find("LINE SKIPPED"), std::string::npos) << game_->menu_console;
    EXPECT_EQ(int(GAME_CONTROL.game_mode), int(game_mode_mission));
    EXPECT_EQ(int(GAME_CONTROL.mission_number), int(mission));
    const MISSION_SCRIPT_RUN& commands = game_->started.commands;
    // Without this, a run that read no command at all would pass the two checks for zero below.
    EXPECT_GT(commands.commands, 0u);
    EXPECT_EQ(commands.skipped, 0u);
    EXPECT_EQ(commands.refused, 0u);
    EXPECT_EQ(int(GAME_CONTROL.mission_text_number), int(mission)) << "set by the settings group";

    const int players = GAME_CONTROL.map_player_count;
    EXPECT_EQ(game_->started.headquarters, players);
    for (int p = 0; p < players; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(int(GAME_CONTROL.slots[p].active), 1);
        // Player 0 is the human with the first mouse, all others are computer players.
        EXPECT_EQ(int(GAME_CONTROL.slots[p].control_type), p == 0 ? control_human_mouse_1 : control_computer);
        const uint16_t building = GetBuildingAt(GAME_CONTROL.hq_positions[p].x, GAME_CONTROL.hq_positions[p].y);
        // Fatal, because the record and owner read next mean nothing when no building stands at
        // the start position.
        ASSERT_TRUE(WORLD_PTRS.buildings->IsInUse(building));
        EXPECT_EQ(int(WORLD_PTRS.buildings->GetRecord(building)->type), int(building_type::headquarters));
        EXPECT_EQ(int(WORLD_PTRS.buildings->GetOwner(building)), p);
        EXPECT_GT(int(GetPlayerWareCount(uint8_t(p), 1)), 0) << "boards in the headquarters";
        EXPECT_GT(int(GetPlayerFigureCount(uint8_t(p), 19)), 0) << "builders in the headquarters";
    }
    // FM_MAX_PLAYER allows at most seven players, numbered 0 to 6, so player 7 must own nothing in
    // any mission.
    EXPECT_EQ(int(GetPlayerHeadquartersCount(7)), 0);

    bool final_found = false;
    // The pool is walked by capacity, so free slots have to be passed over before their records
    // are read.
    for (uint16_t i = 0; i < WORLD_PTRS.triggers->GetCapacity(); ++i) {
        if (!WORLD_PTRS.triggers->IsInUse(i) || WORLD_PTRS.triggers->GetRecord(i)->final == 0)
            continue;
        final_found = true;
        // The final event names the mission that follows: mission 0 names 1, mission 8 names 9,
        // and the last one, 9, names 99.
        EXPECT_EQ(int(WORLD_PTRS.triggers->GetRecord(i)->missions[0]), mission < 9 ? mission + 1 : 99);
    }
    EXPECT_TRUE(final_found);

    // The first watched texts are shown within the first trigger passes.
    for (int round = 0; round < 8; ++round) game_->container->RunSteps(8);
    // Must stop the test, since front() on an empty list is undefined.
    ASSERT_FALSE(MENU_STARTED_GAME::shown_texts.empty());
    EXPECT_EQ(MENU_STARTED_GAME::shown_texts.front(), 0) << "the mission opens with its first text";
    std::unique_ptr<STRINGTABLE> texts(Texts(mission, false));
    // Each id shown must lie on a text of this mission's own table.
    for (const int16_t id : MENU_STARTED_GAME::shown_texts) EXPECT_NE(texts->GetString(uint32_t(id)), nullptr) << id;
}

// The end of the range is excluded, so missions 0 to MISSION_COUNT - 1 each get a test of their
// own.
INSTANTIATE_TEST_SUITE_P(ShippedMissions, MissionStartTest, ::testing::Range<uint16_t>(0, MISSION_COUNT));

// Uses the fixture without a parameter, so GetParam must not be called here and the mission index
// 6 is given directly.
TEST_F(MissionStartTest, TheSteppeMissionUsesItsOwnSpritesOnASteppeMap)
{
    ASSERT_NO_FATAL_FAILURE(game_->StartMission(6));
    EXPECT_EQ(int(GAME_CONTROL.climate), 1);
    EXPECT_EQ(int(GAME_CONTROL.mission_sprite_list), 1);
    EXPECT_EQ(int(GAME_CONTROL.hq_sprites_set), 1);
    EXPECT_EQ(int(GAME_CONTROL.hq_sprite[0]), 240);
    EXPECT_EQ(int(GAME_CONTROL.hq_sprite[2]), 242);
}

// Each broken form of a good script is caught with its rule.
TEST(MissionScriptCheck, EachBrokenRuleIsNamed)
{
    // Needs no generated files: the script comes straight from the plan of mission 0, and the
    // facts are filled by hand to match it.
    const std::string good = MissionScriptText(0);
    MISSION_SCRIPT_FACTS facts;
    facts.mission = 0;
    facts.map_players = 1;
    for (size_t i = 0; i < MISSION_PLANS[0].text_count; ++i)
        facts.texts.push_back(MISSION_PLANS[0].texts[i].english[0] != '\0');
    // The untouched script has to pass first, or a case below could report a rule that its own
    // change did not break.
    ASSERT_EQ(MissionScriptRuleBroken(good, facts), "");
    struct CASE {
        const char* find;
        const char* replace;
        const char* rule;
    };
    // Each case changes one place in the good script and gives a part of the message expected.
    // Some changes go just past a limit: trigger 100 where 99 is the highest, ware 31 where 30 is.
    // Others keep every range and break the graph: the end event asking for 6 instead of 5 can no
    // longer be reached. The strings must match the plan of mission 0 letter for letter, so a
    // change to that plan may need a change here.
    const CASE cases[] = {
        {"!MET_HOUSE_AMOUNT 3, 90", "!MET_HOUSE_AMOUNT 2, 90", "is made twice"},
        {"!MET_HOUSE_AMOUNT 3, 90", "!MET_HOUSE_AMOUNT 100, 90", "out of range"},
        {"!MET_HOUSE_AMOUNT 3, 90, 2, 1, 4, -1", "!MET_HOUSE_AMOUNT 3, 90, 2, 1, 5, -1", "text id"},
        {"!MET_HOUSE_AMOUNT 3, 90, 2, 1, 4, -1", "!MET_HOUSE_AMOUNT 3, 90, 2, 1, 12, -1", "text id"},
        {"!MET_END_EVENT 90, 255, 5,", "!MET_END_EVENT 90, 255, 6,", "never reached"},
        {"!MET_HOUSE_ENABLING 2, 5,", "!MET_HOUSE_ENABLING 2, 6,", "never reached"},
        {"!MET_SET_FINAL_EVENT 90, 1,", "!MET_SET_FINAL_EVENT 90, 2,", "next mission"},
        {"!MET_DIRECT_EVENT 1, 90, 0, -1", "!MET_DIRECT_EVENT 1, 90, 0, -1\r\n!MET_SET_FINAL_EVENT 1, 1, 99, 99",
         "collecting"},
        {"!FM_MAX_PLAYER 1", "!FM_MAX_PLAYER 2", "player count"},
        {"!FM_MAX_HUMAN 1", "!FM_HQ_POS 4, 4", "no command"},
        {"!FM_MAX_HUMAN 1", "!FM_MAX_HUMAN", "takes 1 parameters"},
        {"!ADD_WARE 0, 24", "!ADD_WARE 31, 24", "out of range"},
        {"!ADD_WARE 0, 24", "!ADD_WARE 0,24", "separated"},
        {"!LOAD_MISSION_TEXTS 0", "!LOAD_MISSION_TEXTS 1", "mission's own"},
        {"!ENABLE_HOUSE 0\r\n", "!ENABLE_HOUSE 0\n", "CR LF"},
        {"[MAPCOMMANDS]", "[MAP_COMMANDS]", "groups"},
        {"!MET_ADD_AS_ACT_EVENT 90", "!MET_ADD_AS_ACT_EVENT 91", "not made before"},
        {"!ENABLE_HOUSE 1\r\n", "!ENABLE_HOUSE 1\r\n; a comment\r\n", "only comments"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.replace);
        std::string broken = good;
        const size_t at = broken.find(c.find);
        // A case whose text is no longer in the script fails here, instead of testing an unchanged
        // script.
        ASSERT_NE(at, std::string::npos);
        // Only the first occurrence is replaced.
        broken.replace(at, std::strlen(c.find), c.replace);
        EXPECT_NE(MissionScriptRuleBroken(broken, facts).find(c.rule), std::string::npos)
            << MissionScriptRuleBroken(broken, facts);
    }
    std::string crowded = good;
    std::string more;
    // Forty triggers, 10 to 49, are added and watched at once. Forty alone would still be allowed;
    // those the mission itself watches at the start take the count over the limit. The numbers
    // stay clear of the script's own, as a repeated one would break a different rule. Appending
    // works because MAPCOMMANDS is the last group.
    for (int t = 10; t < 50; ++t)
        more += "!MET_DIRECT_EVENT " + std::to_string(t) + ", 255, -1, -1\r\n!MET_ADD_AS_ACT_EVENT " +
                std::to_string(t) + "\r\n";
    crowded += more;
    EXPECT_NE(MissionScriptRuleBroken(crowded, facts).find("more than 40"), std::string::npos);
}

// The mask holds each region's land around its marker, and nothing but
// 0 and the nine region values; the world map is as large as its mask.
TEST_F(MissionFilesTest, TheWorldMasksRegionsLieAroundTheirMarkers)
{
    ILBM_FILE mask("gfx\\pics\\worldmsk.lbm");
    ILBM_FILE world("gfx\\pics\\world.lbm");
    // The picture is decoded only when it has no clip yet.
    if (mask.GetClip() == nullptr) mask.Decode();
    if (world.GetClip() == nullptr) world.Decode();
    const CLIP& clip = *mask.GetClip();
    // Fatal, because the loops below address pixels by this width.
    ASSERT_EQ(clip.Width(), WORLD_MAP_WIDTH);
    ASSERT_EQ(world.GetClip()->Width(), WORLD_MAP_WIDTH);
    int counts[10] = {};
    for (int y = 0; y < WORLD_MAP_HEIGHT; ++y)
        for (int x = 0; x < WORLD_MAP_WIDTH; ++x) {
            // Rows are Pitch() bytes apart, which need not equal the width.
            const uint8_t v = clip.Pixels()[y * clip.Pitch() + x];
            // Also guards the count below, as a value above 9 would index past the array.
            ASSERT_LE(v, 9) << x << ", " << y;
            ++counts[v];
        }
    for (int r = 0; r < CAMPAIGN_REGIONS; ++r) {
        SCOPED_TRACE(r);
        const CAMPAIGN_REGION& region = CAMPAIGN_TABLE[r];
        // Covers the square of 9 by 9 pixels centred on the marker. Region r has the value r + 1,
        // since 0 is the sea, so region 0 is looked for as 1.
        for (int dy = -4; dy <= 4; ++dy)
            for (int dx = -4; dx <= 4; ++dx)
                EXPECT_EQ(clip.Pixels()[(region.marker_y + dy) * clip.Pitch() + region.marker_x + dx], r + 1);
        EXPECT_GT(counts[r + 1], 1000) << "a region a player can click";
    }
    EXPECT_GT(counts[0], WORLD_MAP_WIDTH * WORLD_MAP_HEIGHT / 3) << "sea between the regions";
}

// Each region's map: 2 to 4 players of distinct characters, the human's
// first, and its loading picture.
TEST_F(MissionFilesTest, EveryRegionHasItsMapWithDistinctCharactersAndItsPicture)
{
    for (int r = 0; r < CAMPAIGN_REGIONS; ++r) {
        SCOPED_TRACE(r);
        ASSERT_TRUE(ReadMapHeader((std::string("data\\maps2\\") + CAMPAIGN_TABLE[r].map_file).c_str()));
        // A reference to the one shared buffer, which the next ReadMapHeader overwrites, so it is
        // valid for this region only.
        const MAP_HEADER& header = MAP_HEADER_BUFFER;
        EXPECT_GE(header.player_count, 2);
        EXPECT_LE(header.player_count, 4);
        EXPECT_GE(header.width, 96);
        EXPECT_LE(header.width, 160);
        // Slot 0 is the human's, and its character is 0.
        EXPECT_EQ(header.player_character[0], 0);
        for (int a = 0; a < header.player_count; ++a) {
            EXPECT_LT(header.player_character[a], CHARACTER_COUNT);
            // Starting at a + 1 compares each pair once and never a player with itself.
            for (int b = a + 1; b < header.player_count; ++b)
                EXPECT_NE(header.player_character[a], header.player_character[b]);
        }
        ILBM_FILE picture((std::string("gfx\\pics\\mission\\") + CAMPAIGN_TABLE[r].picture).c_str());
        if (picture.GetClip() == nullptr) picture.Decode();
        EXPECT_EQ(picture.GetClip()->Width(), 640);
    }
}

}  // namespace
