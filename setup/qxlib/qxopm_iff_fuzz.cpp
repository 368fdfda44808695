// Fuzz target: any bytes as an IFF picture in memory, loaded into a new
// map, into a map that takes the picture's size, and into a window of a
// larger map whose border must stay untouched.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/pc.h"
#include "setup/qxlib/qxbasmem.h"
#include "setup/qxlib/qxerror.h"
#include "setup/qxlib/qxopm.h"

namespace {

constexpr int kParentSide = 24;
constexpr int kWindowSide = 16;
constexpr uint8_t kBorder = 0xEE;

void StartOnce() {
  if (PlatformRunning()) return;
  PlatformSettings settings;
  settings.clock = ClockKind::Virtual;
  settings.console_to_stdout = false;
  PlatformStart(settings);
  ERROR_Init(nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  StartOnce();
  const char* bytes = reinterpret_cast<const char*>(data);
  OPM fresh;
  if (OPM_LoadIFF(bytes, &fresh, nullptr, kOpmLoadNewMap | kOpmLoadFromMemory, size)) OPM_Del(&fresh);

  static uint8_t memory[kParentSide * kParentSide];
  OPM resized;
  OPM_New(kWindowSide, kWindowSide, 1, &resized, memory);
  QxPalette palette;
  OPM_LoadIFF(bytes, &resized, &palette, kOpmLoadResizeMap | kOpmLoadFromMemory, size);

  OPM parent, window;
  std::memset(memory, kBorder, sizeof(memory));
  OPM_New(kParentSide, kParentSide, 1, &parent, memory);
  OPM_NewVirtual(&parent, &window, 4, 4, kWindowSide, kWindowSide);
  OPM_LoadIFF(bytes, &window, &palette, kOpmLoadFromMemory, size);
  for (int y = 0; y < kParentSide; ++y) {
    for (int x = 0; x < kParentSide; ++x) {
      bool inside = x >= 4 && x < 4 + kWindowSide && y >= 4 && y < 4 + kWindowSide;
      if (!inside && memory[y * kParentSide + x] != kBorder) std::abort();
    }
  }
  if (BASEMEM_BlocksInUse() != 0) std::abort();
  ERROR_Reset();
  return 0;
}
