// Road types as the road-marks layer (landscape layer 3) stores them.
#pragma once

#include <cstdint>

enum class RoadType : uint8_t { None = 0, Normal = 1, Busy = 2, Water = 3 };

namespace road_marks {
// Two bits per forward edge: direction 0 at bits 0-1, 1 at 2-3, 2 at 4-5;
// bits 6-7 hold the type last marked at the node itself.
inline constexpr int NODE_SHIFT = 6;
inline constexpr uint8_t NODE_MASK = 0xC0;
inline constexpr uint8_t TYPE_MASK = 0x03;
}  // namespace road_marks
