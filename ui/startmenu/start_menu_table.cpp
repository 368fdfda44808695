// The start menu's constant tables.
#include "ui/startmenu/start_menu_tables.h"

#include "engine/core/game_values.h"
#include "session/campaign_progress.h"
#include "world/control/game_control_block.h"

// Even pages share picture 899 and odd ones run from 700 to 703.
const int16_t DEMO_BACKGROUNDS[DEMO_PAGE_COUNT] = {899, 700, 899, 701, 899, 702, 899, 703, 899};

// Steps 1 to 11 show sprites 0 to 10, each once. The first twenty steps take 500 ticks each, 10000
// in all; the last lasts so long that the credits in effect rest there.
const CREDITS_STEP CREDITS_STEPS[CREDITS_STEP_COUNT] = {
    {-1, 500, 0}, {4, 500, 0},  {3, 500, 0},  {1, 500, 0},  {0, 500, 0},  {5, 500, 0},  {2, 500, 0},
    {8, 500, 0},  {9, 500, 0},  {10, 500, 0}, {7, 500, 0},  {6, 500, 0},  {-1, 500, 0}, {-1, 500, 0},
    {-1, 500, 0}, {-1, 500, 0}, {-1, 500, 0}, {-1, 500, 0}, {-1, 500, 0}, {-1, 500, 0}, {-1, 1000000, 0},
};

const MENU_BUTTON MAIN_PAGE_BUTTONS[MAIN_PAGE_BUTTON_COUNT] = {
    {411, 3, 60, 100, 200, 20, 11721}, {410, 3, 60, 140, 200, 20, 11722}, {342, 3, 60, 180, 200, 20, 11601},
    {343, 3, 60, 210, 200, 20, 11602}, {412, 3, 60, 250, 200, 20, 11723}, {389, 3, 60, 290, 200, 20, 11604},
    {347, 1, 60, 350, 200, 20, 11607},
};

const MENU_BUTTON MAIN_PAGE_MORE_BUTTONS[MAIN_PAGE_MORE_BUTTON_COUNT] = {
    {413, 3, 280, 100, 200, 20, 11603},
    {414, 3, 280, 140, 200, 20, 12808},
    {415, 3, 280, 180, 200, 20, 11600},
    {416, 3, 280, 210, 200, 20, 11606},
};

const MENU_BUTTON CAMPAIGN_MAP_BUTTONS[CAMPAIGN_MAP_BUTTON_COUNT] = {
    {417, 3, 220, 440, 200, 20, 12809},
    {393, 1, 440, 440, 180, 20, 11608},
};

// A page without a case gets picture 10.
int16_t PageBackground(int16_t page, int16_t demo_index)
{
    switch (page) {
    case 0:
        return IsLanguageGerman() ? 997 : 996;
    case 2:
    case 3:
        return 15;
    case 4:
    case 5:
        return 13;
    case 8:
        if (GAME_CONTROL.game_mode == game_mode_campaign) {
            // The same test as in BuildResultPage, so picture and label agree; change both
            // together.
            bool all_won = true;
            for (uint16_t won : CAMPAIGN_PROGRESS.won) all_won = all_won && won != 0;
            return all_won ? 666 : 667;
        }
        return GAME_CONTROL.mission_number == 9 ? 895 : 896;
    case 9:
        // A negative index is raised to 0 first, because the remainder of a negative number would
        // be negative and miss the table. Index 9 wraps to 0 and gives 899.
        return DEMO_BACKGROUNDS[(demo_index < 0 ? 0 : demo_index) % DEMO_PAGE_COUNT];
    case 11:
        return 990;
    default:
        return 10;
    }
}
