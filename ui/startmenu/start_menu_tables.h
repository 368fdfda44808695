// The start menu's constant tables: backgrounds by page, the demo pages'
// backgrounds, the credits steps and the main page's buttons.
#pragma once

#include <cstdint>

inline constexpr int DEMO_PAGE_COUNT = 9;
extern const int16_t DEMO_BACKGROUNDS[DEMO_PAGE_COUNT];

/// The picture number of a page's background (pages 0 to 11 but 8 and 10,
/// which choose their own).
int16_t PageBackground(int16_t page, int16_t demo_index);

/// One step of the credits: the sprite shown beside the text (-1 none), how
/// many ticks it lasts and its background picture number.
struct CREDITS_STEP {
    int16_t sprite;
    uint32_t duration;
    int16_t picture;
};
inline constexpr int CREDITS_STEP_COUNT = 21;
extern const CREDITS_STEP CREDITS_STEPS[CREDITS_STEP_COUNT];

/// A text button of a page: text, style, place and command.
struct MENU_BUTTON {
    int32_t text;
    uint16_t style;
    int16_t x, y, w, h;
    uint16_t command;
};
inline constexpr int MAIN_PAGE_BUTTON_COUNT = 7;
extern const MENU_BUTTON MAIN_PAGE_BUTTONS[MAIN_PAGE_BUTTON_COUNT];
/// The main page's second column: the free game, the campaign map, the
/// numbered missions and the credits, which no other page offers.
inline constexpr int MAIN_PAGE_MORE_BUTTON_COUNT = 4;
extern const MENU_BUTTON MAIN_PAGE_MORE_BUTTONS[MAIN_PAGE_MORE_BUTTON_COUNT];
/// The campaign map's buttons: start the chosen region, back.
inline constexpr int CAMPAIGN_MAP_BUTTON_COUNT = 2;
extern const MENU_BUTTON CAMPAIGN_MAP_BUTTONS[CAMPAIGN_MAP_BUTTON_COUNT];
