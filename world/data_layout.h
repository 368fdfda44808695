// Numbers that the data set and the game must agree on.
#pragma once

#include <cstdint>

// ---------------------------------------------------------------------------
// Sound effects: what each of the effects 1 to 70 sounds like. The game
// plays effect n as entry n + 50 of "DATA\SOUNDDAT\SOUND.LST"; the data
// tool makes each entry after its role.
// ---------------------------------------------------------------------------

enum class SOUND_EFFECT_ROLE : uint8_t {
    saw,
    axe,
    hammer,          // a short percussive click
    pick,
    shovel,
    anvil,
    blow,
    death,
    tree_fall,       // a creak, then a crash
    splash,
    grind,
    thud,
    ship,
    paddle_stroke,
    fire,
    building_work,   // a working building in view
    forest,          // birds in the trees
    water,
    animal_type_8,
    animal_type_6,
    refusal,         // low disk space, a wrong save
    mouse_click,
    window_icon,     // a window iconified or restored
    cheat_confirmed,
    fanfare,         // a military building occupied or won: a rising chord
    chime,           // other notices
    low_rumble,
};

inline constexpr int sound_effect_roles_count = 70;

/// The role of effect n at index n - 1.
inline constexpr SOUND_EFFECT_ROLE SOUND_EFFECT_ROLES[sound_effect_roles_count] = {
    SOUND_EFFECT_ROLE::saw,           SOUND_EFFECT_ROLE::axe,           SOUND_EFFECT_ROLE::hammer,
    SOUND_EFFECT_ROLE::pick,          SOUND_EFFECT_ROLE::shovel,        SOUND_EFFECT_ROLE::anvil,
    SOUND_EFFECT_ROLE::blow,          SOUND_EFFECT_ROLE::death,         SOUND_EFFECT_ROLE::hammer,
    SOUND_EFFECT_ROLE::axe,           SOUND_EFFECT_ROLE::splash,        SOUND_EFFECT_ROLE::tree_fall,
    SOUND_EFFECT_ROLE::anvil,         SOUND_EFFECT_ROLE::grind,         SOUND_EFFECT_ROLE::blow,
    SOUND_EFFECT_ROLE::saw,           SOUND_EFFECT_ROLE::shovel,        SOUND_EFFECT_ROLE::pick,
    SOUND_EFFECT_ROLE::tree_fall,     SOUND_EFFECT_ROLE::hammer,        SOUND_EFFECT_ROLE::grind,
    SOUND_EFFECT_ROLE::thud,          SOUND_EFFECT_ROLE::blow,          SOUND_EFFECT_ROLE::axe,
    SOUND_EFFECT_ROLE::hammer,        SOUND_EFFECT_ROLE::splash,        SOUND_EFFECT_ROLE::ship,
    SOUND_EFFECT_ROLE::thud,          SOUND_EFFECT_ROLE::pick,          SOUND_EFFECT_ROLE::anvil,
    SOUND_EFFECT_ROLE::grind,         SOUND_EFFECT_ROLE::thud,          SOUND_EFFECT_ROLE::death,
    SOUND_EFFECT_ROLE::paddle_stroke, SOUND_EFFECT_ROLE::thud,          SOUND_EFFECT_ROLE::building_work,
    SOUND_EFFECT_ROLE::forest,        SOUND_EFFECT_ROLE::forest,        SOUND_EFFECT_ROLE::forest,
    SOUND_EFFECT_ROLE::forest,        SOUND_EFFECT_ROLE::forest,        SOUND_EFFECT_ROLE::building_work,
    SOUND_EFFECT_ROLE::building_work, SOUND_EFFECT_ROLE::animal_type_8, SOUND_EFFECT_ROLE::animal_type_6,
    SOUND_EFFECT_ROLE::fire,          SOUND_EFFECT_ROLE::thud,          SOUND_EFFECT_ROLE::water,
    SOUND_EFFECT_ROLE::water,         SOUND_EFFECT_ROLE::water,         SOUND_EFFECT_ROLE::blow,
    SOUND_EFFECT_ROLE::splash,        SOUND_EFFECT_ROLE::forest,        SOUND_EFFECT_ROLE::death,
    SOUND_EFFECT_ROLE::blow,          SOUND_EFFECT_ROLE::hammer,        SOUND_EFFECT_ROLE::shovel,
    SOUND_EFFECT_ROLE::cheat_confirmed, SOUND_EFFECT_ROLE::refusal,     SOUND_EFFECT_ROLE::fanfare,
    SOUND_EFFECT_ROLE::mouse_click,   SOUND_EFFECT_ROLE::mouse_click,   SOUND_EFFECT_ROLE::window_icon,
    SOUND_EFFECT_ROLE::chime,         SOUND_EFFECT_ROLE::low_rumble,    SOUND_EFFECT_ROLE::hammer,
    SOUND_EFFECT_ROLE::saw,           SOUND_EFFECT_ROLE::axe,           SOUND_EFFECT_ROLE::pick,
    SOUND_EFFECT_ROLE::anvil,
};

/// The entry of the sound list that holds effect n.
inline constexpr uint32_t sound_list_first_effect_entry = 51;
inline constexpr uint32_t sound_list_entries = 121;
