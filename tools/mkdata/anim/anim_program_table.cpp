// The fixed programs: figures working at a spot, the fisher, hunter and
// catapult by direction, the builder on his site, the carrier's idles and
// the two deaths; and the rounds of each building's work. Programs that
// every nation plays show figures of no nation in the player's colour.
#include <array>

#include "tools/mkdata/anim/anim_script.h"

namespace {

using enum SOUND_EFFECT_ROLE;
using enum ANIM_POSE;
namespace program = data_layout::anim_program;

// The job-table rows of the figures below. The number goes straight into a picture's row, so a
// wrong one still compiles and quietly shows another job's figure. kShoreWorker is the one row
// here that is shown through WorkPose.
constexpr uint8_t kCarrier = 0, kWoodcutter = 1, kFisher = 2, kForester = 3, kStonecutter = 5, kHunter = 6,
                  kHarvester = 7, kBuilder = 19, kLeveller = 20, kGeologist = 21, kSoldier = 22, kSower = 30,
                  kShoreWorker = 69;

// The woodcutter swings three times, then fells the tree phase by phase
// down to its stump and picks up the log.
constexpr ANIM_RUN kWoodcutterRound[] = {Pose(kWoodcutter, 0, tool_raised, 3, -14, 2), Pose(kWoodcutter, 0, tool_swung, 2, -14, 2),
                                         Pose(kWoodcutter, 0, tool_struck, 3, -14, 2), Sound(axe)};
// Each call plays the round once, so three calls show 3 * 8 = 24 steps before the tree moves, and
// the five stages after it add 5 * 4 = 20. A tree-phase step shows nothing itself; the pose behind
// it keeps that phase in view for four steps. The phases must run from 1 to 5 in this order. With
// its end and return steps the program takes 30 + 10 = 40 of the 58 steps in its room.
constexpr ANIM_RUN kWoodcutterMain[] = {
    CallRoutine(), CallRoutine(), CallRoutine(), TreePhase(1), Sound(tree_fall), Pose(kWoodcutter, 0, stand, 4, -14, 2),
    TreePhase(2),  Pose(kWoodcutter, 0, stand, 4, -14, 2),     TreePhase(3),     Pose(kWoodcutter, 0, stand, 4, -14, 2),
    TreePhase(4),  Pose(kWoodcutter, 0, stand, 4, -14, 2),     TreePhase(5),     Pose(kWoodcutter, 0, reach, 4, -14, 2),
};

// Three rounds of 8 shown steps, then 4 steps bent forward. Main and round share the offset -14,
// 2, or the figure would jump sideways whenever a call begins or ends.
constexpr ANIM_RUN kStonecutterMain[] = {CallRoutine(), CallRoutine(), CallRoutine(), Pose(kStonecutter, 0, reach, 4, -14, 2)};
// The sound stands behind the struck pose, so the pick is heard once a round, after the tool has
// been down for its three steps.
constexpr ANIM_RUN kStonecutterRound[] = {Pose(kStonecutter, 0, tool_raised, 3, -14, 2), Pose(kStonecutter, 0, tool_swung, 2, -14, 2),
                                          Pose(kStonecutter, 0, tool_struck, 3, -14, 2), Sound(pick)};

// Four rounds of digging show 4 * 6 = 24 steps; planting and rising add 6 + 2 = 8.
constexpr ANIM_RUN kForesterMain[] = {CallRoutine(), CallRoutine(), CallRoutine(), CallRoutine(),
                                      Pose(kForester, 1, reach, 6, -4, 0), Pose(kForester, 1, stand, 2, -4, 0)};
constexpr ANIM_RUN kForesterRound[] = {Pose(kForester, 1, dig_push, 3, -4, 0), Pose(kForester, 1, dig_lift, 3, -4, 0),
                                       Sound(shovel)};

// The sower steps across the field, throwing the seed at every step.
constexpr ANIM_RUN kSowerMain[] = {
    Pose(kSower, 0, stand, 4, -12, 0), Pose(kSower, 0, cast, 4, -12, 0), Pose(kSower, 0, stand, 4, -6, 0),
    Pose(kSower, 0, cast, 4, -6, 0),   Pose(kSower, 0, stand, 4),        Pose(kSower, 0, cast, 4),
    Pose(kSower, 0, stand, 4, 6, 0),   Pose(kSower, 0, cast, 4, 6, 0),   Pose(kSower, 0, stand, 4, 12, 0),
    Pose(kSower, 0, cast, 4, 12, 0),
};

// Eight rounds of 6 shown steps make 48, then the figure turns from direction 3 to direction 1 and
// bends down for 6 more. Repeating by call keeps the file small: the round's steps are stored
// once, however often main calls them.
constexpr ANIM_RUN kHarvesterMain[] = {CallRoutine(), CallRoutine(), CallRoutine(), CallRoutine(), CallRoutine(),
                                       CallRoutine(), CallRoutine(), CallRoutine(), Pose(kHarvester, 1, reach, 6, 10, 0)};
constexpr ANIM_RUN kHarvesterRound[] = {Pose(kHarvester, 3, tool_swung, 3, 10, 0), Pose(kHarvester, 3, tool_struck, 3, 10, 0),
                                        Sound(grind)};

// The blow falls between two equal reach poses, so the figure holds still while it sounds. Nothing
// repeats, so there is no routine: 8 + 8 + 4 = 20 shown steps.
constexpr ANIM_RUN kHunterAtAnimalMain[] = {Pose(kHunter, 0, reach, 8, -10, 0), Sound(blow), Pose(kHunter, 0, reach, 8, -10, 0),
                                            Pose(kHunter, 0, stand, 4, -10, 0)};

// Six rounds of 6 shown steps and a rest of 4 make 40. The rest keeps direction 2, so the figure
// straightens up without turning.
constexpr ANIM_RUN kLevellerMain[] = {CallRoutine(), CallRoutine(), CallRoutine(), CallRoutine(),
                                      CallRoutine(), CallRoutine(), Pose(kLeveller, 2, stand, 4)};
constexpr ANIM_RUN kLevellerRound[] = {Pose(kLeveller, 2, dig_push, 3), Pose(kLeveller, 2, dig_lift, 3), Sound(shovel)};

// A main part of calls alone: all that it shows lies in the routine that kFixed pairs with it.
constexpr ANIM_RUN kThreeRounds[] = {CallRoutine(), CallRoutine(), CallRoutine()};
// These pictures are of a worker at his work. That flag takes part in comparing pictures, so the
// same row, direction and pose without it is another picture with its own number. A round shows 2
// + 2 + 3 = 7 steps, three rounds 21.
constexpr ANIM_RUN kShoreWorkerRound[] = {WorkPose(kShoreWorker, 0, tool_raised, 2, -10, 0),
                                          WorkPose(kShoreWorker, 0, tool_swung, 2, -10, 0),
                                          WorkPose(kShoreWorker, 0, tool_struck, 3, -10, 0), Sound(hammer)};

// The geologist strikes three rounds facing direction 1 (3 * 7 = 21 shown steps), then turns to
// direction 2 and reaches down for 6.
constexpr ANIM_RUN kGeologistMain[] = {CallRoutine(), CallRoutine(), CallRoutine(), Pose(kGeologist, 2, reach, 6)};
constexpr ANIM_RUN kGeologistRound[] = {Pose(kGeologist, 1, tool_raised, 2), Pose(kGeologist, 1, tool_swung, 2),
                                        Pose(kGeologist, 1, tool_struck, 3), Sound(pick)};
// The thud comes between reaching down and pushing, so it is heard as the push begins.
constexpr ANIM_RUN kGeologistSignMain[] = {Pose(kGeologist, 1, reach, 6, -6, 0), Sound(thud), Pose(kGeologist, 1, dig_push, 6, -6, 0),
                                           Pose(kGeologist, 1, stand, 4, -6, 0)};

// The fisher casts, waits with the rod held out and pulls in.
constexpr std::array<ANIM_RUN, 6> Fisher(uint8_t direction)
{
    // The aim run is the wait, 24 of the 38 shown steps, and the two splashes frame it: one after
    // the cast, one before the pull.
    return {Pose(kFisher, direction, cast, 4), Sound(splash), Pose(kFisher, direction, aim, 24), Sound(splash),
            Pose(kFisher, direction, dig_lift, 6), Pose(kFisher, direction, stand, 4)};
}
// The index is the direction and must agree with the index of program::fisher in kFixed. The
// scripts are built as constants because kFixed is constexpr and can only take constant parts.
constexpr std::array<std::array<ANIM_RUN, 6>, 6> kFisherMain = {Fisher(0), Fisher(1), Fisher(2),
                                                                Fisher(3), Fisher(4), Fisher(5)};

constexpr std::array<ANIM_RUN, 3> Shot(uint8_t direction)
{
    // The sound stands between aiming and the full reach, with 4 shown steps on either side.
    return {Pose(kHunter, direction, aim, 4), Sound(blow), Pose(kHunter, direction, cast, 4)};
}
constexpr std::array<std::array<ANIM_RUN, 3>, 6> kShotMain = {Shot(0), Shot(1), Shot(2), Shot(3), Shot(4), Shot(5)};

// The catapult turns to its target, winds its arm back with the stone in
// the cup and throws; the stone flies on as a projectile of the world.
constexpr int8_t kCatapultX = -7, kCatapultY = -18;
// The arm's phases run 0, 1, 2, 3 and back to 0, so the throw begins and ends at rest. The thud
// stands directly before phase 3 and is heard as the arm flies forward. All five pictures share
// one offset, since each has its hot spot at the catapult's middle and the machine must not shift
// while the arm moves. Shown steps: 2 + 4 + 6 + 6 + 4 = 22.
constexpr std::array<ANIM_RUN, 6> Throw(uint8_t direction)
{
    return {Show(CatapultPicture(direction, 0), 2, kCatapultX, kCatapultY),
            Show(CatapultPicture(direction, 1), 4, kCatapultX, kCatapultY),
            Show(CatapultPicture(direction, 2), 6, kCatapultX, kCatapultY),
            Sound(thud),
            Show(CatapultPicture(direction, 3), 6, kCatapultX, kCatapultY),
            Show(CatapultPicture(direction, 0), 4, kCatapultX, kCatapultY)};
}
constexpr std::array<std::array<ANIM_RUN, 6>, 6> kThrowMain = {Throw(0), Throw(1), Throw(2),
                                                               Throw(3), Throw(4), Throw(5)};

// The builder hammers at the wall before him: along the front, from the
// left side and from the right side.
constexpr ANIM_RUN kBuilderFrontMain[] = {Pose(kBuilder, 4, tool_raised, 2), Pose(kBuilder, 4, tool_swung, 2),
                                          Pose(kBuilder, 4, tool_struck, 3), Sound(hammer),
                                          Pose(kBuilder, 5, tool_raised, 2), Pose(kBuilder, 5, tool_struck, 3),
                                          Sound(hammer),                     Pose(kBuilder, 5, stand, 3)};
// The shortest of the builder's programs: 3 + 2 + 3 + 4 = 12 shown steps, exactly the least that
// the test accepts.
constexpr ANIM_RUN kBuilderLeftMain[] = {Pose(kBuilder, 0, tool_raised, 3), Pose(kBuilder, 0, tool_swung, 2),
                                         Pose(kBuilder, 0, tool_struck, 3), Sound(hammer), Pose(kBuilder, 0, stand, 4)};
// The second blow leaves out the half-way pose and so takes 5 steps against the first one's 7.
constexpr ANIM_RUN kBuilderRightMain[] = {Pose(kBuilder, 3, tool_raised, 2), Pose(kBuilder, 3, tool_swung, 2),
                                          Pose(kBuilder, 3, tool_struck, 3), Sound(hammer),
                                          Pose(kBuilder, 3, tool_raised, 2), Pose(kBuilder, 3, tool_struck, 3),
                                          Sound(hammer),                     Pose(kBuilder, 3, stand, 3)};

// A carrier waiting on its road looks about, stretches, waves, rests.
constexpr ANIM_RUN kIdle0[] = {Pose(kCarrier, 1, stand, 5), Pose(kCarrier, 0, stand, 5), Pose(kCarrier, 2, stand, 5)};
constexpr ANIM_RUN kIdle1[] = {Pose(kCarrier, 1, stand, 4), Pose(kCarrier, 1, stretch, 10), Pose(kCarrier, 1, stand, 4)};
constexpr ANIM_RUN kIdle2[] = {Pose(kCarrier, 2, stand, 3), Pose(kCarrier, 2, wave, 6), Pose(kCarrier, 2, stand, 3),
                               Pose(kCarrier, 2, wave, 5)};
// The carrier turns by neighbouring directions, from 1 to 0, over the wrap to 5 and on to 4, then
// faces 1 again.
constexpr ANIM_RUN kIdle3[] = {Pose(kCarrier, 1, stand, 4), Pose(kCarrier, 0, stand, 4), Pose(kCarrier, 5, stand, 4),
                               Pose(kCarrier, 4, stand, 4), Pose(kCarrier, 1, stand, 4)};
constexpr ANIM_RUN kIdle4[] = {Pose(kCarrier, 1, stand, 11)};
// The longest of the idles: 4 + 28 + 4 = 36 shown steps, nearly all of them at rest.
constexpr ANIM_RUN kIdle5[] = {Pose(kCarrier, 1, stand, 4), Pose(kCarrier, 1, squat, 28), Pose(kCarrier, 1, stand, 4)};
constexpr ANIM_RUN kIdle6[] = {Pose(kCarrier, 1, reach, 7), Pose(kCarrier, 1, stand, 7)};
constexpr ANIM_RUN kIdle7[] = {Pose(kCarrier, 3, stand, 5), Pose(kCarrier, 4, stand, 5), Pose(kCarrier, 1, stretch, 6),
                               Pose(kCarrier, 1, stand, 5)};

// A soldier of no nation falls: struck, to his knees, flat.
constexpr ANIM_RUN kDeath6Main[] = {Pose(kSoldier, 1, recoil, 4), Sound(death), Pose(kSoldier, 1, kneel, 8),
                                    Pose(kSoldier, 1, lying, 12)};
// Slower than kDeath6Main: 42 shown steps against 24, with the death sound after 12 of them
// instead of 4.
constexpr ANIM_RUN kDeath7Main[] = {Pose(kSoldier, 1, recoil, 6), Pose(kSoldier, 1, lean_back, 6), Sound(death),
                                    Pose(kSoldier, 1, kneel, 10), Pose(kSoldier, 1, lying, 20)};

// Each row gives a program number its main part and its routine. An empty routine belongs to a
// main part that makes no call; adding a CallRoutine to such a part means giving it a routine here
// as well. The nations' work and blow programs have no rows, because BuildAnimPrograms makes them
// from their own tables.
constexpr ANIM_FIXED_SCRIPT kFixed[] = {
    {program::woodcutter, {kWoodcutterMain, kWoodcutterRound}},
    {program::stonecutter, {kStonecutterMain, kStonecutterRound}},
    {program::forester, {kForesterMain, kForesterRound}},
    {program::sower, {kSowerMain, {}}},
    {program::harvester, {kHarvesterMain, kHarvesterRound}},
    {program::hunter_at_animal, {kHunterAtAnimalMain, {}}},
    {program::leveller, {kLevellerMain, kLevellerRound}},
    {program::shore_worker, {kThreeRounds, kShoreWorkerRound}},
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
    {program::death_phase_6, {kDeath6Main, {}}},
    {program::death_phase_7, {kDeath7Main, {}}},
};

// type, facing direction, sound, rounds, motion
using enum WORK_MOTION;
// A round is four poses of two steps, so 6 rounds show 48 steps and 10 rounds show 80.
// WorkScriptOf finds a row by its first number.
constexpr WORK_SCRIPT kWork[] = {
    {5, 1, grind, 6, stir},   {7, 1, thud, 8, chop},    {8, 1, splash, 6, dig},     {9, 1, grind, 10, stir},
    {10, 2, grind, 10, stir}, {11, 1, thud, 8, chop},   {12, 2, building_work, 8, dig}, {13, 1, anvil, 10, chop},
    {14, 2, anvil, 6, chop},  {15, 1, hammer, 6, chop}, {17, 2, saw, 6, stir},      {18, 1, pick, 6, chop},
    {30, 1, water, 6, dig},
};

}  // namespace

// The spans only view the arrays above, which live as long as the program runs.
const std::span<const ANIM_FIXED_SCRIPT> ANIM_FIXED_SCRIPTS = kFixed;
const std::span<const WORK_SCRIPT> WORK_SCRIPTS = kWork;
