// The fixed programs: figures working at a spot, the fisher, hunter and
// catapult by direction, the builder on his site, the carrier's idles and
// the first nation's soldier; and the rounds of each building's work.
#include <array>

#include "tools/mkdata/anim/anim_script.h"

namespace {

using enum SOUND_EFFECT_ROLE;
namespace program = data_layout::anim_program;

constexpr uint8_t kCarrier = 0, kWoodcutter = 1, kFisher = 2, kForester = 3, kStonecutter = 5, kHunter = 6,
                  kHarvester = 7, kBuilder = 19, kLeveller = 20, kGeologist = 21, kSoldier = 22, kShipwright = 28,
                  kSower = 30;

// The woodcutter swings three times, then fells the tree phase by phase
// down to its stump.
constexpr ANIM_RUN kWoodcutterMain[] = {
    Figure(kWoodcutter, 0, 8, -14, 2), Sound(axe),   Figure(kWoodcutter, 0, 8, -14, 2), Sound(axe),
    Figure(kWoodcutter, 0, 8, -14, 2), TreePhase(1), Sound(tree_fall),                  Figure(kWoodcutter, 0, 4, -14, 2),
    TreePhase(2),                      Figure(kWoodcutter, 0, 4, -14, 2),               TreePhase(3),
    Figure(kWoodcutter, 0, 4, -14, 2), TreePhase(4), Figure(kWoodcutter, 0, 4, -14, 2), TreePhase(5),
    Figure(kWoodcutter, 0, 4, -14, 2),
};

constexpr ANIM_RUN kThreeRounds[] = {CallRoutine(), CallRoutine(), CallRoutine()};

constexpr ANIM_RUN kStonecutterMain[] = {CallRoutine(), CallRoutine(), CallRoutine(), Figure(kStonecutter, 0, 4, -14, 2)};
constexpr ANIM_RUN kStonecutterRound[] = {Figure(kStonecutter, 0, 8, -14, 2), Sound(pick)};

constexpr ANIM_RUN kForesterMain[] = {CallRoutine(), CallRoutine(), CallRoutine(), CallRoutine(),
                                      Figure(kForester, 4, 8, -4, 0)};
constexpr ANIM_RUN kForesterRound[] = {Figure(kForester, 1, 8, -4, 0), Sound(shovel)};

// The sower walks across the field as he throws the seed.
constexpr ANIM_RUN kSowerMain[] = {Figure(kSower, 0, 8, -12, 0), Figure(kSower, 0, 8, -6, 0), Figure(kSower, 0, 8),
                                   Figure(kSower, 0, 8, 6, 0), Figure(kSower, 0, 8, 12, 0)};

constexpr ANIM_RUN kHarvesterMain[] = {CallRoutine(), CallRoutine(), CallRoutine(), CallRoutine(), CallRoutine(),
                                       CallRoutine(), CallRoutine(), CallRoutine(), Figure(kHarvester, 1, 8, 10, 0)};
constexpr ANIM_RUN kHarvesterRound[] = {Figure(kHarvester, 3, 8, 10, 0), Sound(grind)};

constexpr ANIM_RUN kHunterAtAnimalMain[] = {Figure(kHunter, 0, 8, -10, 0), Sound(blow), Figure(kHunter, 0, 8, -10, 0),
                                            Figure(kHunter, 0, 4, -10, 0)};

constexpr ANIM_RUN kLevellerMain[] = {CallRoutine(), CallRoutine(), CallRoutine(), CallRoutine(),
                                      CallRoutine(), CallRoutine(), Figure(kLeveller, 2, 8)};
constexpr ANIM_RUN kLevellerRound[] = {Figure(kLeveller, 2, 8), Sound(shovel)};

constexpr ANIM_RUN kShipwrightRound[] = {Figure(kShipwright, 0, 8, -10, 0), Sound(hammer)};

constexpr ANIM_RUN kGeologistMain[] = {CallRoutine(), CallRoutine(), CallRoutine(), Figure(kGeologist, 2, 8)};
constexpr ANIM_RUN kGeologistRound[] = {Figure(kGeologist, 1, 8), Sound(pick)};
constexpr ANIM_RUN kGeologistSignMain[] = {Figure(kGeologist, 1, 8, -6, 0), Sound(thud), Figure(kGeologist, 1, 8, -6, 0)};

constexpr std::array<ANIM_RUN, 5> Fisher(uint8_t direction)
{
    return {Figure(kFisher, direction, 8), Sound(splash), Figure(kFisher, direction, 32), Sound(splash),
            Figure(kFisher, direction, 8)};
}
constexpr std::array<std::array<ANIM_RUN, 5>, 6> kFisherMain = {Fisher(0), Fisher(1), Fisher(2),
                                                                Fisher(3), Fisher(4), Fisher(5)};

constexpr std::array<ANIM_RUN, 3> Shot(uint8_t direction)
{
    return {Figure(kHunter, direction, 6), Sound(blow), Figure(kHunter, direction, 3)};
}
constexpr std::array<std::array<ANIM_RUN, 3>, 6> kShotMain = {Shot(0), Shot(1), Shot(2), Shot(3), Shot(4), Shot(5)};

// The catapult winds up at its cup, then the stone leaves it towards the
// target's direction.
constexpr std::array<ANIM_RUN, 4> Throw(int direction)
{
    const data_layout::PIXEL_OFFSET cup = data_layout::THROW_OFFSETS[direction];
    return {Sprite(12, -7, -18), Sound(thud), Sprite(8, -7, -18), Sprite(4, cup.x, int8_t(cup.y - 6))};
}
constexpr std::array<std::array<ANIM_RUN, 4>, 6> kThrowMain = {Throw(0), Throw(1), Throw(2),
                                                               Throw(3), Throw(4), Throw(5)};

// The builder hammers at the wall before him: along the front, from the
// left side and from the right side.
constexpr ANIM_RUN kBuilderFrontMain[] = {Figure(kBuilder, 4, 8), Sound(hammer), Figure(kBuilder, 5, 8), Sound(hammer),
                                          Figure(kBuilder, 4, 3)};
constexpr ANIM_RUN kBuilderLeftMain[] = {Figure(kBuilder, 0, 7), Sound(hammer), Figure(kBuilder, 0, 6)};
constexpr ANIM_RUN kBuilderRightMain[] = {Figure(kBuilder, 3, 8), Sound(hammer), Figure(kBuilder, 3, 8), Sound(hammer),
                                          Figure(kBuilder, 3, 3)};

// A carrier waiting on its road looks about.
constexpr ANIM_RUN kIdle0[] = {Figure(kCarrier, 1, 5), Figure(kCarrier, 0, 5), Figure(kCarrier, 2, 5)};
constexpr ANIM_RUN kIdle1[] = {Figure(kCarrier, 1, 6), Figure(kCarrier, 5, 6), Figure(kCarrier, 1, 6)};
constexpr ANIM_RUN kIdle2[] = {Figure(kCarrier, 2, 6), Figure(kCarrier, 3, 6), Figure(kCarrier, 2, 6)};
constexpr ANIM_RUN kIdle3[] = {Figure(kCarrier, 1, 4), Figure(kCarrier, 0, 4), Figure(kCarrier, 5, 4),
                               Figure(kCarrier, 4, 4), Figure(kCarrier, 1, 4)};
constexpr ANIM_RUN kIdle4[] = {Figure(kCarrier, 1, 11)};
constexpr ANIM_RUN kIdle5[] = {Figure(kCarrier, 1, 8), Figure(kCarrier, 2, 8), Figure(kCarrier, 1, 8, 0, -1),
                               Figure(kCarrier, 0, 8), Figure(kCarrier, 1, 5)};
constexpr ANIM_RUN kIdle6[] = {Figure(kCarrier, 0, 7), Figure(kCarrier, 1, 7)};
constexpr ANIM_RUN kIdle7[] = {Figure(kCarrier, 3, 7), Figure(kCarrier, 4, 7), Figure(kCarrier, 1, 7)};

// The first nation's soldier of rank 0 on side 0, facing east.
constexpr ANIM_RUN kStrikeMain[] = {Figure(kSoldier, 0, 8), Sound(blow), Figure(kSoldier, 0, 8)};
constexpr ANIM_RUN kStanceMain[] = {Figure(kSoldier, 0, 8)};
constexpr ANIM_RUN kParryMain[] = {Figure(kSoldier, 0, 6), Sound(blow), Figure(kSoldier, 0, 3)};
constexpr ANIM_RUN kDodgeMain[] = {Figure(kSoldier, 0, 5, -3, 0), Figure(kSoldier, 0, 5)};
constexpr ANIM_RUN kDodgeBackMain[] = {Figure(kSoldier, 0, 8, -4, 0), Figure(kSoldier, 0, 8, -2, 0), Figure(kSoldier, 0, 4)};
constexpr ANIM_RUN kHitMain[] = {Figure(kSoldier, 0, 6), Sound(thud), Figure(kSoldier, 0, 6, -2, 0)};
constexpr ANIM_RUN kDeathMain[] = {Figure(kSoldier, 0, 8), Sound(death), Figure(kSoldier, 0, 8, 0, 2)};

constexpr ANIM_FIXED_SCRIPT kFixed[] = {
    {program::woodcutter, {kWoodcutterMain, {}}},
    {program::stonecutter, {kStonecutterMain, kStonecutterRound}},
    {program::forester, {kForesterMain, kForesterRound}},
    {program::sower, {kSowerMain, {}}},
    {program::harvester, {kHarvesterMain, kHarvesterRound}},
    {program::hunter_at_animal, {kHunterAtAnimalMain, {}}},
    {program::leveller, {kLevellerMain, kLevellerRound}},
    {program::shore_worker, {kThreeRounds, kShipwrightRound}},
    {program::geologist, {kGeologistMain, kGeologistRound}},
    {program::geologist_sign, {kGeologistSignMain, {}}},
    {program::fisher[0], {kFisherMain[0], {}}},
    {program::fisher[1], {kFisherMain[1], {}}},
    {program::fisher[2], {kFisherMain[2], {}}},
    {program::fisher[3], {kFisherMain[3], {}}},
    {program::fisher[4], {kFisherMain[4], {}}},
    {program::fisher[5], {kFisherMain[5], {}}},
    {program::hunter_shot[0], {kShotMain[0], {}}},
    {program::hunter_shot[1], {kShotMain[1], {}}},
    {program::hunter_shot[2], {kShotMain[2], {}}},
    {program::hunter_shot[3], {kShotMain[3], {}}},
    {program::hunter_shot[4], {kShotMain[4], {}}},
    {program::hunter_shot[5], {kShotMain[5], {}}},
    {program::stone_throw[0], {kThrowMain[0], {}}},
    {program::stone_throw[1], {kThrowMain[1], {}}},
    {program::stone_throw[2], {kThrowMain[2], {}}},
    {program::stone_throw[3], {kThrowMain[3], {}}},
    {program::stone_throw[4], {kThrowMain[4], {}}},
    {program::stone_throw[5], {kThrowMain[5], {}}},
    {program::builder_front, {kBuilderFrontMain, {}}},
    {program::builder_left, {kBuilderLeftMain, {}}},
    {program::builder_right, {kBuilderRightMain, {}}},
    {program::carrier_idle[0], {kIdle0, {}}},
    {program::carrier_idle[1], {kIdle1, {}}},
    {program::carrier_idle[2], {kIdle2, {}}},
    {program::carrier_idle[3], {kIdle3, {}}},
    {program::carrier_idle[4], {kIdle4, {}}},
    {program::carrier_idle[5], {kIdle5, {}}},
    {program::carrier_idle[6], {kIdle6, {}}},
    {program::carrier_idle[7], {kIdle7, {}}},
    {program::strike, {kStrikeMain, {}}},
    {program::stance, {kStanceMain, {}}},
    {program::parry, {kParryMain, {}}},
    {program::dodge, {kDodgeMain, {}}},
    {program::dodge_back, {kDodgeBackMain, {}}},
    {program::hit, {kHitMain, {}}},
    {program::death_phase_6, {kDeathMain, {}}},
    {program::death_phase_7, {kDeathMain, {}}},
};

// type, facing direction, sound, rounds, frames a round
constexpr WORK_SCRIPT kWork[] = {
    {5, 1, grind, 6, 8},   {7, 1, thud, 8, 8},    {8, 1, splash, 6, 8},   {9, 1, grind, 10, 8},
    {10, 2, grind, 10, 8}, {11, 1, thud, 8, 8},   {12, 2, building_work, 8, 8}, {13, 1, anvil, 10, 8},
    {14, 2, anvil, 6, 8},  {15, 1, hammer, 6, 8}, {17, 2, saw, 6, 8},     {18, 1, pick, 6, 8},
    {30, 1, water, 6, 8},
};

}  // namespace

const std::span<const ANIM_FIXED_SCRIPT> ANIM_FIXED_SCRIPTS = kFixed;
const std::span<const WORK_SCRIPT> WORK_SCRIPTS = kWork;
