/*
 * Turns the first character of a setting into a screen mode index, capped by what the heap allows.
 */
#include "mapedit/editor_resolution.h"

#include "engine/core/dos_utils.h"
#include "mapedit/read_ini_string.h"
#include "session/saved_resolution.h"

namespace {

constexpr size_t kValueLength = 8;

}  // namespace

uint16_t EditorResolutionIndex(bool settings_file, const char* value, uint16_t max_index)
{
    if (!settings_file) return 0;
    // '/' is one below '0': the difference -1 becomes 65535 and is lowered to max_index.
    const uint16_t index = uint16_t(uint8_t(value[0]) - uint8_t('0'));
    return index > max_index ? max_index : index;
}

uint16_t ReadEditorResolution()
{
    char value[kValueLength];
    const bool settings_file = FileExists("setup.ini");
    if (settings_file) ReadIniString("SYSTEM", "EDIT_SCREEN", value, sizeof value);
    return EditorResolutionIndex(settings_file, value, MaxResolutionIndex());
}
