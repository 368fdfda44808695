// The frames of the walker sets: a bare body per build, direction and step,
// and a look's overlay, the pixels where the dressed and equipped figure
// differs from the bare one. Every frame is 32 wide with its hot spot (the
// lower foot) at x 16 and holds only the rows it needs.
#pragma once

#include "tools/mkdata/art/art_render.h"
#include "tools/mkdata/walkers/walker_looks.h"

inline constexpr int walker_builds = 2;

/// The bare figure of build 0-1 in the player's shirt.
ART_PICTURE BodyFrame(int build, int direction, int step);
/// The figure with the look, whole, its shirt of `shirt` (the player's
/// colour on the walkers).
ART_PICTURE DressedFrame(const WALKER_LOOK& look, int build, int direction, int step,
                         ART_MATERIAL shirt = ART_MATERIAL::player);
/// How a posed figure holds its tool: raised `raise` degrees from lying
/// forward, less the arm's swing (a walker's tool stays level), or plus it
/// (a swung tool follows the arm).
struct TOOL_HOLD {
    int raise;
    bool follows_arm;
};
/// The figure with the look in any pose, as rendered (not framed).
ART_PICTURE PosedFigure(const WALKER_LOOK& look, int build, int direction, const FIGURE_POSE& pose, TOOL_HOLD hold,
                        ART_MATERIAL shirt = ART_MATERIAL::player);
/// The pixels of `dressed` that `body` does not show alike (both 32 wide,
/// hot x 16), cut to their rows; empty when there are none.
ART_PICTURE OverlayFrame(const ART_PICTURE& dressed, const ART_PICTURE& body);
/// The overlay drawn over the body: what the game shows.
ART_PICTURE ComposedFrame(const ART_PICTURE& body, const ART_PICTURE& overlay);
