// The size of the open screen as the start-up resources measure it.
#pragma once

#include "engine/core/rect.h"

/// The current screen's rectangle, or 640 x 480 while no screen is open.
RECT CurrentScreenArea();
