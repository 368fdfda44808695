// What the object painters share: drawing a picture, a shadow through one
// of the resource set's tables, a walking figure of a look, and the
// animation phases.
#pragma once

#include <cstdint>

class BOB;
class CLIP;
class WALKER;

/// The picture with its hot spot at (x, y), with the colour parameter of
/// player-coloured pictures; nothing for null.
void DrawPicture(BOB* picture, CLIP& target, int x, int y, uint8_t colour = 0);
/// A shadow (or overlay) drawn through the 256-byte table; nothing for null.
void DrawThrough(BOB* picture, CLIP& target, int x, int y, const uint8_t* table);
/// The colour parameter of a player's pictures.
inline uint8_t PlayerColour(uint8_t player)
{
    return uint8_t(128 + 4 * player);
}
/// (index + animation counter) mod 8, even only with the memory-saving
/// pictures.
uint8_t AnimationPhase(uint32_t index);
/// The same without the memory-saving rule (flags keep all eight).
uint8_t FullPhase(uint32_t index);

/// How a walking figure looks: which walker, its row and variant.
struct FIGURE_LOOK {
    const WALKER* walker;
    uint8_t row;
    uint8_t variant;
};
/// The look of a job row (0-71) for a nation, as the job drawing table
/// says; a null walker when the resource set has none.
FIGURE_LOOK JobLook(uint8_t nation, uint8_t job);
/// The body frame, then the overlay of the look's row, at (x, y).
void DrawWalker(const FIGURE_LOOK& look, uint8_t direction, uint8_t step, CLIP& target, int x, int y,
                uint8_t colour);
/// The nation (0-3) of a player's slot; 0 for a player outside 0-7.
uint8_t NationOfPlayer(uint8_t player);
