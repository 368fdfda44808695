// The map's costly paths on the largest map (256 x 256 nodes): build quality
// of every node, the region fill, and saving and loading the landscape in
// its packed form (through memory, so the disk does not count).
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "engine/core/core_classes.h"
#include "engine/core/file.h"
#include "engine/core/test_heap.h"
#include "world/build_quality.h"
#include "world/landscape.h"
#include "world/region_table.h"

namespace {

constexpr uint16_t SIDE = 256;
constexpr int64_t NODES = SIDE * SIDE;

// A stream over a byte vector: writes append, reads take from the front.
class MEMORY_STREAM : public engine::FILE {
public:
    MEMORY_STREAM() : engine::FILE("bench.dat") {}
    size_t Read(void* buffer, size_t count) override
    {
        const size_t left = bytes.size() - position_;
        const size_t n = count < left ? count : left;
        std::memcpy(buffer, bytes.data() + position_, n);
        position_ += n;
        return n;
    }
    void Write(const void* buffer, size_t count) override
    {
        const auto* b = static_cast<const uint8_t*>(buffer);
        bytes.insert(bytes.end(), b, b + count);
    }
    void Seek(int32_t position) override { position_ = static_cast<size_t>(position); }
    int32_t Size() override { return static_cast<int32_t>(bytes.size()); }
    int32_t Pos() override { return static_cast<int32_t>(position_); }
    bool Eof() override { return position_ >= bytes.size(); }
    void Close() override {}

    std::vector<uint8_t> bytes;

private:
    size_t position_ = 0;
};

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
        MEMORY_STREAM stream;
        stream.bytes.reserve(1 << 20);
        l->SavePacked(stream);
        stored = stream.bytes.size();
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
    MEMORY_STREAM stream;
    l->SavePacked(stream);
    for (auto _ : state) {
        stream.Seek(0);
        l->Load(stream);
    }
    state.SetItemsProcessed(state.iterations() * NODES);
    l->Delete();
}
BENCHMARK(BM_PackedLandscapeLoad)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
