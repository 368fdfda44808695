// The effects' loudness groups and the level of each: work sounds in the
// foreground, nature and water behind them, the interface's replies and the
// alarms that must be heard over the rest.
#include "tools/mkdata/effect_recipes.h"

#include <iterator>

const char* const EFFECT_GROUP_NAMES[effect_group_count] = {"work", "nature", "interface", "alarm"};

const EFFECT_GROUP EFFECT_GROUP_OF_ROLE[] = {
    EFFECT_GROUP::work,      // saw
    EFFECT_GROUP::work,      // axe
    EFFECT_GROUP::work,      // hammer
    EFFECT_GROUP::work,      // pick
    EFFECT_GROUP::work,      // shovel
    EFFECT_GROUP::work,      // anvil
    EFFECT_GROUP::work,      // blow
    EFFECT_GROUP::work,      // death
    EFFECT_GROUP::work,      // tree_fall
    EFFECT_GROUP::work,      // splash
    EFFECT_GROUP::work,      // grind
    EFFECT_GROUP::work,      // thud
    EFFECT_GROUP::nature,    // ship
    EFFECT_GROUP::nature,    // paddle_stroke
    EFFECT_GROUP::nature,    // fire
    EFFECT_GROUP::work,      // building_work
    EFFECT_GROUP::nature,    // forest
    EFFECT_GROUP::nature,    // water
    EFFECT_GROUP::nature,    // animal_type_8
    EFFECT_GROUP::nature,    // animal_type_6
    EFFECT_GROUP::interface, // refusal
    EFFECT_GROUP::interface, // mouse_click
    EFFECT_GROUP::interface, // window_icon
    EFFECT_GROUP::interface, // cheat_confirmed
    EFFECT_GROUP::alarm,     // fanfare
    EFFECT_GROUP::alarm,     // chime
    EFFECT_GROUP::alarm,     // low_rumble
};
static_assert(std::size(EFFECT_GROUP_OF_ROLE) == static_cast<size_t>(SOUND_EFFECT_ROLE::low_rumble) + 1);

const uint16_t EFFECT_GROUP_LOUD_RMS[effect_group_count] = {5800, 4630, 6530, 7300};
