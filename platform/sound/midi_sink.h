// Where a sequencer's channel messages go: the General MIDI synthesiser, or
// the null front end's event log.
#pragma once

#include <cstddef>
#include <cstdint>

class MidiSink {
 public:
  virtual ~MidiSink() = default;
  /// One channel message (status 0x80-0xEF with its data bytes).
  virtual void Send(uint8_t status, uint8_t data1, uint8_t data2) = 0;
};

/// A synthesiser that also renders what it plays, as 32-bit float stereo
/// frames at the rate it was made for, added to `stereo`.
class MidiSynth : public MidiSink {
 public:
  virtual void RenderAdd(float* stereo, size_t frames) = 0;
};
