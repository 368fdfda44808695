// Where the game hands its sound hook to the GUI toolkit. Until the toolkit
// keeps its own hook pointer, the hook is kept here and the toolkit's
// callers reach it through CallToolkitSoundHook.
#pragma once

#include <cstdint>

using TOOLKIT_SOUND_HOOK = void (*)(int32_t code);

/// Installs (or, with null, removes) the toolkit's sound hook.
void SetToolkitSoundHook(TOOLKIT_SOUND_HOOK hook);
TOOLKIT_SOUND_HOOK ToolkitSoundHook();
/// Calls the hook when one is installed.
void CallToolkitSoundHook(int32_t code);
