// The map's costly paths on the largest map (256 x 256 nodes): build quality
// of every node, the region fill, saving and loading the landscape in its
// packed form (through memory, so the disk does not count), and spreading
// the mountain deposits (up to a million tries a kind), and an expedition's
// search for harbour sites over rings 3 to 129.
#include <benchmark/benchmark.h>

#include <array>
#include <cstring>
#include <vector>

#include "engine/core/core_classes.h"
#include "engine/core/memory_stream.h"
#include "engine/core/test_heap.h"
#include "world/map/build_quality.h"
#include "world/map/landscape.h"
#include "world/map/region_table.h"
#include "world/map/terrain_generation.h"
#include "world/map/terrain_type.h"
#include "world/figures/figure_pool.h"
#include "world/pools/ship_pool.h"
#include "world/shipping/shipping.h"
#include "world/world.h"
#include "world/world_values.h"

namespace {

constexpr uint16_t SIDE = 256;
constexpr int64_t NODES = SIDE * SIDE;

// A varied landscape: meadow with rolling heights, mountain ranges, lakes,
// scattered trees and rocks, so every branch of the rules is taken.
LANDSCAPE* MakeLandscape()
{
    UseTestHeap();
    RegisterCoreClasses();
    RegisterLandscapeClasses();
    auto* l = new LANDSCAPE(SIDE, SIDE);
    uint32_t seed = 2024;
    for (int16_t y = 0; y < SIDE; ++y) {
        for (int16_t x = 0; x < SIDE; ++x) {
            seed = seed * 1103515245u + 12345u;
            const int band = ((x / 24) + (y / 20)) % 5;
            const uint8_t terrain = band == 0 ? 5 : band == 1 ? 1 : 8;
            SetTerrainA(x, y, terrain);
            SetTerrainB(x, y, (seed >> 20) % 11 == 0 ? 14 : terrain);
            SetNodeHeight(x, y, static_cast<uint8_t>(20 + ((x * 3 + y * 5) % 7) + (band == 1 ? 10 : 0)));
            SetNodeOwnership(x, y, 7);
            const uint32_t pick = (seed >> 16) % 40;
            if (band >= 2 && pick == 0)
                SetNodeObject(x, y, 0xC430);
            else if (band >= 2 && pick == 1)
                SetNodeObject(x, y, 0xCC05);
        }
    }
    return l;
}

void BM_ComputeBuildQualityWholeMap(benchmark::State& state)
{
    LANDSCAPE* l = MakeLandscape();
    for (auto _ : state) {
        UpdateBuildQualityAll();
        benchmark::DoNotOptimize(GetBuildQuality(5, 5));
    }
    state.SetItemsProcessed(state.iterations() * NODES);
    l->Delete();
}
BENCHMARK(BM_ComputeBuildQualityWholeMap)->Unit(benchmark::kMillisecond);

void BM_RegionFillWholeMap(benchmark::State& state)
{
    LANDSCAPE* l = MakeLandscape();
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildRegionTable());
    state.SetItemsProcessed(state.iterations() * NODES);
    l->Delete();
}
BENCHMARK(BM_RegionFillWholeMap)->Unit(benchmark::kMillisecond);

void BM_PackedLandscapeSave(benchmark::State& state)
{
    LANDSCAPE* l = MakeLandscape();
    UpdateBuildQualityAll();
    BuildRegionTable();
    size_t stored = 0;
    for (auto _ : state) {
        MEMORY_STREAM stream("bench.dat", nullptr, 0);
        stream.ReserveWritten(1 << 20);
        l->SavePacked(stream);
        stored = stream.Written().size();
    }
    state.counters["bytes"] = static_cast<double>(stored);
    state.SetItemsProcessed(state.iterations() * NODES);
    l->Delete();
}
BENCHMARK(BM_PackedLandscapeSave)->Unit(benchmark::kMillisecond);

void BM_PackedLandscapeLoad(benchmark::State& state)
{
    LANDSCAPE* l = MakeLandscape();
    UpdateBuildQualityAll();
    BuildRegionTable();
    MEMORY_STREAM saved("bench.dat", nullptr, 0);
    l->SavePacked(saved);
    MEMORY_STREAM stream("bench.dat", saved.Written().data(), saved.Written().size());
    for (auto _ : state) {
        stream.Seek(0);
        l->Load(stream);
    }
    state.SetItemsProcessed(state.iterations() * NODES);
    l->Delete();
}
BENCHMARK(BM_PackedLandscapeLoad)->Unit(benchmark::kMillisecond);

// Arg 0: the varied landscape; arg 1: one mountain over the whole map, where
// every kind but coal runs all its tries (its first ring always holds
// unpainted mountain).
void BM_SpreadMountainDeposits(benchmark::State& state)
{
    LANDSCAPE* l = MakeLandscape();
    if (state.range(0) == 1) {
        std::memset(l->LayerBytes(MapLayer::TerrainA), 1, NODES);
        std::memset(l->LayerBytes(MapLayer::TerrainB), 1, NODES);
    }
    std::array<uint32_t, deposit_kind::COUNT> placed{};
    for (auto _ : state) {
        std::memset(l->LayerBytes(MapLayer::Resources), 0, NODES);
        WORLD_RANDOM = RANDOM(1234);
        placed = SpreadMountainDeposits();
    }
    state.counters["coal"] = placed[deposit_kind::COAL];
    state.counters["iron"] = placed[deposit_kind::IRON];
    state.counters["gold"] = placed[deposit_kind::GOLD];
    state.counters["granite"] = placed[deposit_kind::GRANITE];
    l->Delete();
}
BENCHMARK(BM_SpreadMountainDeposits)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

// The longest scan: sites everywhere that no ship can reach, so every ring
// from 3 to 129 is walked and every site's surroundings are looked at.
void BM_ExpeditionScanRings3To129(benchmark::State& state)
{
    LANDSCAPE* l = MakeLandscape();
    RegisterWorldClasses();
    UpdateBuildQualityAll();
    for (int16_t y = 0; y < SIDE; y += 3) {
        for (int16_t x = 0; x < SIDE; x += 3)
            SetTerrainB(x, y, static_cast<uint8_t>(GetTerrainB(x, y) | TERRAIN_B_HARBOUR_SITE));
    }
    auto* world = new WORLD(100, 100, SIDE, SIDE);
    const uint16_t figure = world->figures->CreateRecord();
    *world->figures->GetRecord(figure) = FIGURE{};
    world->figures->GetRecord(figure)->owner_kind = FIGURE::ownerless;
    world->figures->PutOnCell(figure, SIDE / 2, SIDE / 2);
    const uint16_t ship = world->ships->CreateRecord();
    SHIP& record = *world->ships->GetRecord(ship);
    record = SHIP{};
    record.state_mode = SHIP::state_idle | SHIP::mode_expedition;
    record.figure = figure;
    record.water_region = 200;
    for (auto _ : state)
        benchmark::DoNotOptimize(ExpeditionScan(ship, 255));
    world->Delete();
    l->Delete();
}
BENCHMARK(BM_ExpeditionScanRings3To129)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
