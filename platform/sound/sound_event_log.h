// What the null front end hears: every sound event with the 60 Hz tick of the
// mix at which it happened, for tests to compare.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

enum class SoundEventKind : uint8_t {
  SampleStart,      // handle, bytes, rate, volume, pan
  SampleEnd,        // handle, played to its end (1) or ended early (0)
  SequenceStart,    // handle
  SequenceStop,     // handle
  SequenceResume,   // handle
  SequenceEnd,      // handle, played to its end (1) or ended early (0)
  ChannelMessage,   // handle, status, data 1, data 2
  SequenceVolume,   // handle, volume
  XmidiMasterVolume,    // volume
  DigitalMasterVolume,  // volume
  CdPlay,           // start frame, frame count
  CdStop,
  CdResume,
};

struct SoundEvent {
  uint32_t tick = 0;
  SoundEventKind kind = SoundEventKind::SampleStart;
  int32_t handle = -1;
  int32_t values[4] = {0, 0, 0, 0};
};

class SoundEventLog {
 public:
  /// More events than this in one run are dropped (a long scripted run with
  /// music playing must not grow without bound).
  static constexpr size_t kMaxEvents = 1000000;

  void set_enabled(bool on) { enabled_ = on; }
  bool enabled() const { return enabled_; }
  void Record(uint32_t tick, SoundEventKind kind, int32_t handle, int32_t v0 = 0, int32_t v1 = 0, int32_t v2 = 0,
              int32_t v3 = 0);
  const std::vector<SoundEvent>& events() const { return events_; }
  void Clear() { events_.clear(); }

 private:
  bool enabled_ = false;
  std::vector<SoundEvent> events_;
};
