// The numbers that the programs and the data-set tool share: where each
// picture lies in its sprite list, and the drawing tables that go with
// the pictures. The tool writes the lists by these numbers and the
// painters read them by the same, so neither hard-codes the other's.
//
// Sections: sprite lists; landscape list; trees and the tree species;
// animals; decorative objects; nation lists; boat lists; figures and
// builders; animation programs; what each painter reads; and, outside the
// namespace, the roles of the sound effects.
#pragma once

#include <array>
#include <cstdint>

namespace data_layout {

// ---------------------------------------------------------------------------
// Sprite lists: their files and slot counts.

inline constexpr uint32_t landscape_list_count = 3170;
inline constexpr uint32_t nation_list_count = 536;
inline constexpr uint32_t icon_list_count = 40;
inline constexpr uint32_t boat_list_count = 46;
inline constexpr uint32_t boat_walker_list_count = 48;
inline constexpr int climate_count = 4;
/// Climate 3 has no art of its own yet: its landscape lists are the steppe's.
inline constexpr int climate_with_copied_lists = 3;
inline constexpr int climate_copied_from = 1;

/// "DATA\MAP_%1.1d_%s.LST" with "Z" (normal) or "Y" (memory-saving).
inline constexpr const char* landscape_list_pattern = "DATA\\MAP_%1.1d_%s.LST";
inline constexpr const char* normal_suffix = "Z";
inline constexpr const char* low_memory_suffix = "Y";

// ---------------------------------------------------------------------------
// Landscape list ("DATA\MAP_n_Z.LST"): picture numbers.

inline constexpr uint16_t flag_to_end_on = 20;
inline constexpr uint16_t road_end = 21;
inline constexpr uint16_t node_cursor = 22;
inline constexpr uint16_t view_cross = 23;
/// Cursor by build quality: flag, mine, small, medium, large, harbour.
inline constexpr uint16_t quality_cursor_first = 40;
inline constexpr int quality_cursor_count = 6;
inline constexpr uint16_t stopped_marker = 46;
/// Build-quality markers: flag, small, medium, large, mine, harbour.
inline constexpr uint16_t quality_marker_first = 50;
inline constexpr int quality_marker_count = 6;
inline constexpr uint16_t unknown_object = 59;
/// Road slope arrows: level, +1, +2, +3 or more, -1, -2, -3 or less, step back.
inline constexpr uint16_t slope_arrow_first = 60;
inline constexpr int slope_arrow_count = 8;

/// Rocks 515 + 6v + a (variant 0-1, amount 1-6); shadows 100 on.
inline constexpr uint16_t rock_base = 515;
inline constexpr int rock_variants = 2;
inline constexpr int rock_amounts = 6;
/// Fields 532 + 5v + g (variant 0-1, growth 0-3); shadows 100 on.
inline constexpr uint16_t field_base = 532;
inline constexpr int field_variants = 2;
inline constexpr int field_stages = 4;
inline constexpr uint16_t ground_object_shadow_offset = 100;
/// Remains: stump, harvested field of variant 0 and 1, grave, late grave.
inline constexpr uint16_t remains_stump = 531;
inline constexpr uint16_t remains_harvested_field[2] = {536, 541};
inline constexpr uint16_t remains_grave = 547;
inline constexpr uint16_t remains_late_grave = 548;
/// Resource signs 680 + 3k + level (k: iron, gold, coal, granite, water,
/// nothing; level 0-2), all with one shadow.
inline constexpr uint16_t sign_base = 680;
inline constexpr int sign_kinds = 6;
inline constexpr int sign_levels = 3;
inline constexpr uint16_t sign_shadow = 699;
/// Working overlays 700 + 8 x (building & 3) + phase, drawn bright.
inline constexpr uint16_t work_glow_first = 700;
inline constexpr int work_glow_count = 32;
inline constexpr uint16_t smoke_first = 740;
inline constexpr int animation_phases = 8;
/// Figure shadows: 900 standing, 900 + 8d + step walking.
inline constexpr uint16_t figure_shadow_first = 900;
inline constexpr int directions = 6;
inline constexpr int walk_steps = 8;
/// Animals: type t from 1600 + 40t.
inline constexpr uint16_t animal_first = 1600;
inline constexpr int animal_type_count = 10;
inline constexpr int animal_stride = 40;
/// Donkey 2000 + 8d + step; shadows 2048-2050 for directions 0/3, 1/4, 2/5.
inline constexpr uint16_t donkey_first = 2000;
inline constexpr uint16_t donkey_shadow_first = 2048;
inline constexpr uint16_t donkey_icon = 2016;
/// Animals around a type-7 building, 2100-2159, and their shadows.
inline constexpr uint16_t yard_animal_first = 2100;
inline constexpr int yard_animal_count = 60;
inline constexpr uint16_t yard_animal_shadow_first = 2160;
/// Type-8 building frames 2181-2187.
inline constexpr uint16_t yard_frame_base = 2180;
inline constexpr int yard_frame_first = 1, yard_frame_last = 7;
/// Wares by picture number 0-33: lying at flags, in windows (+50), carried (+150).
inline constexpr uint16_t ware_lying_first = 2200;
inline constexpr uint16_t ware_window_first = 2250;
inline constexpr uint16_t ware_carried_first = 2350;
inline constexpr int ware_picture_count = 34;
/// Picture numbers no ware uses.
inline constexpr uint8_t unused_ware_pictures[3] = {10, 25, 26};
inline constexpr uint16_t inventory_cell_frame = 2298;
inline constexpr uint16_t count_backing = 2299;
inline constexpr uint16_t job_icon_first = 2300;
inline constexpr int job_icon_count = 30;
/// Fire 2500 + 8v + phase (variant 0-2), shadows 30 on; ruins 2524 + v.
inline constexpr uint16_t fire_first = 2500;
inline constexpr int fire_variants = 3;
inline constexpr uint16_t fire_shadow_offset = 30;
inline constexpr uint16_t ruins_first = 2524;
inline constexpr int ruins_variants = 4;
/// Thrown stone, its shadow, impact frames 0-3.
inline constexpr uint16_t thrown_stone = 3100;
inline constexpr uint16_t thrown_stone_shadow = 3101;
inline constexpr uint16_t stone_impact_first = 3102;
inline constexpr int stone_impact_count = 4;
/// Pennants 3150 + 4 x level (0-2) + (tick & 3), and garrison flags.
inline constexpr uint16_t pennant_first = 3150;
inline constexpr int pennant_levels = 3;
inline constexpr uint16_t garrison_flag_first = 3162;

// ---------------------------------------------------------------------------
// Trees: kind s at 200 + 15s; shadows 150 on.

inline constexpr int tree_kind_count = 9;
inline constexpr uint16_t tree_first = 200;
inline constexpr int tree_stride = 15;
inline constexpr int tree_sway_frames = 8;     ///< +0-7, grown
inline constexpr int tree_growth_first = 8;   ///< +8-10, stages 0-2
inline constexpr int tree_growth_stages = 3;
inline constexpr int tree_fall_first = 11;    ///< +11-14, phases 0-3
inline constexpr int tree_fall_phases = 4;
inline constexpr uint16_t tree_shadow_offset = 150;

constexpr uint16_t TreePicture(int kind, int frame) { return uint16_t(tree_first + tree_stride * kind + frame); }

/// What the world asks of a tree species (the species bits of a tree's map
/// code, 0-15): whether a woodcutter may fell it, whether a forester plants
/// it (only species 0-8 are ever planted) and its colour on the minimap
/// (0: the ground's colour shows). The fourth byte is spare. The table is
/// our own: species 5 (the fruit tree) and 13 stay standing, and the
/// foresters plant the six kinds that grow in every climate.
struct TREE_SPECIES_ROW {
    uint8_t may_fell;
    uint8_t may_plant;
    uint8_t minimap_colour;
    uint8_t spare;
};
static_assert(sizeof(TREE_SPECIES_ROW) == 4);

inline constexpr int tree_species_count = 16;
/// The species a forester chooses among: 0 to this one.
inline constexpr int last_plantable_species = 8;
/// Minimap greens of the palette layout (light, middle, dark).
inline constexpr uint8_t minimap_tree_light = 40, minimap_tree_middle = 41, minimap_tree_dark = 42;

inline constexpr TREE_SPECIES_ROW TREE_SPECIES[tree_species_count] = {
    {1, 1, minimap_tree_middle, 0}, {1, 1, minimap_tree_dark, 0}, {1, 1, minimap_tree_light, 0},
    {1, 0, 0, 0},                   {1, 0, 0, 0},                 {0, 0, 0, 0},
    {1, 1, minimap_tree_middle, 0}, {1, 1, minimap_tree_dark, 0}, {1, 1, minimap_tree_light, 0},
    {1, 0, 0, 0},                   {1, 0, 0, 0},                 {1, 0, 0, 0},
    {1, 0, 0, 0},                   {0, 0, 0, 0},                 {1, 0, 0, 0},
    {1, 0, 0, 0},
};

// ---------------------------------------------------------------------------
// Animals: the animal-type table, the world's eight bytes and the drawing
// bytes.

#pragma pack(push, 1)
/// What the world reads of an animal type.
struct ANIMAL_TYPE_ROW {
    uint16_t huntable;      ///< hunters take it; the spawner counts it
    uint16_t water_animal;  ///< swims on navigable water
    uint16_t class4_land;   ///< lives where a triangle is of class 4
    uint8_t turn_weight;    ///< extra draws toward a grown tree
    uint8_t speed_divisor;  ///< the slope speed is divided by it
};
#pragma pack(pop)
static_assert(sizeof(ANIMAL_TYPE_ROW) == 8);

inline constexpr ANIMAL_TYPE_ROW ANIMAL_TYPES[animal_type_count] = {
    {0, 0, 1, 0, 2}, {1, 0, 0, 0, 1}, {1, 0, 0, 0, 1}, {1, 0, 0, 1, 1}, {1, 0, 0, 3, 1},
    {1, 0, 0, 3, 1}, {0, 1, 0, 0, 4}, {0, 0, 0, 0, 2}, {1, 0, 0, 0, 1}, {1, 0, 0, 3, 1},
};

struct ANIMAL_DRAWING {
    uint16_t walking_base;        ///< frame of direction 0, step 0
    uint8_t frames_per_direction;
    uint16_t still_base;          ///< still frame of direction 0
    uint8_t still_step;           ///< between the still frames of two directions
    uint16_t dead_frame;
    uint16_t shadow_base;
    uint8_t shadow_offset[directions];
};

/// Every type the same way, 40 pictures apart: walking +0-23, still +24-29,
/// dead +30, shadows by direction +31-36.
constexpr ANIMAL_DRAWING AnimalDrawing(int type)
{
    const uint16_t base = uint16_t(animal_stride * type);
    return {base, 4, uint16_t(base + 24), 1, uint16_t(base + 30), uint16_t(base + 31), {0, 1, 2, 3, 4, 5}};
}

inline constexpr ANIMAL_DRAWING ANIMAL_DRAWINGS[animal_type_count] = {
    AnimalDrawing(0), AnimalDrawing(1), AnimalDrawing(2), AnimalDrawing(3), AnimalDrawing(4),
    AnimalDrawing(5), AnimalDrawing(6), AnimalDrawing(7), AnimalDrawing(8), AnimalDrawing(9),
};

// ---------------------------------------------------------------------------
// Decorative objects: where their pictures lie.

/// List byte 255: the landscape list, at 500 + picture; otherwise the
/// mission list.
inline constexpr uint8_t static_object_landscape_list = 255;
inline constexpr uint8_t static_object_mission_list = 1;
inline constexpr uint16_t static_object_landscape_base = 500;
/// Landscape decorations 0-50 at 549-599.
inline constexpr int landscape_decoration_count = 51;
inline constexpr uint16_t decoration_first = 549;

/// The landscape-list shadow of decoration n (0-50).
constexpr uint16_t DecorationShadow(int n)
{
    return n <= 15 ? uint16_t(600 + n) : n <= 46 ? uint16_t(633 + n) : n <= 49 ? uint16_t(581 + n) : uint16_t(642);
}

/// The drawing half of a decorative object's record: list, picture and
/// shadow fields. Numbers 51-54 are the steppe's own, in the mission list.
struct STATIC_OBJECT_DRAWING {
    uint8_t list;
    uint16_t picture;
    uint16_t shadow;
};

inline constexpr int static_object_count = 55;
inline constexpr int mission_decoration_first = 51;

constexpr STATIC_OBJECT_DRAWING StaticObjectDrawing(int n)
{
    if (n < landscape_decoration_count)
        return {static_object_landscape_list, uint16_t(49 + n), uint16_t(DecorationShadow(n) - static_object_landscape_base)};
    return {static_object_mission_list, uint16_t(2 * (n - mission_decoration_first)),
            uint16_t(2 * (n - mission_decoration_first) + 1)};
}

/// The credits' pictures, shown beside the credits' texts: a STORABLEARRAY
/// of sprites.
inline constexpr const char* credits_list_name = "DATA\\BOBS\\CREDITS.BOB";
inline constexpr uint32_t credits_list_count = 11;

/// The mission sprite list that a mission names by number ("DATA\MIS1BOBS.LST"
/// for list 1, the only one the data set ships).
inline constexpr const char* mission_list_pattern = "DATA\\MIS%dBOBS.LST";

/// "DATA\MIS1BOBS.LST": the steppe decorations, then the mission
/// headquarters picture, shadow and open door.
inline constexpr const char* mission_list_name = "DATA\\MIS1BOBS.LST";
inline constexpr uint32_t mission_list_count = 243;
inline constexpr uint16_t mission_headquarters = 240;
inline constexpr uint16_t mission_headquarters_shadow = 241;
inline constexpr uint16_t mission_headquarters_door = 242;

// ---------------------------------------------------------------------------
// Nation lists ("DATA\MBOB\ROM_Z.LST" ...): picture numbers.

inline constexpr int nation_count = 4;
inline constexpr uint16_t border_marker = 0;
/// Flags of kinds 1-3 at 100, 120, 140 + phase; shadows 10 on.
inline constexpr uint16_t flag_kind_first[3] = {100, 120, 140};
inline constexpr uint16_t flag_shadow_offset = 10;
/// Building picture p: 250 + 5p finished, +1 shadow, +2 frame, +3 frame shadow, +4 open door.
inline constexpr uint16_t building_first = 250;
inline constexpr int building_stride = 5;
/// The picture number p of building types 0-31 (the picture column of the
/// building-type table).
inline constexpr uint8_t BUILDING_PICTURES[32] = {17, 20, 19, 18, 22, 33, 37, 28, 38, 21, 31, 32, 26, 25, 24, 34,
                                                  36, 23, 13, 12, 11, 10, 29, 39, 0, 1, 2, 4, 9, 14, 35, 16};
/// Types 0-21 and 29-31 are production buildings: at most 85 px high.
inline constexpr int production_building_height = 85;
inline constexpr int other_building_height = 120;
/// A site waiting for or with its leveller: the ground dug up.
inline constexpr uint16_t levelling_site = 450;
inline constexpr uint16_t construction_site = 455;
inline constexpr uint16_t mill_phase_first = 460;
inline constexpr uint16_t harbour_phase_first = 500;

/// Where the painters draw on a finished building, in screen pixels from its
/// hot spot (the door node): the working glow, the entrance (figures and
/// site wares), the garrison flags, the chimney's smoke and the "stopped"
/// marker. Each is the projected anchor of the building's model.
struct BUILDING_LAYOUT_ROW {
    uint16_t working;  ///< 1: draws the working glow
    int16_t work_x, work_y;
    int16_t entrance_x, entrance_y;
    int16_t flag_x, flag_y;
    uint16_t smoke;    ///< 1: draws smoke
    int16_t smoke_x, smoke_y;
    int8_t marker_x, marker_y;
};

/// [nation][building type]; `art_sheets --layout` prints it from the models.
inline constexpr BUILDING_LAYOUT_ROW BUILDING_LAYOUT[nation_count][32] = {
    {
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -19, -21},  // 0
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -21, -27},  // 1
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -15, -24},  // 2
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -15, -21},  // 3
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -22, -23},  // 4
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -36, -23},  // 5
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -70, -28},  // 6
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -70, -20},  // 7
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -60, -34},  // 8
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -25, -25},  // 9
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -30, -34},  // 10
        {1, 25, 1, 0, 2, 0, 0, 1, 28, -48, -33, -24},  // 11
        {1, 22, -9, 0, 2, 0, 0, 1, 22, -73, -25, -19},  // 12
        {1, 28, -3, 0, 2, 0, 0, 1, -33, -53, -41, -21},  // 13
        {1, 0, -4, 0, 2, 0, 0, 0, 0, 0, -25, -25},  // 14
        {1, 0, -4, 0, 2, 0, 0, 0, 0, 0, -26, -23},  // 15
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -19, -21},  // 16
        {0, 0, 0, 0, 2, 0, 0, 1, -5, -62, -22, -26},  // 17
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -15, -19},  // 18
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -15, -19},  // 19
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -15, -19},  // 20
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -15, -19},  // 21
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -47, -32},  // 22
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -70, -28},  // 23
        {0, 0, 0, 0, 2, -55, -115, 0, 0, 0, -70, -28},  // 24
        {0, 0, 0, 0, 2, -5, -50, 0, 0, 0, -22, -44},  // 25
        {0, 0, 0, 0, 2, -5, -66, 0, 0, 0, -22, -60},  // 26
        {0, 0, 0, 0, 2, -37, -79, 0, 0, 0, -47, -34},  // 27
        {0, 0, 0, 0, 2, -25, -107, 0, 0, 0, -69, -34},  // 28
        {0, 0, 0, 0, 3, 0, 0, 0, 0, 0, -19, -34},  // 29
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -16, -23},  // 30
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -47, -21},  // 31
    },
    {
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -19, -21},  // 0
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -21, -27},  // 1
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -15, -24},  // 2
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -15, -21},  // 3
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -22, -23},  // 4
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -36, -23},  // 5
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -70, -28},  // 6
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -70, -20},  // 7
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -60, -34},  // 8
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -25, -25},  // 9
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -30, -34},  // 10
        {1, 25, 1, 0, 2, 0, 0, 1, 28, -48, -33, -24},  // 11
        {1, 22, -9, 0, 2, 0, 0, 1, 22, -73, -25, -19},  // 12
        {1, 28, -3, 0, 2, 0, 0, 1, -33, -53, -41, -21},  // 13
        {1, 0, -4, 0, 2, 0, 0, 0, 0, 0, -25, -25},  // 14
        {1, 0, -4, 0, 2, 0, 0, 0, 0, 0, -26, -23},  // 15
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -19, -21},  // 16
        {0, 0, 0, 0, 2, 0, 0, 1, -5, -62, -22, -26},  // 17
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -15, -19},  // 18
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -15, -19},  // 19
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -15, -19},  // 20
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -15, -19},  // 21
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -47, -32},  // 22
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -70, -28},  // 23
        {0, 0, 0, 0, 2, -55, -115, 0, 0, 0, -70, -28},  // 24
        {0, 0, 0, 0, 2, -5, -50, 0, 0, 0, -22, -44},  // 25
        {0, 0, 0, 0, 2, -5, -66, 0, 0, 0, -22, -60},  // 26
        {0, 0, 0, 0, 2, -37, -79, 0, 0, 0, -47, -34},  // 27
        {0, 0, 0, 0, 2, -25, -107, 0, 0, 0, -69, -34},  // 28
        {0, 0, 0, 0, 3, 0, 0, 0, 0, 0, -19, -34},  // 29
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -16, -23},  // 30
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -47, -21},  // 31
    },
    {
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -19, -21},  // 0
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -21, -27},  // 1
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -15, -24},  // 2
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -15, -21},  // 3
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -22, -23},  // 4
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -36, -23},  // 5
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -70, -28},  // 6
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -70, -20},  // 7
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -60, -34},  // 8
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -25, -25},  // 9
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -30, -34},  // 10
        {1, 25, 1, 0, 2, 0, 0, 1, 28, -48, -33, -24},  // 11
        {1, 22, -9, 0, 2, 0, 0, 1, 22, -73, -25, -19},  // 12
        {1, 28, -3, 0, 2, 0, 0, 1, -33, -53, -41, -21},  // 13
        {1, 0, -4, 0, 2, 0, 0, 0, 0, 0, -25, -25},  // 14
        {1, 0, -4, 0, 2, 0, 0, 0, 0, 0, -26, -23},  // 15
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -19, -21},  // 16
        {0, 0, 0, 0, 2, 0, 0, 1, -5, -62, -22, -26},  // 17
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -15, -19},  // 18
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -15, -19},  // 19
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -15, -19},  // 20
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -15, -19},  // 21
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -47, -32},  // 22
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -70, -28},  // 23
        {0, 0, 0, 0, 2, -55, -115, 0, 0, 0, -70, -28},  // 24
        {0, 0, 0, 0, 2, -5, -50, 0, 0, 0, -22, -44},  // 25
        {0, 0, 0, 0, 2, -5, -66, 0, 0, 0, -22, -60},  // 26
        {0, 0, 0, 0, 2, -37, -79, 0, 0, 0, -47, -34},  // 27
        {0, 0, 0, 0, 2, -25, -107, 0, 0, 0, -69, -34},  // 28
        {0, 0, 0, 0, 3, 0, 0, 0, 0, 0, -19, -34},  // 29
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -16, -23},  // 30
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -47, -21},  // 31
    },
    {
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -19, -21},  // 0
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -21, -27},  // 1
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -15, -24},  // 2
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -15, -21},  // 3
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -22, -23},  // 4
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -36, -23},  // 5
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -70, -28},  // 6
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -70, -20},  // 7
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -60, -34},  // 8
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -25, -25},  // 9
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -30, -34},  // 10
        {1, 25, 1, 0, 2, 0, 0, 1, 28, -48, -33, -24},  // 11
        {1, 22, -9, 0, 2, 0, 0, 1, 22, -73, -25, -19},  // 12
        {1, 28, -3, 0, 2, 0, 0, 1, -33, -53, -41, -21},  // 13
        {1, 0, -4, 0, 2, 0, 0, 0, 0, 0, -25, -25},  // 14
        {1, 0, -4, 0, 2, 0, 0, 0, 0, 0, -26, -23},  // 15
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -19, -21},  // 16
        {0, 0, 0, 0, 2, 0, 0, 1, -5, -62, -22, -26},  // 17
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -15, -19},  // 18
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -15, -19},  // 19
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -15, -19},  // 20
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -15, -19},  // 21
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -47, -32},  // 22
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -70, -28},  // 23
        {0, 0, 0, 0, 2, -55, -115, 0, 0, 0, -70, -28},  // 24
        {0, 0, 0, 0, 2, -5, -50, 0, 0, 0, -22, -44},  // 25
        {0, 0, 0, 0, 2, -5, -66, 0, 0, 0, -22, -60},  // 26
        {0, 0, 0, 0, 2, -37, -79, 0, 0, 0, -47, -34},  // 27
        {0, 0, 0, 0, 2, -25, -107, 0, 0, 0, -69, -34},  // 28
        {0, 0, 0, 0, 3, 0, 0, 0, 0, 0, -19, -34},  // 29
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -16, -23},  // 30
        {0, 0, 0, 0, 2, 0, 0, 0, 0, 0, -47, -21},  // 31
    },
};

/// The small per-nation tables of the building painter, in screen pixels
/// from the building's hot spot; the models put their pens, slips and
/// staffs under them.
struct PIXEL_OFFSET {
    int8_t x;
    int8_t y;
};
/// Pigs around a type-7 building, d = 0-4.
inline constexpr PIXEL_OFFSET PIG_YARD_OFFSETS[nation_count][5] = {
    {{-17, 0}, {-25, 11}, {-8, 8}, {-18, 21}, {2, 20}},
    {{8, -5}, {25, -13}, {-11, 7}, {-31, 12}, {-13, 16}},
    {{-16, -1}, {-36, -2}, {-34, 7}, {-16, 11}, {-22, 21}},
    {{2, -9}, {-17, 3}, {16, 2}, {-26, 14}, {-6, 13}},
};
/// Foals around a type-8 building, i = 0-2.
inline constexpr PIXEL_OFFSET FOAL_YARD_OFFSETS[nation_count][3] = {
    {{3, -20}, {16, -21}, {29, -21}},
    {{7, -17}, {18, -17}, {28, -17}},
    {{5, -17}, {17, -18}, {30, -18}},
    {{13, -8}, {26, -9}, {39, -9}},
};
/// The type-8 frame table: yard frame by (15i + tick) / 2 mod 40.
inline constexpr uint8_t FOAL_FRAMES[40] = {2, 1, 2, 3, 4, 5, 6, 7, 7, 7, 7, 7, 6, 6, 6, 7, 7, 7, 6, 5,
                                            5, 4, 3, 2, 1, 1, 2, 3, 4, 5, 6, 7, 7, 7, 6, 7, 6, 5, 4, 3};
/// The harbour's construction wares g = 0, 1 and its worker.
inline constexpr PIXEL_OFFSET HARBOUR_WARE_OFFSETS[nation_count][2] = {
    {{-55, -7}, {-34, 12}}, {{-49, 5}, {-34, 19}}, {{-55, 6}, {-34, 19}}, {{-48, 16}, {-20, 18}}};
inline constexpr PIXEL_OFFSET HARBOUR_WORKER_OFFSETS[nation_count] = {{-8, 18}, {-2, 25}, {-8, 23}, {0, 24}};
/// Pennants of the military types 25-28.
inline constexpr PIXEL_OFFSET PENNANT_OFFSETS[nation_count][4] = {
    {{28, -17}, {29, -17}, {-26, -10}, {-2, -71}},
    {{21, -18}, {21, -18}, {15, -51}, {-37, -31}},
    {{17, -43}, {-3, -47}, {36, -50}, {22, -51}},
    {{-8, -37}, {7, -46}, {-20, -25}, {-46, -61}},
};

/// Where a thrown stone starts, from the type-31 building's hot spot, by
/// direction 0-5 (the throw starts 6 px higher still): the catapult's cup.
inline constexpr PIXEL_OFFSET THROW_OFFSETS[directions] = {{-7, -37}, {-7, -36}, {-7, -36}, {-7, -37}, {-10, -37}, {3, -37}};

// ---------------------------------------------------------------------------
// Boat lists ("DATA\BOOT_Z.LST", "_Y") and boat walkers ("DATA\BOBS\BOAT.LST").

inline constexpr uint16_t ship_anchored_first = 0;   ///< 2d, shadow 2d + 1
inline constexpr uint16_t ship_sailing_first = 12;   ///< 2d + 12, shadow + 1
inline constexpr uint16_t hull_stage_first = 24;     ///< 24 + 2k, shadow + 1 (k 0-2)
inline constexpr int hull_stages = 3;
inline constexpr uint16_t ship_cargo_first = 30;     ///< by direction
inline constexpr uint16_t ship_flag_first = 40;      ///< 6 phases, player colour
inline constexpr int ship_flag_phases = 6;
/// Where the ship painter draws the owner's flag: the mast top by direction.
inline constexpr PIXEL_OFFSET SHIP_FLAG_OFFSETS[directions] = {{-1, -70}, {5, -63}, {5, -63}, {3, -70}, {0, -64}, {3, -64}};
inline constexpr const char* boat_list_names[2] = {"DATA\\BOOT_Z.LST", "DATA\\BOOT_Y.LST"};
inline constexpr const char* boat_walker_list_name = "DATA\\BOBS\\BOAT.LST";

// ---------------------------------------------------------------------------
// Figures: the drawing bytes of the job rows (the first three bytes of each
// row of the job table).

/// Walker 0 is "DATA\BOBS\CARRIER.BOB", walker 1 "DATA\BOBS\JOBS.BOB". A look
/// is the overlay set 2 x row + variant of its walker, and the variant also
/// picks the body frames it is drawn over.
struct JOB_DRAWING {
    uint8_t walker_set;
    uint8_t walker_row;
    uint8_t variant;
};

inline constexpr int job_look_rows = 72;
inline constexpr uint8_t carrier_walker = 0;
inline constexpr uint8_t jobs_walker = 1;
/// Rows 70 (the water-road carrier) and 71 are carriers to look at: the
/// carrier walker's two rows after its 34 ware rows, the same in every nation.
inline constexpr int first_carrier_look_row = 70;
inline constexpr uint8_t carrier_walker_ware_rows = 34;
/// In the jobs walker sets 0 and 1 (row 0) are the empty-handed carrier of
/// job row 0; then each nation has a set for each of its rows 1-69, the
/// nations 72 sets apart: a multiple of the walker's six line tables, so
/// that a row's look in every nation is drawn from one table and the lines
/// of its tool or load are stored once. The last three sets of each
/// nation's block but the last are unused.
inline constexpr int jobs_walker_looks_per_nation = 69;
inline constexpr int jobs_walker_nation_stride = 72;
inline constexpr int jobs_walker_sets = 2 + (nation_count - 1) * jobs_walker_nation_stride + jobs_walker_looks_per_nation;
/// The jobs walker set of row 1-69 of a nation.
constexpr int JobsWalkerSet(int nation, int row)
{
    return 2 + nation * jobs_walker_nation_stride + row - 1;
}
/// The carrier walker's sets: 2 per ware row and per carrier look row.
inline constexpr int carrier_walker_sets = 2 * (carrier_walker_ware_rows + job_look_rows - first_carrier_look_row);
inline constexpr const char* walker_file_names[2] = {"DATA\\BOBS\\CARRIER.BOB", "DATA\\BOBS\\JOBS.BOB"};

constexpr JOB_DRAWING JobDrawing(int nation, int row)
{
    if (row >= first_carrier_look_row)
        return {carrier_walker, uint8_t(carrier_walker_ware_rows + row - first_carrier_look_row), 0};
    if (row == 0)
        return {jobs_walker, 0, 0};
    const int set = JobsWalkerSet(nation, row);
    return {jobs_walker, uint8_t(set / 2), uint8_t(set % 2)};
}

constexpr std::array<std::array<JOB_DRAWING, job_look_rows>, nation_count> JobDrawings()
{
    std::array<std::array<JOB_DRAWING, job_look_rows>, nation_count> table{};
    for (int nation = 0; nation < nation_count; ++nation)
        for (int row = 0; row < job_look_rows; ++row)
            table[size_t(nation)][size_t(row)] = JobDrawing(nation, row);
    return table;
}

/// [nation][job row]
inline constexpr auto JOB_DRAWINGS = JobDrawings();

// ---------------------------------------------------------------------------
// Builders at work: where the builder walks around a construction site.

/// The builder's round of a building type: the phase it starts in and its
/// place in each phase 0-5, in pixels from the building's hot spot (the
/// door node). Phases 0 and 1 lie in front, 2 and 3 on the left, 4 and 5
/// on the right, so that each pair suits the builder program of its phase.
/// The builder arrives by the flag, at (28, 28).
#pragma pack(push, 1)
struct BUILDER_PATH {
    uint8_t start_phase;
    int8_t x[6];
    int8_t y[6];
};
#pragma pack(pop)
static_assert(sizeof(BUILDER_PATH) == 13);

inline constexpr int builder_phases = 6;

/// [nation][building type]: each nation's building of each type has its
/// round about its own footprint (a large building's also about the nodes
/// to the west, north-west and north-east); `art_sheets --builder-paths`
/// prints it from the models.
extern const BUILDER_PATH BUILDER_PATHS[nation_count][32];

// ---------------------------------------------------------------------------
// Animation programs ("DATA\ANIMDAT\ROM_ANIM.DAT"): the numbers the world
// starts programs by. Program s runs from step s + 1; a program's room is
// the steps up to the next fixed program.

inline constexpr const char* anim_program_file = "DATA\\ANIMDAT\\ROM_ANIM.DAT";
/// The pictures of the programs' sprite steps, one list for every nation.
inline constexpr const char* anim_sprite_list = "DATA\\CBOB\\ROM_BOBS.LST";
/// The catapult standing idle, which the building painter draws while no
/// program runs on it; no step names it.
inline constexpr uint16_t idle_catapult_sprite = 1776;

namespace anim_program {
inline constexpr uint16_t woodcutter = 89;        ///< job 1; fells the tree through its phases
inline constexpr uint16_t stonecutter = 178;      ///< job 5
inline constexpr uint16_t forester = 211;         ///< job 3
inline constexpr uint16_t sower = 743;            ///< job 30
inline constexpr uint16_t harvester = 895;        ///< job 7
inline constexpr uint16_t hunter_at_animal = 2906;  ///< job 6
inline constexpr uint16_t leveller = 3110;        ///< job 20
inline constexpr uint16_t shore_worker = 3476;    ///< job 69
inline constexpr uint16_t geologist = 3507;       ///< job 21 at a spot
inline constexpr uint16_t geologist_sign = 3617;  ///< job 21 after placing a sign
/// Job 2 by the figure's direction 0-5.
inline constexpr uint16_t fisher[directions] = {2701, 2762, 2823, 2518, 2579, 2640};
/// The hunter's shot by direction 0-5.
inline constexpr uint16_t hunter_shot[directions] = {2453, 2884, 2895, 2937, 2948, 2959};
/// The catapult's throw by direction 0-5.
inline constexpr uint16_t stone_throw[directions] = {3206, 3236, 3266, 3296, 3326, 3356};
/// The builder on a site in phase 0-1, 2-3 and 4-5.
inline constexpr uint16_t builder_front = 3424;
inline constexpr uint16_t builder_left = 3386;
inline constexpr uint16_t builder_right = 3402;
inline constexpr uint16_t carrier_idle[8] = {2970, 2986, 3005, 3024, 3045, 3057, 3095, 3184};
/// A soldier of the first nation, rank 0, side 0.
inline constexpr uint16_t strike = 3639;
inline constexpr uint16_t stance = 5370;
inline constexpr uint16_t parry = 5481;
inline constexpr uint16_t dodge = 5492;
inline constexpr uint16_t dodge_back = 5503;
inline constexpr uint16_t hit = 615;
inline constexpr uint16_t death_phase_6 = 5566;
inline constexpr uint16_t death_phase_7 = 805;
}  // namespace anim_program

/// The blow programs of one soldier in a duel: the strike, the offset the
/// striker adds to its target's hit program, the parry, two dodges, the hit
/// and the stance of the first exchange.
struct BLOW_PROGRAMS {
    uint16_t strike;
    uint16_t hit_offset;
    uint16_t parry;
    uint16_t dodge;
    uint16_t dodge_back;
    uint16_t hit;
    uint16_t stance;
};
static_assert(sizeof(BLOW_PROGRAMS) == 14);
inline constexpr int blow_nations = 4;
inline constexpr int blow_ranks = 5;
inline constexpr int blow_sides = 2;
/// A fixed program and its room.
struct ANIM_ROOM {
    uint16_t program;
    uint16_t room;
};

/// Every fixed program by number. Together they fill the steps 1-3750 and
/// 5371-5599 without a gap.
inline constexpr ANIM_ROOM ANIM_FIXED_ROOMS[] = {
    {0, 49},     {49, 40},    {89, 58},    {147, 31},   {178, 33},   {211, 62},   {273, 31},   {304, 41},
    {345, 270},  {615, 128},  {743, 62},   {805, 90},   {895, 131},  {1026, 137}, {1163, 173}, {1336, 285},
    {1621, 162}, {1783, 670}, {2453, 65},  {2518, 61},  {2579, 61},  {2640, 61},  {2701, 61},  {2762, 61},
    {2823, 61},  {2884, 11},  {2895, 11},  {2906, 31},  {2937, 11},  {2948, 11},  {2959, 11},  {2970, 16},
    {2986, 19},  {3005, 19},  {3024, 21},  {3045, 12},  {3057, 38},  {3095, 15},  {3110, 74},  {3184, 22},
    {3206, 30},  {3236, 30},  {3266, 30},  {3296, 30},  {3326, 30},  {3356, 30},  {3386, 16},  {3402, 22},
    {3424, 22},  {3446, 30},  {3476, 31},  {3507, 37},  {3544, 73},  {3617, 22},  {3639, 111}, {5370, 111},
    {5481, 11},  {5492, 11},  {5503, 63},  {5566, 33},
};
inline constexpr int anim_fixed_room_count = int(sizeof(ANIM_FIXED_ROOMS) / sizeof(ANIM_FIXED_ROOMS[0]));

/// The room of a fixed program; 0 for any other number.
constexpr uint16_t AnimFixedRoom(uint16_t program)
{
    for (const ANIM_ROOM& fixed : ANIM_FIXED_ROOMS)
        if (fixed.program == program) return fixed.room;
    return 0;
}

/// A stretch of free steps: programs numbered from `first_program` whose
/// steps end by `last_step`.
struct ANIM_FREE_GAP {
    uint16_t first_program;
    uint16_t last_step;
};
/// Between the geologist's fixed programs and the soldiers', and after the
/// last fixed program up to the largest file.
inline constexpr ANIM_FREE_GAP ANIM_FREE_GAPS[2] = {{3750, 5370}, {5599, 65534}};

/// Hands out program numbers in the free steps, first fit: a program goes
/// into the first gap it fits without running into the fixed program after
/// it. 0xFFFF when it fits nowhere.
class ANIM_FREE_SPACE {
public:
    constexpr uint16_t Take(uint16_t steps)
    {
        for (size_t gap = 0; gap < next_.size(); ++gap) {
            if (uint32_t(next_[gap]) + steps <= ANIM_FREE_GAPS[gap].last_step) {
                const uint16_t program = next_[gap];
                next_[gap] = uint16_t(next_[gap] + steps);
                return program;
            }
        }
        return 0xFFFF;
    }

private:
    std::array<uint16_t, 2> next_ = {ANIM_FREE_GAPS[0].first_program, ANIM_FREE_GAPS[1].first_program};
};

/// The work animation of each building type, -1 none.
inline constexpr int16_t no_work_animation = -1;
inline constexpr int16_t FIRST_NATION_WORK_ANIMATIONS[32] = {
    -1, -1, -1, -1, -1, 147, -1, 1026, 3446, 1163, 1336, 1621, 345, 1783, 49, 273,
    -1, 0, 304, 304, 304, 304, -1, -1, -1, -1, -1, -1, -1, -1, 3544, -1};

/// Where the programs that are not fixed lie: the other nations' work
/// programs and the blow programs of every nation, rank and side but the
/// first nation's rank 0 on side 0 (which are fixed).
struct ANIM_ALLOCATION {
    std::array<std::array<int16_t, 32>, nation_count> work;
    struct BLOWS {
        BLOW_PROGRAMS entries[blow_nations * blow_ranks * blow_sides];
    } blows;
};

/// The other nations' work programs have the first nation's rooms and lie
/// in the free steps, nation by nation and type by type; types that share
/// a program in the first nation share one in every nation. The blow
/// programs follow, entry by entry (nation-major, then rank, then side),
/// each with the room of the first entry's program of its kind; the hit
/// offsets are 0, so that a soldier's own hit program shows his fall
/// whoever strikes.
constexpr ANIM_ALLOCATION AllocateAnimPrograms()
{
    ANIM_ALLOCATION allocation{};
    auto& table = allocation.work;
    ANIM_FREE_SPACE space;
    for (int type = 0; type < 32; ++type)
        table[0][size_t(type)] = FIRST_NATION_WORK_ANIMATIONS[type];
    for (int nation = 1; nation < nation_count; ++nation) {
        for (int type = 0; type < 32; ++type) {
            const int16_t first = FIRST_NATION_WORK_ANIMATIONS[type];
            int16_t program = no_work_animation;
            for (int earlier = 0; earlier < type && first != no_work_animation; ++earlier)
                if (FIRST_NATION_WORK_ANIMATIONS[earlier] == first) program = table[size_t(nation)][size_t(earlier)];
            if (first != no_work_animation && program == no_work_animation)
                program = int16_t(space.Take(AnimFixedRoom(uint16_t(first))));
            table[size_t(nation)][size_t(type)] = program;
        }
    }
    namespace p = anim_program;
    allocation.blows.entries[0] = {p::strike, 0, p::parry, p::dodge, p::dodge_back, p::hit, p::stance};
    for (int entry = 1; entry < blow_nations * blow_ranks * blow_sides; ++entry) {
        BLOW_PROGRAMS& blow = allocation.blows.entries[entry];
        blow.strike = space.Take(AnimFixedRoom(p::strike));
        blow.hit_offset = 0;
        blow.parry = space.Take(AnimFixedRoom(p::parry));
        blow.dodge = space.Take(AnimFixedRoom(p::dodge));
        blow.dodge_back = space.Take(AnimFixedRoom(p::dodge_back));
        blow.hit = space.Take(AnimFixedRoom(p::hit));
        blow.stance = space.Take(AnimFixedRoom(p::stance));
    }
    return allocation;
}
inline constexpr ANIM_ALLOCATION ANIM_ALLOCATED = AllocateAnimPrograms();

/// [nation][building type]
inline constexpr auto WORK_ANIMATIONS = ANIM_ALLOCATED.work;

/// The blow programs of every nation, rank and side, nation-major, then
/// rank, then side; sides 0 and 1 face each other on the duel's node.
inline constexpr ANIM_ALLOCATION::BLOWS BLOW_TABLE = ANIM_ALLOCATED.blows;
static_assert(sizeof(BLOW_TABLE) == 4 * 140);

/// The room of any program the world starts by number: a fixed program's,
/// or that of the fixed program whose room an allocated one took; 0 for a
/// number no program has.
constexpr uint16_t AnimProgramRoom(uint16_t program)
{
    if (const uint16_t room = AnimFixedRoom(program); room != 0) return room;
    for (int nation = 1; nation < nation_count; ++nation)
        for (int type = 0; type < 32; ++type)
            if (ANIM_ALLOCATED.work[size_t(nation)][size_t(type)] == int16_t(program))
                return AnimFixedRoom(uint16_t(FIRST_NATION_WORK_ANIMATIONS[type]));
    const BLOW_PROGRAMS& fixed = ANIM_ALLOCATED.blows.entries[0];
    for (const BLOW_PROGRAMS& blow : ANIM_ALLOCATED.blows.entries) {
        const uint16_t programs[6] = {blow.strike, blow.parry, blow.dodge, blow.dodge_back, blow.hit, blow.stance};
        const uint16_t firsts[6] = {fixed.strike, fixed.parry, fixed.dodge, fixed.dodge_back, fixed.hit, fixed.stance};
        for (int kind = 0; kind < 6; ++kind)
            if (programs[kind] == program) return AnimFixedRoom(firsts[kind]);
    }
    return 0;
}
/// The blow programs of a nation (0-3), rank (0-4) and side (0-1).
constexpr const BLOW_PROGRAMS& BlowPrograms(int nation, int rank, int side)
{
    return BLOW_TABLE.entries[(nation * blow_ranks + rank) * blow_sides + side];
}



// ---------------------------------------------------------------------------
// What each painter reads: one row per range of pictures, checked by the
// tool's tests against every list it writes.

enum class SPRITE_LIST_KIND : uint8_t { landscape, nation, icon, boat, boat_walker, mission, animation };
enum class SPRITE_CLASS : uint8_t { picture, shadow };
/// Where the hot spot lies: the foot (node, pole or door) near the bottom,
/// or the middle of the picture (icons and overlays).
enum class HOT_SPOT_RULE : uint8_t { foot, centre, any };

struct SPRITE_RANGE {
    SPRITE_LIST_KIND list;
    uint16_t first;
    uint16_t count;
    uint8_t repeats;   ///< the range again `repeats` times in all, `stride` apart
    uint16_t stride;
    SPRITE_CLASS sprite_class;
    bool colour_parameter;  ///< drawn with 128 + 4 x player: may hold player runs
    HOT_SPOT_RULE hot_spot;
    uint8_t max_width;
    uint8_t max_height;
};

namespace range_rows {
using enum SPRITE_LIST_KIND;
using enum SPRITE_CLASS;
using enum HOT_SPOT_RULE;
inline constexpr SPRITE_RANGE LANDSCAPE[] = {
    {landscape, 20, 4, 1, 0, picture, false, any, 40, 40},          // road building, cursor, cross
    {landscape, 40, 7, 1, 0, picture, false, any, 40, 40},          // quality cursors, stopped
    {landscape, 50, 6, 1, 0, picture, false, foot, 40, 40},         // quality markers
    {landscape, 59, 1, 1, 0, picture, false, foot, 40, 40},         // unknown object
    {landscape, 60, 8, 1, 0, picture, false, centre, 40, 40},       // slope arrows
    {landscape, 200, 15, 9, 15, picture, false, foot, 90, 110},     // trees
    {landscape, 350, 15, 9, 15, shadow, false, any, 160, 60},       // tree shadows
    {landscape, 516, 6, 2, 6, picture, false, foot, 70, 60},        // rocks
    {landscape, 616, 6, 2, 6, shadow, false, any, 120, 50},
    {landscape, 531, 11, 1, 0, picture, false, foot, 60, 60},       // stump, fields, harvested fields
    {landscape, 631, 11, 1, 0, shadow, false, any, 100, 50},
    {landscape, 547, 2, 1, 0, picture, false, foot, 40, 40},        // graves
    {landscape, 647, 2, 1, 0, shadow, false, any, 60, 40},
    {landscape, 549, 51, 1, 0, picture, false, foot, 90, 110},      // decorations
    {landscape, 600, 16, 1, 0, shadow, false, any, 160, 60},
    {landscape, 628, 3, 1, 0, shadow, false, any, 160, 60},
    {landscape, 642, 1, 1, 0, shadow, false, any, 160, 60},
    {landscape, 649, 31, 1, 0, shadow, false, any, 160, 60},
    {landscape, 680, 18, 1, 0, picture, false, foot, 30, 40},       // resource signs
    {landscape, 699, 1, 1, 0, shadow, false, any, 40, 30},
    {landscape, 700, 32, 1, 0, shadow, false, any, 40, 40},         // working glows
    {landscape, 740, 8, 1, 0, picture, false, any, 30, 50},         // smoke
    {landscape, 900, 48, 1, 0, shadow, false, any, 40, 20},         // figure shadows
    {landscape, 1600, 31, 10, 40, picture, false, foot, 60, 50},    // animals
    {landscape, 1631, 6, 10, 40, shadow, false, any, 80, 30},
    {landscape, 2000, 48, 1, 0, picture, false, foot, 40, 40},      // donkey
    {landscape, 2048, 3, 1, 0, shadow, false, any, 60, 30},
    {landscape, 2100, 60, 1, 0, picture, false, foot, 30, 30},      // yard animals
    {landscape, 2160, 2, 1, 0, shadow, false, any, 40, 20},
    {landscape, 2181, 7, 1, 0, picture, false, foot, 30, 30},       // type-8 yard frames
    {landscape, 2200, 10, 1, 0, picture, false, foot, 16, 16},      // wares 0-9 lying at flags
    {landscape, 2211, 14, 1, 0, picture, false, foot, 16, 16},      // 11-24
    {landscape, 2227, 7, 1, 0, picture, false, foot, 16, 16},       // 27-33
    {landscape, 2250, 10, 1, 0, picture, false, centre, 24, 24},    // the same in windows
    {landscape, 2261, 14, 1, 0, picture, false, centre, 24, 24},
    {landscape, 2277, 7, 1, 0, picture, false, centre, 24, 24},
    {landscape, 2350, 10, 1, 0, picture, false, centre, 16, 16},    // carried
    {landscape, 2361, 14, 1, 0, picture, false, centre, 16, 16},
    {landscape, 2377, 7, 1, 0, picture, false, centre, 16, 16},
    {landscape, 2298, 2, 1, 0, picture, false, any, 40, 40},        // inventory cell, count backing
    {landscape, 2300, 30, 1, 0, picture, false, centre, 32, 32},    // job icons, 2322-2326 the ranks
    {landscape, 2500, 24, 1, 0, picture, false, foot, 90, 110},     // fire
    {landscape, 2530, 24, 1, 0, shadow, false, any, 140, 60},
    {landscape, 2524, 4, 1, 0, picture, false, foot, 90, 70},       // ruins
    {landscape, 3100, 1, 1, 0, picture, false, centre, 16, 16},     // thrown stone
    {landscape, 3101, 1, 1, 0, shadow, false, centre, 16, 16},
    {landscape, 3102, 4, 1, 0, picture, false, foot, 40, 40},       // impact
    {landscape, 3150, 12, 1, 0, picture, true, foot, 30, 40},       // pennants
    {landscape, 3162, 8, 1, 0, picture, true, foot, 20, 30},        // garrison flags
};
inline constexpr SPRITE_RANGE NATION[] = {
    {nation, 0, 1, 1, 0, picture, true, foot, 20, 24},            // border marker
    {nation, 100, 8, 3, 20, picture, true, foot, 40, 40},         // flags of kinds 1-3
    {nation, 110, 8, 3, 20, shadow, false, any, 60, 30},
    {nation, 250, 1, 3, 5, picture, false, foot, 160, 120},   // buildings 0-2: finished
    {nation, 251, 1, 3, 5, shadow, false, any, 240, 90},
    {nation, 252, 1, 3, 5, picture, false, foot, 160, 120},   // frame
    {nation, 253, 1, 3, 5, shadow, false, any, 240, 90},
    {nation, 254, 1, 3, 5, picture, false, any, 30, 30},      // open door
    {nation, 270, 1, 1, 5, picture, false, foot, 160, 120},   // buildings 4-4: finished
    {nation, 271, 1, 1, 5, shadow, false, any, 240, 90},
    {nation, 272, 1, 1, 5, picture, false, foot, 160, 120},   // frame
    {nation, 273, 1, 1, 5, shadow, false, any, 240, 90},
    {nation, 274, 1, 1, 5, picture, false, any, 30, 30},      // open door
    {nation, 295, 1, 6, 5, picture, false, foot, 160, 120},   // buildings 9-14: finished
    {nation, 296, 1, 6, 5, shadow, false, any, 240, 90},
    {nation, 297, 1, 6, 5, picture, false, foot, 160, 120},   // frame
    {nation, 298, 1, 6, 5, shadow, false, any, 240, 90},
    {nation, 299, 1, 6, 5, picture, false, any, 30, 30},      // open door
    {nation, 330, 1, 11, 5, picture, false, foot, 160, 120},   // buildings 16-26: finished
    {nation, 331, 1, 11, 5, shadow, false, any, 240, 90},
    {nation, 332, 1, 11, 5, picture, false, foot, 160, 120},   // frame
    {nation, 333, 1, 11, 5, shadow, false, any, 240, 90},
    {nation, 334, 1, 11, 5, picture, false, any, 30, 30},      // open door
    {nation, 390, 1, 2, 5, picture, false, foot, 160, 120},   // buildings 28-29: finished
    {nation, 391, 1, 2, 5, shadow, false, any, 240, 90},
    {nation, 392, 1, 2, 5, picture, false, foot, 160, 120},   // frame
    {nation, 393, 1, 2, 5, shadow, false, any, 240, 90},
    {nation, 394, 1, 2, 5, picture, false, any, 30, 30},      // open door
    {nation, 405, 1, 9, 5, picture, false, foot, 160, 120},   // buildings 31-39: finished
    {nation, 406, 1, 9, 5, shadow, false, any, 240, 90},
    {nation, 407, 1, 9, 5, picture, false, foot, 160, 120},   // frame
    {nation, 408, 1, 9, 5, shadow, false, any, 240, 90},
    {nation, 409, 1, 9, 5, picture, false, any, 30, 30},      // open door
    {nation, 450, 1, 1, 0, picture, false, foot, 120, 80},        // site being levelled
    {nation, 451, 1, 1, 0, shadow, false, any, 160, 60},
    {nation, 455, 1, 1, 0, picture, false, foot, 120, 80},        // construction site
    {nation, 456, 1, 1, 0, shadow, false, any, 160, 60},
    {nation, 460, 1, 8, 5, picture, false, foot, 120, 120},       // mill phases
    {nation, 461, 1, 8, 5, shadow, false, any, 200, 90},
    {nation, 500, 1, 8, 5, picture, false, foot, 160, 120},       // harbour phases
};
inline constexpr SPRITE_RANGE ICON[] = {
    {icon, 0, 3, 1, 0, picture, false, centre, 30, 30},
    {icon, 4, 1, 1, 0, picture, false, centre, 30, 30},
    {icon, 9, 6, 1, 0, picture, false, centre, 30, 30},
    {icon, 16, 11, 1, 0, picture, false, centre, 30, 30},
    {icon, 28, 2, 1, 0, picture, false, centre, 30, 30},
    {icon, 31, 9, 1, 0, picture, false, centre, 30, 30},
};
inline constexpr SPRITE_RANGE BOAT[] = {
    {boat, 0, 1, 12, 2, picture, false, foot, 90, 100},     // ships at anchor, then sailing, by direction
    {boat, 1, 1, 12, 2, shadow, false, any, 160, 70},
    {boat, 24, 1, 3, 2, picture, false, foot, 90, 70},      // hull stages 0-2
    {boat, 25, 1, 3, 2, shadow, false, any, 140, 60},
    {boat, 30, 6, 1, 0, picture, false, any, 60, 40},       // cargo by direction
    {boat, 40, 6, 1, 0, picture, true, foot, 20, 20},       // the owner's flag
};
inline constexpr SPRITE_RANGE MISSION[] = {
    {mission, 0, 1, 4, 2, picture, false, foot, 90, 110},   // the steppe's decorations 51-54
    {mission, 1, 1, 4, 2, shadow, false, any, 160, 60},
    {mission, 240, 1, 1, 0, picture, false, foot, 160, 120}, // mission headquarters, shadow, open door
    {mission, 241, 1, 1, 0, shadow, false, any, 240, 90},
    {mission, 242, 1, 1, 0, picture, false, any, 30, 30},
};
inline constexpr SPRITE_RANGE BOAT_WALKER[] = {
    {boat_walker, 0, 48, 1, 0, picture, true, foot, 40, 32},  // a carrier paddling, 8 steps by direction
};
}  // namespace range_rows

inline constexpr const SPRITE_RANGE* landscape_ranges = range_rows::LANDSCAPE;
inline constexpr int landscape_range_count = int(sizeof(range_rows::LANDSCAPE) / sizeof(range_rows::LANDSCAPE[0]));
inline constexpr const SPRITE_RANGE* boat_ranges = range_rows::BOAT;
inline constexpr int boat_range_count = int(sizeof(range_rows::BOAT) / sizeof(range_rows::BOAT[0]));
inline constexpr const SPRITE_RANGE* boat_walker_ranges = range_rows::BOAT_WALKER;
inline constexpr int boat_walker_range_count = int(sizeof(range_rows::BOAT_WALKER) / sizeof(range_rows::BOAT_WALKER[0]));
inline constexpr const SPRITE_RANGE* mission_ranges = range_rows::MISSION;
inline constexpr int mission_range_count = int(sizeof(range_rows::MISSION) / sizeof(range_rows::MISSION[0]));
inline constexpr const SPRITE_RANGE* nation_ranges = range_rows::NATION;
inline constexpr int nation_range_count = int(sizeof(range_rows::NATION) / sizeof(range_rows::NATION[0]));
inline constexpr const SPRITE_RANGE* icon_ranges = range_rows::ICON;
inline constexpr int icon_range_count = int(sizeof(range_rows::ICON) / sizeof(range_rows::ICON[0]));

}  // namespace data_layout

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
