// The installer's pixel-map loops in pixels per second: fills, copies
// (opaque and skipping a transparent colour), scaled copies and text, on a
// 320 x 200 screen map as the installer draws it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "setup/qxlib/qxopm.h"

namespace {

constexpr uint16_t kScreenWidth = 320;
constexpr uint16_t kScreenHeight = 200;

// The pattern is written after OPM_New, so the benchmarks start from it whatever that call does to
// the buffer. The cast keeps the low byte: i = 1 gives 4, and i = 100 gives 462, stored as 206.
struct Map {
  std::vector<uint8_t> pixels;
  OPM opm{};

  Map(uint16_t width, uint16_t height) : pixels(size_t{width} * height) {
    OPM_New(width, height, 1, &opm, pixels.data());
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>((i * 37) >> 3);
  }
};

void BM_FillBox(benchmark::State& state) {
  Map screen(kScreenWidth, kScreenHeight);
  int side = static_cast<int>(state.range(0));
  for (auto _ : state) {
    // Even the 160 box fits the map: from 3, 5 it ends at column 162 and row 164.
    OPM_FillBox(&screen.opm, 3, 5, side, side, 17);
    // Makes the compiler treat the pixels as read here, so that it cannot drop the writes as dead
    // stores.
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * side * side);
}
BENCHMARK(BM_FillBox)->Arg(16)->Arg(160);

void BM_CopyOpaque(benchmark::State& state) {
  Map screen(kScreenWidth, kScreenHeight);
  Map source(kScreenWidth, kScreenHeight);
  int side = static_cast<int>(state.range(0));
  for (auto _ : state) {
    // Source and target start at different offsets, 1, 2 and 3, 5, and both 160 squares stay
    // inside their maps.
    OPM_CopyOPMOPM(&source.opm, &screen.opm, 1, 2, side, side, 3, 5);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * side * side);
}
BENCHMARK(BM_CopyOpaque)->Arg(16)->Arg(160);

void BM_CopyTransparent(benchmark::State& state) {
  Map screen(kScreenWidth, kScreenHeight);
  Map source(kScreenWidth, kScreenHeight);
  source.opm.flags |= kOpmTransparent;
  source.opm.transparent_colour = 0;
  // A quarter of the source is transparent, in runs like a window's cut-outs.
  for (size_t i = 0; i < source.pixels.size(); ++i) {
    // Seven pixels in every 28 become 0. As 320 is not a multiple of 28, the runs shift from row
    // to row: they start at column 0 in the first row and at column 16 in the second.
    if ((i / 7) % 4 == 0) source.pixels[i] = 0;
  }
  int side = static_cast<int>(state.range(0));
  for (auto _ : state) {
    OPM_CopyOPMOPM(&source.opm, &screen.opm, 1, 2, side, side, 3, 5);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * side * side);
}
BENCHMARK(BM_CopyTransparent)->Arg(16)->Arg(160);

void BM_CopyScaled(benchmark::State& state) {
  Map screen(kScreenWidth, kScreenHeight);
  // Shrinks by 2 across and by 2.4 down; the rate counts target pixels, not the picture's.
  Map picture(640, 480);
  for (auto _ : state) {
    OPM_CopyScaled(&picture.opm, &screen.opm, 0, 0, kScreenWidth, kScreenHeight);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kScreenWidth * kScreenHeight);
}
BENCHMARK(BM_CopyScaled);

void BM_Print(benchmark::State& state) {
  Map screen(kScreenWidth, kScreenHeight);
  const char* line = "Bitte legen Sie die CD ein. \x84\x94\x81\xE1 Install?";
  int characters = 0;
  // Counts bytes up to the terminator, each hex escape being one, before the timing starts.
  for (const char* c = line; *c != '\0'; ++c) ++characters;
  for (auto _ : state) {
    OPM_Print(&screen.opm, line, 4, 90, 255);
    benchmark::ClobberMemory();
  }
  // Pixels of the glyph cells written over.
  state.SetItemsProcessed(state.iterations() * characters * 64);
}
BENCHMARK(BM_Print);

}  // namespace

BENCHMARK_MAIN();
