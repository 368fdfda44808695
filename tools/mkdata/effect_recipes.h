// Recipes of the sound effects: one synthesised sound per role, at the rate
// the game plays the effect at, varied by a seed.
#pragma once

#include <cstdint>
#include <vector>

#include "world/data_layout.h"

/// The raw sound of a role (before finishing), `rate_hz` samples a second.
std::vector<int32_t> SynthesiseEffect(SOUND_EFFECT_ROLE role, uint32_t rate_hz, uint32_t seed);

/// Effect n (1-70) as stored in the sound list: 8-bit unsigned at its rate.
std::vector<uint8_t> MakeSoundEffect(int n);
/// The name of each role, by its number.
extern const char* const SOUND_EFFECT_ROLE_NAMES[];

/// The rate effect n plays at.
uint32_t SoundEffectRate(int n);

/// The groups whose effects are heard side by side and so share a loudness.
enum class EFFECT_GROUP : uint8_t { work, nature, interface, alarm };
inline constexpr int effect_group_count = 4;
extern const char* const EFFECT_GROUP_NAMES[effect_group_count];

/// The group of each role, by its number.
extern const EFFECT_GROUP EFFECT_GROUP_OF_ROLE[];
/// The RMS of each group's effects over their loud part, in 1/32768 of full
/// scale.
extern const uint16_t EFFECT_GROUP_LOUD_RMS[effect_group_count];
