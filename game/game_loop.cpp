// The game program's loops.
#include "game/game_loop.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/dos_utils.h"
#include "engine/core/random.h"
#include "engine/devices/event_manager.h"
#include "engine/devices/timer.h"
#include "engine/gfx/screen.h"
#include "engine/gfx/vesa_screen.h"
#include "session/command_line.h"
#include "session/game_loop_values.h"
#include "session/mission_script.h"
#include "session/music_selection.h"
#include "game/game_session.h"
#include "game/loading_picture.h"
#include "session/resources/game_texts.h"
#include "session/resources/resource_set.h"
#include "session/save_files.h"
#include "session/screen_utilities.h"
#include "session/sound_effects.h"
#include "session/sound_manager.h"
#include "session/world_container.h"
#include "ui/landscape/map_view.h"
#include "ui/startmenu/start_menu.h"
#include "world/control/game_control_block.h"
#include "world/economy/building_types.h"
#include "world/world.h"
#include "world/world_ptrs.h"
#include "world/world_values.h"

// Takes the program from the start menu through a game and back, until the menu gives a result
// other than play or load. RunOuterLoop alternates RunStartMenu and PlayOneGame; a game that
// cannot be built comes back as GAME_REFUSED, and the next menu shows its text. PlayOneGame sets
// up session, resources and world, fills them from a save or as a new game, and then runs frames,
// in which AdvanceWorld turns elapsed ticks into world steps. Menu and game hand over through
// globals: START_MENU_RESULT, LOAD_SAVE_NUMBER and GAME_CONTROL. This variable holds the tick up
// to which time has been accounted for.
uint32_t LAST_STEP_TICK = 0;
uint16_t FIRST_MENU_PAGE = 1;

namespace {

constexpr int32_t kTicksPerSecond = 60;
constexpr int32_t kStepsPerSecond = 8;
constexpr uint16_t kSingleStepSpeed = 5;
constexpr int kFreeGamePositions = 7;
constexpr int kShuffleSwaps = 100;
constexpr uint16_t kMenuMode = 0x101;
constexpr uint8_t kMenuPalette = 5;
constexpr uint16_t kTitlePage = 0;
constexpr uint16_t kResultPage = 2;

/// The frame loop: until a desktop closes.
void RunFrameLoop(GAME_SESSION& session, WORLD_CONTAINER& container)
{
    bool quit = false;
    while (!quit) {
        MapViewsUpdate();
        // Closing the last desktop does not cut the frame short: events, sound and the world
        // advance still run once before the loop ends.
        quit = session.AllDesktopsClosed() || quit;
        EventManager()->Pump();
        PlayAmbientSounds();
        SoundUpdate();
        ClearVisibleKindCounts();
        AdvanceWorld(TickCount(), &session, container);
    }
}

void ReadSavedControlBlock()
{
    engine::FILE file(SaveFileName(save_cntrl, uint16_t(LOAD_SAVE_NUMBER)).c_str());
    file.Reset(engine::file_read);
    ReadGameControl(file);
    file.Close();
}

/// The control block as the menu prepared it, which a refused game leaves.
class CHOSEN_GAME {
public:
    /// Runs `build`; a file error there refuses the game.
    template <class BUILD>
    void Build(BUILD build) const
    {
        // A failed build may already have overwritten the control block or the climate, so both
        // are put back before the refusal goes up. Exceptions not derived from BASE_ERROR pass
        // through without this.
        try {
            build();
        } catch (const BASE_ERROR& error) {
            GAME_CONTROL = control_;
            CURRENT_CLIMATE = climate_;
            throw GAME_REFUSED(error.what());
        }
    }

private:
    // Copied when the object is made, so it must be created before anything reads a save into
    // GAME_CONTROL.
    GAME_CONTROL_BLOCK control_ = GAME_CONTROL;
    uint8_t climate_ = CURRENT_CLIMATE;
};

}  // namespace

// Eight steps a second at 60 ticks a second, rounded down: 7 ticks give 56 / 60 = 0 steps, 8 give
// 1 and 60 give 8, before the cap at MAX_FRAME_STEPS. A last tick of 0 stands for "no step yet"
// and gives one step. The unsigned subtraction stays right when the tick counter wraps round.
uint16_t StepsForFrame(uint32_t now, uint32_t last)
{
    if (last == 0) return 1;
    const int32_t steps = int32_t(now - last) * kStepsPerSecond / kTicksPerSecond;
    if (steps <= 0) return 0;
    return uint16_t(steps > MAX_FRAME_STEPS ? MAX_FRAME_STEPS : steps);
}

// Above speed 5 a frame runs a single step, however many ticks it took.
uint16_t StepsToRun(uint16_t steps, uint16_t speed) { return speed > kSingleStepSpeed ? 1 : steps; }

uint16_t AdvanceWorld(uint32_t now, GAME_SESSION* session, WORLD_CONTAINER& container)
{
    if (GAME_PAUSED != 0) {
        // Moves the mark along during a pause, so the paused time is not caught up in a burst of
        // steps afterwards.
        LAST_STEP_TICK = now;
        return 0;
    }
    // Comes before the test for zero steps, so the colours also get their turn in frames too short
    // for a world step.
    if (session != nullptr) session->CycleColours(false);
    const uint16_t steps = StepsForFrame(now, LAST_STEP_TICK);
    // The mark stays where it is, so short frames add up: two frames of 4 ticks give no step and
    // then one. Once steps run, the remainder is dropped; 10 ticks count as one step.
    if (steps == 0) return 0;
    LAST_STEP_TICK = now;
    const uint16_t asked = StepsToRun(steps, GAME_SPEED);
    container.RunSteps(asked);
    return asked;
}

int PlaceFreeGameHeadquarters(RANDOM& random)
{
    std::vector<HQ_POSITION> positions;
    for (int n = 0; n < kFreeGamePositions; ++n) {
        if (GAME_CONTROL.hq_positions[n].x != CONTROL_NO_POSITION) positions.push_back(GAME_CONTROL.hq_positions[n]);
    }
    // Also guards the shuffle below, which divides by the number of positions.
    if (positions.empty() || WORLD_PTRS.world == nullptr) return 0;
    if (GAME_CONTROL.fixed_positions == 0) {
        const uint16_t count = uint16_t(positions.size());
        for (int swap = 0; swap < kShuffleSwaps; ++swap) {
            // Two separate statements fix the order of the draws, so the same random state gives
            // the same shuffle. Drawing the same index twice merely swaps a position with itself.
            const uint16_t a = uint16_t(random.Next() % count);
            const uint16_t b = uint16_t(random.Next() % count);
            std::swap(positions[a], positions[b]);
        }
    }
    int placed = 0;
    size_t next = 0;
    for (int slot = 0; slot < CONTROL_PLAYERS && next < positions.size(); ++slot) {
        if (GAME_CONTROL.slots[slot].active == 0) continue;
        // A position is used up even if the world refuses the building (0xFFFF): the next active
        // slot goes on to the next one, and only successes are counted. Active slots beyond the
        // last position get no headquarters.
        const HQ_POSITION& at = positions[next++];
        if (WORLD_PTRS.world->PlaceBuilding(at.x, at.y, building_type::headquarters, uint8_t(slot)) != 0xFFFF)
            ++placed;
    }
    return placed;
}

NEW_GAME_START StartNewGame()
{
    GAME_TIME = 0;
    LAST_SAVE_TIME = 0;
    SAVE_REMINDER_1 = 0;
    SAVE_REMINDER_2 = 0;
    NEW_GAME_START started;
    if (GAME_CONTROL.game_mode == game_mode_free) {
        started.headquarters = PlaceFreeGameHeadquarters(WORLD_RANDOM);
        return started;
    }
    // Every mode but the free game gets here, but only game_mode_mission also runs the script; for
    // the others the commands keep their initial value.
    started.headquarters = PlaceMissionHeadquarters();
    if (GAME_CONTROL.game_mode == game_mode_mission)
        started.commands = RunMissionScript(GAME_CONTROL.mission_number, MISSION_COMMANDS_GROUP);
    return started;
}

uint16_t RunStartMenu(uint16_t page, const std::string& refusal)
{
    VESA_SCREEN screen(kMenuMode);
    LoadPalette(kMenuPalette);
    const int16_t menu_page = page == kTitlePage    ? int16_t(page_title)
                              : page == kResultPage ? int16_t(page_result)
                                                    : int16_t(page_main);
    START_MENU* menu = new START_MENU(menu_page);
    if (!refusal.empty()) menu->Refuse(refusal);
    // Clears the result of the previous menu, which would otherwise be returned if this one closed
    // without setting any.
    START_MENU_RESULT = menu_result_none;
    try {
        while (menu->Update()) {
            EventManager()->Pump();
            MusicPlaylistStep();
            SoundUpdate();
        }
    } catch (...) {
        // The menu is a raw pointer, so it is deleted on this path too. That happens before the
        // rethrow destroys the screen, which keeps the same order as a normal return.
        menu->Delete();
        throw;
    }
    menu->Delete();
    return START_MENU_RESULT;
}

void PlayOneGame(GAME_TEXTS& texts)
{
    // Must come first: it remembers what the menu chose, and the next line may replace it with the
    // save's control block.
    const CHOSEN_GAME chosen;
    if (LOAD_SAVE_NUMBER != NO_SAVE_NUMBER) chosen.Build([] { ReadSavedControlBlock(); });
    texts.SetMissionTexts(GAME_CONTROL.mission_text_number);
    GAME_SESSION session;
    ShowLoadingPicture();
    // Declared after the session and before the world, so on return or on a refusal the world is
    // destroyed first, then the resources, then the session.
    RESOURCE_SET resources(*session.Palette());
    std::unique_ptr<WORLD_CONTAINER> built;
    chosen.Build([&built] { built = std::make_unique<WORLD_CONTAINER>(); });
    WORLD_CONTAINER& container = *built;
    const bool loading = LOAD_SAVE_NUMBER != NO_SAVE_NUMBER;
    if (loading) MusicRestore();
    if (session.Screen() != nullptr) session.Screen()->Clear(0);
    session.ApplyPalette();
    session.BuildDesktops();
    if (loading) {
        // A save without its desktops' file keeps the desktops' own records,
        // as a load during play does.
        const std::string name = SaveFileName(save_deskt, uint16_t(LOAD_SAVE_NUMBER));
        if (FileExists(name.c_str())) {
            // A read error here refuses the game although session and world already stand; the
            // exception takes them down on its way to the menu.
            chosen.Build([&] {
                engine::FILE file(name.c_str());
                file.Reset(engine::file_read);
                session.ReadDesktops(file);
                file.Close();
            });
        }
    } else {
        StartNewGame();
    }
    session.GoToHeadquarters();
    for (;;) {
        RunFrameLoop(session, container);
        // The frame loop ends whenever the desktops have closed, for a restart too. A restart goes
        // on with the same session and world container; otherwise the game is over.
        if (session.RestartRequested() == 0) break;
        session.Restart();
    }
}

int ExitCodeOf(uint16_t menu_result) { return menu_result == menu_result_leave ? 2 : 1; }

int RunOuterLoop(const COMMAND_LINE& command_line, GAME_TEXTS& texts)
{
    const bool no_setup = command_line.HasOption("NOSETUP");
    if (no_setup) {
        // This path has no menu to return to, so a GAME_REFUSED is not caught here and goes to the
        // caller.
        PlayOneGame(texts);
        return ExitCodeOf(START_MENU_RESULT);
    }
    std::string refusal;
    for (;;) {
        uint16_t page = 1;
        // The title page comes once per program run. After that a prepared game opens page 2,
        // unless the last one was refused; then page 1 opens with the refusal.
        if (FIRST_MENU_PAGE != 0) {
            page = 0;
            FIRST_MENU_PAGE = 0;
        } else if (refusal.empty() && GamePrepared()) {
            page = 2;
        }
        START_MENU_RESULT = RunStartMenu(page, refusal);
        // Cleared once shown, so a refusal appears in one menu only.
        refusal.clear();
        if (START_MENU_RESULT != menu_result_play && START_MENU_RESULT != menu_result_load)
            return ExitCodeOf(START_MENU_RESULT);
        // Only a refusal leads back to the menu; any other exception leaves the loop.
        try {
            PlayOneGame(texts);
        } catch (const GAME_REFUSED& refused) {
            refusal = refused.what();
        }
    }
}
