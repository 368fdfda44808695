// The editor's deferred full redraw of the main view: the tools set a number
// of frame-loop passes, the loop counts it down and redraws the main view in
// full when it reaches 0, so a held tool does not redraw everything on every
// pass.
#pragma once

#include <cstdint>

inline constexpr uint16_t REFRESH_AFTER_HEIGHTS = 1;
inline constexpr uint16_t REFRESH_AFTER_TERRAIN = 7;

/// Passes until the main view is redrawn in full; 0 = nothing pending.
extern uint16_t EDITOR_REFRESH_COUNTDOWN;

/** The left button went up over the map view: the tool stops, and a pending
 *  redraw comes on the next pass. */
void ReleaseTool();
