// The game view: the busy game (seven players' economies, their roads,
// fights and ships on a 256 x 256 map) at step 30,000 seen through a
// 1280 x 1024 map view. A full repaint paints the terrain of the whole view
// and every object on it; a scroll by one node paints the exposed strip,
// copies the ring and paints the objects; the minimap renders every row.
// Needs the data set that make data writes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

#include "tools/economy_script/busy_world.h"
#include "world/map/node_shading.h"
#include "tools/view_sheets/game_view.h"
#include "ui/landscape/landscape_painter.h"
#include "ui/landscape/minimap.h"
#include "ui/landscape/object_painters.h"

namespace {

constexpr uint32_t BUSY_STEPS = 30000;
constexpr int16_t VIEW_W = 1280;
constexpr int16_t VIEW_H = 1024;
// Between the first row's headquarters of players 1 and 2, where the
// economies are densest.
constexpr int16_t CENTRE_X = 88;
constexpr int16_t CENTRE_Y = 40;
constexpr int32_t NODE_WIDTH = 56;

BUSY_WORLD* BUSY = nullptr;
GAME_VIEW* THE_VIEW = nullptr;
int32_t START_X = 0;
int32_t START_Y = 0;

bool Ready(benchmark::State& state)
{
    if (THE_VIEW == nullptr) {
        state.SkipWithError("no busy game or no data set");
        return false;
    }
    return true;
}

void BM_FullRepaint(benchmark::State& state)
{
    if (!Ready(state))
        return;
    LANDSCAPE_PAINTER& painter = THE_VIEW->Painter();
    painter.object_pass = PaintObjects;
    for (auto _ : state) painter.SetPosition(START_X, START_Y);
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The two halves of the full repaint.
void BM_FullRepaintLandscapeOnly(benchmark::State& state)
{
    if (!Ready(state))
        return;
    LANDSCAPE_PAINTER& painter = THE_VIEW->Painter();
    painter.object_pass = nullptr;
    for (auto _ : state) painter.SetPosition(START_X, START_Y);
    painter.object_pass = PaintObjects;
}
BENCHMARK(BM_FullRepaintLandscapeOnly)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ObjectsOnly(benchmark::State& state)
{
    if (!Ready(state))
        return;
    LANDSCAPE_PAINTER& painter = THE_VIEW->Painter();
    painter.SetPosition(START_X, START_Y);
    for (auto _ : state) PaintObjects(painter);
}
BENCHMARK(BM_ObjectsOnly)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Right and back by one node, every iteration one scroll.
void BM_ScrollByOneNode(benchmark::State& state)
{
    if (!Ready(state))
        return;
    LANDSCAPE_PAINTER& painter = THE_VIEW->Painter();
    painter.SetPosition(START_X, START_Y);
    int32_t step = NODE_WIDTH;
    for (auto _ : state) {
        painter.ScrollBy(step, 0);
        step = -step;
    }
}
BENCHMARK(BM_ScrollByOneNode)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_ScrollByOneNodeLandscapeOnly(benchmark::State& state)
{
    if (!Ready(state))
        return;
    LANDSCAPE_PAINTER& painter = THE_VIEW->Painter();
    painter.object_pass = nullptr;
    painter.SetPosition(START_X, START_Y);
    int32_t step = NODE_WIDTH;
    for (auto _ : state) {
        painter.ScrollBy(step, 0);
        step = -step;
    }
    painter.object_pass = PaintObjects;
}
BENCHMARK(BM_ScrollByOneNodeLandscapeOnly)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_MinimapRedraw(benchmark::State& state)
{
    if (!Ready(state))
        return;
    MINIMAP minimap(RECT{0, 0, 256, 256});
    for (auto _ : state) minimap.RefreshAll();
}
BENCHMARK(BM_MinimapRedraw)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    const std::filesystem::path scratch = StartViewMachine("view-bench");
    if (!scratch.empty() && UseDataSet(FLAGSTONE_DATA_DIR)) {
        BUSY = new BUSY_WORLD();
        if (BUSY->ok) {
            BUSY->Run(BUSY_STEPS);
            // The busy map is written without the light of its slopes,
            // which a world made by the editor carries.
            ShadeMap();
            THE_VIEW = new GAME_VIEW(VIEW_W, VIEW_H);
            THE_VIEW->CentreOn(CENTRE_X, CENTRE_Y);
            START_X = THE_VIEW->Painter().OriginX();
            START_Y = THE_VIEW->Painter().OriginY();
        }
    } else {
        std::printf("no data set in %s (make data)\n", FLAGSTONE_DATA_DIR);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete THE_VIEW;
    delete BUSY;
    if (!scratch.empty())
        std::filesystem::remove_all(scratch);
    return 0;
}
