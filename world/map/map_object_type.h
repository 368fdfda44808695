// Map-object codes of a node (landscape layers 4 and 5): what stands there.
#pragma once

#include <cstdint>

namespace map_object {
inline constexpr uint16_t NONE = 0;
inline constexpr uint16_t CLASS_MASK = 0xC000;
inline constexpr uint16_t INDEX_MASK = 0x3FFF;
inline constexpr uint16_t BUILDING = 0x4000;   // + building index
inline constexpr uint16_t FLAG = 0x8000;       // + flag index
inline constexpr uint16_t LANDSCAPE = 0xC000;  // any code from here on

// Kinds of landscape objects (code AND KIND_MASK).
inline constexpr uint16_t KIND_MASK = 0xFC00;
inline constexpr uint16_t TREE = 0xC400;
inline constexpr uint16_t DECOR = 0xC800;
inline constexpr uint16_t ROCK = 0xCC00;
inline constexpr uint16_t FIELD = 0xD000;
inline constexpr uint16_t REMAINS = 0xD400;
inline constexpr uint16_t SIGN = 0xD800;
inline constexpr uint16_t FIRE = 0xDC00;
inline constexpr uint16_t RUINS = 0xE000;
inline constexpr uint16_t SHIP_HULL = 0xE400;

// Tree fields.
inline constexpr uint16_t TREE_BEING_FELLED = 0x0008;
inline constexpr uint16_t TREE_GROWTH_MASK = 0x0030;
inline constexpr uint16_t TREE_GROWTH_STEP = 0x0010;
inline constexpr uint16_t TREE_GROWN = 0x0030;
inline constexpr int TREE_SPECIES_SHIFT = 6;

// Remains: bits 0-6 picture, bits 7-9 passes left.
inline constexpr uint16_t REMAINS_PICTURE_MASK = 0x007F;
inline constexpr uint16_t REMAINS_PASS = 0x0080;
inline constexpr uint16_t REMAINS_STUMP = 0xD79F;       // felled tree, 7 passes
inline constexpr uint16_t REMAINS_GRAVE = 0xD7AF;       // grave, 7 passes
inline constexpr uint16_t REMAINS_LATE_GRAVE = 0xD7B0;  // later grave picture, 7 passes
inline constexpr uint8_t PICTURE_GRAVE = 0x2F;
inline constexpr uint16_t REMAINS_HARVESTED_FIELD = 0xD680;  // 5 passes; + 36 + 5 x variant

inline constexpr uint16_t SIGN_PASSES_MASK = 0x001F;
inline constexpr uint16_t SIGN_START_PASSES = 12;
inline constexpr uint16_t FIRE_PASSES_MASK = 0x001F;
inline constexpr uint16_t FIRE_START = 0xDC05;
inline constexpr uint16_t RUINS_PASSES_MASK = 0x001F;
inline constexpr uint16_t RUINS_START = 0xE002;
inline constexpr uint16_t VARIANT_MASK = 0x0300;  // bits 8-9 of rocks, fields, fire, ruins
}  // namespace map_object

inline constexpr bool IsLandscapeObject(uint16_t code) { return code >= map_object::LANDSCAPE; }
inline constexpr uint16_t ObjectKind(uint16_t code) { return code & map_object::KIND_MASK; }
/** Species 0 .. 15 of a grown tree standing (not being felled) by its code;
 *  0xFFFF for any other code. */
inline constexpr uint16_t GrownTreeSpecies(uint16_t code)
{
    if (!IsLandscapeObject(code) || ObjectKind(code) != map_object::TREE || (code & map_object::TREE_BEING_FELLED) != 0 ||
        (code & map_object::TREE_GROWTH_MASK) != map_object::TREE_GROWN)
        return 0xFFFF;
    return (code >> map_object::TREE_SPECIES_SHIFT) & 15;
}

// Sign kinds of the geologist.
enum class SignKind : uint8_t { Iron = 0, Gold = 1, Coal = 2, Granite = 3, Water = 4, Nothing = 5 };

inline constexpr int DECOR_OBJECT_COUNT = 55;
