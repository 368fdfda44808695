// The monitor's 70 Hz beat: each refresh frame starts with its vertical
// retrace, which lasts a fifth of the frame, so that a wait polling on the
// poll-paced clock (1 ms per poll and per status read) sees every one.
#pragma once

#include <cstdint>

inline constexpr uint64_t kRefreshHz = 70;
inline constexpr uint64_t kRetraceTenths = 2;

/// The refresh frame under way at now_ns (frame k starts at k / 70 s).
inline uint64_t RefreshFrame(uint64_t now_ns) {
  return static_cast<uint64_t>(static_cast<unsigned __int128>(now_ns) * kRefreshHz / 1000000000u);
}

/// True during the vertical retrace at the start of each refresh frame.
inline bool InVerticalRetrace(uint64_t now_ns) {
  uint64_t phase = static_cast<uint64_t>(static_cast<unsigned __int128>(now_ns) * kRefreshHz % 1000000000u);
  return phase < kRetraceTenths * 100000000u;
}
