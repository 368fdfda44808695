// Cross-country walkers: figures off the road network that follow a stored
// grid route to a work spot, a flag or a store, wait when the way ahead is
// blocked, and start their work (or go in) when they arrive.
#pragma once

#include <cstdint>

class FIGURE_POOL;
struct FIGURE;

namespace cross_country_figure {
inline constexpr uint8_t target_kind_bits = 0x07;
inline constexpr uint8_t mode_bits = 0x38;
inline constexpr uint8_t target_flag = 1;
inline constexpr uint8_t blocked_mode = 16;
inline constexpr uint8_t blocked_limit = 20;
inline constexpr uint8_t search_steps = 60;
// Explorers count their spots in the byte that soldiers use for their fight.
inline constexpr int spots_visited = 9;
}  // namespace cross_country_figure

/// Which nodes a grid route may cross.
enum class GRID_RULE : uint8_t {
    unblocked = 0,        // build-quality bit 0x10 clear
    unblocked_empty = 1,  // the same, and no figure on the node
    any = 2,              // every node
};

/** A new stored route from A to B over nodes the rule accepts, within 60
 *  steps, remembering B; 0xFFFF (nothing kept) when there is no route
 *  record or no path. */
uint16_t CreateGridRoute(uint16_t ax, uint16_t ay, uint16_t bx, uint16_t by, GRID_RULE rule, bool same_region);

/** The figure walks cross-country from where it stands to (x, y) on a new
 *  route, its old route given up; without a path it becomes homeless and
 *  false comes back. */
bool RouteCrossCountry(FIGURE& record, uint16_t x, uint16_t y, GRID_RULE rule);
/** The figure walks back to its target flag; without one it becomes
 *  homeless. Either may leave it homeless: callers look at its kind again. */
void GoBackToTarget(FIGURE& record);
/** The flag a cross-country walker heads for: its target flag, or its
 *  target building's flag; 0xFFFF for none. */
uint16_t GetWalkerTargetFlag(const FIGURE& record);
/** The figure works at (x, y): a new cursor of the program and its first
 *  step there. */
void StartWork(FIGURE& record, uint16_t program, uint16_t x, uint16_t y);

/** A walker may not step onto the node: for a fighting soldier, another
 *  fighting soldier stands there (enemy carriers met there are chased off),
 *  unless its own fight is at its close; for anyone else the node carries
 *  the fight mark. */
bool IsNextNodeBlocked(FIGURE_POOL& pool, const FIGURE& walker, uint16_t x, uint16_t y);
/** An enemy soldier chases the road carrier off its road: the road asks for
 *  a new carrier and the carrier becomes homeless. */
void ChaseCarrierOffRoad(FIGURE_POOL& pool, uint16_t carrier);

/** The cross-country walker in CURRENT_FIGURE takes its step. */
void CrossCountryStep(FIGURE_POOL& pool);
/** The walker has reached its route's end: it goes in at home, enters a
 *  store, or works at the spot. */
void ArriveAtSpot(FIGURE_POOL& pool, uint16_t index);
/** The explorer looks for its next spot around its target flag, or goes
 *  home when it has none or has visited enough. */
void ExplorerNextSpot(FIGURE_POOL& pool, uint16_t index);
