// Drawing paths that run every frame at up to 1280x1024, one section each.
// Each section builds its own data; sections follow one another above
// BENCHMARK_MAIN.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/file.h"
#include "engine/core/test_heap.h"
#include "engine/gfx/abob.h"
#include "engine/gfx/abob_linetab.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/packed_bob.h"
#include "engine/gfx/polygon_filler.h"
#include "engine/gfx/shadow_bob.h"
#include "engine/gfx/simple_bob.h"

namespace {

constexpr int kScreenW = 1280;
constexpr int kScreenH = 1024;

// ---------------------------------------------------------------------------
// Sprite blitters: pixels per second of sprite area drawn
// ---------------------------------------------------------------------------

/// How a benchmark sprite looks: `noisy` is a third transparent pixels
/// spread everywhere, runs of equal pixels and single player-colour pixels
/// (many short runs, the hard case); `shaped` is a filled ellipse of
/// textured pixels with player-colour patches and transparent corners, like
/// the game's buildings and figures.
enum class LOOK { noisy, shaped };

CLIP* SpritePicture(int w, int h, uint32_t seed, LOOK look = LOOK::noisy)
{
    std::mt19937 random(seed);
    CLIP* clip = new CLIP(static_cast<int16_t>(w), static_cast<int16_t>(h));
    uint8_t previous = 1;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const uint32_t roll = random() % 100;
            uint8_t pixel;
            if (look == LOOK::shaped) {
                const double dx = (x + 0.5) / w - 0.5;
                const double dy = (y + 0.5) / h - 0.5;
                if (dx * dx + dy * dy > 0.25) {
                    pixel = 0;
                } else if ((x / 6 + y / 5) % 9 == 0) {
                    pixel = static_cast<uint8_t>(128 + (x / 6) % 4);
                } else if (roll < 10) {
                    pixel = previous;
                } else {
                    pixel = static_cast<uint8_t>(1 + random() % 120);
                }
            } else if (roll < 33) {
                pixel = 0;
            } else if (roll < 60) {
                pixel = previous;
            } else if (roll < 65) {
                pixel = static_cast<uint8_t>(128 + random() % 8);
            } else {
                pixel = static_cast<uint8_t>(1 + random() % 120);
            }
            clip->Pixels()[y * clip->Pitch() + x] = pixel;
            previous = pixel;
        }
    }
    return clip;
}

enum class KIND { simple, shadow, packed };

std::unique_ptr<BOB> MakeSprite(KIND kind, int w, int h, const uint8_t* remap, LOOK look = LOOK::noisy)
{
    CLIP* picture = SpritePicture(w, h, static_cast<uint32_t>(w * 7 + h), look);
    switch (kind) {
        case KIND::simple:
            return std::unique_ptr<BOB>(new SIMPLE_BOB(picture, 0, true, 0, 0));
        case KIND::shadow:
            return std::unique_ptr<BOB>(new SHADOW_BOB(picture, remap, 0, true, 0, 0));
        case KIND::packed:
            return std::unique_ptr<BOB>(new PACKED_BOB(picture, 128, 8, 0, true, 0, 0));
    }
    return nullptr;
}

struct SPRITE_BENCH {
    CLIP screen{static_cast<int16_t>(kScreenW), static_cast<int16_t>(kScreenH)};
    uint8_t remap[256];
    SPRITE_BENCH()
    {
        screen.Clear(7);
        for (int i = 0; i < 256; ++i) remap[i] = static_cast<uint8_t>(i / 2);
    }
};

SPRITE_BENCH& Bench()
{
    UseTestHeap();
    static SPRITE_BENCH* bench = new SPRITE_BENCH();
    return *bench;
}

/// Whole sprites at places all over the screen, fully visible.
void BlitVisible(benchmark::State& state, KIND kind, LOOK look)
{
    SPRITE_BENCH& bench = Bench();
    const int size = static_cast<int>(state.range(0));
    const int w = size;
    const int h = size;
    std::unique_ptr<BOB> bob = MakeSprite(kind, w, h, bench.remap, look);
    int place = 0;
    for (auto _ : state) {
        const int x = (place * 97) % (kScreenW - w + 1);
        const int y = (place * 61) % (kScreenH - h + 1);
        ++place;
        bob->Draw(bench.screen, static_cast<int16_t>(x), static_cast<int16_t>(y), 16);
    }
    benchmark::DoNotOptimize(bench.screen.Pixels());
    state.SetItemsProcessed(state.iterations() * w * h);
}

/// Sprites half across the four edges: the skip and width blitters.
void BlitClipped(benchmark::State& state, KIND kind)
{
    SPRITE_BENCH& bench = Bench();
    const int size = static_cast<int>(state.range(0));
    std::unique_ptr<BOB> bob = MakeSprite(kind, size, size, bench.remap);
    const int places[4][2] = {
        {-size / 2, 300}, {kScreenW - size / 2, 500}, {600, -size / 2}, {700, kScreenH - size / 2}};
    int place = 0;
    int64_t visible_pixels = 0;
    for (auto _ : state) {
        const auto& at = places[place++ & 3];
        bob->Draw(bench.screen, static_cast<int16_t>(at[0]), static_cast<int16_t>(at[1]), 16);
        visible_pixels += int64_t(size) * (size / 2);
    }
    benchmark::DoNotOptimize(bench.screen.Pixels());
    state.SetItemsProcessed(visible_pixels);
}

/// The desktop frame at 1280x1024: two 640x1024 masks with an opaque
/// 12-pixel border and a transparent interior, as SIMPLE_BOBs.
void BlitFrameMasks(benchmark::State& state)
{
    SPRITE_BENCH& bench = Bench();
    CLIP* picture = SpritePicture(640, 1024, 3);
    for (int y = 12; y < 1024 - 12; ++y) {
        for (int x = 12; x < 640 - 12; ++x) picture->Pixels()[y * picture->Pitch() + x] = 0;
    }
    SIMPLE_BOB mask(picture, 0, true, 0, 0);
    for (auto _ : state) {
        mask.DrawAt(bench.screen, 0, 0);
        mask.DrawAt(bench.screen, 640, 0);
    }
    benchmark::DoNotOptimize(bench.screen.Pixels());
    state.SetItemsProcessed(state.iterations() * int64_t(kScreenW) * kScreenH);
}

/// Walking-figure frames: 32 x 20 lines out of a shared table.
void BlitAbob(benchmark::State& state)
{
    SPRITE_BENCH& bench = Bench();
    RECT frame_rect;
    frame_rect.Set(0, 0, 32, 20);
    ABOB::SetFrameRect(frame_rect);
    // The table: 20 lines encoded from a 32 x 20 figure.
    PACKED_BOB lines(SpritePicture(32, 20, 9, LOOK::shaped), 128, 8, 0, true, 0, 0);
    const uint8_t* data = lines.Data()->GetPtr();
    // The frame's stream: 20 lines pointing at the sprite's lines, hot y 19.
    std::vector<uint8_t> stream = {20};
    stream.insert(stream.end(), data, data + 40);
    stream.push_back(19);
    const char* name = "gfx_bench_abob.tmp";
    ABOB frame;
    {
        engine::FILE file(name);
        file.Rewrite();
        file.Write(stream.data(), stream.size());
        file.Reset(engine::file_read);
        frame.Load(file);
    }
    std::filesystem::remove(name);
    int place = 0;
    for (auto _ : state) {
        const int x = 16 + (place * 97) % (kScreenW - 32);
        const int y = 19 + (place * 61) % (kScreenH - 20);
        ++place;
        frame.Draw(bench.screen, data, static_cast<int16_t>(x), static_cast<int16_t>(y), 16);
    }
    benchmark::DoNotOptimize(bench.screen.Pixels());
    state.SetItemsProcessed(state.iterations() * 32 * 20);
}

}  // namespace

BENCHMARK_CAPTURE(BlitVisible, simple_noisy, KIND::simple, LOOK::noisy)->Arg(32)->Arg(64)->Arg(200);
BENCHMARK_CAPTURE(BlitVisible, simple_shaped, KIND::simple, LOOK::shaped)->Arg(32)->Arg(64)->Arg(200);
BENCHMARK_CAPTURE(BlitVisible, shadow_shaped, KIND::shadow, LOOK::shaped)->Arg(32)->Arg(64)->Arg(200);
BENCHMARK_CAPTURE(BlitVisible, packed_noisy, KIND::packed, LOOK::noisy)->Arg(32)->Arg(64)->Arg(200);
BENCHMARK_CAPTURE(BlitVisible, packed_shaped, KIND::packed, LOOK::shaped)->Arg(32)->Arg(64)->Arg(200);
BENCHMARK_CAPTURE(BlitClipped, simple, KIND::simple)->Arg(64);
BENCHMARK_CAPTURE(BlitClipped, shadow, KIND::shadow)->Arg(64);
BENCHMARK_CAPTURE(BlitClipped, packed, KIND::packed)->Arg(64);
BENCHMARK(BlitFrameMasks);
BENCHMARK(BlitAbob);

// ---------------------------------------------------------------------------
// Textured polygon filler
// ---------------------------------------------------------------------------

namespace {

constexpr int kNodeSpacing = 56;  // pixels between neighbouring nodes of a row
constexpr int kRowHeight = 28;    // pixels between node rows

struct LANDSCAPE_TRIANGLE {
    POLYGON_VERTEX corners[3];
    POLYGON_TEXCOORD tex[3];
};

/// One frame of landscape triangles covering the screen: a node grid with
/// every odd row shifted half a node, heights and brightness jittered, each
/// node owning an upward and a downward triangle, all clockwise.
std::vector<LANDSCAPE_TRIANGLE> LandscapeFrame()
{
    std::mt19937 random(11);
    const int columns = kScreenW / kNodeSpacing + 2;
    const int rows = kScreenH / kRowHeight + 2;
    std::vector<POLYGON_VERTEX> nodes;
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < columns; ++i)
            nodes.push_back({i * kNodeSpacing + (j & 1) * (kNodeSpacing / 2) - kNodeSpacing / 2,
                             j * kRowHeight - static_cast<int32_t>(random() % 12),
                             static_cast<int32_t>(0x2000 + random() % 0x4000)});
    auto node = [&](int i, int j) { return nodes[size_t(j) * columns + i]; };
    std::vector<LANDSCAPE_TRIANGLE> triangles;
    for (int j = 0; j + 1 < rows; ++j) {
        for (int i = 0; i + 1 < columns; ++i) {
            // Odd rows lie half a node further right than even ones.
            const int below = (j & 1) ? i + 1 : i;
            if (below + 1 >= columns || below < 1) continue;
            const POLYGON_VERTEX a = node(i, j), b = node(i + 1, j), c = node(below, j + 1), d = node(below - 1, j + 1);
            const int32_t u0 = static_cast<int32_t>(random() % 4) * 48 * 256, v0 = 48 * 256;
            triangles.push_back({{a, b, c}, {{u0, v0}, {u0 + 32 * 256, v0}, {u0 + 16 * 256, v0 + 31 * 256}}});
            triangles.push_back({{a, c, d}, {{u0 + 16 * 256, v0}, {u0 + 31 * 256, v0 + 31 * 256}, {u0, v0 + 31 * 256}}});
        }
    }
    return triangles;
}

struct POLYGON_BENCH {
    CLIP screen{static_cast<int16_t>(kScreenW), static_cast<int16_t>(kScreenH)};
    std::vector<uint8_t> texture = std::vector<uint8_t>(65536);
    std::vector<uint8_t> shading = std::vector<uint8_t>(65536);
    std::vector<LANDSCAPE_TRIANGLE> frame = LandscapeFrame();

    POLYGON_BENCH()
    {
        std::mt19937 random(5);
        for (auto& texel : texture) texel = static_cast<uint8_t>(1 + random() % 200);
        for (size_t i = 0; i < shading.size(); ++i) shading[i] = static_cast<uint8_t>((i & 0xFF) ^ (i >> 8));
        POLYGON_FILL.clip_left = 0;
        POLYGON_FILL.clip_top = 0;
        POLYGON_FILL.clip_right = kScreenW + 1;
        POLYGON_FILL.clip_bottom = kScreenH + 1;
        POLYGON_FILL.target_pixels = screen.Pixels();
        POLYGON_FILL.target_pitch = screen.Pitch();
        POLYGON_FILL.target_height = kScreenH;
        POLYGON_FILL.texture_page = texture.data();
        POLYGON_FILL.shading_table = shading.data();
    }
};

POLYGON_BENCH& PolygonBench()
{
    UseTestHeap();
    static POLYGON_BENCH* bench = new POLYGON_BENCH();
    return *bench;
}

/// Every landscape triangle of one 1280 x 1024 frame, opaque, as the
/// landscape painter draws the terrain.
void FillLandscapeTriangles(benchmark::State& state)
{
    POLYGON_BENCH& bench = PolygonBench();
    POLYGON_FILL.vertex_count = 3;
    POLYGON_FILL.key_colour = -1;
    for (auto _ : state) {
        for (const LANDSCAPE_TRIANGLE& t : bench.frame) {
            std::copy(t.corners, t.corners + 3, POLYGON_FILL.vertices);
            std::copy(t.tex, t.tex + 3, POLYGON_FILL.tex_coords);
            DrawTexturedTriangle();
        }
    }
    benchmark::DoNotOptimize(bench.screen.Pixels());
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(bench.frame.size()));
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

/// Border strips: four-cornered polygons with a transparent key colour.
void FillBorderStrips(benchmark::State& state)
{
    POLYGON_BENCH& bench = PolygonBench();
    POLYGON_FILL.vertex_count = 4;
    POLYGON_FILL.key_colour = 0;
    size_t next = 0;
    for (auto _ : state) {
        const LANDSCAPE_TRIANGLE& t = bench.frame[next];
        next = (next + 2) % bench.frame.size();
        // A strip 8 pixels wide along the triangle's upper edge.
        POLYGON_FILL.vertices[0] = t.corners[0];
        POLYGON_FILL.vertices[1] = t.corners[1];
        POLYGON_FILL.vertices[2] = {t.corners[1].x, t.corners[1].y + 8, t.corners[1].brightness};
        POLYGON_FILL.vertices[3] = {t.corners[0].x, t.corners[0].y + 8, t.corners[0].brightness};
        for (int k = 0; k < 4; ++k) POLYGON_FILL.tex_coords[k] = {192 * 256 + (k == 1 || k == 2) * 48 * 256, 176 * 256 + (k >= 2) * 15 * 256};
        DrawTexturedTriangle();
    }
    benchmark::DoNotOptimize(bench.screen.Pixels());
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(FillLandscapeTriangles)->Unit(benchmark::kMillisecond);
BENCHMARK(FillBorderStrips);

BENCHMARK_MAIN();
