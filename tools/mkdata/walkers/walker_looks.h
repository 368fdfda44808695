// What a walking figure shows over its bare body: the nation's headgear and
// belt, a tool or weapons in the hands, a load on the shoulder. The body itself
// (two builds, in the player's colour) is the same for every look; a job's
// own shirt is drawn over its body, the sleeves keep the player's colour.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/mkdata/art/figure_model.h"

struct WALKER_LOOK {
    HAT hat = HAT::none;
    ART_MATERIAL hat_material = ART_MATERIAL::hair;
    bool belt = false;
    ART_MATERIAL trim = ART_MATERIAL::hair;
    std::vector<ART_PART> in_hand;  ///< lying along +x from the right hand, raised as it is carried
    std::vector<ART_PART> on_arm;   ///< upright beside the left hand (a shield)
    int load = -1;                  ///< ware kind carried on the shoulder, -1 none
    /// The job's shirt; the arms stay in the player's colour. `player`:
    /// the whole shirt is the player's.
    ART_MATERIAL shirt = ART_MATERIAL::player;

    bool operator==(const WALKER_LOOK&) const = default;
};

/// The look of job-table row `row` (0-69) of `nation` (0-3): the nation's
/// headgear and belt, the job's tool or the ware it brings, a soldier's
/// helmet and arms by rank.
WALKER_LOOK JobLook(int nation, int row);
/// A worker's look at his building's work: a worker whose job has no tool
/// of its own takes up the tool of his trade (by the ware he makes) and
/// puts down what he carries.
WALKER_LOOK AtWork(WALKER_LOOK look, int row);
/// The look of job-table row `row` belonging to no nation: the carrier's
/// straw cap in place of the nation's headgear, no belt, a soldier's
/// shield in the player's colour; tools, loads, helmets and arms as in
/// every nation.
WALKER_LOOK NeutralJobLook(int row);
/// A carrier of no nation carrying the ware of picture number `picture`
/// (0-33; a picture no ware has: empty-handed).
WALKER_LOOK CarrierLook(int picture);
/// The carrier looks after the ware rows: row 70 (the water-route carrier
/// with his paddle) and 71.
WALKER_LOOK CarrierRowLook(int row);
