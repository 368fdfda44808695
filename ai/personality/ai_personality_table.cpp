// The four computer-player personalities, block by block.
#include "ai/personality/ai_personality.h"

// Shared by all four blocks.
#define AI_DISTRIBUTION                                                                                        \
    {                                                                                                          \
        {90, 90, 90, 100, 0}, {100, 100, 90, 90, 0}, {100, 100, 0, 0, 0}, {100, 90, 100, 0, 0},               \
            {100, 100, 20, 0, 0}, {100, 100, 100, 100, 0},                                                     \
    }
// Twelve values in ware order: the first, 10, belongs to ware 16, the second, 70, to ware 17, and
// the last, 10, to ware 27. Only the position ties a value to its ware, so inserting one in the
// middle shifts all those after it, and leaving one out at the end silently gives ware 27 a 0. The
// values add up to 490, so they are not parts of a hundred. The field's note says that low bytes
// count, so keep each within 0 to 255. An edit here changes all four personalities; to vary one,
// write a braced list in its block instead.
#define AI_TOOL_SHARE {10, 70, 30, 70, 70, 60, 60, 30, 50, 10, 20, 10}
// Nine values for indexes 0 to 8 of RequestCooldown, from 12 at index 5 up to 180 at indexes 6 and
// 8. As with the tool shares, a value is found by position alone and a missing last one would
// become 0. The 180s do not fit a signed byte, so the field cannot be narrowed to int8_t. The list
// is the same in all four blocks, whereas the RequestTimer set beside it is not: it is 30 in the
// first three and 40 in the fourth. Changing the pace of requests for one personality alone
// therefore starts with the timer or with a separate list.
#define AI_REQUEST_COOLDOWN {30, 30, 90, 150, 120, 12, 180, 60, 180}

// The index is the personality byte, so the order of the blocks matters to saved games. The
// header's extern declaration gives this const array external linkage; without it the table would
// be private to this translation unit. Designated initialisers must follow the order of the
// struct's fields, and a field left out becomes 0 without an error. PatternChoice holds only 0, 1
// and 2, the row numbers of ParameterPattern. Each BurstIntervalMin stays below its maximum. The
// planner tests need every GateThreshold above 0 and at most 99; a higher one ends more sectors,
// so 75 is the strictest and 45 the mildest.
const AI_PERSONALITY AI_PERSONALITIES[AI_PERSONALITY_COUNT] = {
    {
        .SiteSearchNodes = 10, .MilitarySpacingRings = 5, .RoadSearchDepth = 24, .RoadSegmentLength = 3,
        .MineResourceMinimum = 12, .ShortcutCostLimit = 40, .ShortcutCostMinimum = 20, .ShortcutCostDivisor = 3,
        .StoreShortcutCostLimit = 20, .StoreShortcutCostMinimum = 8, .StoreShortcutCostDivisor = 2,
        .EconomyPeriod = 5, .StockForType15 = 10, .StockForType20 = 10, .StockForType12 = 15, .Type14Chance = 75,
        .StockForType5 = 30, .StockForType11 = 15, .StockForType10 = 20, .LandPerSite = 80,
        .Distribution = AI_DISTRIBUTION, .ToolShare = AI_TOOL_SHARE,
        .LandPerType5 = 800, .LandPerType2And21 = 1200, .LandPerType14 = 800, .LandPerType15 = 700,
        .LandPerType13 = 1500, .LandPerType8 = 2500, .RequestTimer = 30, .RequestCooldown = AI_REQUEST_COOLDOWN,
        .TreeShareForType0 = 30, .RockTotalForType2 = 12, .FishTotalForType3 = 12, .TreeShareForType4 = 40,
        .HqExpansionPeriod = 77, .ExpansionSearchSteps = 48, .StoreExpansionPeriodFew = 83,
        .StoreExpansionPeriodMany = 47, .StoreExpansionSteps = 36, .StorehouseSpacing = 25, .WoodClusterChance = 15,
        .ResourceExpansionPeriod = 120, .ModeShare = {40, 30, 10}, .SectorRadius = 6,
        .ParameterPattern = {{100, 50, 100, 75, 30, 50, 100}, {100, 50, 100, 75, 60, 80, 100},
                             {100, 50, 100, 100, 10, 40, 100}},
        .PatternChoice = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2},
        .BurstParameters = {100, 0, 0, 0, 0, 10, 20},
        .AttackPeriod = 6, .AttackCandidates = 20, .GarrisonMinimum = 2, .AttackersMinimum = 2,
        .AttackersMaximum = 12, .CandidateChance = 100, .StrongestFirstChance = 75, .OwnRecordBonus = 100,
        .ForeignWeight = {50, 30, 60, 20, 15, 40, 30, 30, 80, 100, 10}, .DefenderAdjustment = {-1, 0, 0, -1},
        .HqAttackPeriod = 80, .HqAttackersMinimum = 2, .Plan2MilitaryChance = 33, .Plan3MilitaryChance = 20,
        .Plan4MilitaryChance = 75, .Plan4Type27Chance = 75, .DefencePeriod = 2, .DefenceSectors = 8,
        .NeedType15 = 60, .NeedType18 = 60, .NeedStorehouse = 120, .NeedType14 = 20, .NeedType13 = 20,
        .DefenceSkipChance = 50, .Type28Chance = 60, .GateThreshold = 55, .CoverType15 = 50, .CoverStorehouse = 50,
        .CoverType27 = 50, .CoverType28 = 50, .Type31Chance = 25, .DefenceRadius = 8,
        .BurstIntervalMin = 600, .BurstIntervalMax = 1200,
    },
    {
        .SiteSearchNodes = 10, .MilitarySpacingRings = 5, .RoadSearchDepth = 24, .RoadSegmentLength = 3,
        .MineResourceMinimum = 12, .ShortcutCostLimit = 40, .ShortcutCostMinimum = 20, .ShortcutCostDivisor = 3,
        .StoreShortcutCostLimit = 20, .StoreShortcutCostMinimum = 8, .StoreShortcutCostDivisor = 2,
        .EconomyPeriod = 5, .StockForType15 = 10, .StockForType20 = 10, .StockForType12 = 15, .Type14Chance = 75,
        .StockForType5 = 30, .StockForType11 = 15, .StockForType10 = 20, .LandPerSite = 80,
        .Distribution = AI_DISTRIBUTION, .ToolShare = AI_TOOL_SHARE,
        .LandPerType5 = 800, .LandPerType2And21 = 1200, .LandPerType14 = 800, .LandPerType15 = 700,
        .LandPerType13 = 1500, .LandPerType8 = 2500, .RequestTimer = 30, .RequestCooldown = AI_REQUEST_COOLDOWN,
        .TreeShareForType0 = 30, .RockTotalForType2 = 12, .FishTotalForType3 = 12, .TreeShareForType4 = 40,
        .HqExpansionPeriod = 77, .ExpansionSearchSteps = 48, .StoreExpansionPeriodFew = 83,
        .StoreExpansionPeriodMany = 47, .StoreExpansionSteps = 36, .StorehouseSpacing = 25, .WoodClusterChance = 15,
        .ResourceExpansionPeriod = 120, .ModeShare = {60, 30, 10}, .SectorRadius = 6,
        .ParameterPattern = {{100, 50, 100, 75, 30, 50, 100}, {100, 50, 100, 100, 60, 80, 100},
                             {100, 50, 100, 100, 10, 40, 100}},
        .PatternChoice = {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2},
        .BurstParameters = {100, 0, 0, 0, 0, 0, 0},
        .AttackPeriod = 5, .AttackCandidates = 20, .GarrisonMinimum = 2, .AttackersMinimum = 3,
        .AttackersMaximum = 12, .CandidateChance = 100, .StrongestFirstChance = 100, .OwnRecordBonus = 100,
        .ForeignWeight = {80, 30, 80, 20, 15, 40, 30, 30, 120, 120, 10}, .DefenderAdjustment = {0, 0, -1, -2},
        .HqAttackPeriod = 80, .HqAttackersMinimum = 2, .Plan2MilitaryChance = 16, .Plan3MilitaryChance = 10,
        .Plan4MilitaryChance = 50, .Plan4Type27Chance = 50, .DefencePeriod = 3, .DefenceSectors = 8,
        .NeedType15 = 40, .NeedType18 = 20, .NeedStorehouse = 90, .NeedType14 = 10, .NeedType13 = 10,
        .DefenceSkipChance = 40, .Type28Chance = 50, .GateThreshold = 45, .CoverType15 = 40, .CoverStorehouse = 40,
        .CoverType27 = 50, .CoverType28 = 60, .Type31Chance = 25, .DefenceRadius = 8,
        .BurstIntervalMin = 800, .BurstIntervalMax = 1000,
    },
    {
        .SiteSearchNodes = 10, .MilitarySpacingRings = 5, .RoadSearchDepth = 24, .RoadSegmentLength = 3,
        .MineResourceMinimum = 12, .ShortcutCostLimit = 40, .ShortcutCostMinimum = 20, .ShortcutCostDivisor = 3,
        .StoreShortcutCostLimit = 20, .StoreShortcutCostMinimum = 8, .StoreShortcutCostDivisor = 2,
        .EconomyPeriod = 5, .StockForType15 = 10, .StockForType20 = 10, .StockForType12 = 15, .Type14Chance = 75,
        .StockForType5 = 30, .StockForType11 = 15, .StockForType10 = 20, .LandPerSite = 80,
        .Distribution = AI_DISTRIBUTION, .ToolShare = AI_TOOL_SHARE,
        .LandPerType5 = 800, .LandPerType2And21 = 1200, .LandPerType14 = 800, .LandPerType15 = 700,
        .LandPerType13 = 1500, .LandPerType8 = 2500, .RequestTimer = 30, .RequestCooldown = AI_REQUEST_COOLDOWN,
        .TreeShareForType0 = 30, .RockTotalForType2 = 12, .FishTotalForType3 = 12, .TreeShareForType4 = 40,
        .HqExpansionPeriod = 87, .ExpansionSearchSteps = 48, .StoreExpansionPeriodFew = 99,
        .StoreExpansionPeriodMany = 67, .StoreExpansionSteps = 32, .StorehouseSpacing = 22, .WoodClusterChance = 10,
        .ResourceExpansionPeriod = 120, .ModeShare = {50, 40, 10}, .SectorRadius = 6,
        .ParameterPattern = {{100, 50, 100, 75, 30, 50, 100}, {100, 50, 100, 75, 60, 80, 100},
                             {100, 50, 100, 100, 10, 40, 100}},
        .PatternChoice = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2},
        .BurstParameters = {100, 0, 0, 0, 0, 10, 20},
        .AttackPeriod = 8, .AttackCandidates = 12, .GarrisonMinimum = 2, .AttackersMinimum = 2,
        .AttackersMaximum = 12, .CandidateChance = 80, .StrongestFirstChance = 100, .OwnRecordBonus = 90,
        .ForeignWeight = {50, 30, 60, 20, 15, 40, 30, 30, 80, 100, 10}, .DefenderAdjustment = {0, 0, 0, 0},
        .HqAttackPeriod = 80, .HqAttackersMinimum = 2, .Plan2MilitaryChance = 40, .Plan3MilitaryChance = 20,
        .Plan4MilitaryChance = 75, .Plan4Type27Chance = 100, .DefencePeriod = 2, .DefenceSectors = 12,
        .NeedType15 = 60, .NeedType18 = 60, .NeedStorehouse = 120, .NeedType14 = 20, .NeedType13 = 20,
        .DefenceSkipChance = 50, .Type28Chance = 70, .GateThreshold = 75, .CoverType15 = 75, .CoverStorehouse = 75,
        .CoverType27 = 50, .CoverType28 = 75, .Type31Chance = 50, .DefenceRadius = 12,
        .BurstIntervalMin = 900, .BurstIntervalMax = 1500,
    },
    {
        .SiteSearchNodes = 10, .MilitarySpacingRings = 5, .RoadSearchDepth = 24, .RoadSegmentLength = 3,
        .MineResourceMinimum = 12, .ShortcutCostLimit = 40, .ShortcutCostMinimum = 20, .ShortcutCostDivisor = 3,
        .StoreShortcutCostLimit = 20, .StoreShortcutCostMinimum = 8, .StoreShortcutCostDivisor = 2,
        .EconomyPeriod = 5, .StockForType15 = 20, .StockForType20 = 20, .StockForType12 = 25, .Type14Chance = 65,
        .StockForType5 = 40, .StockForType11 = 25, .StockForType10 = 30, .LandPerSite = 100,
        .Distribution = AI_DISTRIBUTION, .ToolShare = AI_TOOL_SHARE,
        .LandPerType5 = 1200, .LandPerType2And21 = 1500, .LandPerType14 = 1200, .LandPerType15 = 1000,
        .LandPerType13 = 1800, .LandPerType8 = 2500, .RequestTimer = 40, .RequestCooldown = AI_REQUEST_COOLDOWN,
        .TreeShareForType0 = 40, .RockTotalForType2 = 15, .FishTotalForType3 = 15, .TreeShareForType4 = 60,
        .HqExpansionPeriod = 87, .ExpansionSearchSteps = 44, .StoreExpansionPeriodFew = 99,
        .StoreExpansionPeriodMany = 67, .StoreExpansionSteps = 36, .StorehouseSpacing = 28, .WoodClusterChance = 15,
        .ResourceExpansionPeriod = 180, .ModeShare = {30, 20, 5}, .SectorRadius = 4,
        .ParameterPattern = {{100, 50, 100, 50, 30, 50, 100}, {100, 50, 100, 75, 60, 80, 100},
                             {100, 50, 100, 100, 10, 40, 100}},
        .PatternChoice = {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2},
        .BurstParameters = {100, 0, 0, 0, 0, 20, 50},
        .AttackPeriod = 8, .AttackCandidates = 12, .GarrisonMinimum = 2, .AttackersMinimum = 1,
        .AttackersMaximum = 12, .CandidateChance = 50, .StrongestFirstChance = 50, .OwnRecordBonus = 50,
        .ForeignWeight = {70, 20, 50, 10, 5, 20, 10, 10, 70, 100, 5}, .DefenderAdjustment = {-1, -1, -2, -3},
        .HqAttackPeriod = 96, .HqAttackersMinimum = 3, .Plan2MilitaryChance = 25, .Plan3MilitaryChance = 20,
        .Plan4MilitaryChance = 50, .Plan4Type27Chance = 50, .DefencePeriod = 3, .DefenceSectors = 8,
        .NeedType15 = 50, .NeedType18 = 50, .NeedStorehouse = 100, .NeedType14 = 20, .NeedType13 = 20,
        .DefenceSkipChance = 50, .Type28Chance = 60, .GateThreshold = 55, .CoverType15 = 50, .CoverStorehouse = 50,
        .CoverType27 = 50, .CoverType28 = 50, .Type31Chance = 20, .DefenceRadius = 8,
        .BurstIntervalMin = 600, .BurstIntervalMax = 1800,
    },
};

#undef AI_DISTRIBUTION
#undef AI_TOOL_SHARE
#undef AI_REQUEST_COOLDOWN

// Hands out a reference into the constant table, not a copy, so the caller frees nothing and may
// keep it for the whole run. Two players with the same byte share one block, which is why nothing
// that changes during play can be stored there. The table consists of constants alone and is
// filled before any constructor of a global object runs, so the function also works during
// start-up. Byte 0 gives the first block, with a GateThreshold of 55, and byte 2 the third, with
// 75. The result always refers to a real block, so callers need no null check.
const AI_PERSONALITY& PersonalityBlock(uint8_t personality)
{
    // The parameter is unsigned, so one comparison covers the whole range: 3 stays 3, while 4 and
    // 255 both become 3. The array size and this bound use the same constant and so move together.
    // Raising AI_PERSONALITY_COUNT without adding a block would still compile, but the new last
    // entry would be all zeros, its cost divisors and its gate threshold included, and each byte
    // from 4 upwards would then select it. Add the block first and raise the count with it, and
    // remember that stored bytes above 3 would change their meaning at that moment.
    return AI_PERSONALITIES[personality < AI_PERSONALITY_COUNT ? personality : AI_PERSONALITY_COUNT - 1];
}
