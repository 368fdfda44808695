// Effects by number, the ambient choice and the toolkit's sound hook.
#include "session/sound_effects.h"

#include "engine/core/random.h"
#include "engine/gui/gui_hooks.h"
#include "session/game_loop_values.h"
#include "session/sound_test_fixture.h"
#include "world/world_values.h"

namespace {

// Checks the numbered effects, the ambient draws and the toolkit's sound hook by what they leave
// behind in the sample slots and in WORLD_RANDOM. The tests here never call SoundUpdate, so a
// request stays waiting in its slot, and the second one in a test lands in slot 1. Draws are
// counted by copying the generator beforehand, advancing the copy by the expected number and
// comparing the next value of both. SetUp starts sound, then clears the pause flag and the visible
// counts, which are shared with the ambient code.
class SoundEffectsTest : public SOUND_TEST {
protected:
    void SetUp() override
    {
        SOUND_TEST::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be tested again
        // before SOUND_LIST is used.
        if (IsSkipped()) {
            return;
        }
        for (uint32_t id = 111; id <= 113; ++id) {
            SOUND_LIST->SetPtr(id, new MEMORY(500));
        }
        StartSound();
        GAME_PAUSED = 0;
        ClearVisibleKindCounts();
    }

    static int UsedSlots()
    {
        int used = 0;
        for (int slot = 0; slot < 8; ++slot) {
            used += SoundSlotView(slot).state != 0 ? 1 : 0;
        }
        return used;
    }

    // A world generator whose first Get(n) gives 0 (searched from seed 1).
    static RANDOM SeedWhereFirstDrawIsZero(uint16_t n)
    {
        for (int32_t seed = 1;; ++seed) {
            RANDOM probe(seed);
            if (probe.Get(n) == 0) {
                // A fresh generator is returned because the probe has already spent the draw that
                // gives 0.
                return RANDOM(seed);
            }
        }
    }
};

TEST_F(SoundEffectsTest, EffectsOutsideOneToSeventyPlayNothing)
{
    PlaySoundEffect(0);
    PlaySoundEffect(71);
    EXPECT_EQ(UsedSlots(), 0);
    PlaySoundEffect(5);
    // No update has run, so the accepted effect is still waiting (state 1) in the first slot.
    const SOUND_SLOT_VIEW view = SoundSlotView(0);
    EXPECT_EQ(view.state, 1);
    EXPECT_EQ(view.priority, 100);
    EXPECT_EQ(view.volume, 28);
    EXPECT_EQ(view.rate, 11025);
}

TEST_F(SoundEffectsTest, AmbientChanceUsesTheStepsOfItsCount)
{
    struct CASE {
        uint16_t count;
        uint8_t factor;
        uint16_t n;
    };
    // The factor scales the steps: 6 at factor 2 still belongs with 3 at factor 1 (n = 50), while
    // 7 at factor 2 is already past that step (n = 20). A truncating 7 / 2 = 3 would give the
    // wrong n.
    const CASE cases[] = {{3, 1, 50}, {4, 1, 20}, {7, 1, 15}, {10, 1, 10}, {13, 1, 7}, {6, 2, 50}, {7, 2, 20}};
    for (const CASE& c : cases) {
        WORLD_RANDOM = SeedWhereFirstDrawIsZero(c.n);
        RANDOM copy = WORLD_RANDOM;
        EXPECT_TRUE(AmbientChance(c.count, c.factor)) << c.count;
        // The state moved by exactly one draw.
        copy.Get(c.n);
        EXPECT_EQ(WORLD_RANDOM.Next(), copy.Next()) << c.count;
    }
    // A count of 0 must leave the generator untouched, not merely answer false.
    RANDOM before = WORLD_RANDOM;
    EXPECT_FALSE(AmbientChance(0, 1));
    EXPECT_EQ(WORLD_RANDOM.Next(), before.Next());
}

TEST_F(SoundEffectsTest, TheFirstRuleThatFiresEndsTheFrameWithoutFurtherDraws)
{
    VISIBLE_KIND_COUNTS[4] = 1;
    VISIBLE_KIND_COUNTS[6] = 100;
    VISIBLE_KIND_COUNTS[0] = 100;
    SOUND_LIST->SetPtr(95, new MEMORY(300));  // effect 45
    // A count of 1 draws from 50, so this seed makes the rule for kind 4 fire at once; the counts
    // of 100 would cost further draws if later rules were still tried.
    WORLD_RANDOM = SeedWhereFirstDrawIsZero(50);
    RANDOM copy = WORLD_RANDOM;
    PlayAmbientSounds();
    copy.Get(50);
    EXPECT_EQ(WORLD_RANDOM.Next(), copy.Next());
    EXPECT_EQ(UsedSlots(), 1);
    EXPECT_EQ(SoundSlotView(0).priority, 100);
}

TEST_F(SoundEffectsTest, WhilePausedNoNumberIsDrawn)
{
    // With these counts an unpaused frame would draw, so an unchanged generator shows that the
    // pause is tested first.
    VISIBLE_KIND_COUNTS.fill(100);
    GAME_PAUSED = 1;
    RANDOM before = WORLD_RANDOM;
    PlayAmbientSounds();
    EXPECT_EQ(WORLD_RANDOM.Next(), before.Next());
    EXPECT_EQ(UsedSlots(), 0);
    GAME_PAUSED = 0;
}

TEST_F(SoundEffectsTest, TheToolkitHookPlaysClickAndIconifyOnly)
{
    InstallGuiSoundHook();
    for (int32_t code : {1, 2, 3, 5, -1}) {
        GUI_UI.sound(code);
    }
    EXPECT_EQ(UsedSlots(), 0);
    GUI_UI.sound(0);
    EXPECT_EQ(SoundSlotView(0).rate, 22000);
    // The click still waits in slot 0, so this sound is found in slot 1.
    GUI_UI.sound(4);
    EXPECT_EQ(SoundSlotView(1).rate, 11000);
    EXPECT_EQ(SoundSlotView(1).volume, 70);
    // The hook is global and would stay installed for later tests.
    ResetGuiHooks();
}

}  // namespace
