// For the editor's world tests: a scratch folder of the test's own, the
// stored classes registered, a world holder whose hooks count their calls
// and whose texts come from a small table, and helpers that shape the map.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/gfx/map_layers.h"
#include "mapedit/world/world_holder.h"
#include "session/map_game_test_fixture.h"
#include "world/map/map_node.h"
#include "world/map/terrain_rules.h"

// Terrain types of the tests, by the class that matters.
namespace editor_terrain {
inline constexpr uint8_t MEADOW = 8;    // building land, meadow
inline constexpr uint8_t MOUNTAIN = 1;  // mining ground
inline constexpr uint8_t CLASS_6 = 4;
inline constexpr uint8_t WATER = 5;
}  // namespace editor_terrain

struct HOOK_CALLS {
    int reset_views = 0;
    int redraw_views = 0;
    int refresh_minimaps = 0;
    int begin = 0;
    int end = 0;
    int reopen = 0;
    int climate_reloads = 0;
    int last_climate = -1;
};

class EDITOR_WORLD_TEST : public MAP_GAME_TEST {
protected:
    void SetUp() override
    {
        MAP_GAME_TEST::SetUp();
        RegisterLandscapeClasses();
    }
    void TearDown() override
    {
        holder.reset();
        MAP_GAME_TEST::TearDown();
    }

    WORLDHOLDER_HOOKS CountingHooks()
    {
        WORLDHOLDER_HOOKS hooks;
        hooks.reset_views = [this] { ++calls.reset_views; };
        hooks.redraw_views = [this] { ++calls.redraw_views; };
        hooks.refresh_minimaps = [this] { ++calls.refresh_minimaps; };
        hooks.save_load_begin = [this] { ++calls.begin; };
        hooks.save_load_end = [this] { ++calls.end; };
        hooks.reopen_world_windows = [this] { ++calls.reopen; };
        hooks.reload_climate_graphics = [this](uint8_t climate) {
            ++calls.climate_reloads;
            calls.last_climate = climate;
        };
        hooks.text = [](int id) {
            static const std::map<int, std::string> texts = {
                {43, "An island"},      {58, "Unnamed world"},        {73, "Player %d has no headquarters"},
                {74, "Player %d: no room for headquarters"},          {75, "Players %d and %d are too close"},
                {77, "The world is fine"}, {78, "Resources:"},       {79, "No resources"},
                {197, "Gold"},          {198, "Iron"},                {199, "Coal"},
                {200, "Granite"},
            };
            const auto it = texts.find(id);
            return it == texts.end() ? std::string() : it->second;
        };
        return hooks;
    }

    /// A holder with counting hooks and a new world of the size.
    void MakeHolder(uint16_t width, uint16_t height, uint8_t climate = 0)
    {
        holder.reset();
        holder = std::make_unique<WORLDHOLDER>(CountingHooks(), width, height, climate);
    }

    /// Both triangles of every node of the map.
    static void PaintAll(uint8_t terrain)
    {
        for (int16_t y = 0; y < static_cast<int16_t>(MAP_LAYERS.height); ++y)
            for (int16_t x = 0; x < static_cast<int16_t>(MAP_LAYERS.width); ++x) {
                SetTerrainA(x, y, terrain);
                SetTerrainB(x, y, terrain);
            }
    }

    /// The six triangles that touch the node.
    static void PaintAroundNode(int x, int y, uint8_t terrain)
    {
        const MAP_NODE node = FoldNode(x, y);
        for (int i = 0; i < 6; ++i)
            SetTriangleByte(node, i, terrain);
    }

    static void SetHeight(MAP_NODE n, uint8_t height) { SetNodeHeight(n.x, n.y, height); }

    std::unique_ptr<WORLDHOLDER> holder;
    HOOK_CALLS calls;
};
