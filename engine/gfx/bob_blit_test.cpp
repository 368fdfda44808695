// Every blitter of every sprite kind against a straightforward reference
// drawing, over a table of sprites and of places on the surface: inside,
// across each edge and corner, fully outside, 1-pixel windows, sub-CLIPs
// with negative origins, and bands of lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/packed_bob.h"
#include "engine/gfx/shadow_bob.h"
#include "engine/gfx/simple_bob.h"
#include "engine/gfx/sprite_test_support.h"

namespace {

class BobBlitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseSpriteClasses();
        for (int i = 0; i < 256; ++i) remap_[i] = uint8_t(255 - i / 2);
    }

    uint8_t remap_[256];
};

struct SPRITE_CASE {
    const char* name;
    int w, h;
    int key_percent, run_percent;
    int hot_x, hot_y;
};

const SPRITE_CASE kSprites[] = {
    {"single", 1, 1, 0, 0, 0, 0},     {"column", 1, 60, 30, 20, 0, 30},
    {"row", 70, 1, 20, 50, 35, 0},    {"mixed", 17, 13, 35, 30, 8, 12},
    {"sparse", 31, 9, 85, 5, 0, 0},   {"solid runs", 300, 4, 0, 90, 150, 2},  // opaque runs longer than 254
    {"flat", 150, 3, 0, 100, 75, 1},                                          // repeats longer than 63
    {"empty", 300, 2, 100, 0, 0, 0},                                          // transparent runs longer than 254
    {"noise", 23, 19, 10, 0, -3, 25},
};

/// Where the sprite's hot spot is drawn, on a 40 x 30 target window.
struct PLACE {
    int x, y;
};

const PLACE kPlaces[] = {
    {20, 15}, {0, 0},     {39, 29},  {-5, 15},   {45, 15},  {20, -4}, {20, 33}, {-10, -10},
    {50, 40}, {-400, 15}, {400, 15}, {20, -400}, {20, 400}, {3, 27},  {38, 2},  {-2, -2},
};

/// The target of a draw: the whole of an own CLIP, or a sub-CLIP of a
/// larger parent (whose pixels outside the window must stay untouched).
struct TARGET_CASE {
    const char* name;
    bool sub;
    int x, y, w, h;  // the sub-CLIP asked for in the 60 x 50 parent
};

const TARGET_CASE kTargets[] = {
    {"own 40x30", false, 0, 0, 40, 30},         {"sub inside", true, 10, 10, 40, 30},
    {"sub origin -5,-3", true, -5, -3, 45, 33}, {"sub 1 pixel", true, 20, 20, 1, 1},
    {"sub 1 row", true, 3, 30, 50, 1},          {"sub 1 column", true, 30, 3, 1, 40},
};

std::unique_ptr<BOB> MakeSprite(SPRITE_KIND kind, const IMAGE& image, const SPRITE_CASE& c, const uint8_t* remap)
{
    const int16_t hx = int16_t(c.hot_x);
    const int16_t hy = int16_t(c.hot_y);
    switch (kind) {
        case SPRITE_KIND::simple:
            return std::unique_ptr<BOB>(new SIMPLE_BOB(MakeClip(image), 0, true, hx, hy));
        case SPRITE_KIND::shadow:
            return std::unique_ptr<BOB>(new SHADOW_BOB(MakeClip(image), remap, 0, true, hx, hy));
        case SPRITE_KIND::packed:
            return std::unique_ptr<BOB>(new PACKED_BOB(MakeClip(image), 128, 8, 0, true, hx, hy));
    }
    return nullptr;
}

/// Draws lines [first, first + count) at every place into every target and
/// compares the whole parent with the reference drawing.
void CheckAllPlaces(BOB& bob, const IMAGE& image, const SPRITE_CASE& c, const SPRITE_LOOK& look, int first, int count,
                    bool whole)
{
    const IMAGE background = RandomSprite(60, 50, 0, 99, 0, 0);
    for (const TARGET_CASE& target : kTargets) {
        for (const PLACE& place : kPlaces) {
            SCOPED_TRACE(::testing::Message() << target.name << " at " << place.x << "," << place.y);
            CLIP* parent = MakeClip(background);
            CLIP* clip = target.sub ? new CLIP(parent, int16_t(target.x), int16_t(target.y), int16_t(target.w),
                                               int16_t(target.h))
                                    : parent;
            IMAGE expected = background;
            // The window's place in the parent and the sprite's top-left in
            // window coordinates.
            const int window_left = target.sub ? std::max(target.x, 0) : 0;
            const int window_top = target.sub ? std::max(target.y, 0) : 0;
            const int sprite_x = place.x + clip->OriginX() - c.hot_x;
            const int sprite_y = place.y + clip->OriginY() - c.hot_y;
            ReferenceDraw(expected, window_left, window_top, clip->Width(), clip->Height(), image, look, sprite_x,
                          sprite_y, first, count);
            if (whole && look.kind == SPRITE_KIND::packed) {
                bob.Draw(*clip, int16_t(place.x), int16_t(place.y), look.colour_offset);
            } else if (whole) {
                bob.DrawAt(*clip, int16_t(place.x), int16_t(place.y));
            } else {
                bob.DrawClipped(*clip, int16_t(place.x), int16_t(place.y), int16_t(first), int16_t(count));
            }
            EXPECT_EQ(ReadClip(*parent).pixels, expected.pixels);
            if (clip != parent) clip->Delete();
            parent->Delete();
        }
    }
}

TEST_F(BobBlitTest, EveryKindMatchesTheReferenceEverywhere)
{
    for (SPRITE_KIND kind : {SPRITE_KIND::simple, SPRITE_KIND::shadow, SPRITE_KIND::packed}) {
        for (const SPRITE_CASE& c : kSprites) {
            SCOPED_TRACE(::testing::Message() << "kind " << int(kind) << " sprite " << c.name);
            IMAGE image = RandomSprite(c.w, c.h, 0, uint32_t(c.w * 31 + c.h), c.key_percent, c.run_percent);
            // Player-colour pixels, alone and in runs, in the upper half.
            for (size_t i = 0; i < image.pixels.size() / 2; i += 7) {
                image.pixels[i] = uint8_t(128 + i % 8);
                if (i % 3 == 0 && i + 1 < image.pixels.size()) image.pixels[i + 1] = image.pixels[i];
            }
            SPRITE_LOOK look;
            look.kind = kind;
            look.remap = remap_;
            look.colour_offset = 200;
            std::unique_ptr<BOB> bob = MakeSprite(kind, image, c, remap_);
            CheckAllPlaces(*bob, image, c, look, 0, c.h, true);
        }
    }
}

TEST_F(BobBlitTest, BandsOfLinesAreDrawnAndCutToTheSprite)
{
    const SPRITE_CASE c = {"band", 21, 16, 30, 30, 10, 8};
    const IMAGE image = RandomSprite(c.w, c.h, 0, 4242, c.key_percent, c.run_percent);
    const int bands[][2] = {{0, 16}, {5, 3}, {15, 1}, {10, 100}, {-3, 6}, {16, 4}, {4, 0}, {-20, 5}};
    for (SPRITE_KIND kind : {SPRITE_KIND::simple, SPRITE_KIND::shadow, SPRITE_KIND::packed}) {
        std::unique_ptr<BOB> bob = MakeSprite(kind, image, c, remap_);
        SPRITE_LOOK look;
        look.kind = kind;
        look.remap = remap_;
        for (const auto& band : bands) {
            SCOPED_TRACE(::testing::Message() << "kind " << int(kind) << " lines " << band[0] << "+" << band[1]);
            CheckAllPlaces(*bob, image, c, look, band[0], band[1], false);
        }
    }
}

TEST_F(BobBlitTest, HotSpotLandsOnTheDrawingPosition)
{
    IMAGE image(20, 30, 7);
    SIMPLE_BOB bob(MakeClip(image), 0, true, 10, 20);
    CLIP surface(40, 40);
    surface.Clear(0);
    bob.DrawAt(surface, 10, 20);
    IMAGE out = ReadClip(surface);
    EXPECT_EQ(out.At(0, 0), 7);
    EXPECT_EQ(out.At(19, 29), 7);
    EXPECT_EQ(out.At(20, 0), 0);
    EXPECT_EQ(out.At(0, 30), 0);

    // Drawn 5 columns further left: the 5 leftmost columns are cut off.
    surface.Clear(0);
    bob.DrawAt(surface, 5, 20);
    out = ReadClip(surface);
    EXPECT_EQ(out.At(14, 0), 7);
    EXPECT_EQ(out.At(15, 0), 0);

    // A sub-CLIP asked for 5 pixels left of its parent draws in the
    // coordinates asked for.
    CLIP parent(40, 40);
    parent.Clear(0);
    CLIP sub(&parent, -5, 0, 30, 30);
    SIMPLE_BOB plain(MakeClip(IMAGE(20, 30, 7)), 0, true, 0, 0);
    plain.DrawAt(sub, 0, 0);
    out = ReadClip(parent);
    EXPECT_EQ(out.At(0, 0), 7);
    EXPECT_EQ(out.At(14, 0), 7);
    EXPECT_EQ(out.At(15, 0), 0);
}

TEST_F(BobBlitTest, ShadowWithoutARemapTableDrawsNothing)
{
    SHADOW_BOB bob(MakeClip(IMAGE(4, 4, 9)), nullptr, 0, true, 0, 0);
    CLIP surface(8, 8);
    surface.Clear(3);
    bob.DrawAt(surface, 0, 0);
    EXPECT_EQ(ReadClip(surface).pixels, IMAGE(8, 8, 3).pixels);
    bob.SetRemapTable(remap_);
    bob.DrawAt(surface, 0, 0);
    EXPECT_EQ(ReadClip(surface).At(0, 0), remap_[3]);
    EXPECT_EQ(ReadClip(surface).At(4, 4), 3);
}

}  // namespace
