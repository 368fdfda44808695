// The search over the node grid: floods outward from a node with step
// numbers in the landscape's scratch layer, for walking paths off the roads
// and for finding the nearest node that a test accepts.
#pragma once

#include <cstdint>

#pragma pack(push, 1)
/// A walking path as run-length coded directions, laid out like the front
/// of a stored route.
struct GRID_PATH {
    static constexpr uint8_t max_runs = 30;

    uint8_t position;
    uint8_t length;          // run bytes in use, at most 30
    uint8_t runs[max_runs];  // bits 3-7 repeat count 1 .. 31, bits 0-2 direction
};
#pragma pack(pop)
static_assert(sizeof(GRID_PATH) == 32);

namespace grid_search {
/// The largest step budget; the scratch value 255 marks refused nodes.
inline constexpr uint8_t max_budget = 254;
inline constexpr uint8_t refused = 255;
/// Answers of a test to GridSearchFrom; any other value accepts the node.
inline constexpr uint8_t test_refuse = 0;
inline constexpr uint8_t test_goal = 1;
inline constexpr uint8_t test_accept = 2;
/// Nodes one frontier holds.
inline constexpr int frontier_capacity = 1000;
}  // namespace grid_search

/// A test of the node under MAP_CURSOR.
using GRID_TEST = uint8_t (*)(void* context);

/** The build-quality bit 0x10 of the node under MAP_CURSOR is clear. */
uint8_t IsCursorNodeUnblocked(void* context);
/** The same, and no figure stands on the node. */
uint8_t IsCursorNodeUnblockedAndEmpty(void* context);
/** Every node passes. */
uint8_t AcceptAnyNode(void* context);

/** A walking path from A to B over nodes that the test accepts (A and B
 *  need not pass it) within `budget` steps (at most 254); false when none
 *  is found, or at once when `same_region` is set and A and B lie in
 *  different regions. */
bool FindGridPath(uint16_t ax, uint16_t ay, uint16_t bx, uint16_t by, GRID_TEST test, void* context, uint8_t budget,
                  GRID_PATH& path, bool same_region);
/** Reads the path from A down the step numbers of the last search to the
 *  node marked `goal_mark`, choosing at random among equal neighbours; at
 *  most 30 runs of at most 31 steps are kept. */
void ReadGridPath(uint16_t ax, uint16_t ay, uint8_t goal_mark, GRID_PATH& path);
/** Floods outward from (x, y) within `budget` steps until the test answers
 *  1 for a node, which is then left in MAP_CURSOR. */
void GridSearchFrom(uint16_t x, uint16_t y, GRID_TEST test, void* context, uint8_t budget, bool same_region);
