/*
 * Loads the generated credits list through the engine and draws each picture centred on a cleared
 * canvas of the panel's size. The sizes are checked first, then the drawn pixels are kept and
 * compared, so that pictures count as different only if they look different.
 */
#include "tools/mkdata/credits_pictures.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/storable_array.h"
#include "engine/gfx/bob.h"
#include "engine/gfx/clip.h"
#include "tools/mkdata/generated_tree_test_support.h"
#include "world/data_layout.h"

namespace {

// The credits' sprite panel is 200 x 260 pixels; each picture shows whole
// in it, and no two steps show the same picture.
TEST_F(GeneratedTree, TheCreditsListHoldsElevenDifferentPicturesThatFitTheirPanel)
{
    std::unique_ptr<STORABLE> loaded(LoadObjectFile(data_layout::credits_list_name));
    auto* list = dynamic_cast<STORABLEARRAY*>(loaded.get());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Count(), 11u);
    std::vector<std::vector<uint8_t>> drawn;
    for (uint32_t n = 0; n < list->Count(); ++n) {
        auto* picture = dynamic_cast<BOB*>(list->GetPtr(n));
        ASSERT_NE(picture, nullptr) << n;
        EXPECT_LE(picture->Width(), 200) << n;
        EXPECT_LE(picture->Height(), 260) << n;
        CLIP canvas(200, 260);
        canvas.Clear(0);
        picture->DrawAt(canvas, 100, 130);
        std::vector<uint8_t> pixels;
        // Rows are copied one at a time because the canvas's pitch may exceed its 200 visible
        // pixels.
        for (int y = 0; y < canvas.Height(); ++y)
            pixels.insert(pixels.end(), canvas.Pixels() + y * canvas.Pitch(), canvas.Pixels() + y * canvas.Pitch() + 200);
        // Comparing with all earlier pictures covers each pair once, 55 pairs for eleven pictures.
        for (size_t earlier = 0; earlier < drawn.size(); ++earlier)
            EXPECT_NE(pixels, drawn[earlier]) << "pictures " << earlier << " and " << n;
        drawn.push_back(pixels);
    }
    list->DeleteAll();
}

}  // namespace
