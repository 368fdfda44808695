// For the surface and sprite tests: pixel images built in the test, CLIPs
// made from them, the class registrations, and straightforward reference
// drawings that the blitters are compared with.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/storable_test_support.h"
#include "engine/gfx/bob.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/gfx_classes.h"

inline void UseSpriteClasses()
{
    UseStorableClasses();
    RegisterGfxClasses();
}

/// A w x h picture, row by row without padding.
struct IMAGE {
    int w = 0;
    int h = 0;
    std::vector<uint8_t> pixels;

    IMAGE() = default;
    IMAGE(int width, int height, uint8_t fill = 0) : w(width), h(height), pixels(size_t(width) * height, fill) {}
    uint8_t& At(int x, int y) { return pixels[size_t(y) * w + x]; }
    uint8_t At(int x, int y) const { return pixels[size_t(y) * w + x]; }
};

/// A picture of distinct-looking values: 16 x row + column (mod 256).
inline IMAGE PatternImage(int w, int h)
{
    IMAGE image(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) image.At(x, y) = static_cast<uint8_t>(16 * y + x);
    }
    return image;
}

/// A sprite picture with the given share of key pixels, runs of repeated
/// pixels and pixels of the colour range [128, 136).
inline IMAGE RandomSprite(int w, int h, uint8_t key, uint32_t seed, int key_percent, int run_percent)
{
    std::mt19937 random(seed);
    IMAGE image(w, h);
    uint8_t previous = 1;
    for (uint8_t& pixel : image.pixels) {
        const int roll = static_cast<int>(random() % 100);
        if (roll < key_percent) {
            pixel = key;
        } else if (roll < key_percent + run_percent) {
            pixel = previous;
        } else {
            pixel = static_cast<uint8_t>(random() % 256);
        }
        previous = pixel;
    }
    return image;
}

/// An own CLIP holding the picture; the caller deletes it.
inline CLIP* MakeClip(const IMAGE& image)
{
    CLIP* clip = new CLIP(static_cast<int16_t>(image.w), static_cast<int16_t>(image.h));
    for (int y = 0; y < image.h; ++y) {
        for (int x = 0; x < image.w; ++x) clip->Pixels()[y * clip->Pitch() + x] = image.At(x, y);
    }
    return clip;
}

/// The pixels of a CLIP as a picture.
inline IMAGE ReadClip(const CLIP& clip)
{
    IMAGE image(clip.Width(), clip.Height());
    for (int y = 0; y < image.h; ++y) {
        for (int x = 0; x < image.w; ++x) image.At(x, y) = clip.Pixels()[y * clip.Pitch() + x];
    }
    return image;
}

/// How a sprite pixel changes the pixel under it.
enum class SPRITE_KIND { simple, shadow, packed };

struct SPRITE_LOOK {
    SPRITE_KIND kind = SPRITE_KIND::simple;
    uint8_t key = 0;
    const uint8_t* remap = nullptr;  // shadow
    uint8_t range_base = 128;        // packed
    uint8_t range_size = 8;
    uint8_t colour_offset = 0;
};

/// The reference drawing: every sprite pixel of lines [first, first + count)
/// that is not the key and lands on the window (left, top, w, h) of `target`
/// changes the target pixel as its kind says. (sprite_x, sprite_y) is the
/// sprite's top-left in window coordinates.
inline void ReferenceDraw(IMAGE& target, int window_left, int window_top, int window_w, int window_h,
                          const IMAGE& sprite, const SPRITE_LOOK& look, int sprite_x, int sprite_y, int first,
                          int count)
{
    for (int sy = std::max(first, 0); sy < std::min(first + count, sprite.h); ++sy) {
        for (int sx = 0; sx < sprite.w; ++sx) {
            const uint8_t pixel = sprite.At(sx, sy);
            const int wx = sprite_x + sx;
            const int wy = sprite_y + sy;
            if (pixel == look.key || wx < 0 || wy < 0 || wx >= window_w || wy >= window_h) continue;
            uint8_t& out = target.At(window_left + wx, window_top + wy);
            switch (look.kind) {
                case SPRITE_KIND::simple:
                    out = pixel;
                    break;
                case SPRITE_KIND::shadow:
                    out = look.remap[out];
                    break;
                case SPRITE_KIND::packed:
                    out = pixel >= look.range_base && pixel < look.range_base + look.range_size
                              ? static_cast<uint8_t>(pixel - look.range_base + look.colour_offset)
                              : pixel;
                    break;
            }
        }
    }
}

/// Bytes of a sprite's data block.
inline std::vector<uint8_t> DataBytes(const BOB& bob)
{
    if (bob.Data() == nullptr) return {};
    const uint8_t* p = bob.Data()->GetPtr();
    return std::vector<uint8_t>(p, p + bob.Data()->GetSize());
}
