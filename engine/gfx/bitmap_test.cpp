// BITMAP: the stored form, and a shape of any class but a memory block
// refused without a byte lost.
#include "engine/gfx/bitmap.h"

#include <gtest/gtest.h>

#include "engine/core/storable_dlist.h"
#include "engine/gfx/palette.h"
#include "engine/gfx/sprite_test_support.h"

namespace {

TEST(BitmapTest, RectangleAndShapeLoadAndSaveBack)
{
    UseSpriteClasses();
    HEAP_BALANCE balance;
    const std::vector<uint8_t> stored =
        STREAM_BYTES().U16(class_id_bitmap).U16(3).U16(0xfffe).U16(4).U16(1).U16(class_id_memory).U32(5).Raw(
            {2, 0, 1, 2, 0xff}).bytes;
    {
        TEST_STREAM stream(stored);
        STORABLE* loaded = LOADOBJECT(stream);
        auto* bitmap = dynamic_cast<BITMAP*>(loaded);
        ASSERT_NE(bitmap, nullptr);
        EXPECT_EQ(bitmap->Rect().x, 3);
        EXPECT_EQ(bitmap->Rect().y, -2);
        EXPECT_EQ(bitmap->Rect().w, 4);
        ASSERT_NE(bitmap->Shape(), nullptr);
        EXPECT_EQ(bitmap->Shape()->GetSize(), 5u);
        EXPECT_EQ(StoredBytes(bitmap, TestFileName("_out")), stored);
        loaded->Delete();
    }
    EXPECT_TRUE(balance.Balanced());
}

// A shape that was a list (holding one empty palette) once loaded, and Done
// freed only the list; now it is refused before it is read.
TEST(BitmapTest, ShapeThatIsAListIsRefusedAndNothingLeaks)
{
    UseSpriteClasses();
    RegisterPaletteClass();
    const std::vector<uint8_t> stored = {0x0f, 0x00, 0x0d, 0x00, 0x07, 0x00, 0x00, 0x00, 0x00, 0x00,
                                         0x0d, 0x00, 0x01, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00};
    HEAP_BALANCE balance;
    {
        TEST_STREAM stream(stored);
        EXPECT_THROW(LOADOBJECT(stream), STORABLE_ERROR);
    }
    {
        BITMAP bitmap;
        TEST_STREAM stream(stored);
        try {
            bitmap.LoadChecked(stream);
            ADD_FAILURE() << "a list loaded as a shape";
        } catch (const STORABLE_ERROR& error) {
            EXPECT_EQ(error.ClassId(), class_id_storable_dlist);
            EXPECT_EQ(error.Code(), storable_error_class_mismatch);
        }
        EXPECT_EQ(bitmap.Shape(), nullptr);
        EXPECT_EQ(bitmap.Rect().x, 0);
    }
    EXPECT_TRUE(balance.Balanced());
}

}  // namespace
