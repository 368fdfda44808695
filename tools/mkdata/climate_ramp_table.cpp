// Ramp colours per climate. The sprite ramps (grey to blue) are alike in
// every climate, so buildings, figures and wares keep their colours; the
// ground ramps give each climate its look: fresh greens, dry straw and
// ochre, frost and blue-grey rock, or red sandstone and bright sand.
#include "tools/mkdata/climate_ramp_table.h"

namespace {

// Each ramp gives its dark, middle and light anchor; RampStep blends dark to middle, then middle
// to light. With 9 steps, step 2 of the grey ramp is at position 512 of 1024, so 40 + 88 * 512 /
// 1024 gives 84. With an even number of steps the middle colour itself is not hit: of 16 steps,
// step 7 is at 955 and step 8 at 1092. Anchors are multiples of 4 up to 252, so the end steps come
// out unchanged.
constexpr RAMP_ANCHORS kGrey = {{40, 40, 40}, {128, 128, 128}, {236, 236, 236}};
constexpr RAMP_ANCHORS kWood = {{48, 28, 12}, {140, 92, 48}, {236, 196, 152}};
constexpr RAMP_ANCHORS kFoliage = {{16, 44, 12}, {52, 120, 36}, {160, 212, 96}};
constexpr RAMP_ANCHORS kStone = {{48, 44, 40}, {132, 124, 112}, {228, 220, 204}};
constexpr RAMP_ANCHORS kGold = {{72, 52, 0}, {200, 160, 20}, {252, 244, 140}};
constexpr RAMP_ANCHORS kRoof = {{64, 16, 8}, {176, 60, 32}, {248, 168, 128}};
constexpr RAMP_ANCHORS kBlue = {{12, 24, 64}, {48, 92, 168}, {168, 204, 244}};
constexpr RAMP_ANCHORS kSkin = {{64, 36, 24}, {196, 136, 100}, {252, 216, 184}};
constexpr RAMP_ANCHORS kStraw = {{64, 52, 16}, {192, 164, 76}, {248, 236, 164}};
// The middle is much nearer to the light end than to the dark one. By the palette test's Luma the
// ramp goes 65, 188, 247, so its lower half climbs about twice as steeply as its upper half.
constexpr RAMP_ANCHORS kPlaster = {{72, 64, 52}, {200, 188, 164}, {252, 248, 236}};
constexpr RAMP_ANCHORS kSlate = {{28, 36, 48}, {88, 104, 128}, {184, 200, 220}};
// The darkest light end among the shared ramps: its Luma is 36020 / 256 = 140, just the minimum
// the palette test accepts for a last step. Darkening {176, 132, 92} by one grid step in red or
// green makes that test fail.
constexpr RAMP_ANCHORS kTimber = {{32, 20, 12}, {92, 60, 36}, {176, 132, 92}};
constexpr RAMP_ANCHORS kClothGreen = {{12, 44, 28}, {40, 132, 84}, {156, 224, 180}};
constexpr RAMP_ANCHORS kClothViolet = {{40, 16, 48}, {128, 64, 140}, {220, 176, 228}};

}  // namespace

// Indexed by climate, then by ramp, so the entries of a row must follow the order of ART_RAMP. The
// first fourteen are the same constants in every row; the eight ground ramps follow, named in the
// temperate row and in the same order in the others. A row that is too short still compiles: the
// language fills the missing anchors with zeros, and that ramp turns black.
const RAMP_ANCHORS CLIMATE_RAMP_ANCHORS[CLIMATE_COUNT][ART_RAMP_COUNT] = {
    // 0 temperate
    {kGrey, kWood, kFoliage, kStone, kGold, kRoof, kBlue, kSkin, kStraw, kPlaster, kSlate, kTimber, kClothGreen, kClothViolet,
     {{20, 52, 12}, {80, 148, 40}, {184, 228, 108}},     // grass
     {{12, 44, 20}, {44, 112, 52}, {128, 196, 112}},     // lush
     {{56, 52, 16}, {156, 152, 60}, {228, 224, 140}},    // steppe
     {{44, 40, 36}, {124, 112, 100}, {216, 208, 196}},   // rock
     {{72, 56, 28}, {196, 164, 100}, {252, 236, 184}},   // sand
     {{64, 72, 96}, {172, 184, 208}, {252, 252, 252}},   // snow
     {{24, 32, 16}, {72, 84, 40}, {148, 156, 96}},       // swamp
     {{48, 32, 16}, {132, 96, 56}, {216, 184, 136}}},    // earth
    // 1 steppe
    {kGrey, kWood, kFoliage, kStone, kGold, kRoof, kBlue, kSkin, kStraw, kPlaster, kSlate, kTimber, kClothGreen, kClothViolet,
     {{40, 52, 12}, {120, 140, 44}, {212, 220, 120}},
     {{28, 44, 16}, {84, 116, 44}, {168, 196, 104}},
     {{72, 56, 20}, {180, 148, 72}, {244, 220, 152}},
     {{52, 36, 28}, {140, 100, 80}, {224, 192, 168}},
     {{84, 48, 20}, {208, 140, 72}, {252, 220, 164}},
     {{64, 60, 56}, {184, 180, 172}, {252, 248, 240}},
     {{36, 32, 16}, {96, 84, 44}, {168, 152, 100}},
     {{60, 32, 16}, {152, 92, 52}, {228, 176, 128}}},
    // 2 winter
    {kGrey, kWood, kFoliage, kStone, kGold, kRoof, kBlue, kSkin, kStraw, kPlaster, kSlate, kTimber, kClothGreen, kClothViolet,
     {{28, 56, 32}, {100, 148, 96}, {212, 232, 204}},
     {{16, 40, 32}, {48, 96, 72}, {140, 184, 156}},
     {{68, 64, 48}, {160, 156, 128}, {232, 228, 204}},
     {{40, 44, 56}, {116, 124, 144}, {208, 216, 232}},
     {{72, 64, 56}, {168, 156, 140}, {236, 228, 216}},
     {{48, 60, 92}, {164, 180, 212}, {252, 252, 252}},
     {{20, 36, 40}, {56, 88, 92}, {136, 168, 168}},
     {{44, 36, 32}, {120, 104, 92}, {208, 196, 184}}},
    // 3 desert
    {kGrey, kWood, kFoliage, kStone, kGold, kRoof, kBlue, kSkin, kStraw, kPlaster, kSlate, kTimber, kClothGreen, kClothViolet,
     {{40, 44, 12}, {128, 132, 48}, {216, 212, 120}},
     {{12, 48, 24}, {48, 124, 56}, {148, 208, 112}},
     {{84, 60, 16}, {200, 156, 60}, {252, 228, 140}},
     {{64, 28, 16}, {168, 84, 52}, {244, 188, 148}},
     {{96, 60, 16}, {228, 176, 88}, {252, 240, 180}},
     {{72, 64, 56}, {184, 176, 164}, {252, 252, 244}},
     {{40, 40, 16}, {104, 96, 44}, {176, 168, 96}},
     {{72, 36, 12}, {172, 96, 44}, {240, 184, 120}}},
};
