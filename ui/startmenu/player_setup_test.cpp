/*
 * Checks the start menu's player rules by filling the global control block with a short list of
 * slots, calling one rule and reading the block back. The cases go from handing out characters
 * through validating and ordering the humans to the memory estimate, which then decides whether a
 * free game may start. The last test runs the whole preparation, where these rules depend on one
 * another. Since the rules share that one block, each test sets its slots first and the fixture
 * restores the block afterwards.
 */
#include "ui/startmenu/player_setup.h"

#include <gtest/gtest.h>

#include "world/control/game_control_block.h"
#include "world/map/map_pos.h"

namespace {

// In the lists below, type 0 is the first mouse, 1 the second mouse and 2 a computer.
struct SLOT_SETTING {
    bool active;
    uint8_t type;
    uint8_t character;
};

/// A control block with slots 0 to 6 as given and slot 7 inactive.
void SetSlots(std::initializer_list<SLOT_SETTING> settings)
{
    GAME_CONTROL = InitialGameControlBlock();
    // Every slot is emptied first, so those beyond the list are inactive. The list must not be
    // longer than the slot array.
    for (PLAYER_SLOT& slot : GAME_CONTROL.slots) slot = PLAYER_SLOT{};
    int n = 0;
    for (const SLOT_SETTING& setting : settings) {
        GAME_CONTROL.slots[n].active = setting.active ? 1 : 0;
        GAME_CONTROL.slots[n].control_type = setting.type;
        GAME_CONTROL.slots[n].character = setting.character;
        ++n;
    }
}

class PlayerSetupTest : public ::testing::Test {
protected:
    void TearDown() override { GAME_CONTROL = InitialGameControlBlock(); }
};

TEST_F(PlayerSetupTest, AFreshHeadersCharactersBecomeDistinct)
{
    SetSlots({{true, 0, 0}, {true, 2, 1}, {true, 2, 2}, {true, 2, 3}, {true, 2, 4}, {true, 2, 5}, {true, 2, 6}});
    AssignCharacters();
    // Slot 1 finds 1 to 6 held and takes 7, which frees 1. Slots 2 to 5 move on to 8, 9, 10 and 11
    // in the same way. Slot 6 finds 7 to 11 and 0 held, wraps around and gets the 1 that slot 1
    // gave up.
    const uint8_t expected[7] = {0, 7, 8, 9, 10, 11, 1};
    for (int n = 0; n < 7; ++n) EXPECT_EQ(+GAME_CONTROL.slots[n].character, expected[n]) << "slot " << n;
}

TEST_F(PlayerSetupTest, NextFreeCharacterWrapsAndIgnoresInactiveSlots)
{
    // Characters 10 and 11 are held, 0 only by an inactive slot.
    SetSlots({{true, 0, 10}, {true, 2, 11}, {false, 2, 0}});
    EXPECT_EQ(NextFreeCharacter(10), 0);
    // A character that nobody active holds is returned itself, without a step.
    EXPECT_EQ(NextFreeCharacter(3), 3);
    SetSlots({{true, 0, 0}, {true, 2, 1}, {true, 2, 2}});
    EXPECT_EQ(NextFreeCharacter(0), 3);
}

TEST_F(PlayerSetupTest, ValidatePlayersByTheHumansPresent)
{
    struct CASE {
        std::initializer_list<SLOT_SETTING> slots;
        bool valid;
        // Slot 1 shows whether a conversion took place: only the third case turns its type from 1
        // to 0. In the first case it stays 1, because the refusal comes before any conversion.
        uint8_t slot_1_type_after_convert;
    };
    const CASE cases[] = {
        {{{false, 0, 0}, {false, 1, 1}}, false, 1},            // nobody plays
        {{{true, 2, 0}, {true, 2, 1}}, false, 2},              // computers only
        {{{true, 2, 0}, {true, 1, 1}}, true, 0},               // second mouse alone becomes the first
        {{{true, 0, 0}, {true, 1, 1}}, true, 1},               // both mice stay
        {{{true, 2, 0}, {false, 0, 1}, {true, 2, 2}}, false, 0},  // the only human is out
    };
    for (const CASE& c : cases) {
        SetSlots(c.slots);
        // The call without conversion goes first and must leave the slots as they are, or the
        // second call would judge a changed block.
        EXPECT_EQ(ValidatePlayers(false), c.valid);
        EXPECT_EQ(ValidatePlayers(true), c.valid);
        EXPECT_EQ(+GAME_CONTROL.slots[1].control_type, c.slot_1_type_after_convert);
    }
}

TEST_F(PlayerSetupTest, HumansMoveToTheFirstTwoSlots)
{
    // The second-mouse human in slot 3 changes places with slot 1, then the first-mouse human in
    // slot 4 with slot 0. Slot 2 also has the first mouse but is inactive, so it is passed over.
    SetSlots({{true, 2, 4}, {true, 2, 5}, {false, 0, 6}, {true, 1, 7}, {true, 0, 8}});
    OrderHumanSlots();
    EXPECT_EQ(+GAME_CONTROL.slots[0].control_type, control_human_mouse_1);
    EXPECT_EQ(+GAME_CONTROL.slots[0].character, 8);
    EXPECT_EQ(+GAME_CONTROL.slots[1].control_type, control_human_mouse_2);
    EXPECT_EQ(+GAME_CONTROL.slots[1].character, 7);
    // The computers that stood there took the humans' places.
    EXPECT_EQ(+GAME_CONTROL.slots[3].character, 5);
    EXPECT_EQ(+GAME_CONTROL.slots[4].character, 4);
    EXPECT_EQ(+GAME_CONTROL.slots[2].active, 0);
}

TEST_F(PlayerSetupTest, TheMemoryEstimateCountsNationsOnceAndCanGoNegative)
{
    // Characters 0 and 1 are of nation 0, 3 of nation 1.
    SetSlots({{true, 0, 0}, {true, 2, 1}, {true, 2, 3}, {false, 2, 6}});
    GAME_CONTROL.map_width = 256;
    GAME_CONTROL.map_height = 256;
    const MEMORY_ESTIMATE small_heap = EstimateMemory(5000000, false, false, 1);
    EXPECT_EQ(small_heap.available, 5000000 - 4000000 - 524000);
    EXPECT_EQ(small_heap.map_bytes, 256 * 256 * 15);
    EXPECT_EQ(small_heap.nation_bytes, 2 * 260000);
    EXPECT_EQ(small_heap.needed, 256 * 256 * 15 + 2 * 260000);
    EXPECT_LT(small_heap.Margin(), 0);
    // Both savings add 660,000, and resolution 2 takes 1,438,000, which leaves 222,000.
    const MEMORY_ESTIMATE savings = EstimateMemory(5000000, true, true, 2);
    EXPECT_EQ(savings.available, 5000000 - 4000000 + 300000 + 360000 - 1438000);
}

TEST_F(PlayerSetupTest, AFreeGameStartsOnlyWhenItFitsAndEveryPlayerHasAPosition)
{
    SetSlots({{true, 0, 0}, {true, 2, 7}, {true, 2, 8}});
    GAME_CONTROL.map_width = 64;
    GAME_CONTROL.map_height = 64;
    for (HQ_POSITION& position : GAME_CONTROL.hq_positions) position = {CONTROL_NO_POSITION, CONTROL_NO_POSITION};
    GAME_CONTROL.hq_positions[0] = {10, 10};
    // The gaps between positions 0, 4 and 6 show that defined positions are counted wherever they
    // stand.
    GAME_CONTROL.hq_positions[4] = {40, 40};
    const MEMORY_ESTIMATE roomy = EstimateMemory(16000000, false, false, 0);
    EXPECT_FALSE(FreeGameStartable(roomy)) << "three players, two positions";
    GAME_CONTROL.hq_positions[6] = {50, 20};
    EXPECT_TRUE(FreeGameStartable(roomy));
    // At resolution 0 only the reserve of 4,000,000 is taken off, so available equals needed
    // exactly.
    const MEMORY_ESTIMATE tight = EstimateMemory(4000000 + roomy.needed, false, false, 0);
    EXPECT_FALSE(FreeGameStartable(tight)) << "needed equal to available does not fit";
    GAME_CONTROL.slots[0].control_type = control_computer;
    EXPECT_FALSE(FreeGameStartable(roomy)) << "no human";
}

TEST_F(PlayerSetupTest, PreparingAFreeGameSetsTheStartWordsAndAlliances)
{
    // There is no first-mouse human, so the preparation has to convert slot 1 and then move it to
    // slot 0.
    SetSlots({{true, 2, 3}, {true, 1, 7}, {true, 2, 8}});
    GAME_CONTROL.climate = 1;
    GAME_CONTROL.team_mode = 1;
    GAME_CONTROL.result_pending = 1;
    // This radius and the pending result are leftovers of an earlier game that the preparation has
    // to clear.
    GAME_CONTROL.computer_barriers[3].radius = 9;
    GAME_CONTROL.map_width = 96;
    GAME_CONTROL.map_height = 64;
    ASSERT_TRUE(PrepareFreeGame());
    EXPECT_EQ(+GAME_CONTROL.game_mode, game_mode_free);
    // Climate 1 selects list 1; otherwise the -1 from the start words would remain.
    EXPECT_EQ(+GAME_CONTROL.mission_sprite_list, 1);
    EXPECT_EQ(+GAME_CONTROL.mission_text_number, -1);
    EXPECT_EQ(+GAME_CONTROL.result_pending, 0);
    EXPECT_EQ(+GAME_CONTROL.computer_barriers[3].radius, 0);
    EXPECT_EQ(+GAME_CONTROL.autosave_slot, 10u);
    // The second-mouse human became the first-mouse one in slot 0.
    EXPECT_EQ(+GAME_CONTROL.slots[0].control_type, control_human_mouse_1);
    EXPECT_EQ(+GAME_CONTROL.slots[0].character, 7);
    // Humans against computers.
    EXPECT_EQ(+GAME_CONTROL.alliances[1][2], 1);
    EXPECT_EQ(+GAME_CONTROL.alliances[0][1], 0);
    EXPECT_EQ(MAP_CURSOR.width, 96);
    EXPECT_EQ(MAP_CURSOR.height, 64);

    // With computers only the preparation is refused. The mission mode set beforehand would become
    // the free mode if anything were written before the check.
    SetSlots({{true, 2, 0}});
    GAME_CONTROL.game_mode = game_mode_mission;
    EXPECT_FALSE(PrepareFreeGame());
    EXPECT_EQ(+GAME_CONTROL.game_mode, game_mode_mission);
}

}  // namespace
