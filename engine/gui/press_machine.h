// The press-and-release machine that buttons and frame icons share: a
// press shows the element pressed, leaving while pressed shows it
// highlighted, coming back shows it pressed again, and only a release
// inside fires.
#pragma once

#include <cstdint>

class OBJECT;

/// Press state: 0 not pressed, 1 pressed with the pointer inside, 2
/// pressed with the pointer outside.
struct PRESS_MACHINE {
    uint8_t press_state = 0;

    /// The element's next state after event `type` (data: the pointer
    /// event) from `state`; `fire` becomes true for a release inside, which
    /// leaves the state to the caller.
    uint16_t Next(uint16_t state, uint16_t type, OBJECT* data, bool& fire);
};
