// SCREEN_OWNER: what a program that shows a world owns of the display: the
// screen in one of the four resolutions, the palette of the climate and its
// two colour cyclers (water and fire). The game's session and the map
// editor's desktop are screen owners; each decides which resolution it
// opens.
#pragma once

#include <cstdint>

#include "session/palette_cyclers.h"

class PALETTE;
class SCREEN;

inline constexpr uint16_t RESOLUTION_COUNT = 4;
inline constexpr uint16_t NO_RESOLUTION = 0xFFFF;

/// The VESA mode of a resolution index (0x101 640x480, 0x103 800x600, 0x105
/// 1024x768, 0x107 1280x1024); 0 for an index without a screen.
uint16_t ResolutionMode(uint16_t index);

class SCREEN_OWNER {
public:
    /// Loads the palette of CURRENT_CLIMATE and shows it; no screen yet. A
    /// missing palette throws.
    SCREEN_OWNER();
    /// The cyclers, the palette and the screen go.
    virtual ~SCREEN_OWNER();
    SCREEN_OWNER(const SCREEN_OWNER&) = delete;
    SCREEN_OWNER& operator=(const SCREEN_OWNER&) = delete;

    /// "gfx\palette\pal%d.bbm" of CURRENT_CLIMATE + 5 into the palette.
    void LoadPalette();
    /// All 256 colours to the display.
    void ApplyPalette();
    void ReloadPalette();
    /// Steps both cyclers when more than 8 ticks passed since the last step.
    void StepCyclers(bool wait_retrace);

    SCREEN* Screen() const { return screen_; }
    PALETTE* Palette() const { return palette_; }
    /// The index of the open screen, NO_RESOLUTION without one.
    uint16_t CurrentResolution() const { return current_resolution_; }

protected:
    /// Closes the screen there is, then opens the one of the index and shows
    /// the palette on it; an index without a screen leaves none. A mode the
    /// card lacks throws.
    void OpenScreen(uint16_t index);
    /// The cyclers over the palette, counted from now.
    void StartCyclers();

private:
    SCREEN* screen_ = nullptr;
    PALETTE* palette_ = nullptr;
    PALETTE_CYCLERS cyclers_;
    uint16_t current_resolution_ = NO_RESOLUTION;
};
