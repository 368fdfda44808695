// Names of the effect roles, for the listening files.
#include "tools/mkdata/effect_recipes.h"

// Supplies the readable part of the effects' WAV file names; sounds_main.cpp indexes it with a
// role's enum value, so both orders must match entry for entry.
const char* const SOUND_EFFECT_ROLE_NAMES[] = {
    "saw",   "axe",   "hammer",        "pick",   "shovel",        "anvil",         "blow",
    "death", "tree_fall", "splash",    "grind",  "thud",          "ship",          "paddle_stroke",
    "fire",  "building_work", "forest", "water", "animal_type_8", "animal_type_6", "refusal",
    "mouse_click", "window_icon", "cheat_confirmed", "fanfare", "chime", "low_rumble",
};
