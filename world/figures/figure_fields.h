// Where each kind of figure keeps its fields, by offset in the FIGURE record,
// and the values those fields take.
#pragma once

#include <cstdint>

// Shared by soldiers of several kinds.
namespace figure_field {
inline constexpr int fight = 9;  // the FIGHT record, 0xFFFF none
inline constexpr uint16_t none = 0xFFFF;
inline constexpr uint8_t first_soldier_job = 22;
inline constexpr uint8_t last_soldier_job = 26;
inline constexpr uint8_t job_count = 72;
inline bool IsSoldierJob(uint8_t job) { return job >= first_soldier_job && job <= last_soldier_job; }
}  // namespace figure_field

// A figure standing in a building's door.
namespace door_figure {
inline constexpr int leaving_job_6 = 11;
inline constexpr int action = 12;
inline constexpr int subject = 13;  // request, road or building
inline constexpr int cargo = 15;    // ware, route, or the product in the low byte
inline constexpr uint8_t inside_bit = 0x80;
inline constexpr uint8_t carrying_bit = 0x40;
inline constexpr uint8_t held_bit = 0x20;
inline constexpr uint8_t no_building_bit = 0x08;
inline constexpr uint8_t action_bits = 0x0F;
inline constexpr uint8_t take_place = 0;
inline constexpr uint8_t carrier = 1;
inline constexpr uint8_t ware_bearer = 2;
inline constexpr uint8_t store_leaver = 3;
inline constexpr uint8_t leaving_for_work = 4;
inline constexpr uint8_t soldier_home = 5;
inline constexpr uint8_t product_bearer = 6;
inline constexpr uint8_t won_fight = 7;
inline constexpr uint8_t no_product = 255;
}  // namespace door_figure

// A homeless figure.
namespace homeless_figure {
inline constexpr int mode = 12;
inline constexpr int patience = 14;
inline constexpr uint8_t looking_for_store = 1;
inline constexpr uint16_t soldier_patience = 254;
inline constexpr uint16_t least_patience = 30;
inline constexpr uint16_t patience_spread = 100;
}  // namespace homeless_figure

// A cross-country walker.
namespace cross_country_figure {
inline constexpr int target_mode = 12;
inline constexpr int blocked = 13;
inline constexpr int target = 14;
inline constexpr int route = 16;
inline constexpr uint8_t target_building = 2;
inline constexpr uint8_t target_none = 3;
inline constexpr uint8_t walking = 8;
}  // namespace cross_country_figure

// A road walker.
namespace road_walker_figure {
inline constexpr int road = 12;
inline constexpr int request = 14;
inline constexpr int position = 16;
inline constexpr int purpose = 17;
// The purpose byte holds the purpose in its low bits and the heading above
// them: a walker's purpose is only ever read through the mask.
inline constexpr uint8_t purpose_bits = 0x07;
inline constexpr uint8_t toward_start_bit = 0x08;
inline constexpr uint8_t purpose_to_store = 1;
}  // namespace road_walker_figure

// A working figure keeps its animation cursor in the last word.
namespace working_figure {
inline constexpr int cursor = 16;
}  // namespace working_figure

// The builder at work on a construction site (ownerless, subtype 2).
namespace building_bound_figure {
inline constexpr int building = 12;
inline constexpr int movement = 14;
inline constexpr int phase_seen = 15;
inline constexpr int dx = 16;
inline constexpr int dy = 17;
inline constexpr uint8_t first_movement = 4;
inline constexpr uint8_t no_phase = 255;
inline constexpr int8_t start_offset = 28;
}  // namespace building_bound_figure
