// The four built-in personalities of the computer players: every constant
// that makes one computer player behave differently from another. A player
// slot's personality byte picks the block.
#pragma once

#include <cstdint>

struct AI_PERSONALITY {
    int16_t SiteSearchNodes;
    int16_t MilitarySpacingRings;
    int16_t RoadSearchDepth;  // low byte
    int16_t RoadSegmentLength;
    int16_t MineResourceMinimum;
    int16_t ShortcutCostLimit;
    int16_t ShortcutCostMinimum;
    int16_t ShortcutCostDivisor;
    int16_t StoreShortcutCostLimit;
    int16_t StoreShortcutCostMinimum;
    int16_t StoreShortcutCostDivisor;
    int16_t EconomyPeriod;
    int16_t StockForType15;
    int16_t StockForType20;
    int16_t StockForType12;
    int16_t Type14Chance;
    int16_t StockForType5;
    int16_t StockForType11;
    int16_t StockForType10;
    int16_t LandPerSite;
    int16_t Distribution[6][5];  // low bytes
    int16_t ToolShare[12];       // low bytes, wares 16-27
    int16_t LandPerType5;
    int16_t LandPerType2And21;
    int16_t LandPerType14;
    int16_t LandPerType15;
    int16_t LandPerType13;
    int16_t LandPerType8;
    int16_t RequestTimer;
    int16_t RequestCooldown[9];
    int16_t TreeShareForType0;
    int16_t RockTotalForType2;
    int16_t FishTotalForType3;
    int16_t TreeShareForType4;
    int16_t HqExpansionPeriod;
    int16_t ExpansionSearchSteps;
    int16_t StoreExpansionPeriodFew;
    int16_t StoreExpansionPeriodMany;
    int16_t StoreExpansionSteps;
    int16_t StorehouseSpacing;
    int16_t WoodClusterChance;
    int16_t ResourceExpansionPeriod;
    int16_t ModeShare[3];
    int16_t SectorRadius;
    int16_t ParameterPattern[3][7];  // low bytes
    uint8_t PatternChoice[16];
    int16_t BurstParameters[7];  // low bytes
    int16_t AttackPeriod;
    int16_t AttackCandidates;
    int16_t GarrisonMinimum;
    int16_t AttackersMinimum;
    int16_t AttackersMaximum;
    int16_t CandidateChance;
    int16_t StrongestFirstChance;
    int16_t OwnRecordBonus;
    // Types 31, 18, 15, 19, 20, 14, 13, 12, 22 and 23, 24, any other.
    int16_t ForeignWeight[11];
    int16_t DefenderAdjustment[4];  // target types 25-28
    int16_t HqAttackPeriod;
    int16_t HqAttackersMinimum;
    int16_t Plan2MilitaryChance;
    int16_t Plan3MilitaryChance;
    int16_t Plan4MilitaryChance;
    int16_t Plan4Type27Chance;
    int16_t DefencePeriod;
    int16_t DefenceSectors;
    int16_t NeedType15;
    int16_t NeedType18;
    int16_t NeedStorehouse;
    int16_t NeedType14;
    int16_t NeedType13;
    int16_t DefenceSkipChance;
    int16_t Type28Chance;
    int16_t GateThreshold;
    int16_t CoverType15;
    int16_t CoverStorehouse;
    int16_t CoverType27;
    int16_t CoverType28;
    int16_t Type31Chance;
    int16_t DefenceRadius;
    int32_t BurstIntervalMin;  // thinks
    int32_t BurstIntervalMax;
};

inline constexpr int AI_PERSONALITY_COUNT = 4;
extern const AI_PERSONALITY AI_PERSONALITIES[AI_PERSONALITY_COUNT];

/** The block of a personality byte; a byte above 3 (never offered by the
 *  game's set-up, but a save or map may hold one) is clamped to 3. */
const AI_PERSONALITY& PersonalityBlock(uint8_t personality);
