// For tests and benchmarks: builds a player's economy through the world's
// own operations, as a player would, without random draws of any kind, so
// that two runs on the same map build the same economy.
#pragma once

#include <cstdint>
#include <cstddef>
#include <span>
#include <vector>

class WORLD;

/** One building of a growth plan: its type and where, from the player's
 *  headquarters, the search for its node starts. */
struct PLAN_STEP {
    uint8_t type;
    int16_t dx;
    int16_t dy;
};

class ECONOMY_SCRIPT {
public:
    static constexpr uint16_t none = 0xFFFF;
    /// Rings searched around a centre for a building's node.
    static constexpr int search_rings = 12;
    /// A road gets a flag after every this many nodes.
    static constexpr uint16_t flag_spacing = 2;
    /// Grid steps a joining road may take.
    static constexpr uint8_t road_budget = 60;
    /// Flags a building's flag tries to join, nearest first.
    static constexpr size_t join_tries = 6;
    /// The plan Grow follows without one of its own: a woodcutter, a
    /// forester, a quarry and a sawmill, each searched from the
    /// headquarters.
    static constexpr PLAN_STEP plan[] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {5, 0, 0}};
    static constexpr int plan_length = sizeof plan / sizeof plan[0];

    explicit ECONOMY_SCRIPT(WORLD& world) : world_(world) {}

    /** A building of the type for the player on the first node, in ring
     *  order from the centre outwards, that is the player's land (its flag's
     *  node too) and whose build quality fits the type; `none` when no node within the rings
     *  takes it. */
    uint16_t PlaceNear(uint8_t type, uint8_t player, uint16_t x, uint16_t y) const;
    /** Joins two flags by a road over the owner's land that every step of
     *  the road builder's rules allows, with a flag after every
     *  `flag_spacing` nodes; false when no path is found or the world
     *  refuses the road. */
    bool JoinFlags(uint16_t a, uint16_t b) const;
    /** Flag b can be reached from flag a over roads. */
    bool Connected(uint16_t a, uint16_t b) const;
    /** The player's other flags, the nearest (by grid distance) first. */
    std::vector<uint16_t> FlagsByDistance(uint16_t flag) const;
    /** The building's flag has a road, or gets one to the first of the
     *  owner's `join_tries` nearest flags that a road can reach. */
    bool JoinToNetwork(uint16_t building) const;
    /** Places the type near the centre and joins its flag to the player's
     *  nearest flag; the building, or `none` when it could not be placed or
     *  joined (a placed building stays). */
    uint16_t PlaceAndJoin(uint8_t type, uint8_t player, uint16_t x, uint16_t y) const;
    /** The player's next building of the plan, placed near its point
     *  from the player's headquarters and joined to the player's nearest
     *  flag; `none` once the plan is done, without a headquarters, or when
     *  it fails (a building that could not be joined is taken down with its flag; the
     *  plan stays at that building, to be tried again once the player's
     *  land or the network has grown). */
    uint16_t Grow(uint8_t player, std::span<const PLAN_STEP> steps = plan);
    /// Any player but the attacker, for AttackTarget.
    static constexpr uint8_t any_enemy = 0xFF;
    /** The enemy building nearest (by its flag) to (x, y) among the
     *  complete military buildings and headquarters of `enemy` (or of
     *  every other player with `any_enemy`) that the player's garrisons
     *  can reach, with the soldiers the player can send against it in
     *  `available`; `none` (and 0) when no such building is in reach. */
    uint16_t AttackTarget(uint8_t player, uint8_t enemy, uint16_t x, uint16_t y, uint8_t* available) const;
    /** Sends every soldier the player can spare against the enemy building
     *  nearest to the player's headquarters among the complete military
     *  buildings and headquarters that its garrisons can reach; the number
     *  sent, 0 when no enemy building is in reach. */
    uint8_t Attack(uint8_t player) const;
    /** How far the player's plan has come. */
    int PlanPosition(uint8_t player) const { return next_[player & 7]; }

private:
    WORLD& world_;
    int next_[8] = {};
};
