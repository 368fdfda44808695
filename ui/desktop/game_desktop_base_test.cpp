// The screen side of the game desktop: frame pictures by resolution and
// area, the shared back buffer of split screen, both pointers in one copy,
// and the pointer's choice of shape.
#include "ui/desktop/game_desktop_base.h"

#include <gtest/gtest.h>

#include "engine/gfx/pointer_sprite.h"
#include "engine/gfx/simple_bob.h"
#include "ui/desktop/desktop_test_support.h"
#include "ui/desktop/mouse_pointer.h"

namespace {

class DESKTOP_BASE_TEST : public DESKTOP_TEST {
protected:
    static const SIMPLE_BOB* Engine(const char* name)
    {
        const SIMPLE_BOB* sprite = static_cast<SIMPLE_BOB*>(ENGINE_ARCHIVE->GetOfClass(name, class_id_simple_bob));
        ENGINE_ARCHIVE->Release(const_cast<SIMPLE_BOB*>(sprite));
        return sprite;
    }
};

TEST_F(DESKTOP_BASE_TEST, FramePicturesFollowResolutionAndArea)
{
    struct CASE {
        uint8_t resolution;
        uint8_t area;
        const char* name;
    };
    const CASE cases[] = {
        {0, 0, "msk_6_1"},  {0, 1, "msk_6_2l"}, {0, 2, "msk_6_2r"}, {1, 0, "msk_8_1"},
        {1, 2, "msk_8_2r"}, {2, 1, "msk10_2l"}, {3, 0, "msk12_1l"}, {3, 1, "msk12_2l"}, {3, 2, "msk12_2r"},
    };
    for (const CASE& c : cases) EXPECT_STREQ(FramePictureName(c.resolution, c.area), c.name);
}

TEST_F(DESKTOP_BASE_TEST, OnlyAWholeScreenOf1280TakesTheSecondFrameHalf)
{
    MakeGame(1280, 1024);
    {
        GAME_DESKTOP& whole = OneDesktop();
        EXPECT_EQ(whole.FramePicture(), Engine("msk12_1l"));
        EXPECT_EQ(whole.SecondFramePicture(), Engine("msk12_1r"));
        EXPECT_EQ(whole.Decorations().Count(), 5u);
        first_.reset();
    }
    int16_t before[decoration_count];
    for (int i = 0; i < decoration_count; ++i) before[i] = DESKTOP_DECORATIONS[i].x;
    TwoDesktops();
    for (int i = 0; i < decoration_count; ++i)
        EXPECT_EQ(DESKTOP_DECORATIONS[i].x, before[i]) << "the right half puts record " << i << " back";
    EXPECT_EQ(first_->FramePicture(), Engine("msk12_2l"));
    EXPECT_EQ(first_->SecondFramePicture(), Engine("msk12_1r")) << "a 1280 screen always has the second half";
    EXPECT_EQ(second_->FramePicture(), Engine("msk12_2r"));
    EXPECT_EQ(first_->Decorations().Count(), 4u);
    EXPECT_EQ(second_->Decorations().Count(), 4u);
    // The centre plate straddles the middle of the screen: each half holds
    // it at its own coordinates, the right one half a screen further left.
    auto centre_of = [](GAME_DESKTOP& desktop) {
        RECT found{};
        for (void* item = desktop.Decorations().First(); item != nullptr; item = desktop.Decorations().Next()) {
            const RECT& r = static_cast<GUI_ELEMENT*>(item)->Rect();
            if (r.w == Engine("dskbobic")->Width() && r.h == Engine("dskbobic")->Height()) found = r;
        }
        return found;
    };
    const RECT left = centre_of(*first_);
    const RECT right = centre_of(*second_);
    EXPECT_EQ(left.x, (1280 - left.w) / 2);
    EXPECT_EQ(right.x, left.x - 640);
    EXPECT_EQ(right.y, left.y);
    // The elements keep their pictures when the records are given back
    // and fetched again (a new screen size while the desktops live).
    ReleaseDesktopDecoration();
    LoadDesktopDecoration();
    first_->Update();
    second_->Update();
}

TEST_F(DESKTOP_BASE_TEST, SplitScreenHalvesShareOneBufferAndTheLeftCopiesBoth)
{
    MakeGame(1280, 1024);
    TwoDesktops();
    EXPECT_EQ(first_->Rect().w, 640);
    EXPECT_EQ(second_->Rect().w, 640);
    EXPECT_EQ(second_->ScreenOffset(), 640);
    EXPECT_EQ(SharedBackBuffer(), first_->BackBuffer());
    EXPECT_EQ(RightHandDesktop(), second_.get());
    // The right half's buffer shows the right half of the shared pixels.
    EXPECT_EQ(second_->BackBuffer()->Pixels(), SharedBackBuffer()->Pixels() + 640);

    screen_->ForgetWrites();
    second_->Update();
    EXPECT_EQ(screen_->TotalWrites(), 0) << "a right half never copies to the screen";
    first_->Update();
    EXPECT_EQ(screen_->Writes(10, 10), 1);
    EXPECT_EQ(screen_->Writes(1270, 1010), 1) << "one copy shows both halves";
    second_.reset();
    EXPECT_EQ(RightHandDesktop(), nullptr);
}

TEST_F(DESKTOP_BASE_TEST, BothPointersAreDrawnIntoTheSharedCopy)
{
    MakeGame(1280, 1024);
    TwoDesktops();
    // Paint the two places black first so the pointers stand out.
    first_->Update();
    second_->Update();
    first_->Update();
    const uint8_t left_before = screen_->Pixel(300 + 3, 300 + 3);
    const uint8_t right_before = screen_->Pixel(900 + 3, 300 + 3);
    POINTER_SPRITE* left = first_->PointerSprite();
    POINTER_SPRITE* right = second_->PointerSprite();
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    SystemMouseAt(0, 300, 300);
    SystemMouseAt(1, 900, 300);
    second_->Update();
    first_->Update();
    const RECT lr = left->GetRect();
    const RECT rr = right->GetRect();
    EXPECT_LT(lr.x + lr.w, 640);
    EXPECT_GE(rr.x, 640);
    bool left_drawn = false;
    bool right_drawn = false;
    for (int dy = 0; dy < lr.h; ++dy)
        for (int dx = 0; dx < lr.w; ++dx) left_drawn |= screen_->Pixel(lr.x + dx, lr.y + dy) != left_before;
    for (int dy = 0; dy < rr.h; ++dy)
        for (int dx = 0; dx < rr.w; ++dx) right_drawn |= screen_->Pixel(rr.x + dx, rr.y + dy) != right_before;
    EXPECT_TRUE(left_drawn);
    EXPECT_TRUE(right_drawn);
}

}  // namespace
