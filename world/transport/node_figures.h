// The figures standing on one node, taken from the figure layer's chain.
#pragma once

#include <cstdint>
#include <vector>

/** The figures on the node, the one placed last first. The chain is walked
 *  at most as many steps as the figure table has records, so a damaged one
 *  ends. */
std::vector<uint16_t> FiguresOnNode(uint16_t x, uint16_t y);

// Fields of the figures that live on roads, by their offset in the record.
namespace road_figure {
inline constexpr int carrier_variant = 9;
inline constexpr int carrier_animation = 10;
inline constexpr int road = 12;               // carriers and road walkers
inline constexpr int carrier_ware = 14;
inline constexpr int position = 16;           // carriers and road walkers
inline constexpr int carrier_state = 17;      // bits 0-2
inline constexpr int door_action = 12;        // bits 0-3
inline constexpr int door_road = 13;          // a carrier's road at action 1
inline constexpr uint8_t state_bits = 0x07;
inline constexpr uint8_t action_bits = 0x0F;
inline constexpr uint8_t state_fetching = 2;
inline constexpr uint8_t state_carrying = 3;
inline constexpr uint8_t state_idle_animation = 4;
inline constexpr uint8_t action_carrier_with_ware = 1;
inline constexpr int cross_country_target = 14;
}  // namespace road_figure
