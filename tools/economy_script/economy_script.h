// For tests and benchmarks: builds a player's economy through the world's
// own operations, as a player would, without random draws of any kind, so
// that two runs on the same map build the same economy.
#pragma once

#include <cstdint>

class WORLD;

class ECONOMY_SCRIPT {
public:
    static constexpr uint16_t none = 0xFFFF;
    /// Rings searched around a centre for a building's node.
    static constexpr int search_rings = 12;
    /// A road gets a flag after every this many nodes.
    static constexpr uint16_t flag_spacing = 2;
    /// Grid steps a joining road may take.
    static constexpr uint8_t road_budget = 60;
    /// The building types Grow places, in order.
    static constexpr uint8_t plan[] = {0, 1, 2, 5};
    static constexpr int plan_length = sizeof plan;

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
    /** The player's flag nearest to the flag (by grid distance), the flag
     *  itself left out; `none` when the player has no other. */
    uint16_t NearestFlag(uint16_t flag) const;
    /** Places the type near the centre and joins its flag to the player's
     *  nearest flag; the building, or `none` when it could not be placed or
     *  joined (a placed building stays). */
    uint16_t PlaceAndJoin(uint8_t type, uint8_t player, uint16_t x, uint16_t y) const;
    /** The player's next building of the plan, placed near the player's
     *  headquarters and joined to the player's nearest flag; `none` once
     *  the plan is done, without a headquarters, or when it fails (the
     *  plan then stays at that building). */
    uint16_t Grow(uint8_t player);
    /** How far the player's plan has come. */
    int PlanPosition(uint8_t player) const { return next_[player & 7]; }

private:
    WORLD& world_;
    int next_[8] = {};
};
