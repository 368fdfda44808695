#include "ui/windows/save_directory.h"

// 15, 30, 60 and 120 minutes of game time at 8 steps a second.
const uint32_t AUTOSAVE_INTERVAL_STEPS[AUTOSAVE_INTERVAL_COUNT] = {0, 7200, 14400, 28800, 57600};
