// EDITOR_DESKTOP: the map editor's screen owner. It holds the display
// mode, the palette of the climate, the two colour cyclers and the one
// desktop window with all its windows, and offers what the world holder
// asks when the world changes.
#pragma once

#include <cstdint>

#include "session/palette_cyclers.h"

class EDITOR_DESKTOP_WINDOW;
class PALETTE;
class SCREEN;

inline constexpr int16_t NO_EDITOR_RESOLUTION = -1;

class EDITOR_DESKTOP {
public:
    /// Loads the palette of CURRENT_CLIMATE, opens the screen of the
    /// resolution index (0-3) and starts the cyclers. A mode the card lacks
    /// or a missing palette throws.
    explicit EDITOR_DESKTOP(int16_t resolution);
    ~EDITOR_DESKTOP();
    EDITOR_DESKTOP(const EDITOR_DESKTOP&) = delete;
    EDITOR_DESKTOP& operator=(const EDITOR_DESKTOP&) = delete;

    /// Runs the desktop window's frame; true when it closed.
    bool Poll();
    /// Steps both cyclers when more than 8 ticks passed since the last step.
    void CycleColours(bool wait_retrace);
    void ApplyPalette();
    /// "gfx\palette\pal%d.bbm" of the climate + 5 into the palette.
    void LoadClimatePalette();
    void ReloadClimatePalette();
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
    PALETTE& Palette() const { return *palette_; }
    SCREEN* Screen() const { return screen_; }
    int16_t CurrentResolution() const { return current_resolution_; }

private:
    void Release();

    SCREEN* screen_ = nullptr;
    PALETTE* palette_ = nullptr;
    PALETTE_CYCLERS cyclers_;
    EDITOR_DESKTOP_WINDOW* window_ = nullptr;
    int16_t wanted_resolution_;
    int16_t current_resolution_ = NO_EDITOR_RESOLUTION;
};

/// The editor's screen owner while it exists.
EDITOR_DESKTOP* CurrentEditorScreen();
