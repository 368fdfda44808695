// Checks a stored sprite list, loaded as the painters load it, against the
// shared table of what they read: every read slot present with its class,
// hot spot, size and player colours; every other slot absent.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "engine/core/storable_array.h"
#include "engine/gfx/bob.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/gfx_classes.h"
#include "tools/mkdata/owned_object.h"
#include "tools/mkdata/palette_layout.h"
#include "world/data_layout.h"

namespace sprite_list_check {

using data_layout::HOT_SPOT_RULE;
using data_layout::SPRITE_CLASS;
using data_layout::SPRITE_RANGE;

/// Every slot the painters read, with the row that says how.
inline std::map<uint16_t, SPRITE_RANGE> ConsumedSlots(const SPRITE_RANGE* rows, int count)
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
inline std::vector<uint8_t> Drawn(BOB& bob, uint8_t colour_offset)
{
    CLIP clip(bob.Width(), bob.Height());
    clip.Clear(0);
    bob.Draw(clip, bob.HotX(), bob.HotY(), colour_offset);
    std::vector<uint8_t> pixels;
    for (int y = 0; y < bob.Height(); ++y)
        pixels.insert(pixels.end(), clip.Pixels() + y * clip.Pitch(), clip.Pixels() + y * clip.Pitch() + bob.Width());
    return pixels;
}

inline bool HotSpotFits(const BOB& bob, HOT_SPOT_RULE rule)
{
    const int w = bob.Width(), h = bob.Height(), x = bob.HotX(), y = bob.HotY();
    switch (rule) {
    // On the ground: inside the picture's width, not far above its bottom
    // (yards and things lying on the ground reach towards the viewer).
    case HOT_SPOT_RULE::foot: return x >= -2 && x <= w + 2 && y >= h - 32 && y <= h + 3;
    case HOT_SPOT_RULE::centre: return std::abs(x - w / 2) <= 1 && std::abs(y - h / 2) <= 1;
    case HOT_SPOT_RULE::any: return true;
    }
    return false;
}

/// Loads the list `name` and checks it; `cycled_first`..`cycled_last` are
/// the slots that may use cycled colours (fire).
inline void CheckList(const std::string& name, uint32_t count, const SPRITE_RANGE* rows, int row_count,
                      uint32_t cycled_first = 1, uint32_t cycled_last = 0)
{
    SCOPED_TRACE(name);
    OWNED<STORABLE> loaded(LoadObjectFile(name.c_str()));
    auto* list = dynamic_cast<STORABLEARRAY*>(loaded.get());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Count(), count);
    const std::map<uint16_t, SPRITE_RANGE> slots = ConsumedSlots(rows, row_count);
    for (uint32_t id = 0; id < list->Count(); ++id) {
        STORABLE* object = *list->GetPtrPtr(id);
        const auto row = slots.find(uint16_t(id));
        if (row == slots.end()) {
            EXPECT_EQ(object, nullptr) << "slot " << id << " holds a sprite no painter reads";
            continue;
        }
        const SPRITE_RANGE& r = row->second;
        ASSERT_NE(object, nullptr) << "slot " << id << " is missing";
        auto* bob = dynamic_cast<BOB*>(object);
        ASSERT_NE(bob, nullptr) << id;
        EXPECT_EQ(bob->GetClassID(), r.sprite_class == SPRITE_CLASS::shadow ? class_id_shadow_bob : class_id_packed_bob)
            << id;
        EXPECT_TRUE(HotSpotFits(*bob, r.hot_spot))
            << id << " hot " << bob->HotX() << "," << bob->HotY() << " size " << bob->Width() << "x" << bob->Height();
        EXPECT_LE(bob->Width(), r.max_width) << id;
        EXPECT_LE(bob->Height(), r.max_height) << id;
        EXPECT_GT(bob->Width() * bob->Height(), 0) << id;
        if (r.sprite_class == SPRITE_CLASS::shadow)
            continue;
        const std::vector<uint8_t> first = Drawn(*bob, palette_layout::player_first);
        const std::vector<uint8_t> last = Drawn(*bob, palette_layout::player_first + 4 * 7);
        EXPECT_EQ(first != last, r.colour_parameter) << id << ": player colour runs where a colour is passed";
        const bool cycled_allowed = id >= cycled_first && id <= cycled_last;
        for (uint8_t pixel : first) {
            if (!cycled_allowed) {
                ASSERT_FALSE(palette_layout::IsCycled(pixel)) << id << " colour " << int(pixel);
            }
        }
    }
    list->DeleteAll();
}

}  // namespace sprite_list_check
