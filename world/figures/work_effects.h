// What a figure's work at its spot achieves once its animation has ended,
// and where the figure goes next.
#pragma once

#include <cstdint>

class FIGURE_POOL;

/// The working figure's animation has ended: its job's effect at its node,
/// then it goes home unless the work sent it elsewhere.
void WorkAnimationEnd(FIGURE_POOL& pool, uint16_t index);

/// What an explorer finds at a node: the sign kind it puts up (5: nothing
/// found) and the amount the sign shows (0: nothing).
struct EXPLORER_FIND {
    uint8_t sign;
    uint8_t amount;
};
/// The find for the node's resource byte and terrain properties.
EXPLORER_FIND ExplorerFind(uint8_t resource_kind, uint8_t amount, uint32_t terrain);
