// The nations' headgear and belts, the soldiers' helmets and arms by rank,
// and which look each job row has.
#include "tools/mkdata/walkers/walker_looks.h"

#include "tools/mkdata/landscape/ware_models.h"
#include "world/economy/job_table.h"
#include "world/pools/ware_table.h"

namespace {

using S = SHAPE;
using M = ART_MATERIAL;

struct NATION_LOOK {
    HAT hat;
    ART_MATERIAL hat_material;
    ART_MATERIAL trim;
};

constexpr NATION_LOOK kNations[4] = {
    {HAT::cap, M::cloth_red, M::cloth_red},
    {HAT::cone, M::cloth_blue, M::hair},
    {HAT::brim, M::straw, M::cloth_violet},
    {HAT::cap, M::cloth_green, M::gold},
};

struct RANK_LOOK {
    HAT helmet;
    ART_MATERIAL helmet_material;
    int weapon;     ///< 0 club, 1 spear, 2 sword
    bool shield;
};

constexpr RANK_LOOK kRanks[5] = {
    {HAT::cap, M::timber, 0, false},
    {HAT::cap, M::iron, 1, false},
    {HAT::cone, M::iron, 1, true},
    {HAT::cone, M::iron, 2, true},
    {HAT::brim, M::gold, 2, true},
};

constexpr uint8_t kFirstSoldierJob = 22, kSoldierRanks = 5;

/// The shirt of each worker's job by job-table row, so that the jobs are
/// told apart at a glance; two jobs that share a colour family differ in
/// build (odd and even rows are drawn over the two bodies). Soldiers and
/// rows not listed wear the player's colour.
constexpr struct {
    uint8_t row;
    ART_MATERIAL shirt;
} kJobShirts[] = {
    {1, M::cloth_green}, {2, M::cloth_blue},    {3, M::foliage},     {4, M::straw},     {5, M::stone},
    {6, M::timber},      {7, M::gold},          {8, M::plaster},     {9, M::skin},      {10, M::cloth_red},
    {11, M::slate},      {12, M::wood},         {13, M::cloth_violet}, {14, M::foliage}, {15, M::roof_tile},
    {16, M::gold},       {17, M::snow},         {18, M::stone},      {19, M::straw},    {20, M::cloth_green},
    {21, M::cloth_blue}, {27, M::wood},         {28, M::cloth_violet}, {30, M::skin},   {69, M::timber},
};
constexpr int kNoWare = 255;

// Weapons in light wood and bright steel, so that they stand out from the
// dark legs and the shirts.
std::vector<ART_PART> Weapon(int weapon)
{
    switch (weapon) {
    case 0: return {{S::box, M::straw, 4, 0, 0, 9, 2, 2, 0, 0, 0}, {S::box, M::plaster, 9, 0, 0, 4, 3, 3, 0, 0, 0}};
    case 1: return {{S::box, M::straw, 8, 0, 0, 18, 1, 1, 0, 0, 0}, {S::box, M::snow, 18, 0, 0, 4, 2, 1, 0, 0, 0}};
    default: return {{S::box, M::snow, 7, 0, 0, 11, 2, 1, 0, 0, 0}, {S::box, M::gold, 1, 0, 0, 1, 4, 2, 0, 0, 0}};
    }
}

/// Each nation's shield face, bright against any player's shirt, with a
/// steel boss.
constexpr ART_MATERIAL kShieldFaces[4] = {M::cloth_red, M::cloth_blue, M::cloth_violet, M::gold};

/// A tool ware's model made half as large and moved so that its handle
/// starts in the hand.
std::vector<ART_PART> HeldTool(int ware)
{
    std::vector<ART_PART> parts = WareParts(ware);
    for (ART_PART& part : parts) {
        part.x = int16_t(part.x / 2 + 4);
        part.y = int16_t(part.y / 2);
        part.z = int16_t(part.z / 2);
        part.sx = int16_t(part.sx > 1 ? (part.sx + 1) / 2 + 1 : 1);
        part.sy = int16_t(part.sy > 1 ? (part.sy + 1) / 2 : 1);
        part.sz = int16_t(part.sz > 1 ? (part.sz + 1) / 2 : 1);
    }
    return parts;
}

WALKER_LOOK NationLook(int nation)
{
    const NATION_LOOK& style = kNations[nation & 3];
    WALKER_LOOK look;
    look.hat = style.hat;
    look.hat_material = style.hat_material;
    look.belt = true;
    look.trim = style.trim;
    return look;
}

/// The ware kind whose carried picture is `picture`, or -1.
int WareOfPicture(int picture)
{
    for (int kind = 0; kind < ware_kind_count; ++kind)
        if ((WARE_TABLE[kind].picture & 0xFF) == picture) return kind;
    return -1;
}

/// The tool a trade works with, by the ware it makes: boards the saw,
/// flour the shovel, bread the rolling pin, meat the cleaver, iron the
/// tongs, ores, coal and stone the pick, water and beer the shovel as a
/// paddle, beasts the shovel; anything else the hammer.
constexpr struct {
    uint8_t makes;
    uint8_t tool;
} kTradeTools[] = {{1, 18}, {5, 21}, {8, 26}, {7, 25}, {14, 16}, {11, 19}, {12, 19}, {13, 19},
                   {2, 19},  {9, 21}, {10, 21}, {3, 21}, {4, 24}};
constexpr uint8_t kHammer = 20;

}  // namespace

WALKER_LOOK AtWork(WALKER_LOOK look, int row)
{
    look.load = -1;
    if (!look.in_hand.empty()) return look;
    const JOB_ROW& job = JOB_TABLE[0][size_t(row)];
    uint8_t tool = kHammer;
    for (const auto& trade : kTradeTools)
        if (trade.makes == job.brings_ware) tool = trade.tool;
    look.in_hand = HeldTool(tool);
    return look;
}

WALKER_LOOK JobLook(int nation, int row)
{
    if (row == 0) return CarrierLook(-1);
    WALKER_LOOK look = NationLook(nation);
    const JOB_ROW& job = JOB_TABLE[size_t(nation & 3)][size_t(row)];
    if (row >= kFirstSoldierJob && row < kFirstSoldierJob + kSoldierRanks) {
        const RANK_LOOK& rank = kRanks[row - kFirstSoldierJob];
        look.hat = rank.helmet;
        look.hat_material = rank.helmet_material;
        look.in_hand = Weapon(rank.weapon);
        if (rank.shield)
            look.on_arm = {{S::box, kShieldFaces[nation & 3], 0, 0, 0, 6, 1, 7, 0, 0, 0},
                           {S::box, M::snow, 0, 0, 3, 2, 2, 2, 0, 0, 0}};
        return look;
    }
    for (const auto& job_shirt : kJobShirts)
        if (job_shirt.row == row) look.shirt = job_shirt.shirt;
    // A worker's look: the tool that makes him, or what he brings home.
    if (job.tool != kNoWare && job.tool < ware_kind_count)
        look.in_hand = HeldTool(job.tool);
    else if (job.brings_ware != kNoWare && job.brings_ware < ware_kind_count)
        look.load = job.brings_ware;
    return look;
}

WALKER_LOOK NeutralJobLook(int row)
{
    const WALKER_LOOK carrier = CarrierLook(-1);
    WALKER_LOOK look = JobLook(0, row);
    const bool soldier = row >= kFirstSoldierJob && row < kFirstSoldierJob + kSoldierRanks;
    if (!soldier) {
        look.hat = carrier.hat;
        look.hat_material = carrier.hat_material;
    }
    look.belt = false;
    look.trim = M::player;
    for (ART_PART& part : look.on_arm)
        if (part.material == kShieldFaces[0]) part.material = M::player;
    return look;
}

WALKER_LOOK CarrierLook(int picture)
{
    WALKER_LOOK look;
    look.hat = HAT::cap;
    look.hat_material = M::straw;
    look.load = picture < 0 ? -1 : WareOfPicture(picture);
    return look;
}

WALKER_LOOK CarrierRowLook(int row)
{
    const JOB_ROW& job = JOB_TABLE[0][size_t(row)];
    WALKER_LOOK look = CarrierLook(-1);
    if (job.brings_ware != kNoWare && job.brings_ware < ware_kind_count) look.load = job.brings_ware;
    if (job.tool != kNoWare)
        look.in_hand = {{S::box, M::timber, 6, 0, 0, 14, 1, 1, 0, 0, 0}, {S::box, M::wood, 14, 0, 0, 5, 1, 3, 0, 0, 0}};
    return look;
}
