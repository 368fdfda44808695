// A whole frame of the game desktop at 1280 x 1024 on the busy game (seven
// players' economies at step 30,000): the map views' update, the desktop's
// redraw of what changed (the main view, an open minimap and view window),
// the pointer drawn in and the copy of the whole buffer to the screen; and
// the busy game's first 2,000 steps with such a frame drawn after each.
// Needs the data set that make data writes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/devices/event_manager.h"
#include "engine/devices/mouse.h"
#include "engine/gfx/desktop_decoration.h"
#include "engine/gfx/engine_resources.h"
#include "engine/gfx/resource_archive.h"
#include "engine/gfx/screen_target.h"
#include "engine/gui/gui_pictures.h"
#include "tools/economy_script/busy_world.h"
#include "tools/view_sheets/game_view.h"
#include "ui/desktop/game_desktop.h"
#include "ui/landscape/map_view.h"
#include "ui/landscape/view_window.h"
#include "world/map/node_shading.h"

namespace {

constexpr uint32_t BUSY_STEPS = 30000;
constexpr uint32_t GAME_STEPS = 2000;
constexpr int16_t SCREEN_W = 1280;
constexpr int16_t SCREEN_H = 1024;
constexpr int16_t CENTRE_X = 88;
constexpr int16_t CENTRE_Y = 40;
constexpr int32_t NODE_WIDTH = 56;

// The display: every copy lands in memory, as on the linear frame buffer.
class MEMORY_SCREEN : public SCREEN_TARGET {
public:
    MEMORY_SCREEN() : pixels_(static_cast<size_t>(SCREEN_W) * SCREEN_H) {}
    RECT Area() const override { return RECT{0, 0, SCREEN_W, SCREEN_H}; }
    void PutBlock(const uint8_t* source, int16_t x, int16_t y, int16_t w, int16_t h, int32_t source_pitch,
                  int32_t) override
    {
        for (int row = 0; row < h; ++row)
            std::memcpy(&pixels_[static_cast<size_t>(y + row) * SCREEN_W + x], source + row * source_pitch,
                        static_cast<size_t>(w));
    }
    void GetBlock(uint8_t*, int16_t, int16_t, int16_t, int16_t, int32_t, int32_t) override {}

private:
    std::vector<uint8_t> pixels_;
};

BUSY_WORLD* BUSY = nullptr;
GAME_VIEW* RESOURCES = nullptr;
MEMORY_SCREEN* SCREEN = nullptr;
GAME_DESKTOP* DESKTOP_UNDER_TEST = nullptr;

bool Ready(benchmark::State& state)
{
    if (DESKTOP_UNDER_TEST == nullptr) {
        state.SkipWithError("no busy game or no data set");
        return false;
    }
    return true;
}

void Frame()
{
    MapViewsUpdate();
    DESKTOP_UNDER_TEST->Update();
}

// The frames below are timed on the grown economies.
void GrowBusyGame()
{
    if (BUSY->Steps() >= BUSY_STEPS)
        return;
    BUSY->Run(BUSY_STEPS - BUSY->Steps());
    ShadeMap();
    Frame();
}

// A game's first 2,000 steps, one a frame, each frame drawn: how many frames
// a second the game keeps up on the null display. It runs before the others
// grow the game.
void BM_GameOf2000StepsDrawnEachFrame(benchmark::State& state)
{
    if (!Ready(state))
        return;
    if (BUSY->Steps() != 0) {
        state.SkipWithError("the game has run already");
        return;
    }
    for (auto _ : state) {
        for (uint32_t step = 0; step < GAME_STEPS; ++step) {
            BUSY->Run(1);
            Frame();
        }
    }
    state.counters["frames"] = benchmark::Counter(double(GAME_STEPS) * double(state.iterations()));
    state.counters["frames_per_second"] =
        benchmark::Counter(double(GAME_STEPS) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GameOf2000StepsDrawnEachFrame)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// A frame in which the main view is painted whole (after a jump).
void BM_FrameWithFullRepaint(benchmark::State& state)
{
    if (!Ready(state))
        return;
    GrowBusyGame();
    MAP_VIEW& view = *DESKTOP_UNDER_TEST->MainView();
    for (auto _ : state) {
        view.Painter()->SetPosition(view.ScrollX(), view.ScrollY());
        Frame();
    }
}
BENCHMARK(BM_FrameWithFullRepaint)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A frame in which the main view scrolls by one node (the cursor keys,
// dragging), right and back.
void BM_FrameScrollingOneNode(benchmark::State& state)
{
    if (!Ready(state))
        return;
    GrowBusyGame();
    MAP_VIEW& view = *DESKTOP_UNDER_TEST->MainView();
    int32_t step = NODE_WIDTH;
    for (auto _ : state) {
        view.ScrollBy(step, 0);
        step = -step;
        Frame();
    }
}
BENCHMARK(BM_FrameScrollingOneNode)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A frame in which nothing moves: the views' update, the windows' steps, the
// pointer and the copy of the whole screen.
void BM_FrameStill(benchmark::State& state)
{
    if (!Ready(state))
        return;
    GrowBusyGame();
    for (auto _ : state) Frame();
}
BENCHMARK(BM_FrameStill)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    const std::filesystem::path scratch = StartViewMachine("desktop-bench");
    if (!scratch.empty() && UseDataSet(FLAGSTONE_DATA_DIR)) {
        BUSY = new BUSY_WORLD();
        if (BUSY->ok) {
            ShadeMap();
            RESOURCES = new GAME_VIEW(16, 16);
            SCREEN = new MEMORY_SCREEN();
            SetCurrentScreenTarget(SCREEN);
            MiceStart();
            EventManagerStart();
            OpenEngineResources(false);
            GUI_PICTURE_ARCHIVE = new RESOURCE_ARCHIVE("data\\io\\io", false);
            LoadDesktopDecoration();
            DESKTOP_UNDER_TEST = new GAME_DESKTOP(desktop_area::whole, 0);
            DESKTOP_UNDER_TEST->MainView()->Painter()->view_flags |= 0x0080;
            DESKTOP_UNDER_TEST->GoTo(CENTRE_X, CENTRE_Y);
            DESKTOP_UNDER_TEST->ToggleMinimap();
            DESKTOP_UNDER_TEST->OpenViewWindow(CENTRE_X + 10, CENTRE_Y + 10, view_window_mode::fixed);
            SystemMouse(0)->Update(false, false, 600, 500);
            Frame();
        }
    } else {
        std::printf("no data set in %s (make data)\n", FLAGSTONE_DATA_DIR);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete DESKTOP_UNDER_TEST;
    SetCurrentScreenTarget(nullptr);
    delete SCREEN;
    delete RESOURCES;
    delete BUSY;
    if (!scratch.empty())
        std::filesystem::remove_all(scratch);
    return 0;
}
