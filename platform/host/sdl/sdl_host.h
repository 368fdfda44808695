// The windowed front end: a resizable window that shows the machine's
// 8-bit pictures scaled with the monitor's aspect, keys by physical
// position and keycap, and the pointer's motion and buttons for the mouse
// driver. The only part of the machine that knows SDL.
#pragma once

#include <memory>

#include "platform/host/host.h"

/// Makes the windowed front end (the HostFactory that programs pass to
/// PlatformSettingsFromEnvironment). Throws std::runtime_error when no
/// window can be opened.
std::unique_ptr<Host> MakeSdlHost();
