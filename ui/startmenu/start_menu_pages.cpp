// The controls of each start-menu page and what the free-game page's player
// rows do.
#include <cstdio>

#include "engine/core/game_values.h"
#include "engine/core/heap.h"
#include "engine/core/options.h"
#include "engine/core/text_values.h"
#include "engine/devices/mouse.h"
#include "engine/devices/mouse_driver.h"
#include "engine/gfx/bob.h"
#include "engine/gui/button.h"
#include "engine/gui/gui_texts.h"
#include "engine/gui/panel.h"
#include "engine/gui/text_view.h"
#include "session/campaign_progress.h"
#include "session/saved_resolution.h"
#include "ui/startmenu/menu_rect.h"
#include "ui/startmenu/player_setup.h"
#include "ui/startmenu/start_menu.h"
#include "ui/startmenu/start_menu_tables.h"
#include "world/control/game_control_block.h"

namespace {

constexpr uint16_t kPlainStyle = 0;
constexpr uint16_t kBackStyle = 1;
constexpr uint16_t kMenuStyle = 3;
constexpr uint16_t kHeadingStyle = 5;
// Rows 0 to 6 can be shown, one per slot that a player can set up on this page.
constexpr int kPlayerRows = 7;
// Just rows 0 and 1 get a button for the control type; the rows below show theirs as plain text.
constexpr int kSecondMouseRows = 2;
// This and the next constant are the first ids of runs of texts: adding a slot's character or
// control type gives the id of its name.
constexpr int32_t kCharacterNames = 65786;
constexpr int32_t kControlTypeNames = 65706;
// The row number is added to each of these three bases, giving 11670 to 11676, 11680 to 11686, and
// 11690 to 11691. The bases lie ten apart, so more than ten rows would make the ranges run into
// each other.
constexpr uint16_t kPlayerActiveCommand = 11670;
constexpr uint16_t kPlayerCharacterCommand = 11680;
constexpr uint16_t kPlayerControlCommand = 11690;
constexpr uint8_t kPs2MouseType = 4;
constexpr uint8_t kPs2Port = 100;

GUI_ELEMENT* Label(int x, int y, int w, int h, int32_t text, uint16_t style = kPlainStyle)
{
    return new TEXT_LABEL(MenuRect(x, y, w, h), text, style, 0);
}

GUI_ELEMENT* FormattedLabel(int x, int y, int w, int h, const char* text, uint16_t style = kPlainStyle)
{
    return new STRING_LABEL(MenuRect(x, y, w, h), text, style, 0);
}

// Returns a BUTTON rather than a GUI_ELEMENT so that a caller can still disable it before handing
// it to Add.
BUTTON* Button(int x, int y, int w, int h, int32_t text, uint16_t command, uint16_t style = kMenuStyle,
               int32_t tooltip = -1)
{
    return new TEXT_BUTTON(MenuRect(x, y, w, h), text, style, command, tooltip);
}

}  // namespace

// Fills the page that page_ names, mostly by adding controls. The world chooser is opened as a
// window instead, and a page number without a case gets no controls at all.
void START_MENU::BuildPage()
{
    switch (page_) {
    case page_main:
        BuildMainPage();
        break;
    case page_free_game:
        BuildFreeGamePage();
        break;
    case page_world_chooser:
        OpenWorldChooser();
        break;
    case page_options:
        BuildOptionsPage();
        break;
    case page_resolution:
        BuildResolutionPage();
        break;
    case page_mission:
        BuildMissionPage();
        break;
    case page_mission_list:
        BuildMissionListPage();
        break;
    case page_result:
        BuildResultPage();
        break;
    case page_text: {
        char path[32];
        // The index is padded to four digits, so page 1 asks for DEMO0001. The name is given
        // without an extension.
        std::snprintf(path, sizeof path, "DATA\\ONLINE\\DEMO%4.4d", DemoIndex());
        // A missing page is skipped (CreateTextPage says so on the console).
        if (CreateTextPage(path, false, true)) {
            gadgets_.AddTail(TextPage());
        } else {
            NextDemoPage();
        }
        break;
    }
    case page_credits:
        BuildCreditsPage();
        break;
    case page_closing:
        BuildClosingPage();
        break;
    case page_campaign_map:
        for (const MENU_BUTTON& b : CAMPAIGN_MAP_BUTTONS) Add(Button(b.x, b.y, b.w, b.h, b.text, b.command, b.style));
        break;
    default:
        break;
    }
}

void START_MENU::BuildMainPage()
{
    Add(Label(10, 40, 300, 20, 340, kHeadingStyle));
    Add(Label(0, 460, 270, 20, 355));
    for (const MENU_BUTTON& b : MAIN_PAGE_BUTTONS) Add(Button(b.x, b.y, b.w, b.h, b.text, b.command, b.style));
    for (const MENU_BUTTON& b : MAIN_PAGE_MORE_BUTTONS) Add(Button(b.x, b.y, b.w, b.h, b.text, b.command, b.style));
}

// Besides adding controls, this changes GAME_CONTROL: slots that the current map has no room for
// are switched off. Because the page is rebuilt after a change, choosing a smaller map trims the
// players as well.
void START_MENU::BuildFreeGamePage()
{
    GAME_CONTROL_BLOCK& control = GAME_CONTROL;
    Add(Label(70, 20, 500, 20, 348, kHeadingStyle));
    Add(Label(100, 70, 150, 20, 350));
    Add(Label(230, 70, 130, 20, 351));
    Add(Label(440, 70, 100, 20, 352));

    const MEMORY_ESTIMATE estimate =
        EstimateMemory(GLOBAL_HEAP.GetSize(), HasOption("LOWMEM"), HasOption("QUIET"), SCREEN_RESOLUTION);
    char line[200];
    FillText(line, sizeof line, GetText(566), {estimate.available});
    Add(FormattedLabel(20, 436, 600, 15, line));
    FillText(line, sizeof line, GetText(567), {estimate.map_bytes, estimate.nation_bytes, estimate.needed});
    Add(FormattedLabel(20, 448, 600, 15, line));
    FillText(line, sizeof line, GetText(568), {estimate.Margin()});
    Add(FormattedLabel(20, 460, 600, 15, line));

    // Slots past the rows could not be switched off by the player, so they are cleared here. The
    // loop stops before slot CONTROL_PLAYERS - 1, which keeps its state.
    for (int n = kPlayerRows; n < CONTROL_PLAYERS - 1; ++n) control.slots[n].active = 0;
    for (int n = 0; n < kPlayerRows; ++n) {
        // With a map for four players, slots 4 to 6 become inactive here, and the last loop of
        // this method builds rows 0 to 3 only.
        if (n >= control.map_player_count) control.slots[n].active = 0;
    }
    // The start button is left out, not greyed, while the game cannot start, so GadgetFor(11609)
    // finds it only on a page from which a game can begin.
    if (FreeGameStartable(estimate)) Add(Button(40, 414, 170, 20, 353, 11609, kMenuStyle));
    Add(Button(420, 414, 170, 20, 354, 11608, kBackStyle));

    Add(Label(40, 320, 170, 20, 357));
    std::snprintf(line, sizeof line, "'%s'", control.map_title);
    Add(new STRING_BUTTON(MenuRect(40, 340, 170, 20), line, kPlainStyle, 11610, 357));
    Add(Label(40, 360, 170, 20, 429));
    // The setting is added to the id of its first text, so team_mode 2 shows text 432. The texts
    // of such a setting must therefore stay consecutive and in the order of its values. The
    // closing 357 is the tooltip.
    Add(Button(40, 380, 170, 20, 430 + control.team_mode, 11726, kPlainStyle, 357));
    Add(Label(230, 320, 170, 20, 384));
    Add(Button(230, 340, 170, 20, 385 + control.victory_rule, 11611, kPlainStyle));
    Add(Label(230, 360, 170, 20, 425));
    Add(Button(230, 380, 170, 20, 426 + control.starting_stock_level, 11612, kPlainStyle));
    Add(Label(420, 320, 170, 20, 423));
    Add(Button(420, 340, 170, 20, control.view_option != 0 ? 418 : 419, 11724, kPlainStyle));
    Add(Label(420, 360, 170, 20, 424));
    // A yes-or-no setting picks one of two texts: 420 while the positions are fixed, 421
    // otherwise.
    Add(Button(420, 380, 170, 20, control.fixed_positions != 0 ? 420 : 421, 11725, kPlainStyle));

    for (int n = 0; n < kPlayerRows && n < control.map_player_count; ++n) BuildPlayerRow(n);
}

// Builds one row from its slot. Rows stand 30 apart, so row 0 is at y 90 and row 6 at 270, ending
// at 290, above the settings that begin at 320.
void START_MENU::BuildPlayerRow(int n)
{
    const PLAYER_SLOT& slot = GAME_CONTROL.slots[n];
    const int y = 90 + 30 * n;
    char line[64];
    FillText(line, sizeof line, GetText(349), {n + 1});
    Add(FormattedLabel(50, y, 100, 20, line));
    // Neighbouring rows are four colour numbers apart: row 0 has 129 and row 6 has 153.
    Add(new COLOUR_BOX(MenuRect(30, y, 20, 20), uint8_t(129 + 4 * n)));
    const bool active = slot.active != 0;
    Add(new PICTURE_BUTTON(MenuRect(155, y, 40, 20), active ? "io014" : "io022", kPlainStyle,
                           uint16_t(kPlayerActiveCommand + n), -1));
    // An inactive row keeps its number, colour and switch, which is what lets the player turn it
    // on again.
    if (!active) return;
    Add(Button(230, y, 130, 20, kCharacterNames + slot.character, uint16_t(kPlayerCharacterCommand + n),
               kPlainStyle));
    // The remainder keeps the index below CHARACTER_COUNT whatever the slot holds.
    BOB* portrait = static_cast<BOB*>(portraits_[slot.character % CHARACTER_COUNT]);
    // A portrait is 47 high but the rows are only 30 apart, so neighbours overlap by 17. Odd rows
    // are shifted 10 to the right, which keeps an edge of each one visible.
    Add(new SPRITE_LABEL(MenuRect(n % 2 == 0 ? 375 : 385, y - 14, 36, 47), portrait, 0, 0));
    if (n < kSecondMouseRows) {
        Add(Button(440, y, 100, 20, kControlTypeNames + slot.control_type, uint16_t(kPlayerControlCommand + n),
                   kPlainStyle));
    } else {
        Add(Label(440, y, 100, 20, kControlTypeNames + slot.control_type));
    }
}

// Finds the row by subtracting the base of the range the command lies in: 11681 is the character
// button of row 1. A command outside the three ranges changes nothing and returns false, so the
// caller can tell that it was not a row's.
bool START_MENU::HandlePlayerRowCommand(uint16_t command)
{
    PLAYER_SLOT* slots = GAME_CONTROL.slots;
    if (command >= kPlayerActiveCommand && command < kPlayerActiveCommand + kPlayerRows) {
        ToggleSlot(command - kPlayerActiveCommand);
    } else if (command >= kPlayerCharacterCommand && command < kPlayerCharacterCommand + kPlayerRows) {
        PLAYER_SLOT& slot = slots[command - kPlayerCharacterCommand];
        // The search begins one past the present character, wrapping to 0 after the last, so a
        // click moves on from the one shown.
        slot.character = NextFreeCharacter(uint8_t((slot.character + 1) % CHARACTER_COUNT));
    } else if (command >= kPlayerControlCommand && command < kPlayerControlCommand + kSecondMouseRows) {
        const int n = command - kPlayerControlCommand;
        slots[n].control_type = NextControlType(n);
    } else {
        return false;
    }
    // The controls got their texts when they were built, so the page is set again to show the new
    // values.
    SetPage(page_free_game);
    return true;
}

void START_MENU::BuildOptionsPage()
{
    Add(Label(70, 20, 500, 20, 390, kHeadingStyle));
    Add(Button(170, 150, 300, 20, 391, 11701));
    Add(Button(220, 440, 200, 20, 393, 11700, kBackStyle));
    Add(Label(170, 120, 300, 20, 212 + SCREEN_RESOLUTION));
    int y = 250;
    Add(Label(70, y, 500, 20, 583));
    y += 25;
    const uint8_t port = MouseDriverPort();
    // The type is tested before the port, so a PS/2 mouse gets text 584 whatever port is reported.
    if (MouseDriverType() == kPs2MouseType || port == kPs2Port) {
        Add(Label(70, y, 500, 20, 584));
    } else if (port == 0) {
        Add(Label(70, y, 500, 20, 585));
    } else if (port == 1) {
        Add(Label(70, y, 500, 20, 586));
    } else {
        Add(Label(70, y, 500, 20, 587));
        // This case needs two lines. The extra step moves y on, so that the line about the second
        // mouse comes below both.
        y += 25;
        Add(Label(70, y, 500, 20, 588));
    }
    y += 25;
    Add(Label(70, y, 500, 20, SecondMouseFound() ? 590 : 589));
}

void START_MENU::BuildResolutionPage()
{
    Add(Label(70, 20, 500, 20, 391, kHeadingStyle));
    const uint16_t highest = MaxResolutionIndex();
    for (int r = 0; r < 3; ++r) {
        BUTTON* button = Button(220, 140 + 30 * r, 200, 20, 212 + r, uint16_t(11702 + r));
        // Resolutions above the highest usable one stay visible but cannot be pressed. With
        // highest at 1, only the button for 2 is disabled.
        if (r > highest) button->SetDisabled(true, false);
        Add(button);
    }
    Add(Button(220, 440, 200, 20, 393, 11706, kBackStyle));
    char line[200];
    FillText(line, sizeof line, GetText(392), {GLOBAL_HEAP.GetSize(), GetText(212 + highest)});
    Add(FormattedLabel(20, 300, 600, 20, line));
}

void START_MENU::BuildMissionPage()
{
    Add(Label(170, 40, 300, 20, 394, kHeadingStyle));
    // The remainder keeps the text id within the ten mission names, 400 to 409.
    Add(Label(170, 130, 300, 20, 400 + GAME_CONTROL.mission_number % 10));
    Add(Button(220, 260, 200, 20, 396, 11707));
    Add(Button(220, 150, 200, 20, 395, 11708));
    Add(Button(220, 440, 200, 20, 397, 11709, kBackStyle));
}

void START_MENU::BuildMissionListPage()
{
    Add(Label(170, 40, 300, 20, 398, kHeadingStyle));
    for (int k = 0; k < 10; ++k) {
        BUTTON* button = Button(170, 125 + 25 * k, 300, 20, 400 + k, uint16_t(11710 + k));
        // The unlocks are characters, one per mission, and anything but '1' leaves the mission
        // disabled.
        if (MissionUnlocks()[k] != '1') button->SetDisabled(true, false);
        Add(button);
    }
    Add(Button(220, 440, 200, 20, 399, 11720, kBackStyle));
}

void START_MENU::BuildResultPage()
{
    // The campaign is tested first, since mission_number plays no part in its result. One region
    // not yet won is enough for text 581 instead of 582.
    if (GAME_CONTROL.game_mode == game_mode_campaign) {
        bool all_won = true;
        for (uint16_t won : CAMPAIGN_PROGRESS.won) all_won = all_won && won != 0;
        Add(Label(40, 420, 560, 40, all_won ? 582 : 581, kHeadingStyle));
        return;
    }
    // Mission number 9 gets no label; PageBackground gives it a picture of its own, 895.
    if (GAME_CONTROL.mission_number == 9) return;
    char line[200];
    FillText(line, sizeof line, GetText(422), {GAME_CONTROL.mission_number + 1});
    Add(FormattedLabel(40, 420, 560, 40, line, kHeadingStyle));
}

void START_MENU::BuildClosingPage()
{
    char path[32];
    // A negative index, before any text has been turned, counts as the first text.
    std::snprintf(path, sizeof path, "DATA\\ONLINE\\ENDT%4.4d", ClosingIndex() < 0 ? 0 : ClosingIndex());
    if (CreateTextPage(path, false, false)) {
        gadgets_.AddTail(TextPage());
    } else {
        // Unlike a missing introduction page, a closing text that cannot be opened is not skipped:
        // it ends the menu.
        Leave(menu_result_closing_done);
    }
}
