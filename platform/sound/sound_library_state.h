// The sound library's own state inside the machine: drivers, handles,
// timers, preferences and the last error.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/interrupts.h"
#include "platform/sound/sample_voice.h"
#include "platform/sound/sequencer.h"
#include "platform/sound/sound_library.h"

class AudioSystem;

struct AilMdiDriver {
  void* working_storage = nullptr;
  uint8_t master_volume = 127;
};

struct AilDigDriver {
  void* working_storage = nullptr;
};

/// Forwards a sequence's messages to the synthesiser and the event log.
class SequenceOutput final : public MidiSink {
 public:
  SequenceOutput(AudioSystem& audio, int32_t handle) : audio_(audio), handle_(handle) {}
  void Send(uint8_t status, uint8_t data1, uint8_t data2) override;

 private:
  AudioSystem& audio_;
  int32_t handle_;
};

struct AilSequence {
  AilSequence(AudioSystem& audio, AilMdiDriver* owner, int32_t number)
      : driver(owner), handle(number), output(audio, number), sequencer(output) {}
  AilMdiDriver* driver;
  int32_t handle;
  SequenceOutput output;
  Sequencer sequencer;
};

struct AilSample {
  AilDigDriver* driver = nullptr;
  int32_t handle = 0;
  SampleVoice voice;
};

struct AilTimer {
  bool used = false;
  bool running = false;
  AilTimerCallback callback = nullptr;
  uint32_t user = 0;
  uint32_t period_cycles = 0;     // timer-chip input cycles per call
  uint32_t accumulated_cycles = 0;
};

class SoundLibrary {
 public:
  static constexpr int kTimers = 16;
  static constexpr int kPreferences = 64;

  explicit SoundLibrary(AudioSystem& audio) : audio_(audio) {}
  ~SoundLibrary();

  AudioSystem& audio() { return audio_; }
  void SetError(const std::string& text) { last_error_ = text; }
  const std::string& last_error() const { return last_error_; }

  bool started = false;
  AilMallocCallback allocate = nullptr;
  AilFreeCallback release = nullptr;
  std::string gtl_prefix;
  std::array<int32_t, kPreferences> preferences{};
  std::array<AilTimer, kTimers> timers{};
  InterruptHandler previous_timer_vector = nullptr;
  uint32_t saved_timer_divisor = 0;
  std::vector<std::unique_ptr<AilMdiDriver>> mdi_drivers;
  std::vector<std::unique_ptr<AilDigDriver>> dig_drivers;
  std::vector<std::unique_ptr<AilSequence>> sequences;
  std::vector<std::unique_ptr<AilSample>> samples;
  int32_t next_sequence_handle = 0;
  int32_t next_sample_handle = 0;

  void* Allocate(uint32_t size_bytes);
  void Release(void* block);
  /// Releases every handle, driver and timer (shutdown).
  void ReleaseAll();

 private:
  AudioSystem& audio_;
  std::string last_error_;
};

/// Whether `item` is one of the handles in `list` (a handle the program
/// passes is never trusted blindly).
template <typename T>
bool Holds(const std::vector<std::unique_ptr<T>>& list, const T* item) {
  if (item == nullptr) return false;
  for (const auto& entry : list) {
    if (entry.get() == item) return true;
  }
  return false;
}

/// The running machine's sound library, brought up to the clock (every
/// library call starts with it).
SoundLibrary& EnterSoundLibrary();
