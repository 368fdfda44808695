// For the map tests: a small published landscape of one terrain type at
// one height, owned by nobody, with the hooks back at their defaults when
// the test ends.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "engine/core/core_classes.h"
#include "engine/core/test_heap.h"
#include "world/map/landscape.h"
#include "world/map/map_node.h"
#include "world/map/terrain_rules.h"
#include "world/hooks/ui_hooks.h"
#include "world/hooks/world_record_hooks.h"
#include "world/world_values.h"

// Terrain types by class, for building test maps.
namespace test_terrain {
inline constexpr uint8_t MEADOW = 8;      // class 0: building land
inline constexpr uint8_t MOUNTAIN = 1;    // class 2
inline constexpr uint8_t CLASS_4 = 2;     // not walkable
inline constexpr uint8_t CLASS_5 = 3;
inline constexpr uint8_t CLASS_6 = 4;
inline constexpr uint8_t WATER = 5;       // class 7
inline constexpr uint8_t CLASS_8 = 6;     // building land, not meadow
inline constexpr uint8_t CLASS_11 = 16;
}  // namespace test_terrain

class MAP_TEST : public ::testing::Test {
protected:
    void MakeMap(uint16_t width, uint16_t height, uint8_t terrain = test_terrain::MEADOW, uint8_t height_value = 10)
    {
        UseTestHeap();
        RegisterCoreClasses();
        RegisterLandscapeClasses();
        DeleteAndClear(landscape);
        landscape = new LANDSCAPE(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const auto nx = static_cast<int16_t>(x);
                const auto ny = static_cast<int16_t>(y);
                SetTerrainA(nx, ny, terrain);
                SetTerrainB(nx, ny, terrain);
                SetNodeHeight(nx, ny, height_value);
                SetNodeOwnership(nx, ny, 7);
            }
        }
    }

    void TearDown() override
    {
        DeleteAndClear(landscape);
        ResetWorldUiHooks();
        ResetWorldRecordHooks();
        REDRAW_SUSPENDED = 0;
    }

    /** Gives all six triangles around the node one terrain type. */
    static void SetSixTriangles(int x, int y, uint8_t terrain)
    {
        for (int i = 0; i < 6; ++i)
            SetTriangleByte(FoldNode(x, y), i, terrain);
    }

    static MAP_NODE Neighbour(int x, int y, int d) { return NeighbourNode(FoldNode(x, y), d); }

    /** Sets a layer's byte at every node of the map. */
    static void FillLayer(MapLayer layer, uint8_t value)
    {
        std::memset(MapLayerBase(layer), value, static_cast<size_t>(MAP_LAYERS.width) * MAP_LAYERS.height);
    }
    /** The nodes of the map whose byte in the layer is `value`. */
    static int CountNodesWith(MapLayer layer, uint8_t value)
    {
        const uint8_t* bytes = MapLayerBase(layer);
        int count = 0;
        for (size_t i = 0; i < static_cast<size_t>(MAP_LAYERS.width) * MAP_LAYERS.height; ++i)
            count += bytes[i] == value;
        return count;
    }

    LANDSCAPE* landscape = nullptr;
};
