// Rules of the start menu that only show off the free game's path: the
// result page after a won mission or region, the closing texts' key limit,
// a world the editor's check refused, and the fixed start positions.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/gui/button.h"
#include "engine/gui/gui_texts.h"
#include "engine/gui/panel.h"
#include "ui/startmenu/start_menu_test_support.h"
#include "ui/startmenu/world_chooser.h"
#include "world/map/map_header.h"
#include "world/map/world_file.h"

namespace {

constexpr uint8_t kEscape = 1;
constexpr uint8_t kSpace = 57;

class StartMenuRulesTest : public START_MENU_TEST {
protected:
    /// The texts of the page's labels: a text id or a formatted text.
    std::string LabelTexts()
    {
        std::string texts;
        for (void* item = menu->Gadgets().First(); item != nullptr; item = menu->Gadgets().Next()) {
            const GUI_ELEMENT* element = static_cast<GUI_ELEMENT*>(item);
            if (const auto* label = dynamic_cast<const TEXT_LABEL*>(element)) texts += GetText(label->TextId());
            if (const auto* label = dynamic_cast<const STRING_LABEL*>(element)) texts += label->Text();
            texts += '|';
        }
        return texts;
    }
};

// The world leaves the game mode, the mission number and the won regions as
// they were when the game ended; the program then opens the menu on page 8.
TEST_F(StartMenuRulesTest, TheResultPageNamesWhatWasWonOverItsOwnBackground)
{
    struct CASE {
        uint8_t mode;
        uint16_t mission;
        int won_regions;
        std::string label;
        int16_t background;
    };
    const CASE cases[] = {
        {game_mode_mission, 3, 0, "Mission 4 is won!|", 896},
        {game_mode_mission, 0, 0, "Mission 1 is won!|", 896},
        {game_mode_mission, 9, 0, "", 895},
        {game_mode_campaign, 0, 1, "The region is won!|", 667},
        {game_mode_campaign, 0, 8, "The region is won!|", 667},
        {game_mode_campaign, 0, 9, "The whole campaign is won!|", 666},
    };
    for (const CASE& c : cases) {
        GAME_CONTROL.game_mode = c.mode;
        GAME_CONTROL.mission_number = c.mission;
        GAME_CONTROL.result_pending = 1;
        for (int r = 0; r < CAMPAIGN_REGIONS; ++r) CAMPAIGN_PROGRESS.won[r] = r < c.won_regions ? 1 : 0;
        START_MENU& opened = Open(page_result);
        EXPECT_EQ(opened.Page(), page_result);
        EXPECT_EQ(LabelTexts(), c.label) << int(c.mode) << " " << c.mission << " " << c.won_regions;
        EXPECT_EQ(opened.CurrentBackground(), c.background) << int(c.mode) << " " << c.won_regions;
        Click(300, 300);
        EXPECT_EQ(opened.Page(), page_main) << "a press leaves the result";
        menu->Delete();
        menu = nullptr;
    }
}

// A key held down turns at most one closing text per ten frames, on both
// sides of the tenth frame; presses of the mouse are not held back.
TEST_F(StartMenuRulesTest, AHeldKeyTurnsAClosingTextOncePerTenFrames)
{
    START_MENU& opened = Open(page_main);
    Key(kEscape);
    ASSERT_EQ(opened.Page(), page_closing);
    ASSERT_EQ(START_MENU::ClosingIndex(), 0);
    for (int turn = 1; turn <= 2; ++turn) {
        for (int frame = 0; frame < 9; ++frame) opened.Update();
        Key(kSpace);
        EXPECT_EQ(START_MENU::ClosingIndex(), turn - 1) << "nine frames after turn " << turn - 1;
        opened.Update();
        Key(kSpace);
        EXPECT_EQ(START_MENU::ClosingIndex(), turn) << "ten frames after turn " << turn - 1;
    }
    Click(300, 300);
    EXPECT_EQ(START_MENU::ClosingIndex(), 3) << "a press right after a key";
}

// The editor's worlds: a copy of the sample world whose header says the
// editor's check failed stands first in the list.
TEST_F(StartMenuRulesTest, AWorldThatFailedTheEditorsCheckCannotBeChosen)
{
    const std::filesystem::path sample = HostPath("WORLDS/SAMPLE.TWD");
    std::ifstream in(sample, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_GT(bytes.size(), sizeof WORLD_FILE_MAGIC + sizeof(MAP_HEADER));
    bytes[sizeof WORLD_FILE_MAGIC + offsetof(MAP_HEADER, check_failed)] = 1;
    const std::filesystem::path broken = HostPath("WORLDS/BROKEN.TWD");
    std::ofstream(broken, std::ios::binary) << bytes;

    START_MENU& opened = Open(page_main);
    ASSERT_TRUE(Press(11603));
    const std::string map_before = GAME_CONTROL.map_title;
    ASSERT_TRUE(Press(11610));
    WORLD_CHOOSER* chooser = dynamic_cast<WORLD_CHOOSER*>(opened.ModalWindow());
    ASSERT_NE(chooser, nullptr);
    Click(368, 148);  // the editor's worlds
    ASSERT_EQ(chooser->SelectedPath(), "worlds\\BROKEN.twd");
    Click(368, 256);  // OK
    opened.Update();
    EXPECT_EQ(opened.ModalWindow(), chooser) << "the chooser stays open";
    EXPECT_EQ(opened.Page(), page_world_chooser);
    EXPECT_EQ(GAME_CONTROL.map_title, map_before);

    Click(368, 180);  // the maps, whose first passed the check
    Click(368, 256);
    opened.Update();
    EXPECT_EQ(opened.ModalWindow(), nullptr);
    EXPECT_EQ(opened.Page(), page_free_game);
    std::filesystem::remove(broken);
}

TEST_F(StartMenuRulesTest, TheFixedPositionsButtonDecidesWhetherAFreeGameShufflesThem)
{
    START_MENU& opened = Open(page_main);
    ASSERT_TRUE(Press(11603));
    ASSERT_EQ(+GAME_CONTROL.fixed_positions, 1);
    const TEXT_BUTTON* button = dynamic_cast<TEXT_BUTTON*>(opened.GadgetFor(11725));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->TextId(), 420);
    ASSERT_TRUE(Press(11725));
    button = dynamic_cast<TEXT_BUTTON*>(opened.GadgetFor(11725));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->TextId(), 421);
    ASSERT_TRUE(Press(11609));
    EXPECT_EQ(START_MENU_RESULT, menu_result_play);
    EXPECT_EQ(+GAME_CONTROL.fixed_positions, 0) << "the free game shuffles";
}

}  // namespace
