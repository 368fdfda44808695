// Effects by number, the ambient choice of each frame and the toolkit's hook.
#include "session/sound_effects.h"

#include "engine/gui/gui_hooks.h"
#include "session/game_loop_values.h"
#include "session/sound_manager.h"
#include "world/world_values.h"

std::array<uint16_t, 7> VISIBLE_KIND_COUNTS{};

namespace {

constexpr uint16_t effect_sample_base = 1050;
constexpr uint16_t effect_priority = 100;
constexpr int32_t gui_code_mouse_button = 0;
constexpr int32_t gui_code_window_iconified = 4;
constexpr uint16_t effect_mouse_button = 61;
constexpr uint16_t effect_window_iconified = 63;

// The counters the rules read.
constexpr int count_water = 0;
constexpr int count_objects = 2;
constexpr int count_figures_a = 4;
constexpr int count_figures_b = 5;
constexpr int count_buildings = 6;

}  // namespace

void PlaySoundEffect(uint16_t n)
{
    if (n < 1 || n > sound_effect_count) {
        return;
    }
    // Effects count from 1 and the table from 0: effect 1 uses entry 0 and sample 1051, effect 70
    // entry 69 and sample 1120.
    const SOUND_EFFECT& effect = SOUND_EFFECTS[n - 1];
    SoundPlaySample(static_cast<uint16_t>(n + effect_sample_base), effect_priority, effect.volume, effect.variation,
                    effect.rate_hz);
}

void ClearVisibleKindCounts()
{
    // PlayAmbientSounds reads the counters without resetting them, so they need clearing before
    // the next frame is painted, or the counts would add up.
    VISIBLE_KIND_COUNTS.fill(0);
}

bool AmbientChance(uint16_t count, uint8_t factor)
{
    if (count == 0) {
        return false;
    }
    uint16_t n = 50;
    const uint32_t steps[][2] = {{3, 20}, {6, 15}, {9, 10}, {12, 7}};
    for (const auto& step : steps) {
        // The steps rise, so the last one passed wins. With count 13 and factor 2, 13 > 6 gives
        // 20, 13 > 12 gives 15 and 13 > 18 fails: the chance is 1 in 16.
        if (count > step[0] * factor) {
            n = static_cast<uint16_t>(step[1]);
        }
    }
    return WORLD_RANDOM.Get(n) == 0;
}

void PlayAmbientSounds()
{
    if (GAME_PAUSED != 0) {
        return;
    }
    // The order is a ranking: the first rule that hits ends the frame's choice, and later rules
    // draw no random number.
    if (AmbientChance(VISIBLE_KIND_COUNTS[count_figures_a], 1)) {
        PlaySoundEffect(45);
        return;
    }
    if (AmbientChance(VISIBLE_KIND_COUNTS[count_buildings], 1)) {
        // The 0 is a silent outcome: PlaySoundEffect ignores it, yet the return still keeps the
        // later rules from playing.
        constexpr uint16_t building_effects[] = {36, 42, 43, 0};
        PlaySoundEffect(building_effects[WORLD_RANDOM.Get(3)]);
        return;
    }
    if (AmbientChance(VISIBLE_KIND_COUNTS[count_objects], 2)) {
        // Effect 41 stands twice, so it comes up in 2 of 6 draws and the others in 1 of 6.
        constexpr uint16_t forest_effects[] = {37, 38, 39, 40, 41, 41};
        PlaySoundEffect(forest_effects[WORLD_RANDOM.Get(5)]);
        return;
    }
    if (AmbientChance(VISIBLE_KIND_COUNTS[count_water], 3)) {
        constexpr uint16_t water_effects[] = {48, 49, 50, 0};
        PlaySoundEffect(water_effects[WORLD_RANDOM.Get(3)]);
        return;
    }
    if (AmbientChance(VISIBLE_KIND_COUNTS[count_figures_b], 3)) {
        PlaySoundEffect(44);
    }
}

void GuiSoundHook(int32_t code)
{
    if (code == gui_code_mouse_button) {
        PlaySoundEffect(effect_mouse_button);
    } else if (code == gui_code_window_iconified) {
        PlaySoundEffect(effect_window_iconified);
    }
}

void InstallGuiSoundHook()
{
    GUI_UI.sound = GuiSoundHook;
}
