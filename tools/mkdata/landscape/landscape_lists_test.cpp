// The landscape lists as the painters load them, checked against the
// shared table of what each painter reads; and the art in them: things
// told apart at drawn size, and trees that move about their foot.
#include "tools/mkdata/landscape/landscape_lists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/core_classes.h"
#include "engine/core/drive_fixture_test.h"
#include "engine/core/storable_array.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/gfx_classes.h"
#include "engine/gfx/packed_bob.h"
#include "engine/gfx/shadow_bob.h"
#include "tools/mkdata/owned_object.h"
#include "tools/mkdata/palette_layout.h"
#include "world/data_layout.h"
#include "world/pools/ware_table.h"

namespace {

using namespace data_layout;

/// Every slot the painters read, with the row that says how.
std::map<uint16_t, SPRITE_RANGE> ConsumedSlots(const SPRITE_RANGE* rows, int count)
{
    std::map<uint16_t, SPRITE_RANGE> slots;
    for (int r = 0; r < count; ++r)
        for (int k = 0; k < rows[r].repeats; ++k)
            for (int i = 0; i < rows[r].count; ++i) {
                const uint16_t id = uint16_t(rows[r].first + k * rows[r].stride + i);
                EXPECT_EQ(slots.count(id), 0u) << "slot " << id << " in two rows";
                slots[id] = rows[r];
            }
    return slots;
}

/// The sprite's pixels drawn with a colour offset onto colour 0.
std::vector<uint8_t> Drawn(BOB& bob, uint8_t colour_offset)
{
    CLIP clip(bob.Width(), bob.Height());
    clip.Clear(0);
    bob.Draw(clip, bob.HotX(), bob.HotY(), colour_offset);
    std::vector<uint8_t> pixels;
    for (int y = 0; y < bob.Height(); ++y)
        pixels.insert(pixels.end(), clip.Pixels() + y * clip.Pitch(), clip.Pixels() + y * clip.Pitch() + bob.Width());
    return pixels;
}

bool HotSpotFits(const BOB& bob, HOT_SPOT_RULE rule)
{
    const int w = bob.Width(), h = bob.Height(), x = bob.HotX(), y = bob.HotY();
    switch (rule) {
    // On the ground: inside the picture's width, not far above its bottom
    // (things lying on the ground reach towards the viewer).
    case HOT_SPOT_RULE::foot: return x >= -2 && x <= w + 2 && y >= h - 24 && y <= h + 3;
    case HOT_SPOT_RULE::centre: return std::abs(x - w / 2) <= 1 && std::abs(y - h / 2) <= 1;
    case HOT_SPOT_RULE::any: return true;
    }
    return false;
}

class LandscapeListsTest : public DriveTest {
protected:
    void SetUp() override
    {
        DriveTest::SetUp();
        RegisterCoreClasses();
        RegisterGfxClasses();
        MakeLandscapeLists();
    }

    void CheckList(const std::string& name)
    {
        SCOPED_TRACE(name);
        OWNED<STORABLE> loaded(LoadObjectFile(name.c_str()));
        auto* list = dynamic_cast<STORABLEARRAY*>(loaded.get());
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->Count(), landscape_list_count);
        const std::map<uint16_t, SPRITE_RANGE> slots = ConsumedSlots(landscape_ranges, landscape_range_count);
        for (uint32_t id = 0; id < list->Count(); ++id) {
            STORABLE* object = *list->GetPtrPtr(id);
            const auto row = slots.find(uint16_t(id));
            if (row == slots.end()) {
                // Job icons come with the job art; nothing else is absent where a painter reads.
                EXPECT_EQ(object, nullptr) << "slot " << id << " holds a sprite no painter reads";
                continue;
            }
            const SPRITE_RANGE& r = row->second;
            ASSERT_NE(object, nullptr) << "slot " << id << " is missing";
            auto* bob = dynamic_cast<BOB*>(object);
            ASSERT_NE(bob, nullptr) << id;
            EXPECT_EQ(bob->GetClassID(), r.sprite_class == SPRITE_CLASS::shadow ? class_id_shadow_bob : class_id_packed_bob)
                << id;
            EXPECT_TRUE(HotSpotFits(*bob, r.hot_spot)) << id << " hot " << bob->HotX() << "," << bob->HotY() << " size "
                                                       << bob->Width() << "x" << bob->Height();
            EXPECT_LE(bob->Width(), r.max_width) << id;
            EXPECT_LE(bob->Height(), r.max_height) << id;
            EXPECT_GT(bob->Width() * bob->Height(), 0) << id;
            if (r.sprite_class == SPRITE_CLASS::shadow)
                continue;
            const std::vector<uint8_t> first = Drawn(*bob, palette_layout::player_first);
            const std::vector<uint8_t> last = Drawn(*bob, palette_layout::player_first + 4 * 7);
            EXPECT_EQ(first != last, r.colour_parameter) << id << ": player colour runs where a colour is passed";
            const bool fire = id >= fire_first && id < fire_first + 8 * fire_variants;
            for (uint8_t pixel : first) {
                if (!fire) {
                    ASSERT_FALSE(palette_layout::IsCycled(pixel)) << id << " colour " << int(pixel);
                }
            }
        }
        list->DeleteAll();
    }
};

TEST_F(LandscapeListsTest, EveryListHoldsWhatThePaintersRead)
{
    for (int climate = 0; climate < climate_count; ++climate) CheckList(LandscapeListName(climate, normal_suffix));
}

TEST_F(LandscapeListsTest, LowMemoryListsAndClimateThreeAreByteCopies)
{
    for (int climate = 0; climate < climate_count; ++climate)
        EXPECT_EQ(ReadHostFile("DATA/MAP_" + std::to_string(climate) + "_Y.LST"),
                  ReadHostFile("DATA/MAP_" + std::to_string(climate) + "_Z.LST"))
            << climate;
    EXPECT_EQ(ReadHostFile("DATA/MAP_3_Z.LST"), ReadHostFile("DATA/MAP_1_Z.LST"));
    EXPECT_NE(ReadHostFile("DATA/MAP_0_Z.LST"), ReadHostFile("DATA/MAP_2_Z.LST")) << "winter has its own look";
}

TEST(LandscapeSets, WinterAndSteppeKeepTheFootprints)
{
    const SPRITE_SET temperate = MakeLandscapeSet(0);
    for (int climate : {1, 2}) {
        const SPRITE_SET other = MakeLandscapeSet(climate);
        ASSERT_EQ(other.Entries().size(), temperate.Entries().size());
        int recoloured = 0;
        for (size_t i = 0; i < other.Entries().size(); ++i) {
            const ART_PICTURE& a = temperate.Entries()[i].picture;
            const ART_PICTURE& b = other.Entries()[i].picture;
            ASSERT_EQ(temperate.Entries()[i].id, other.Entries()[i].id);
            EXPECT_EQ(a.width, b.width) << other.Entries()[i].id;
            EXPECT_EQ(a.height, b.height) << other.Entries()[i].id;
            EXPECT_EQ(a.hot_x, b.hot_x) << other.Entries()[i].id;
            EXPECT_EQ(a.hot_y, b.hot_y) << other.Entries()[i].id;
            recoloured += a.pixels != b.pixels;
        }
        EXPECT_GT(recoloured, 50) << "climate " << climate << " looks like the temperate one";
    }
}

/// Pixels that differ (by colour) between two pictures laid on each other
/// at their hot spots, as a share of the pixels either covers, in percent.
int DifferencePercent(const ART_PICTURE& a, const ART_PICTURE& b)
{
    int differ = 0, covered = 0;
    for (int y = -120; y < 40; ++y)
        for (int x = -80; x < 80; ++x) {
            auto at = [&](const ART_PICTURE& p) -> uint8_t {
                const int px = x + p.hot_x, py = y + p.hot_y;
                return px >= 0 && py >= 0 && px < p.width && py < p.height ? p.At(px, py) : 0;
            };
            const uint8_t pa = at(a), pb = at(b);
            covered += pa != 0 || pb != 0;
            differ += pa != pb;
        }
    return covered == 0 ? 0 : differ * 100 / covered;
}

void ExpectPairwiseDistinct(const SPRITE_SET& set, const std::vector<uint16_t>& ids, int bound)
{
    for (size_t i = 0; i < ids.size(); ++i)
        for (size_t j = i + 1; j < ids.size(); ++j) {
            const SPRITE_ENTRY* a = set.Find(ids[i]);
            const SPRITE_ENTRY* b = set.Find(ids[j]);
            ASSERT_TRUE(a != nullptr && b != nullptr);
            EXPECT_GT(DifferencePercent(a->picture, b->picture), bound) << ids[i] << " and " << ids[j];
        }
}

TEST(LandscapeSets, TreesWaresAndAnimalsTellApart)
{
    const SPRITE_SET set = MakeLandscapeSet(0);
    std::vector<uint16_t> trees, wares, animals;
    for (int kind = 0; kind < tree_kind_count; ++kind) trees.push_back(TreePicture(kind, 0));
    for (int kind = 0; kind < ware_kind_count; ++kind)
        wares.push_back(uint16_t(ware_lying_first + (WARE_TABLE[kind].picture & 0xFF)));
    for (int t = 0; t < animal_type_count; ++t) animals.push_back(uint16_t(animal_first + ANIMAL_DRAWINGS[t].walking_base + 4));
    ExpectPairwiseDistinct(set, trees, 40);
    ExpectPairwiseDistinct(set, wares, 30);
    ExpectPairwiseDistinct(set, animals, 30);
}

/// The trunk's foot: some pixel of the two rows above the hot spot, within
/// 2 px of its column, is drawn.
bool FootDrawn(const ART_PICTURE& p)
{
    for (int y = p.hot_y - 3; y < p.hot_y; ++y)
        for (int x = p.hot_x - 2; x <= p.hot_x + 2; ++x)
            if (x >= 0 && y >= 0 && x < p.width && y < p.height && p.At(x, y) != 0)
                return true;
    return false;
}

TEST(LandscapeSets, TreesSwayAndFallAboutTheirFootAndGrow)
{
    const SPRITE_SET set = MakeLandscapeSet(0);
    for (int kind = 0; kind < tree_kind_count; ++kind) {
        SCOPED_TRACE(kind);
        int moved = 0;
        for (int frame = 0; frame < tree_sway_frames; ++frame) {
            const ART_PICTURE& p = set.Find(TreePicture(kind, frame))->picture;
            EXPECT_TRUE(FootDrawn(p)) << frame;
            moved += DifferencePercent(p, set.Find(TreePicture(kind, 0))->picture) > 0;
        }
        EXPECT_GE(moved, 4) << "the crown sways";
        // Falling turns about the foot: the top comes down, the foot stays.
        int previous_top = set.Find(TreePicture(kind, 0))->picture.hot_y;
        for (int phase = 0; phase < tree_fall_phases; ++phase) {
            const ART_PICTURE& p = set.Find(TreePicture(kind, tree_fall_first + phase))->picture;
            EXPECT_TRUE(FootDrawn(p)) << phase;
            EXPECT_LE(p.hot_y, previous_top) << phase;
            previous_top = p.hot_y;
        }
        EXPECT_LT(previous_top, set.Find(TreePicture(kind, tree_fall_first))->picture.hot_y);
        int previous_height = 0;
        for (int stage = 0; stage < tree_growth_stages; ++stage) {
            const int height = set.Find(TreePicture(kind, tree_growth_first + stage))->picture.hot_y;
            EXPECT_GT(height, previous_height) << stage;
            previous_height = height;
        }
        EXPECT_GT(set.Find(TreePicture(kind, 0))->picture.hot_y, previous_height);
    }
}

}  // namespace
