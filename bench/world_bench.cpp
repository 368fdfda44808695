// World steps per second on the largest map (256 x 256 nodes), built the way
// a game starts: a world file is written to a scratch drive, read back, and
// a new world of its size steps on its schedule.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "engine/core/core_classes.h"
#include "engine/core/test_heap.h"
#include "engine/gfx/map_layers.h"
#include "platform/pc.h"
#include "world/map/map_objects.h"
#include "world/map/region_table.h"
#include "world/world.h"
#include "world/map/world_file.h"

namespace {

constexpr uint16_t SIDE = 256;
constexpr const char* MAP_NAME = "bench.wld";

// Drive C: in a fresh temporary folder, so the benchmark writes nowhere else.
std::filesystem::path StartMachine()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "world-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        return {};
    PlatformSettings settings;
    settings.start_directory = pattern;
    settings.console_to_stdout = false;
    settings.memory_bytes = 128ull * 1024 * 1024;
    PlatformStart(settings);
    UseTestHeap();
    RegisterCoreClasses();
    RegisterLandscapeClasses();
    RegisterWorldClasses();
    return pattern;
}

// Meadow and mountains with lakes, forests and fields, so the ageing has
// trees to grow and fields to ripen.
void WriteBenchMap()
{
    WORLD_FILE map;
    map.header = EmptyMapHeader(SIDE, SIDE, 4);
    std::strcpy(map.header.title, "Bench");
    map.SetLandscape(new LANDSCAPE(SIDE, SIDE));
    uint32_t seed = 2024;
    for (int16_t y = 0; y < SIDE; ++y) {
        for (int16_t x = 0; x < SIDE; ++x) {
            seed = seed * 1103515245u + 12345u;
            const int band = ((x / 24) + (y / 20)) % 5;
            const uint8_t terrain = band == 0 ? 5 : band == 1 ? 1 : 8;
            SetTerrainA(x, y, terrain);
            SetTerrainB(x, y, terrain);
            SetNodeHeight(x, y, static_cast<uint8_t>(20 + ((x * 3 + y * 5) % 7)));
            SetNodeOwnership(x, y, 7);
            const uint32_t pick = (seed >> 16) % 12;
            if (band >= 2 && pick == 0)
                PlantTree(x, y, static_cast<int>((seed >> 8) % 8), false);
            else if (band >= 2 && pick == 1)
                SowField(x, y, 0, 0);
        }
    }
    BuildRegionTable();
    std::memcpy(map.regions, REGION_TABLE, sizeof map.regions);
    WriteWorldFile(MAP_NAME, map);
}

WORLD* BENCH_WORLD = nullptr;

void BM_WorldSteps(benchmark::State& state)
{
    for (auto _ : state)
        BENCH_WORLD->Tick(1);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WorldSteps)->Unit(benchmark::kMicrosecond);

}  // namespace

// The map and the world are made once; the benchmark library runs the step
// function several times.
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    const std::filesystem::path root = StartMachine();
    if (root.empty())
        return 1;
    WriteBenchMap();
    WORLD_FILE map;
    if (!ReadWorldFile(MAP_NAME, map))
        return 1;
    std::memcpy(REGION_TABLE, map.regions, sizeof REGION_TABLE);
    LANDSCAPE* landscape = map.TakeLandscape();
    BENCH_WORLD = new WORLD(1000, 2000, landscape->Width(), landscape->Height());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    BENCH_WORLD->Delete();
    landscape->Delete();
    PlatformStop();
    std::filesystem::remove_all(root);
    return 0;
}
