// The toolkit's sound hook, kept until the toolkit holds it itself.
#include "session/gui_sound_seam.h"

namespace {

TOOLKIT_SOUND_HOOK toolkit_sound_hook = nullptr;

}  // namespace

void SetToolkitSoundHook(TOOLKIT_SOUND_HOOK hook)
{
    toolkit_sound_hook = hook;
}

TOOLKIT_SOUND_HOOK ToolkitSoundHook()
{
    return toolkit_sound_hook;
}

void CallToolkitSoundHook(int32_t code)
{
    if (toolkit_sound_hook != nullptr) {
        toolkit_sound_hook(code);
    }
}
