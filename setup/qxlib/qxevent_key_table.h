// The table of key codes by scan code (0 where a key has none).
#pragma once

#include <array>
#include <cstdint>

#include "setup/qxlib/qxevent.h"

using KeyCodeTable = std::array<int16_t, 128>;

extern const KeyCodeTable kKeyCodeByScan;
