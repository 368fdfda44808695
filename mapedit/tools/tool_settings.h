// The editor's one record of tool state: which tool the map view applies,
// its options, the choices of the tool windows, the brush size and what the
// object painter shows. Tool windows, the player window, the desktop's keys
// and the map view write it; the tools read it.
#pragma once

#include <cstdint>

enum ToolMode : uint16_t {
    TOOL_MODE_HEIGHTS = 0,
    TOOL_MODE_TERRAIN = 1,
    TOOL_MODE_UNUSED = 2,  // no window sets it; it does nothing
    TOOL_MODE_TREES = 3,
    TOOL_MODE_RESOURCES = 4,
    TOOL_MODE_HEADQUARTERS = 5,
    TOOL_MODE_ROCKS = 6,  // rocks and decorations
    TOOL_MODE_ANIMALS = 7,
};

// Bits of viewOptions: what the editor's object painter shows.
inline constexpr uint16_t VIEW_RESOURCE_ICONS = 0x02;
inline constexpr uint16_t VIEW_OBJECT_SPRITES = 0x04;  // clear: objects as icons
inline constexpr uint16_t VIEW_ANIMALS = 0x08;

inline constexpr uint8_t TERRAIN_CHOICE_COUNT = 16;
inline constexpr uint8_t TERRAIN_CHOICE_RANDOM_MIX = 16;
inline constexpr uint8_t TREE_CHOICE_COUNT = 11;
inline constexpr uint8_t RESOURCE_CHOICE_COUNT = 4;
inline constexpr uint8_t DECOR_GROUP_ROCKS = 0;
inline constexpr uint8_t DECOR_GROUP_COUNT = 8;  // groups 1 .. 8

struct TOOL_SETTINGS {
    uint16_t toolMode = TOOL_MODE_HEIGHTS;
    uint16_t reverse = 0;     // remove instead of adding
    uint16_t overwrite = 0;   // 0: place only on nodes without an object (animal)
    uint16_t eraseMode = 0;   // every mode only erases objects and animals
    uint16_t toolActive = 0;  // the left button is held on the map view
    uint8_t terrainChoice = 12;
    uint8_t treeChoice = 0;
    uint8_t resourceChoice = 0;
    uint8_t hqPlayer = 0;
    uint8_t decorGroup = DECOR_GROUP_ROCKS;
    uint8_t animalChoice = 0;  // animal kind minus 1
    uint8_t brushSize = 1;     // hexagonal rings around the centre node
    uint16_t viewOptions = 0xFFFF;
};

/// The settings live as long as the editor; a new or loaded world keeps them.
extern TOOL_SETTINGS EDITOR_TOOLS;
