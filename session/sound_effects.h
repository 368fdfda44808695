// Sound effects 1 to 70, each a resident sample played with its own volume,
// variation and rate, and the ambient sounds chosen once a frame from what
// the map views show.
#pragma once

#include <array>
#include <cstdint>

/// One effect's playback: volume 0-127, variation, rate in samples per second.
struct SOUND_EFFECT {
    uint8_t volume;
    uint8_t variation;
    uint16_t rate_hz;
};
static_assert(sizeof(SOUND_EFFECT) == 4);

inline constexpr int sound_effect_count = 70;
extern const SOUND_EFFECT SOUND_EFFECTS[sound_effect_count];

/// Counted up by the landscape painter while it paints the frame's views:
/// 0 nodes of terrain class 7 or 8, 1 class 4, 2 certain map objects, 4 and
/// 5 figures of two kinds, 6 buildings; 3 is not counted.
extern std::array<uint16_t, 7> VISIBLE_KIND_COUNTS;

/// Plays effect n (1-70) as sample n + 1050 at priority 100; other n nothing.
void PlaySoundEffect(uint16_t n);
void ClearVisibleKindCounts();
/// True with probability 1 / (n + 1), n falling from 50 to 7 as count
/// passes 3, 6, 9 and 12 times factor; never for count 0.
bool AmbientChance(uint16_t count, uint8_t factor);
/// Once a frame: at most one ambient effect, nothing while paused.
void PlayAmbientSounds();
/// The toolkit's sound hook: 0 plays effect 61, 4 effect 63, others nothing.
void GuiSoundHook(int32_t code);
/// Makes GuiSoundHook the toolkit's sound hook.
void InstallGuiSoundHook();
