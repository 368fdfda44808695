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

/// F2 opens the save window; its first slot takes the game.
inline void SaveIntoTheFirstSlot(SCRIPT& script, int tick)
{
    script.Key(tick, "F2");
    script.Click(tick + 40, 320, 102);
}

/// The quit window, "Yes" with Enter, the main page's "Leave" with Esc and
/// the three closing texts.
inline void LeaveTheGame(SCRIPT& script, int tick)
{
    script.Quit(tick);
    script.Key(tick + 60, "ENTER");
    script.Key(tick + 200, "ESC");
    for (int text = 0; text < 3; ++text) script.Click(tick + 300 + 20 * text, 300, 300);
}

}  // namespace journey
