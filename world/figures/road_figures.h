// Figures on the roads: the carrier that serves one road and the walker that
// crosses the network from flag to flag toward the flag it is sent to.
#pragma once

#include <cstdint>

#include "world/figures/figure_pool.h"
#include "world/transport/node_figures.h"
#include "world/world_values.h"

namespace road_carrier_figure {
inline constexpr uint8_t state_idle = 0;
inline constexpr uint8_t state_resting = 1;
inline constexpr uint8_t toward_start_bit = 0x08;
inline constexpr uint32_t idle_check_period = 3;
}  // namespace road_carrier_figure

/// An idle carrier asks for a ware only every third step, staggered by its
/// index so that the carriers of a network do not all ask at once.
inline bool IsCarrierCheckStep(uint16_t index)
{
    return (GAME_TIME + index) % road_carrier_figure::idle_check_period == 0;
}

/// The carrier stands idle or rests without a ware, its state byte holding
/// nothing but the state and the heading, which its step rewrites.
inline bool IsCarrierIdle(const FIGURE& figure)
{
    // Idle (0) and resting (1) differ in the low bit alone: with the
    // heading, those are the only bits the byte may hold.
    static_assert(road_carrier_figure::state_idle == 0 && road_carrier_figure::state_resting == 1);
    constexpr uint8_t idle_bits = road_carrier_figure::state_resting | road_carrier_figure::toward_start_bit;
    return (figure.GetByte(road_figure::carrier_state) & ~idle_bits) == 0;
}

/// The check step of an idle carrier (IsCarrierIdle, IsCarrierCheckStep),
/// taken without the full step of the figure when it stands in the middle
/// of its road (most such checks): it is given a ware to fetch, or the
/// road's traffic wears down and the carrier turns or rests. False, with
/// nothing changed, when the carrier needs its full step.
bool SettleIdleCheckInTheMiddle(FIGURE_POOL& pool, FIGURE& figure, uint16_t index);

/// The step of a carrier playing an idle animation in the middle of its
/// road, taken without the full step of the figure: the animation steps on,
/// and the carrier rests once it ends. False, with nothing changed, when the
/// carrier plays none or its road is gone.
bool SettleIdleAnimation(const FIGURE_POOL& pool, FIGURE& figure);

/// The road carrier in CURRENT_FIGURE takes its step: it waits in the middle
/// of its road, fetches the ware the ware layer gives it, carries it to the
/// other end and puts it down there or carries it into the building behind.
void RoadCarrierStep(FIGURE_POOL& pool);
/// The road walker in CURRENT_FIGURE takes its step: one node along its road,
/// or at the end flag it arrives, or routes on toward its goal.
void RoadWalkerStep(FIGURE_POOL& pool);

/// The flag a road walker heads for: the flag in its goal word when it goes
/// to a store, else the flag of the request it answers; 0xFFFF none.
uint16_t GetWalkerGoalFlag(const FIGURE& record);
/// The road walker at the flag takes the first road toward its goal flag.
/// False when it has no goal or no next flag, or when the next flag is not
/// joined to this one by a road: then it is homeless.
bool RouteWalkerFromFlag(FIGURE_POOL& pool, uint16_t figure, uint16_t flag);
/// The road walker's goal becomes the flag of the nearest complete store
/// within reach of the flag that takes its job. False, and the figure
/// homeless, when there is none.
bool SendToNearestTaker(FIGURE_POOL& pool, uint16_t figure, uint16_t flag);
/// The road walker has reached the flag it stands on as its goal: it turns
/// into what its purpose needs (a door figure going in, the builder at work,
/// the road's carrier, the leveller, an explorer leaving the road) or is
/// freed.
void ArriveAtFlag(FIGURE_POOL& pool, uint16_t figure);

/// The road figure moves one position along the road toward `target` and
/// starts its step there, at the speed of the slope. A next node that is no
/// neighbour of its node frees the figure (after it let go of what it
/// holds); false then.
bool StepAlongRoad(FIGURE_POOL& pool, uint16_t road, uint16_t target);
/// Puts the figure on the node (taking it off its old one) and starts a step
/// in the direction at the speed; keeps CURRENT_FIGURE in step when the
/// figure is the one being stepped.
void MoveFigure(FIGURE_POOL& pool, uint16_t figure, uint16_t x, uint16_t y, uint8_t direction, uint8_t speed);
