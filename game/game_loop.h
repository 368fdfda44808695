// The game program's loops: the start menu's loop, the outer loop that
// builds one game after another from what the menu chose, and the frame loop
// that draws, polls and lets the world catch up with the 60 Hz clock.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/base_error.h"
#include "session/mission_script.h"

class COMMAND_LINE;
class GAME_SESSION;
class GAME_TEXTS;
class RANDOM;
class WORLD_CONTAINER;

/// The tick at which the frame loop last took world steps; 0 never. Kept
/// between games.
extern uint32_t LAST_STEP_TICK;
/// The first start menu opens on its title page (cleared once used).
extern uint16_t FIRST_MENU_PAGE;

/// The most world steps one frame takes.
inline constexpr int32_t MAX_FRAME_STEPS = 8;

/// The world steps due at `now` when steps were last taken at `last` (0:
/// never, which gives 1): one per 7.5 ticks, the remainder dropped, at most
/// eight; a clock that went backwards gives none.
uint16_t StepsForFrame(uint32_t now, uint32_t last);
/// What the container is asked to run for `steps` due: one at a speed above
/// 5 (it repeats the step speed times), else the steps.
uint16_t StepsToRun(uint16_t steps, uint16_t speed);
/// The world's part of a frame: while paused the clock is only followed;
/// otherwise the colours cycle and the steps due are run. The steps asked
/// of the container (0 none).
uint16_t AdvanceWorld(uint32_t now, GAME_SESSION* session, WORLD_CONTAINER& container);

/// A free game's headquarters: the first seven defined positions, shuffled
/// with 100 swaps drawn from `random` unless the positions are fixed, go to
/// the active slots in order; slots beyond the positions get none. The
/// number placed.
int PlaceFreeGameHeadquarters(RANDOM& random);

/// What starting a new game in a freshly built world did.
struct NEW_GAME_START {
    /// The headquarters placed.
    int headquarters = 0;
    /// A mission's commands group; nothing run in the other modes.
    MISSION_SCRIPT_RUN commands;
};

/// A new game's first moment, once its world is built from the map: the
/// game clock and the save reminders at zero, the headquarters placed as
/// the game mode places them (a free game's shuffled positions, a mission's
/// or campaign region's fixed ones) and a mission's commands group run.
/// A loaded game skips it.
NEW_GAME_START StartNewGame();

/// Opens the 640 x 480 screen and the start menu on its title page (page
/// 0), its result page (2) or its main page (any other), runs it until it
/// leaves and returns its result. A `refusal` text is shown on the menu as
/// the reason why the game last chosen was not started.
uint16_t RunStartMenu(uint16_t page, const std::string& refusal = "");

/// A game that the chosen save or world could not build: nothing of it was
/// played, the control block is as the menu left it, and the text is the
/// file error's.
class GAME_REFUSED : public BASE_ERROR {
public:
    explicit GAME_REFUSED(const char* text) : text_(text) {}
    const char* what() const override { return text_.c_str(); }

private:
    std::string text_;
};

/// One game from the control block (or from save LOAD_SAVE_NUMBER): built,
/// played frame by frame until a desktop closes (restarting when asked),
/// and torn down. A damaged or missing save file or world file throws
/// GAME_REFUSED, after everything built for the game is gone again.
void PlayOneGame(GAME_TEXTS& texts);

/// The outer loop: start menu, game, start menu... until the menu leaves
/// (or after one game with "NOSETUP"). A refused game brings back the main
/// page with the refusal; without the menu ("NOSETUP") it ends the program
/// like any error. The exit code of an orderly end:
/// 2 when the player left from the menu with result 3, else 1.
int RunOuterLoop(const COMMAND_LINE& command_line, GAME_TEXTS& texts);
/// The exit code that a start-menu result gives.
int ExitCodeOf(uint16_t menu_result);
