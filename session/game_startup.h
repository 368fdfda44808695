// The program's start-up, done explicitly and in a fixed order rather than
// left to static initialisers: the heap first, then the keyboard, the timer,
// the mice, the event manager, the class registry and the system log. The
// devices stop again in reverse order when the start-up object goes away.
#pragma once

#include <optional>

#include "engine/core/heap_init.h"
#include "engine/devices/engine_devices.h"

class GAME_STARTUP {
public:
    /// Creates the heap from the command tail's options, installs the DOS
    /// critical-error handler, starts the devices, registers every storable
    /// class and opens the system log when the command tail asks for it.
    GAME_STARTUP();
    GAME_STARTUP(const GAME_STARTUP&) = delete;
    GAME_STARTUP& operator=(const GAME_STARTUP&) = delete;

private:
    HEAP_INIT heap_init_;
    /// Started after the critical-error handler, stopped before the heap goes.
    std::optional<ENGINE_DEVICES> devices_;
};
