// EDITOR_DESKTOP: the map editor's screen owner. It holds the display
// mode, the palette of the climate, the two colour cyclers and the one
// desktop window with all its windows, and offers what the world holder
// asks when the world changes.
#pragma once

#include <cstdint>

#include "session/screen_owner.h"

class EDITOR_DESKTOP_WINDOW;

inline constexpr int16_t NO_EDITOR_RESOLUTION = -1;

class EDITOR_DESKTOP : public SCREEN_OWNER {
public:
    /// Loads the palette of CURRENT_CLIMATE, opens the screen of the
    /// resolution index (0-3) and starts the cyclers. A mode the card lacks
    /// or a missing palette throws.
    explicit EDITOR_DESKTOP(int16_t resolution);
    ~EDITOR_DESKTOP() override;
    EDITOR_DESKTOP(const EDITOR_DESKTOP&) = delete;
    EDITOR_DESKTOP& operator=(const EDITOR_DESKTOP&) = delete;

    /// Runs the desktop window's frame; true when it closed.
    bool Poll();
    /// The screen of the wanted resolution unless it is open; an index
    /// above 3 makes no screen.
    void SetResolution();
    /// The desktop window anew over the whole screen (bound to player 1,
    /// no fog flag, drawn in full).
    void BuildWindowTree();
    void DestroyWindowTree();
    /// The desktop window's cursor and views take the map size.
    void ResetViews();
    void NotifySaveLoadBegin();
    void NotifySaveLoadEnd();
    void RefreshMinimaps();

    EDITOR_DESKTOP_WINDOW* Window() const { return window_; }

private:
    void Release();

    EDITOR_DESKTOP_WINDOW* window_ = nullptr;
    int16_t wanted_resolution_;
};

/// The editor's screen owner while it exists.
EDITOR_DESKTOP* CurrentEditorScreen();
