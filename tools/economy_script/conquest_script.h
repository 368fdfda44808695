// For tests: a player who takes a rival's realm by force through the
// world's own operations. It mines gold and mints coins from what its
// headquarters holds, builds fortresses facing the rival, where the coins
// promote its soldiers, and sends the strongest of them, once enough are
// ready, against the rival's headquarters (or, while that is out of reach,
// the rival's military building nearest to it).
#pragma once

#include <cstdint>
#include <vector>

#include "tools/economy_script/economy_script.h"

class WORLD;

class CONQUEST_SCRIPT {
public:
    /// Soldiers of this rank or higher are the ones sent out.
    static constexpr int strong_rank = 3;
    /// Strong soldiers in the garrisons before an attack is launched.
    static constexpr int ready_soldiers = 6;
    /// Turns without more strong soldiers after which the player stops
    /// waiting for promotions.
    static constexpr int patience_turns = 15;
    /// Rings from the headquarters searched for the gold nearest to it.
    static constexpr int gold_search_rings = 10;
    /// How far from the headquarters towards the rival the fortresses'
    /// search starts.
    static constexpr int front_distance = 7;

    CONQUEST_SCRIPT(WORLD& world, uint8_t player, uint8_t rival);

    /** One turn of the player's: the military settings (every soldier
     *  may attack, garrisons full), the next building of the plan while
     *  one is left, and an attack: while coins are still to come, of the
     *  strong soldiers once enough are ready; after that, or once the
     *  strong have not grown in number for `patience_turns` turns, of
     *  every soldier that may leave. The number of soldiers sent. */
    uint8_t Turn();

    /** Soldiers of rank `strong_rank` or higher in the player's garrisons. */
    int StrongSoldiers() const;
    /** The rival's building the next attack goes against: its
     *  headquarters when the player can send soldiers there, else its
     *  complete military building nearest to its headquarters that the
     *  player can reach; `ECONOMY_SCRIPT::none` when none is. */
    uint16_t Target(uint8_t* available) const;
    /** Buildings of the plan placed so far, and the plan's length. */
    int Placed() const { return economy_.PlanPosition(player_); }
    int PlanLength() const { return static_cast<int>(plan_.size()); }

    /** A coin may still be minted or is on its way: the player holds
     *  coins, or coal together with gold or food for the gold mine. */
    bool CoinsToCome() const;

private:
    void Plan();

    WORLD& world_;
    ECONOMY_SCRIPT economy_;
    uint8_t player_;
    uint8_t rival_;
    std::vector<PLAN_STEP> plan_;
    int turn_ = 0;
    int strongest_ = 0;  ///< most strong soldiers seen since the last attack
    int rise_turn_ = 0;  ///< the turn they last grew in number
};
