// GAME_SESSION: what one running game shows: the screen in the chosen
// resolution, the climate's palette with its two colour cyclers (water and
// fire), and one game desktop for a single human or two half-screen
// desktops for two humans sharing the screen. A change of resolution or of
// the number of humans is a restart that rebuilds screen and desktops while
// the world goes on.
#pragma once

#include <cstdint>

#include "session/screen_owner.h"

namespace engine {
class FILE;
}
class GAME_DESKTOP;

class GAME_SESSION : public SCREEN_OWNER {
public:
    /// Becomes CURRENT_SESSION; loads and shows the climate's palette, makes
    /// the screen of SCREEN_RESOLUTION and starts the cyclers. The desktops
    /// come later (BuildDesktops), once the world exists. A mode the card
    /// lacks or a missing palette throws.
    GAME_SESSION();
    ~GAME_SESSION() override;
    GAME_SESSION(const GAME_SESSION&) = delete;
    GAME_SESSION& operator=(const GAME_SESSION&) = delete;

    /// Makes the screen of the wanted resolution unless it is the current
    /// one; an index above 3 is refused and leaves the screen as it was
    /// (without a screen yet, resolution 0 is taken).
    void SetResolution();

    /// One desktop for one human, two half-screen desktops otherwise; binds
    /// the players, resumes the game and applies the view settings.
    void BuildDesktops();
    void DestroyDesktops();
    /// Runs the frame of desktop 2, then of desktop 1; true when one of them
    /// closed.
    bool AllDesktopsClosed();

    uint16_t RestartRequested() const { return restart_request_; }
    void Restart();
    /// False when the index is already the wanted one; else records it and
    /// asks for a restart. An index above 3 is refused (false).
    bool RequestResolution(uint16_t index);
    bool RequestHumanCount(uint16_t count);
    void CancelRestart();
    void ClearRestartRequest() { restart_request_ = 0; }

    /// Steps both cyclers when more than 8 ticks passed since the last step,
    /// then always the CD playlist.
    void CycleColours(bool wait_retrace);

    // To both desktops, desktop 1 first.
    void InvalidateDesktops();
    void GoToHeadquarters();
    void CloseWindowsOfObject(uint16_t object);
    void CancelRoadBuilding();
    void NotifySaveLoadBegin();
    void NotifySaveLoadEnd();
    void RefreshMinimaps();
    void ApplyViewSettings();
    void ResetViews();
    void SuspendPointers();
    void ResetSecondMouse();

    GAME_DESKTOP* DesktopOfPlayer(uint8_t player) const;
    bool IsHumanPlayer(uint8_t player) const;

    /// The window records of each desktop, desktop 1 first.
    void WriteDesktops(engine::FILE& file) const;
    /// Reads what WriteDesktops wrote; the second desktop's records only
    /// when the file holds them (a file of one desktop leaves the second as
    /// it is). A file too short for the first throws the file error.
    void ReadDesktops(engine::FILE& file);

    GAME_DESKTOP* Desktop1() const { return desktop_1_; }
    GAME_DESKTOP* Desktop2() const { return desktop_2_; }
    uint16_t HumanCount() const { return human_count_; }
    uint16_t BuiltHumanCount() const { return built_human_count_; }
    uint16_t Resolution() const { return resolution_; }

private:
    /// The desktops go and CURRENT_SESSION is cleared (the screen owner
    /// then lets the cyclers, the palette and the screen go).
    void Release();

    GAME_DESKTOP* desktop_1_ = nullptr;
    GAME_DESKTOP* desktop_2_ = nullptr;
    uint16_t human_count_ = 1;
    uint16_t built_human_count_ = 0xFFFF;
    uint16_t resolution_ = 0;
    uint16_t restart_request_ = 0;
};

/// The session while one exists, else null.
extern GAME_SESSION* CURRENT_SESSION;
