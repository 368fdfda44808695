// For the landscape tests: a published map of one terrain type, a texture
// store made in memory whose texels name their 16 x 16 square of the page,
// and shading tables that flip the top bit of a colour in the fog levels,
// so that every pixel tells where in the page it came from and whether it
// was dimmed.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>

#include "engine/core/core_classes.h"
#include "engine/core/test_heap.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/gfx_region.h"
#include "engine/gfx/map_layers.h"
#include "session/resources/texture_store.h"
#include "ui/landscape/landscape_painter.h"
#include "world/control/game_control_block.h"
#include "world/map/landscape.h"
#include "world/map/map_pos.h"

/// Colour of texel (u, v): its 16 x 16 square, row-major (square (0, 0)
/// has the key colour 0, so the road and strip tests avoid it).
constexpr uint8_t SquareColour(int u, int v) { return static_cast<uint8_t>((v >> 4) * 16 + (u >> 4)); }
/// Levels below this one are the fog's quarter brightness.
inline constexpr int FOG_LEVEL_LIMIT = 40;
inline constexpr uint8_t FOG_FLIP = 0x80;

class TEST_TEXTURE_STORE : public TEXTURE_STORE {
public:
    TEST_TEXTURE_STORE() : TEXTURE_STORE(UNLOADED{})
    {
        for (int v = 0; v < TEXTURE_PAGE_SIDE; ++v)
            for (int u = 0; u < TEXTURE_PAGE_SIDE; ++u) TexturePage()[v * 256 + u] = SquareColour(u, v);
        for (int level = 0; level < 256; ++level)
            for (int c = 0; c < 256; ++c)
                ShadingTables()[level * 256 + c] =
                    static_cast<uint8_t>(level < FOG_LEVEL_LIMIT ? c ^ FOG_FLIP : c);
    }
};

class LandscapeTest : public ::testing::Test {
protected:
    void MakeMap(uint16_t width, uint16_t height, uint8_t terrain, uint8_t height_value)
    {
        UseTestHeap();
        RegisterCoreClasses();
        RegisterLandscapeClasses();
        landscape_.reset(new LANDSCAPE(width, height));
        SetMapSize(width, height);
        ForEachMapNode(0, 0, width, height, [&](int16_t x, int16_t y, uint32_t) {
            SetTerrainA(x, y, terrain);
            SetTerrainB(x, y, terrain);
            SetNodeHeight(x, y, height_value);
            SetNodeShading(x, y, 64);
            SetNodeOwnership(x, y, 7);
            SetNodeFigure(x, y, 0xFFFF);
        });
        CURRENT_CLIMATE = 0;
        store_.reset(new TEST_TEXTURE_STORE);
    }

    /// A painter over a fresh target of the given size, seeing everything.
    LANDSCAPE_PAINTER& MakePainter(int16_t width, int16_t height)
    {
        painter_.reset();
        target_.reset(new CLIP(width, height));
        painter_.reset(new LANDSCAPE_PAINTER(target_.get(), &geometry_, nullptr, 2));
        return *painter_;
    }

    uint8_t Pixel(int x, int y) const { return target_->Pixels()[y * target_->Pitch() + x]; }

    void TearDown() override
    {
        painter_.reset();
        target_.reset();
        store_.reset();
        landscape_.reset();
        CURRENT_CLIMATE = 0;
    }

    GFX_REGION geometry_{7, REGION_DESC()};
    std::unique_ptr<LANDSCAPE> landscape_;
    std::unique_ptr<TEST_TEXTURE_STORE> store_;
    std::unique_ptr<CLIP> target_;
    std::unique_ptr<LANDSCAPE_PAINTER> painter_;
};
