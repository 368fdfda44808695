// Desktop frame updates at 1280x1024 with ten overlapping windows, each
// with a background and a few controls: a pointer-sized invalidation (what
// a moving pointer or a changing button costs) and a whole redraw (what a
// dragged window or a new page costs). Reported as updates per second.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/test_heap.h"
#include "engine/gfx/screen_target.h"
#include "engine/gui/desktop.h"
#include "engine/gui/list_box.h"
#include "engine/gui/panel.h"
#include "engine/gui/scroll_bar.h"

namespace {

constexpr int kScreenW = 1280;
constexpr int kScreenH = 1024;
constexpr int kWindows = 10;

/// A display that keeps the copied pixels in memory.
class MEMORY_SCREEN : public SCREEN_TARGET {
public:
    MEMORY_SCREEN() : pixels_(kScreenW * kScreenH) {}
    RECT Area() const override
    {
        RECT area;
        area.Set(0, 0, kScreenW, kScreenH);
        return area;
    }
    void PutBlock(const uint8_t* source, int16_t x, int16_t y, int16_t w, int16_t h, int32_t source_pitch,
                  int32_t) override
    {
        for (int row = 0; row < h; ++row) {
            std::memcpy(&pixels_[(y + row) * kScreenW + x], source + row * source_pitch, w);
        }
    }
    void GetBlock(uint8_t*, int16_t, int16_t, int16_t, int16_t, int32_t, int32_t) override {}

private:
    std::vector<uint8_t> pixels_;
};

RECT Box(int x, int y, int w, int h)
{
    RECT r;
    r.Set(x, y, w, h);
    return r;
}

/// A desktop with a background and ten windows stacked diagonally, each
/// 400 x 300 with its own background, a list of 30 items, a scroll bar and
/// four coloured panels.
class BENCH_DESKTOP {
public:
    BENCH_DESKTOP()
    {
        UseTestHeap();
        SetCurrentScreenTarget(&screen_);
        desktop_ = new DESKTOP(Box(0, 0, kScreenW, kScreenH), "bench", nullptr, 2);
        desktop_->AddChild(new COLOUR_BOX(Box(0, 0, kScreenW, kScreenH), 40));
        for (int i = 0; i < kWindows; ++i) {
            GUI_WINDOW* window = new GUI_WINDOW(Box(40 + i * 80, 30 + i * 60, 400, 300), nullptr);
            window->AddChild(new COLOUR_BOX(Box(0, 0, 400, 300), static_cast<uint8_t>(100 + i)));
            LIST_BOX* list = new LIST_BOX(Box(10, 10, 200, 250));
            for (int item = 0; item < 30; ++item) list->AddItem("item", false);
            window->AddChild(list);
            window->AddChild(new SCROLL_BAR(Box(212, 10, 16, 250), 0, 30, 20, list->GetFirstVisibleAddress()));
            for (int panel = 0; panel < 4; ++panel) {
                window->AddChild(new COLOUR_BOX(Box(240, 10 + panel * 60, 150, 50), static_cast<uint8_t>(200 + panel)));
            }
            desktop_->AddWindow(window);
        }
        desktop_->Update();
    }
    ~BENCH_DESKTOP()
    {
        desktop_->Delete();
        SetCurrentScreenTarget(nullptr);
    }
    BENCH_DESKTOP(const BENCH_DESKTOP&) = delete;
    BENCH_DESKTOP& operator=(const BENCH_DESKTOP&) = delete;

    DESKTOP& Desktop() { return *desktop_; }

private:
    MEMORY_SCREEN screen_;
    DESKTOP* desktop_ = nullptr;
};

void BM_DesktopUpdatePointerSized(benchmark::State& state)
{
    BENCH_DESKTOP bench;
    int step = 0;
    for (auto _ : state) {
        // A 16 x 16 rectangle wandering over the stack of windows.
        bench.Desktop().Invalidate(Box(100 + (step * 37) % 900, 80 + (step * 23) % 700, 16, 16));
        bench.Desktop().Update();
        ++step;
    }
    state.counters["updates_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                          benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DesktopUpdatePointerSized);

void BM_DesktopUpdateWhole(benchmark::State& state)
{
    BENCH_DESKTOP bench;
    for (auto _ : state) {
        bench.Desktop().Invalidate(bench.Desktop().Rect());
        bench.Desktop().Update();
    }
    state.counters["updates_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                          benchmark::Counter::kIsRate);
    state.SetBytesProcessed(state.iterations() * int64_t(kScreenW) * kScreenH);
}
BENCHMARK(BM_DesktopUpdateWhole);

}  // namespace

BENCHMARK_MAIN();
