// The resource set built from the data set: which lists it loads for which
// players, climate and memory mode, the remap tables it makes from the
// palette, what it publishes and puts back, and a failing load.
#include "session/resources/resource_set.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/file_error.h"
#include "engine/core/storable_array.h"
#include "engine/gfx/bob.h"
#include "engine/gfx/remap_table.h"
#include "engine/gfx/simple_bob.h"
#include "engine/gui/gui_hooks.h"
#include "session/resources/resource_test_support.h"
#include "session/resources/texture_store.h"
#include "world/data_layout.h"
#include "world/economy/anim_program.h"
#include "world/pools/projectile_pool.h"
#include "world/pools/ware_table.h"
#include "world/world_ptrs.h"

namespace {

using RESOURCE_SET_TEST = RESOURCE_DATA_TEST;

// Slot 0 is never filled, so the list of three offers one sprite, one empty slot and one entry of
// a foreign class.
TEST(SpriteAtTest, AMissingEntryIsNullAndNeverThrows)
{
    UseStorableClasses();
    STORABLEARRAY list(3);
    SIMPLE_BOB* sprite = new SIMPLE_BOB();
    list.SetPtr(1, sprite);
    // An array can be stored in a list but is no BOB, so the dynamic_cast in SpriteAt has to turn
    // it down.
    STORABLEARRAY* not_a_sprite = new STORABLEARRAY(1);
    list.SetPtr(2, not_a_sprite);

    EXPECT_EQ(SpriteAt(&list, 1), sprite);
    EXPECT_EQ(SpriteAt(&list, 0), nullptr) << "empty slot";
    EXPECT_EQ(SpriteAt(&list, 2), nullptr) << "an entry that is no sprite";
    EXPECT_EQ(SpriteAt(&list, 3), nullptr) << "one past the end";
    EXPECT_EQ(SpriteAt(nullptr, 0), nullptr);
    // The list itself is a local, so only its entries, made with new, are deleted here.
    list.DeleteAll();
}

TEST(NationFilesTest, TheClimateAndMemoryModeChooseTheList)
{
    struct CASE {
        uint8_t nation, climate;
        bool low_memory;
        const char* name;
    };
    // Climates 1 and 3 stand on either side of winter and must both give the ordinary lists; the
    // low memory cases tell the Y files from the Z files.
    const CASE cases[] = {
        {0, 0, false, "DATA\\MBOB\\ROM_Z.LST"},  {2, 1, false, "DATA\\MBOB\\JAP_Z.LST"},
        {0, 2, true, "DATA\\MBOB\\WROM_Y.LST"},  {3, 2, false, "DATA\\MBOB\\WAFR_Z.LST"},
        {1, 3, false, "DATA\\MBOB\\VIK_Z.LST"},  {1, 3, true, "DATA\\MBOB\\VIK_Y.LST"},
    };
    for (const CASE& c : cases)
        EXPECT_STREQ(NationListName(c.nation, c.climate, c.low_memory), c.name)
            << "nation " << int(c.nation) << " climate " << int(c.climate);
}

TEST_F(RESOURCE_SET_TEST, RemapTablesFollowTheirRecipesAndReachTheToolkit)
{
    RESOURCE_SET set(*palette_);
    ASSERT_EQ(CURRENT_RESOURCES, &set);
    // On a grey ramp, scaling by 192/256 takes 200 to 150, by 320/256 takes
    // 100 to 125, and the bright table doubles 100 to 200.
    EXPECT_EQ(set.Remap(1)->Entries()[200], 150);
    // Table 3 is recipe 2 counted from 0, with the factor 320: 100 * 320 / 256 = 125.
    EXPECT_EQ(set.Remap(3)->Entries()[100], 125);
    EXPECT_EQ(set.ShadowTable()[200], 150);
    EXPECT_EQ(set.BrightTable()[100], 200);
    // Table 6 has the same factors as table 1 and differs in its flags, so 200 gives 150 again.
    EXPECT_EQ(set.SecondShadowTable()[200], 150);
    // With six tables, 7 is the first number past the end.
    EXPECT_EQ(set.Remap(7), nullptr);
    // ASSERT stops the test here on null, because the next line dereferences the result.
    ASSERT_NE(GUI_UI.resource_remap(3), nullptr);
    EXPECT_EQ(GUI_UI.resource_remap(3)->Entries()[100], 125);
    EXPECT_EQ(GUI_UI.shading_table(), set.Remap(1));
}

TEST_F(RESOURCE_SET_TEST, TheToolkitsSpritesComeFromTheClimateAndIconLists)
{
    // The slot must be filled before the set is built, as the constructor reads the players.
    // Player 1 becomes an active computer player of nation 1, beside the fixture's human of nation
    // 0.
    GAME_CONTROL.slots[1] = {1, 1, control_computer, 0, 0, {}};
    RESOURCE_SET set(*palette_);
    const int ware = 5;
    BOB* ware_sprite = GUI_UI.ware_sprite(ware);
    ASSERT_NE(ware_sprite, nullptr);
    EXPECT_EQ(ware_sprite, set.ClimateSprite(data_layout::ware_lying_first + WARE_TABLE[ware].picture));
    // Both players are asked for the same picture number, so the different answers come from the
    // icon lists and not from the index.
    const uint8_t picture = data_layout::BUILDING_PICTURES[3];
    EXPECT_NE(GUI_UI.list_sprite(0, picture), nullptr) << "the human player's building pictures";
    EXPECT_EQ(GUI_UI.list_sprite(1, picture), nullptr) << "a computer player has no icons";
    // The count is the first ware number outside WARE_TABLE, which the hook must refuse before it
    // reads the table.
    EXPECT_EQ(GUI_UI.ware_sprite(ware_kind_count), nullptr);
}

TEST_F(RESOURCE_SET_TEST, TheBoatListIsThereInAFreeGameToo)
{
    GAME_CONTROL.game_mode = game_mode_free;
    {
        RESOURCE_SET set(*palette_);
        EXPECT_NE(set.BoatSprite(data_layout::ship_sailing_first), nullptr);
        EXPECT_NE(set.BoatSprite(data_layout::hull_stage_first), nullptr);
    }
    // The block above has already destroyed the first set, so this one is built alone, now with
    // the memory-saving boat list.
    LOW_MEMORY_MODE = 1;
    RESOURCE_SET set(*palette_);
    EXPECT_NE(set.BoatSprite(data_layout::ship_sailing_first), nullptr);
}

TEST_F(RESOURCE_SET_TEST, OnlyTheNationsOfTakingPlayersAreLoadedAndIconsOnlyForHumans)
{
    // This replaces the fixture's human, so the only human left is player 5, who is not active.
    // Nation 2 is therefore the one nation to load, and without icons.
    GAME_CONTROL.slots[0] = {1, 2, control_computer, 0, 0, {}};
    GAME_CONTROL.slots[3] = {1, 2, control_computer, 0, 0, {}};
    GAME_CONTROL.slots[5] = {0, 1, control_human_mouse_1, 0, 0, {}};  // not taking part
    RESOURCE_SET set(*palette_);
    for (int n : {0, 1, 3}) EXPECT_EQ(set.nations[n].sprites, nullptr) << "nation " << n;
    ASSERT_NE(set.nations[2].sprites, nullptr);
    EXPECT_EQ(set.nations[2].icons, nullptr);
    // Players 0 and 3 share nation 2 and so its single list; the pointers must be equal, not just
    // both set.
    EXPECT_EQ(set.nation_sprites[3], set.nations[2].sprites);
    EXPECT_EQ(set.nation_sprites[5], nullptr);
    EXPECT_EQ(set.NationSprite(5, data_layout::construction_site), nullptr);
    EXPECT_NE(set.NationSprite(3, data_layout::construction_site), nullptr);
}

TEST_F(RESOURCE_SET_TEST, AHumanPlayersNationGetsItsIcons)
{
    // The second mouse control type has to count as human as well; the fixture uses the first.
    GAME_CONTROL.slots[0] = {1, 1, control_human_mouse_2, 0, 0, {}};
    GAME_CONTROL.slots[4] = {1, 3, control_computer, 0, 0, {}};
    RESOURCE_SET set(*palette_);
    EXPECT_NE(set.nations[1].icons, nullptr);
    EXPECT_EQ(set.nations[3].icons, nullptr);
    EXPECT_NE(set.nations[3].sprites, nullptr);
    EXPECT_EQ(set.nation_icons[0], set.nations[1].icons);
}

TEST_F(RESOURCE_SET_TEST, ItPublishesProgramsAndStonesAndPutsBackWhatWasThere)
{
    // A pool that is already in place shows that the destructor restores the pointer it found and
    // does not simply clear it.
    PROJECTILE_POOL earlier(3);
    CURRENT_PROJECTILES = &earlier;
    {
        RESOURCE_SET set(*palette_);
        ASSERT_NE(set.AnimPrograms(0), nullptr);
        // All eight players are compared with player 0, since the slots share one program set.
        for (uint8_t p = 0; p < resource_players; ++p) EXPECT_EQ(GetPlayerAnimProgram(p), set.AnimPrograms(0));
        ASSERT_EQ(CURRENT_PROJECTILES, set.projectiles);
        EXPECT_EQ(set.projectiles->GetCapacity(), resource_projectile_count);
        EXPECT_NE(set.AnimationSprite(6, data_layout::idle_catapult_sprite), nullptr);
        EXPECT_NE(set.CarrierWalker(), nullptr);
        EXPECT_NE(set.JobsWalker(), nullptr);
        EXPECT_NE(set.BoatWalkerSprite(47), nullptr);
        EXPECT_NE(CURRENT_TEXTURE_STORE, nullptr);
    }
    EXPECT_EQ(CURRENT_RESOURCES, nullptr);
    EXPECT_EQ(CURRENT_PROJECTILES, &earlier);
    // Unlike the projectile pointer, the programs have no saved predecessor and go back to null.
    EXPECT_EQ(GetPlayerAnimProgram(0), nullptr);
    // The restored hooks can still be called, and without a set they answer null.
    EXPECT_EQ(GUI_UI.resource_remap(1), nullptr);
    EXPECT_EQ(GUI_UI.ware_sprite(1), nullptr);
    // The earlier pool is a local of this test, so the global pointer must not outlive it.
    CURRENT_PROJECTILES = nullptr;
}

TEST_F(RESOURCE_SET_TEST, AMissingListThrowsAndLeavesNothingPublished)
{
    namespace fs = std::filesystem;
    const fs::path walkers = TestDataSetFolder().path() / "game" / "DATA" / "BOBS" / "JOBS.BOB";
    fs::rename(walkers, walkers.string() + ".away");
    // EXPECT_THROW carries on after a failure, so the file gets its name back either way; the
    // other tests of this program use the same folder.
    EXPECT_THROW(RESOURCE_SET set(*palette_), FILE_ERROR);
    fs::rename(walkers.string() + ".away", walkers);
    // The constructor names itself in CURRENT_RESOURCES before it loads anything, so null here
    // shows that the catch block cleared it again.
    EXPECT_EQ(CURRENT_RESOURCES, nullptr);
    EXPECT_EQ(CURRENT_PROJECTILES, nullptr);
    EXPECT_EQ(GUI_UI.resource_remap(1), nullptr);
    EXPECT_EQ(GetPlayerAnimProgram(0), nullptr);
    EXPECT_EQ(CURRENT_TEXTURE_STORE, nullptr);
}

TEST_F(RESOURCE_SET_TEST, TheMissionListIsLoadedWhenTheControlBlockNamesOne)
{
    // The inner block ends the first set before the second is built with another list number.
    GAME_CONTROL.mission_sprite_list = 1;
    {
        RESOURCE_SET set(*palette_);
        EXPECT_NE(set.MissionSprite(data_layout::mission_headquarters), nullptr);
    }
    // A new control block names list 0, which the data set lacks: no
    // mission pictures, and the game still starts.
    GAME_CONTROL.mission_sprite_list = 0;
    RESOURCE_SET set(*palette_);
    // The number 0 passes the test for negative values, so it is the check for the file that
    // leaves the list null.
    EXPECT_EQ(set.mission_sprites, nullptr);
    EXPECT_EQ(set.MissionSprite(data_layout::mission_headquarters), nullptr);
}

TEST_F(RESOURCE_SET_TEST, IsPlayerActiveReadsTheSlotAndKeepsIt)
{
    RESOURCE_SET set(*palette_);
    EXPECT_EQ(set.IsPlayerActive(0), 1);
    EXPECT_EQ(set.IsPlayerActive(2), 0);
    // The slot changes after the set was built, so the cached 0 from the call above must give way
    // to 1.
    GAME_CONTROL.slots[2].active = 1;
    EXPECT_EQ(set.IsPlayerActive(2), 1);
    EXPECT_EQ(set.active_players[2], 1);
    // Slot 8 is the first outside the range and gives 0 without a look at the control block.
    EXPECT_EQ(set.IsPlayerActive(8), 0);
}

TEST_F(RESOURCE_SET_TEST, ALoadedGameOfOtherPlayersAndClimateGetsItsOwnLists)
{
    RESOURCE_SET set(*palette_);
    // The address is kept to show that a reload refills the same texture store and does not make a
    // new one.
    const TEXTURE_STORE* store = set.textures;
    // Player 0 moves from nation 0 to nation 3, and the climate from 0 to winter.
    GAME_CONTROL.slots[0] = {1, 3, control_human_mouse_1, 0, 0, {}};
    CURRENT_CLIMATE = 2;
    set.ReloadMapLists();
    // Nobody has nation 0 any more, so its list must be gone and its mark cleared by the reload.
    EXPECT_EQ(set.nations[0].sprites, nullptr);
    ASSERT_NE(set.nations[3].sprites, nullptr);
    EXPECT_EQ(set.nation_sprites[0], set.nations[3].sprites);
    EXPECT_NE(set.nations[3].icons, nullptr);
    EXPECT_EQ(set.textures, store);
}

}  // namespace
