// The editor's graphics on the data set across a change of climate: the
// steppe's mission list comes and goes with its climate, and the remap
// tables follow the new palette instead of keeping the old colours.
#include "mapedit/desktop/editor_resource_set.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/storable_array.h"
#include "engine/gfx/remap_table.h"
#include "session/resources/resource_set.h"
#include "session/resources/resource_test_support.h"

namespace {

/// A palette unlike the grey ramp: colour i is (63 - i / 4, i / 8, i % 64).
std::unique_ptr<PALETTE> TintedPalette()
{
    auto palette = std::make_unique<PALETTE>(256);
    for (int i = 0; i < 256; ++i) palette->Colours()[i] = {uint8_t(63 - i / 4), uint8_t(i / 8), uint8_t(i % 64)};
    return palette;
}

std::vector<uint8_t> EntriesOf(const REMAP_TABLE& table) { return {table.Entries(), table.Entries() + 256}; }

using EditorResourceSetTest = RESOURCE_DATA_TEST;

TEST_F(EditorResourceSetTest, TheMissionListFollowsTheSteppeClimate)
{
    // A control block that names a mission list must not bring one into the
    // editor, which has no mission.
    GAME_CONTROL.mission_sprite_list = 1;
    CURRENT_CLIMATE = 0;
    EDITOR_RESOURCE_SET resources(*palette_);
    EXPECT_EQ(resources.Game().mission_sprites, nullptr);
    ASSERT_NE(resources.Game().climate_sprites, nullptr);

    const uint8_t climates[] = {1, 2, 1, 0};
    for (uint8_t climate : climates) {
        CURRENT_CLIMATE = climate;
        resources.Reload(*palette_);
        if (climate == 1) {
            ASSERT_NE(resources.Game().mission_sprites, nullptr);
            EXPECT_GT(resources.Game().mission_sprites->Count(), 0u);
        } else {
            EXPECT_EQ(resources.Game().mission_sprites, nullptr) << int(climate);
        }
        EXPECT_NE(resources.EditorSprites(), nullptr) << int(climate);
    }
}

TEST_F(EditorResourceSetTest, ARemapTableIsMadeAnewFromTheNewPalette)
{
    EDITOR_RESOURCE_SET resources(*palette_);
    const std::vector<uint8_t> grey = EntriesOf(*resources.Game().Remap(1));
    EXPECT_EQ(grey, EntriesOf(REMAP_TABLE(*palette_, 1, 192, 192, 192)));

    const std::unique_ptr<PALETTE> tinted = TintedPalette();
    CURRENT_CLIMATE = 2;
    resources.Reload(*tinted);
    const struct {
        int number;
        uint16_t flags;
        int16_t red, green, blue;
    } recipes[] = {{1, 1, 192, 192, 192}, {4, 3, 384, 304, 224}, {6, 3, 192, 192, 192}};
    for (const auto& r : recipes) {
        ASSERT_NE(resources.Game().Remap(r.number), nullptr) << r.number;
        EXPECT_EQ(EntriesOf(*resources.Game().Remap(r.number)),
                  EntriesOf(REMAP_TABLE(*tinted, r.flags, r.red, r.green, r.blue)))
            << r.number;
    }
    EXPECT_NE(EntriesOf(*resources.Game().Remap(1)), grey) << "the palettes must tell the tables apart";
}

}  // namespace
