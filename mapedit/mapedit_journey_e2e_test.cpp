// End to end, a map maker's whole way through the editor: a new 64 x 64 map
// of climate 1, ground painted through the terrain window, a mountain
// raised, a forest planted through the tree window, ore laid through the
// resource window, three headquarters through the player window, the world
// check passed, the world named, saved through the requester as
// "worlds\mymap.twd", a picture of it exported, and the editor left. The
// game's world container then starts a free game on that file and plays it.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "engine/gfx/pcx_reader.h"
#include "mapedit/editor_script_test_support.h"
#include "session/map_game_test_fixture.h"
#include "game/game_loop.h"
#include "session/world_container.h"
#include "world/economy/building_types.h"
#include "world/map/node_queries.h"
#include "world/map/world_file.h"
#include "world/pools/building_pool.h"
#include "world/territory/node_territory.h"
#include "world/world_ptrs.h"

namespace {

using editor_script::AT;
using editor_script::SCRIPT;
namespace fs = std::filesystem;

/// A world step every 7.5 ticks is the game's pace; the container runs
/// them as fast as it can. The sanitizer tree runs far fewer.
#ifdef FLAGSTONE_SANITIZED_TREE
constexpr uint16_t kGameSteps = 300;
#else
constexpr uint16_t kGameSteps = 2000;
#endif

// The new-map window's controls.
constexpr AT kWidthLess{273, 158};
constexpr AT kHeightLess{273, 198};
constexpr AT kClimateButton{318, 238};
constexpr AT kTerrainMore{363, 283};
constexpr AT kCreateButton{318, 323};
constexpr AT kNewMapClose{254, 116};
// The tool windows: a cell's centre is 24 + 34 columns, 39 + 34 rows into
// the window; their close boxes.
constexpr AT kScreeCell{24, 73};
constexpr AT kPatchyMeadowCell{160, 73};
constexpr AT kTerrainClose{4, 4};
constexpr AT kFirstTreeCell{249, 39};
constexpr AT kTreeClose{231, 5};
// The resource window opens wholly on the screen, 24 pixels left of its
// place in the table, which reaches beyond the right edge.
constexpr AT kIronCell{547, 149};
constexpr AT kResourceClose{495, 115};
// The player window's rows of the first three players.
constexpr AT kPlayerRows[] = {{20, 196}, {20, 216}, {20, 236}};
// The desktop's map-information button and that window's controls.
constexpr AT kInformationButton{540, 461};
constexpr AT kTitleField{320, 156};
constexpr AT kExportButton{320, 298};
// The export window's write button.
constexpr AT kWriteButton{320, 266};
// The requester's second listed name and its confirming button.
constexpr AT kSecondListedName{242, 182};
constexpr AT kRequesterConfirm{368, 287};
// Where things go on the map: the mountain and its ore on the first view,
// the forest below it, each headquarters on a patch of meadow in the middle
// of its own view.
constexpr AT kMountain{400, 250};
constexpr AT kOre{400, 200};
constexpr AT kForest{250, 400};
constexpr AT kHeadquarters{420, 300};
/// Seven presses of an arrow key scroll the view by 12 nodes, four by 13
/// rows: three views that far apart keep the headquarters apart.
constexpr int kAcross = 7;
constexpr int kDown = 4;
/// From the first view to each headquarters' view in turn.
struct MOVE {
    const char* key;
    int presses;
};
constexpr MOVE kToHeadquarters[] = {{"LEFT", kAcross}, {"RIGHT", 2 * kAcross}, {"DOWN", kDown}};

/// The title typed into the map information window. Digits: the desktop
/// still takes a letter typed into a field as a key of its own as well.
constexpr const char* kTitle = "1234";

/// A tool window opened by its key, a cell picked, the brush size set by
/// its key, the button held over the map, a shot, and the window closed.
struct TOOL_WINDOW_USE {
    const char* window_key;
    AT cell;
    const char* brush_key;
    AT on_map;
    int held_ticks;
    const char* shot;
    AT close;
};

void UseToolWindow(SCRIPT& s, int tick, const TOOL_WINDOW_USE& use)
{
    s.Key(tick, use.window_key);
    s.Click(tick + 6, use.cell);
    s.Key(tick + 13, use.brush_key);
    s.Hold(tick + 18, use.on_map, use.held_ticks);
    const int shot = tick + 28 + use.held_ticks;
    s.Shot(shot, use.shot);
    s.Click(shot + 2, use.close);
}

void MakeTheWorld(SCRIPT& s)
{
    s.Click(60, kWidthLess);
    s.Click(70, kWidthLess);
    s.Click(80, kHeightLess);
    s.Click(90, kHeightLess);
    s.Click(100, kClimateButton);
    s.Click(110, kTerrainMore);
    s.Click(120, kTerrainMore);
    s.Click(130, kCreateButton);
    s.Click(150, kNewMapClose);
    // Ground: scree for the mountain, patchy meadow under each headquarters.
    s.Key(160, "F6");
    s.Click(170, kScreeCell);
    s.Key(178, "3");
    s.Hold(182, kMountain, 4);
    s.Click(192, kPatchyMeadowCell);
    int tick = s.Keys(200, "LEFT", kAcross);
    s.Hold(tick + 1, kHeadquarters, 4);
    tick = s.Keys(tick + 10, "RIGHT", 2 * kAcross);
    s.Hold(tick + 1, kHeadquarters, 4);
    tick = s.Keys(tick + 10, "DOWN", kDown);
    s.Hold(tick + 1, kHeadquarters, 4);
    s.Shot(tick + 12, "mapedit_journey_terrain_expected.png");
    tick = s.Keys(tick + 14, "UP", kDown);
    tick = s.Keys(tick, "LEFT", kAcross);
    s.Click(tick + 2, kTerrainClose);
    // The mountain, with the smallest brush.
    s.Key(357, "F5");
    s.Key(362, "1");
    s.Click(367, kMountain);
    s.Shot(380, "mapedit_journey_mountain_expected.png");
    UseToolWindow(s, 382, {"F7", kFirstTreeCell, "3", kForest, 10, "mapedit_journey_forest_expected.png", kTreeClose});
    UseToolWindow(s, 430, {"F8", kIronCell, "2", kOre, 6, "mapedit_journey_resources_expected.png", kResourceClose});
    // The player window starts at three players, the first one chosen.
    s.Key(475, "F11");
    tick = 482;
    for (int player = 0; player < 3; ++player) {
        tick = s.Keys(tick, kToHeadquarters[player].key, kToHeadquarters[player].presses);
        s.Click(tick + 2, kPlayerRows[player]);
        s.Click(tick + 9, kHeadquarters);
        tick += 16;
    }
    s.Shot(614, "mapedit_journey_headquarters_expected.png");
}

void CheckNameSaveExportAndLeave(SCRIPT& s)
{
    s.Key(617, "F12");
    s.Shot(635, "mapedit_journey_check_expected.png");
    s.Click(637, kInformationButton);
    s.Click(645, kTitleField);
    s.Keys(650, "BACKSPACE", 10);
    s.Type(682, kTitle);
    s.Key(686, "RETURN");
    s.Shot(695, "mapedit_journey_named_expected.png");
    s.Key(697, "F2");
    s.Click(705, kSecondListedName);
    s.Shot(717, "mapedit_journey_save_expected.png");
    s.Click(719, kRequesterConfirm);
    s.Click(735, kInformationButton);
    s.Click(745, kExportButton);
    s.Click(760, kWriteButton);
    s.Shot(800, "mapedit_journey_exported_expected.png");
    s.Quit(810);
    s.Shot(830, "mapedit_journey_quit_expected.png");
    s.Key(832, "RETURN");
}

class MapEditorJourney : public MAP_GAME_TEST {};

TEST_F(MapEditorJourney, AWorldMadeStepByStepPassesTheCheckAndIsPlayedWithThreeHeadquarters)
{
    TEMP_FOLDER data;
    const COMMAND_RESULT made = CopyDataSet(data);
    ASSERT_EQ(made.exit_code, 0) << made.output;
    const fs::path worlds = data.path() / "game" / "WORLDS";
    // A stale file of the name the map maker picks from the list.
    std::ofstream(worlds / "mymap.twd") << "an older draft";
    TEMP_FOLDER shots;
    SCRIPT script(shots.path());
    MakeTheWorld(script);
    CheckNameSaveExportAndLeave(script);
    const fs::path after_quit = script.Snap(900, "after_quit.png");
    script.Quit(950);
    const COMMAND_RESULT run = editor_script::RunEditor(data.path() / "game", script);

    EXPECT_EQ(run.exit_code, 1) << run.output;
    EXPECT_EQ(run.output.find("ERROR"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("runtime error"), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(after_quit)) << "the quit window did not end the editor";
    const auto drawn = editor_script::ExpectShotsAsKept(script, fs::path(FLAGSTONE_SOURCE_DIR) / "mapedit");
    for (size_t k = 1; k < drawn.size(); ++k) EXPECT_NE(drawn[k - 1], drawn[k]) << script.Kept()[k];

    ASSERT_GT(fs::file_size(worlds / "mymap.twd"), 1000u) << "the world was not saved";
    fs::copy_file(worlds / "mymap.twd", dir_->File("mymap.twd"));
    MAP_HEADER header{};
    ASSERT_TRUE(ReadWorldFileHeader("mymap.twd", header));
    EXPECT_EQ(header.width, 64);
    EXPECT_EQ(header.height, 64);
    EXPECT_EQ(header.climate, 1);
    EXPECT_EQ(header.player_count, 3);
    EXPECT_EQ(header.check_failed, 0);
    EXPECT_STREQ(header.title, kTitle);
    std::set<std::pair<int, int>> places;
    for (int p = 0; p < 3; ++p) places.insert({header.hq_x[p], header.hq_y[p]});
    EXPECT_EQ(places.size(), 3u) << "three headquarters in three places";

    // A quarter of 64 nodes of 56 pixels across, of 64 rows of 28 down.
    std::ifstream picture_file(worlds / "world.pcx", std::ios::binary);
    const DECODED_PCX picture = DecodePcx(std::string(std::istreambuf_iterator<char>(picture_file), {}));
    ASSERT_TRUE(picture.ok) << "no whole picture exported";
    EXPECT_EQ(picture.width, 896);
    EXPECT_EQ(picture.height, 448);
    EXPECT_GT(std::set<uint8_t>(picture.pixels.begin(), picture.pixels.end()).size(), 20u) << "a picture of nothing";

    ASSERT_TRUE(ReadMapHeader("mymap.twd"));
    GAME_CONTROL.game_mode = game_mode_free;
    GAME_CONTROL.fixed_positions = 1;
    WORLD_CONTAINER container;
    EXPECT_EQ(StartNewGame().headquarters, 3);
    container.RunSteps(kGameSteps);
    for (uint8_t p = 0; p < 3; ++p) {
        const uint16_t building = GetBuildingAt(header.hq_x[p], header.hq_y[p]);
        ASSERT_NE(building, 0xFFFF) << "player " << int(p);
        EXPECT_EQ(WORLD_PTRS.buildings->GetRecord(building)->type, building_type::headquarters);
        EXPECT_EQ(GetNodeOwner(header.hq_x[p], header.hq_y[p]), p);
    }
}

}  // namespace
