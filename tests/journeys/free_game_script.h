// Steps the journeys share: from the title page to a free game on "OMAP01"
// with one human and three computer players, a save into the first slot,
// and out of any game through the quit window and the closing texts.
#pragma once

#include "tests/journeys/journey_test_support.h"

namespace journey {

/// The tick by which the free game has started.
constexpr int kFreeGameStarted = 500;

/// Title page, "Free game", the world chooser's "OMAP01", "Choose" and
/// "Start the game"; the map gives the human the first row and the
/// computers the next three, each with a character of its own.
inline void StartFreeGameOnOmap01(SCRIPT& script, const std::string& shot_prefix = "")
{
    script.Key(20, "SPACE");
    script.Click(40, 380, 110);   // the main page's "Free game"
    script.Click(70, 125, 350);   // the map button opens the chooser
    script.Click(100, 250, 147);  // "OMAP01", the second world
    script.Click(130, 368, 256);  // "Choose"
    if (!shot_prefix.empty()) script.Shot(150, shot_prefix + "players_expected.png");
    script.Click(160, 125, 424);  // "Start the game"
}

/// Where a woodcutter goes on a map, as the screen shows it with the view
/// on the human's headquarters: the free node of the site, where the popup
/// puts the pointer (on its small-building tab) and the woodcutter's button
/// below it, the flag the site gets and the headquarters' flag.
struct WOODCUTTER_PLACE {
    int site_x, site_y;
    int popup_pointer_x, popup_pointer_y;
    int woodcutter_x, woodcutter_y;
    int flag_x, flag_y;
    int headquarters_flag_x, headquarters_flag_y;
};

/// Beside the headquarters on "OMAP01", east along the flag's row.
inline constexpr WOODCUTTER_PLACE kOmap01Woodcutter = {483, 258, 270, 300, 270, 338, 516, 262, 349, 266};

/// Through the popup: the woodcutter on the site, then from its flag's
/// popup (which puts the pointer on "Build a road") a road to the
/// headquarters' flag. Takes 150 ticks; shots of the popup, the site and
/// the road under `prefix`.
inline void RoadAndWoodcutter(SCRIPT& script, int tick, const WOODCUTTER_PLACE& place, const std::string& prefix)
{
    script.Click(tick, place.site_x, place.site_y);
    script.PointerPlacedAt(place.popup_pointer_x, place.popup_pointer_y);
    script.Mouse(tick + 20, place.woodcutter_x, place.woodcutter_y);
    script.Shot(tick + 30, prefix + "popup_expected.png");
    script.Press(tick + 32);
    // Closing, the popup gives the pointer back where it opened.
    script.PointerPlacedAt(place.site_x, place.site_y);
    script.Shot(tick + 60, prefix + "site_expected.png");
    script.Click(tick + 70, place.flag_x, place.flag_y);
    script.Press(tick + 100);
    script.PointerPlacedAt(place.flag_x, place.flag_y);
    script.Click(tick + 110, place.headquarters_flag_x, place.headquarters_flag_y);
    script.Shot(tick + 150, prefix + "road_expected.png");
}

/// The speed keys: the six letters that unlock them (ticks `tick` to
/// `tick` + 36), then Alt+6, a hundred world steps in the time of one.
inline void RunAtTopSpeed(SCRIPT& script, int tick)
{
    const char* const unlock[] = {"G", "R", "O", "U", "T", "E"};
    for (int k = 0; k < 6; ++k) script.Key(tick + 6 * k, unlock[k]);
    script.AltKey(tick + 40, "6");
}

/// F2 opens the save window; its first slot takes the game.
inline void SaveIntoTheFirstSlot(SCRIPT& script, int tick)
{
    script.Key(tick, "F2");
    script.Click(tick + 40, 320, 102);
}

/// The y of slot `slot` of the load window that the start menu opens.
inline int MenuLoadSlotY(int slot) { return 112 + 22 * slot; }

/// The main page's "Leave" with Esc and the three closing texts.
inline void LeaveTheMenu(SCRIPT& script, int tick)
{
    script.Key(tick, "ESC");
    for (int text = 0; text < 3; ++text) script.Click(tick + 100 + 20 * text, 300, 300);
}

/// The quit window, "Yes" with Enter, then out through the main page.
inline void LeaveTheGame(SCRIPT& script, int tick)
{
    script.Quit(tick);
    script.Key(tick + 60, "ENTER");
    LeaveTheMenu(script, tick + 200);
}

}  // namespace journey
