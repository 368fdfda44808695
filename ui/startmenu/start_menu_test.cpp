/*
 * Drives a whole START_MENU through keys, clicks and commands and checks which page, background,
 * window or result follows. Most tests open a menu with the fixture's Open, act on it, and call
 * Update where an effect is due only in the next frame; Update returning false means that the menu
 * has ended. Many send a command straight to the menu instead of clicking its button, so they do
 * not depend on the page shown. The outcome is read from globals such as START_MENU_RESULT,
 * GAME_CONTROL and CAMPAIGN_PROGRESS and from files on the host, which tests that change such
 * files put back or remove.
 */
#include "ui/startmenu/start_menu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/gfx/ilbm_file.h"
#include "engine/gui/button.h"
#include "engine/gui/gui_texts.h"
#include "engine/gui/panel.h"
#include "engine/gui/text_view.h"
#include "ui/startmenu/credits_parade.h"
#include "ui/startmenu/refusal_window.h"
#include "ui/startmenu/start_menu_test_support.h"
#include "ui/startmenu/world_chooser.h"
#include "ui/windows/load_save_window.h"

namespace {

constexpr uint8_t kEscape = 1;
constexpr uint8_t kSpace = 57;

// Compares text ids, not the words shown, so the result does not depend on the language.
bool HasLabel(START_MENU& menu, int32_t text_id)
{
    for (void* item = menu.Gadgets().First(); item != nullptr; item = menu.Gadgets().Next()) {
        const TEXT_LABEL* label = dynamic_cast<const TEXT_LABEL*>(static_cast<GUI_ELEMENT*>(item));
        if (label != nullptr && label->TextId() == text_id) {
            // First and Next share one position kept by the list, so the walk is run to its end
            // before returning early.
            while (menu.Gadgets().Next() != nullptr) {
            }
            return true;
        }
    }
    return false;
}

// Binary mode keeps every byte as it is on disk. A file that cannot be opened gives an empty
// string.
std::string ReadHost(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class StartMenuTest : public START_MENU_TEST {};

TEST_F(StartMenuTest, TheFirstPagesAndWhatLeavesThem)
{
    struct CASE {
        int16_t first;
        int16_t page;
        int16_t background;
    };
    // Set before the menu opens, since the result page's background depends on both values:
    // mission number 9 outside a campaign gives 895.
    GAME_CONTROL.game_mode = game_mode_mission;
    GAME_CONTROL.mission_number = 9;
    const CASE cases[] = {{page_title, page_title, 996}, {page_main, page_main, 10}, {page_result, page_result, 895}};
    for (const CASE& c : cases) {
        START_MENU& opened = Open(c.first);
        EXPECT_EQ(opened.Page(), c.page);
        EXPECT_EQ(opened.CurrentBackground(), c.background);
        if (c.first != page_main) {
            Key(kSpace);
            EXPECT_EQ(opened.Page(), page_main) << "from page " << c.first;
        }
        // Each case needs a newly opened menu, so the old one is deleted and the fixture's pointer
        // cleared before the next Open.
        menu->Delete();
        menu = nullptr;
    }
}

TEST_F(StartMenuTest, EscStepsBackAPageAtATime)
{
    START_MENU& opened = Open(page_main);
    const struct {
        uint16_t command;
        int16_t page;
    } forward[] = {{11604, page_options}, {11701, page_resolution}};
    for (const auto& step : forward) {
        opened.Command(nullptr, step.command, 0, 0);
        EXPECT_EQ(opened.Page(), step.page);
    }
    Key(kEscape);
    EXPECT_EQ(opened.Page(), page_options);
    Key(kEscape);
    EXPECT_EQ(opened.Page(), page_main);
    // The mission list is entered directly from the main page, yet Esc leads to page_mission. The
    // page to step back to thus depends on the present page, not on the way the player came.
    opened.Command(nullptr, 11708, 0, 0);
    EXPECT_EQ(opened.Page(), page_mission_list);
    Key(kEscape);
    EXPECT_EQ(opened.Page(), page_mission);
    Key(kEscape);
    EXPECT_EQ(opened.Page(), page_main);
    Key(kEscape);
    EXPECT_EQ(opened.Page(), page_closing);
    EXPECT_EQ(START_MENU::ClosingIndex(), 0);
    ASSERT_NE(opened.TextPage(), nullptr);
}

TEST_F(StartMenuTest, ChoosingResolutionTwoWritesItAndTheOptionsShowIt)
{
    START_MENU& opened = Open(page_main);
    // 11704 is 11702 + 2, the command of the third resolution button.
    opened.Command(nullptr, 11704, 0, 0);
    EXPECT_EQ(opened.Page(), page_options);
    EXPECT_EQ(SCREEN_RESOLUTION, 2);
    // The file holds the digit and a zero byte. The length 2 is passed because a string built from
    // the literal alone would end before the zero.
    EXPECT_EQ(ReadHost(HostPath("SAVE/RES.DAT")), std::string("2\0", 2));
    // The options page names the resolution by text 212 plus its index, so 214 must be there and
    // 212 must not.
    EXPECT_TRUE(HasLabel(opened, 214));
    EXPECT_FALSE(HasLabel(opened, 212));
    // Removed so that the chosen resolution does not outlive this test.
    std::filesystem::remove(HostPath("SAVE/RES.DAT"));
}

TEST_F(StartMenuTest, OnlyUnlockedMissionsCanBeChosen)
{
    const std::filesystem::path unlocks = HostPath("SAVE/MISSION.DAT");
    const std::string kept = ReadHost(unlocks);
    // Written before the menu opens, so that this menu finds it. The '1's stand at positions 0, 2
    // and 9, the three missions expected to be enabled.
    std::ofstream(unlocks, std::ios::binary) << "101000000100000000000000000000";
    START_MENU& opened = Open(page_main);
    opened.Command(nullptr, 11708, 0, 0);
    const bool expected[10] = {true, false, true, false, false, false, false, false, false, true};
    for (int k = 0; k < 10; ++k) {
        const BUTTON* button = dynamic_cast<BUTTON*>(opened.GadgetFor(uint16_t(11710 + k)));
        ASSERT_NE(button, nullptr) << k;
        EXPECT_EQ(!button->IsDisabled(), expected[k]) << "mission " << k;
    }
    // Puts back the unlocks read at the start, for the tests that follow.
    std::ofstream(unlocks, std::ios::binary) << kept;
}

TEST_F(StartMenuTest, TheClosingTextsEndTheMenuAfterTheLast)
{
    START_MENU& opened = Open(page_main);
    Key(kEscape);
    ASSERT_EQ(opened.Page(), page_closing);
    // A held key advances once per ten frames; presses advance at once.
    Key(kSpace);
    // No frame has passed since Esc opened the page, so the key is held back and the first text
    // stays.
    EXPECT_EQ(START_MENU::ClosingIndex(), 0);
    for (int frame = 0; frame < 10; ++frame) opened.Update();
    Key(kSpace);
    EXPECT_EQ(START_MENU::ClosingIndex(), 1);
    Click(300, 300);
    EXPECT_EQ(START_MENU::ClosingIndex(), 2);
    // The third text, index 2, is the last one, and the menu still runs while it is shown. The
    // next click ends it.
    EXPECT_TRUE(opened.Update());
    Click(300, 300);
    EXPECT_EQ(START_MENU_RESULT, menu_result_closing_done);
    EXPECT_FALSE(opened.Update());
}

TEST_F(StartMenuTest, TheNinthIntroductionPageReturnsToTheMainPage)
{
    START_MENU& opened = Open(page_main);
    opened.Command(nullptr, 11723, 0, 0);
    const int16_t backgrounds[9] = {899, 700, 899, 701, 899, 702, 899, 703, 899};
    for (int k = 0; k < 9; ++k) {
        // Checked before each click, so the ninth click, made on page 8, is the one that leaves
        // the introduction.
        EXPECT_EQ(opened.Page(), page_text);
        EXPECT_EQ(START_MENU::DemoIndex(), k);
        EXPECT_EQ(opened.CurrentBackground(), backgrounds[k]);
        EXPECT_NE(opened.TextPage(), nullptr);
        Click(320, 240);
    }
    EXPECT_EQ(opened.Page(), page_main);
}

TEST_F(StartMenuTest, AKeyTurnsOneIntroductionPageAndEscLeavesThem)
{
    START_MENU& opened = Open(page_main);
    opened.Command(nullptr, 11723, 0, 0);
    Key(kSpace);
    // Key both presses and releases; if the release counted too, the index would be 2.
    EXPECT_EQ(START_MENU::DemoIndex(), 1) << "the release turns no page";
    Key(kEscape);
    EXPECT_EQ(opened.Page(), page_main);
}

TEST_F(StartMenuTest, AMissingIntroductionPageIsSkipped)
{
    const std::filesystem::path page = HostPath("DATA/ONLINE/DEMO0001.ENG");
    const std::filesystem::path aside = HostPath("DATA/ONLINE/DEMO0001.OLD");
    // Moved aside rather than deleted, so that the page can be put back at the end.
    std::filesystem::rename(page, aside);
    START_MENU& opened = Open(page_main);
    opened.Command(nullptr, 11723, 0, 0);
    // The click turns from page 0 to page 1, whose file is gone, and BuildPage goes straight on to
    // page 2.
    Click(320, 240);
    EXPECT_EQ(opened.Page(), page_text);
    EXPECT_EQ(START_MENU::DemoIndex(), 2);
    std::filesystem::rename(aside, page);
}

// The chooser's three buttons above its own two, centred on the screen:
// the editor's worlds, the maps, the other maps.
TEST_F(StartMenuTest, TheChoosersSourceButtonsListTheEditorsWorldsAndBothMapFolders)
{
    START_MENU& opened = Open(page_main);
    opened.Command(nullptr, 11603, 0, 0);
    opened.Command(nullptr, 11610, 0, 0);
    WORLD_CHOOSER* chooser = dynamic_cast<WORLD_CHOOSER*>(opened.ModalWindow());
    ASSERT_NE(chooser, nullptr);
    struct SOURCE_CASE {
        int button_y;
        int source;
        const char* first_path;
    };
    // The chooser opens on source 1, so that button is clicked last: clicked first, it would pass
    // even if it did nothing.
    const SOURCE_CASE cases[] = {
        {148, 0, "worlds\\SAMPLE.twd"}, {212, 2, "data\\maps4\\DUEL.wld"}, {180, 1, "data\\maps3\\OMAP00.wld"}};
    for (const SOURCE_CASE& c : cases) {
        Click(368, c.button_y);
        opened.Update();
        EXPECT_EQ(chooser->Source(), c.source) << c.button_y;
        ASSERT_NE(chooser->List(), nullptr);
        EXPECT_EQ(chooser->SelectedPath(), c.first_path);
    }
}

TEST_F(StartMenuTest, AChosenWorldIsReadAndAFreeGameStartsOnIt)
{
    START_MENU& opened = Open(page_main);
    opened.Command(nullptr, 11603, 0, 0);
    ASSERT_EQ(opened.Page(), page_free_game);
    // The width of the map before the choice; the 96 checked further down shows that the new world
    // was really read.
    EXPECT_EQ(+GAME_CONTROL.map_width, 64);
    opened.Command(nullptr, 11610, 0, 0);
    ASSERT_EQ(opened.Page(), page_world_chooser);
    WORLD_CHOOSER* chooser = dynamic_cast<WORLD_CHOOSER*>(opened.ModalWindow());
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->Source(), 1);
    Key(kEscape);
    EXPECT_EQ(opened.ModalWindow(), chooser) << "Esc leaves the chooser open";
    // Kept in a named string because the command below carries only a pointer to its characters,
    // which must stay valid during the call.
    const std::string path = "data\\maps3\\OMAP01.wld";
    chooser->ShowHeader(path.c_str());
    // Stands in for the chooser's own two messages, in order: first the chosen path, then the
    // request to remove the window.
    opened.Command(chooser, chooser_ok, reinterpret_cast<intptr_t>(path.c_str()), 0);
    opened.Command(chooser, gui_command_remove_window, 0, 0);
    EXPECT_EQ(opened.ModalWindow(), nullptr);
    EXPECT_EQ(opened.Page(), page_free_game);
    EXPECT_EQ(+GAME_CONTROL.map_width, 96);
    // The start button exists only when a free game can start, so this also checks that the new
    // map allows one.
    ASSERT_NE(opened.GadgetFor(11609), nullptr);
    opened.Command(nullptr, 11609, 0, 0);
    EXPECT_EQ(START_MENU_RESULT, menu_result_play);
    EXPECT_EQ(+GAME_CONTROL.game_mode, game_mode_free);
    EXPECT_FALSE(opened.Update());
}

/// The lines of the menu's refusal message; empty when none is open.
std::string RefusalText(START_MENU& menu)
{
    const REFUSAL_WINDOW* window = dynamic_cast<REFUSAL_WINDOW*>(menu.ModalWindow());
    std::string text;
    // With no refusal window open the cast gives null and the loop does not run. Lines are joined
    // by a space, so a message wrapped over several lines reads as one sentence again.
    for (int n = 0; window != nullptr && n < window->Text()->Count(); ++n)
        text += std::string(n > 0 ? " " : "") + window->Text()->Line(n);
    return text;
}

// A world cut short is not offered: "Choose" closes the chooser and the
// free game's page shows the file error in a message, over which the page's
// buttons do nothing; "Back" closes it and the map is the one before.
TEST_F(StartMenuTest, ACutWorldChosenInTheChooserIsRefusedWithAMessageOverThePage)
{
    const std::filesystem::path cut = HostPath("DATA/MAPS3/ZCUT.WLD");
    const std::string whole = ReadHost(HostPath("DATA/MAPS3/OMAP01.WLD"));
    // Half of a good world keeps its beginning intact but lacks the rest of its data.
    std::ofstream(cut, std::ios::binary) << whole.substr(0, whole.size() / 2);
    START_MENU& opened = Open(page_main);
    opened.Command(nullptr, 11603, 0, 0);
    opened.Command(nullptr, 11610, 0, 0);
    WORLD_CHOOSER* chooser = dynamic_cast<WORLD_CHOOSER*>(opened.ModalWindow());
    ASSERT_NE(chooser, nullptr);
    chooser->ShowHeader("data\\maps3\\ZCUT.wld");
    EXPECT_STREQ(chooser->InfoLine(1), GetText(DAMAGED_WORLD_TEXT));
    Click(368, 256);  // "Choose"
    opened.Update();
    // Removed only after the choice has been handled, since the file has to be there to be read
    // and refused.
    std::filesystem::remove(cut);
    EXPECT_EQ(opened.Page(), page_free_game);
    EXPECT_EQ(+GAME_CONTROL.map_width, 64) << "the map is not taken";
    const std::string text = RefusalText(opened);
    EXPECT_NE(text.find("FILE: data\\maps3\\ZCUT.wld - ERROR"), std::string::npos) << text;
    // The start button lies at 40, 414 and is 170 by 20, so this is its centre. The message above
    // it must swallow the click.
    Click(125, 424);  // "Start the game", under the message
    EXPECT_EQ(START_MENU_RESULT, menu_result_none);
    Click(320, 289);  // "Back"
    opened.Update();
    EXPECT_EQ(opened.ModalWindow(), nullptr);
    EXPECT_EQ(opened.Page(), page_free_game);
    // The same spot as before now starts the game, which shows that the message had blocked the
    // first click and that the button was there all along.
    Click(125, 424);
    EXPECT_EQ(START_MENU_RESULT, menu_result_play);
}

// The outer loop's refusal of a game shows at the menu's first frame, on
// the page it opened with.
TEST_F(StartMenuTest, ARefusalGivenToTheMenuShowsOnItsFirstFrame)
{
    START_MENU& opened = Open(page_main);
    opened.Refuse("FILE: SAVE\\WORLD902.DAT - ERROR 13 - damaged map");
    // Refuse only keeps the text; the window is made by the Update that follows.
    EXPECT_EQ(opened.ModalWindow(), nullptr);
    EXPECT_TRUE(opened.Update());
    EXPECT_EQ(RefusalText(opened), "FILE: SAVE\\WORLD902.DAT - ERROR 13 - damaged map");
    EXPECT_EQ(opened.Page(), page_main);
    // The centre of the main page's button at 60, 140, which is 200 by 20.
    Click(160, 150);  // "Practice game", under the message
    EXPECT_TRUE(opened.Update());
    EXPECT_EQ(START_MENU_RESULT, menu_result_none);
}

TEST_F(StartMenuTest, ALoadChosenInTheLoadWindowTakesEffectInTheNextFrame)
{
    START_MENU& opened = Open(page_main);
    opened.Command(nullptr, 11639, 905, 0);
    // The command only notes the save number. The menu ends in the next Update, so the result must
    // still be none here.
    EXPECT_EQ(START_MENU_RESULT, menu_result_none);
    EXPECT_FALSE(opened.Update());
    EXPECT_EQ(START_MENU_RESULT, menu_result_load);
    EXPECT_EQ(LOAD_SAVE_NUMBER, 905);
}

TEST_F(StartMenuTest, TheRemapFileIsWrittenOnlyWhenItDiffers)
{
    const std::filesystem::path remap = HostPath("DATA/remap.dat");
    std::filesystem::remove(remap);
    Open(page_main);
    const std::string written = ReadHost(remap);
    // Guards the comparisons below, which would mean little if the file were missing or nearly
    // empty.
    ASSERT_GT(written.size(), 4u);
    menu->Delete();
    menu = nullptr;
    // A file just written could carry the same time as one written again at once. Setting it back
    // a day makes a second write show.
    const auto old_time = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
    std::filesystem::last_write_time(remap, old_time);
    Open(page_main);
    EXPECT_EQ(std::filesystem::last_write_time(remap), old_time) << "an equal table is not written again";
    menu->Delete();
    menu = nullptr;
    // Content that differs must be replaced, which is the other half of the rule.
    std::ofstream(remap, std::ios::binary) << "stale";
    Open(page_main);
    EXPECT_EQ(ReadHost(remap), written);
}

}  // namespace

namespace {

// Rows are stepped by Pitch, not Width, because a row may take more bytes in memory than it has
// pixels.
int CountWhere(const CLIP& mask, uint8_t value)
{
    int count = 0;
    for (int y = 0; y < mask.Height(); ++y)
        for (int x = 0; x < mask.Width(); ++x) count += mask.Pixels()[y * mask.Pitch() + x] == value ? 1 : 0;
    return count;
}

/// Pixels of `value` in the mask whose picture pixel differs between the two.
int ChangedWhere(const CLIP& mask, const CLIP& a, const CLIP& b, uint8_t value)
{
    // All three clips are read at the same x and y, each with its own pitch, so both pictures must
    // cover at least the mask's area.
    int changed = 0;
    for (int y = 0; y < mask.Height(); ++y) {
        for (int x = 0; x < mask.Width(); ++x) {
            if (mask.Pixels()[y * mask.Pitch() + x] != value) continue;
            changed += a.Pixels()[y * a.Pitch() + x] != b.Pixels()[y * b.Pitch() + x] ? 1 : 0;
        }
    }
    return changed;
}

TEST_F(StartMenuTest, RegionsNotYetOpenAreGreyedOnTheWorldPicture)
{
    START_MENU& opened = Open(page_main);
    // Loaded anew from the file as the picture to compare with, since the menu greys its own copy.
    const ILBM_FILE original("gfx\\pics\\world.lbm");
    const CLIP& mask = *opened.WorldMask();
    // Mask values are region numbers plus one: 1 is region 0 and 6 is region 5. Both must occur,
    // or finding no changed pixels would prove nothing.
    ASSERT_GT(CountWhere(mask, 1), 0);
    ASSERT_GT(CountWhere(mask, 6), 0);
    EXPECT_EQ(ChangedWhere(mask, *opened.WorldPicture(), *original.GetClip(), 1), 0) << "the first region is open";
    EXPECT_GT(ChangedWhere(mask, *opened.WorldPicture(), *original.GetClip(), 6), 0) << "region 5 is not";
}

TEST_F(StartMenuTest, APressOnTheMapChoosesOnlyOpenRegionsAndStartsTheChosenOne)
{
    START_MENU& opened = Open(page_main);
    opened.Command(nullptr, 12808, 0, 0);
    ASSERT_EQ(opened.Page(), page_campaign_map);
    CLIP& mask = *opened.WorldMask();
    // The picture is centred on a 640 wide screen with its top at 30, so a marker's place within
    // the picture needs both offsets to become a click position.
    const int left = (640 - opened.WorldPicture()->Width()) / 2;
    const CAMPAIGN_REGION& australia = CAMPAIGN_TABLE[5];
    // Set to another region first, so that a choice of 5 would show.
    CAMPAIGN_PROGRESS.last_chosen_region = 0;
    Click(left + australia.marker_x, 30 + australia.marker_y);
    EXPECT_EQ(CAMPAIGN_PROGRESS.last_chosen_region, 0) << "region 5 is not open yet";
    // Region 5 opens once region 7 is won, so the same click succeeds now.
    CAMPAIGN_PROGRESS.won[7] = 1;  // its predecessor
    Click(left + australia.marker_x, 30 + australia.marker_y);
    EXPECT_EQ(CAMPAIGN_PROGRESS.last_chosen_region, 5);
    // A mask value past the nine regions is no region.
    mask.Pixels()[(australia.marker_y) * mask.Pitch() + australia.marker_x] = 12;
    // The pixel under the marker now holds 12, which would be region 11. The choice is reset to 0
    // to show that the click leaves it alone.
    CAMPAIGN_PROGRESS.last_chosen_region = 0;
    Click(left + australia.marker_x, 30 + australia.marker_y);
    EXPECT_EQ(CAMPAIGN_PROGRESS.last_chosen_region, 0);
    CAMPAIGN_PROGRESS.last_chosen_region = 5;
    ASSERT_NE(opened.GadgetFor(12809), nullptr);
    opened.Command(nullptr, 12809, 0, 0);
    EXPECT_EQ(START_MENU_RESULT, menu_result_play);
    EXPECT_EQ(+GAME_CONTROL.game_mode, game_mode_campaign);
    EXPECT_EQ(+GAME_CONTROL.campaign_region, 5);
    EXPECT_EQ(+GAME_CONTROL.slots[0].control_type, control_human_mouse_1);
    // Starting a region also sets up its players: slot 0 plays with the first mouse, while 2 and 3
    // are allied with each other but not 0 with 2.
    EXPECT_EQ(+GAME_CONTROL.alliances[2][3], 1);
    EXPECT_EQ(+GAME_CONTROL.alliances[0][2], 0);
}

TEST_F(StartMenuTest, TheLoadPageOpensTheLoadWindowAndContinuingNeedsASave)
{
    START_MENU& opened = Open(page_main);
    opened.Command(nullptr, 11601, 0, 0);
    // Without a save, 11601 leaves the menu running instead of ending it with a load.
    EXPECT_TRUE(opened.Update()) << "no save to continue";
    opened.Command(nullptr, 11602, 0, 0);
    ASSERT_NE(dynamic_cast<LOAD_SAVE_WINDOW*>(opened.ModalWindow()), nullptr);
    // Sent in the load window's name, as if save 903 had been picked there; the next Update then
    // ends the menu.
    opened.Command(opened.ModalWindow(), 11639, 903, 0);
    EXPECT_FALSE(opened.Update());
    EXPECT_EQ(LOAD_SAVE_NUMBER, 903);
}

}  // namespace

namespace {

TEST_F(StartMenuTest, TheCreditsShowTheirFirstPageOverTheParadeAndAKeyEndsThem)
{
    START_MENU& opened = Open(page_main);
    opened.Command(nullptr, 11606, 0, 0);
    ASSERT_EQ(opened.Page(), page_credits);
    EXPECT_EQ(opened.CreditsStep(), 0);
    ASSERT_NE(opened.TextPage(), nullptr);
    EXPECT_NE(std::string(opened.TextPage()->Line(0)).find("FLAGSTONE"), std::string::npos);
    EXPECT_EQ(opened.Parade()->Walker(0).y, 30);
    // Walkers are spread evenly downwards in whole numbers: 399 * 130 / 400 is 129, so this one
    // stands at 159.
    EXPECT_EQ(opened.Parade()->Walker(399).y, 30 + 399 * 130 / 400);
    for (int n = 0; n < CREDITS_PARADE::walker_count; ++n) {
        const PARADE_WALKER& walker = opened.Parade()->Walker(n);
        // Delay, speed and colour are checked against limits for each walker, not against fixed
        // values.
        ASSERT_LE(walker.delay, 8000);
        ASSERT_GE(walker.speed, 192);
        ASSERT_LE(walker.speed, 320);
        ASSERT_EQ(walker.colour % 4, 0);
    }
    Key(kSpace);
    EXPECT_EQ(opened.Page(), page_main);
    // Leaving the credits must also drop the parade and the text page, so neither stays behind on
    // the main page.
    EXPECT_EQ(opened.Parade(), nullptr);
    EXPECT_EQ(opened.TextPage(), nullptr);
}

}  // namespace
