// The machine's sound output: one mix of the sample voices, the XMIDI
// sequences' synthesiser and the CD's audio, rendered on the program thread
// at poll points up to the clock (plus the front end's lead) and handed to
// the front end. Statuses therefore follow the mix position on the clock.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/sound/midi_sink.h"
#include "platform/sound/sound_event_log.h"

class Clock;
class Host;
class SampleVoice;
class Sequencer;

/// Something else that plays into the mix (the CD drive).
class AudioStream {
 public:
  virtual ~AudioStream() = default;
  /// Adds `frames` stereo frames at `rate_hz` to `stereo`.
  virtual void MixInto(int32_t* stereo, size_t frames, uint32_t rate_hz) = 0;
};

class AudioSystem {
 public:
  static constexpr uint32_t kDefaultRateHz = 22050;
  static constexpr uint32_t kSequencerTicksPerSecond = 120;

  AudioSystem(Host& host, Clock& clock);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  /// Opens the output at `rate_hz`; an open output at another rate is opened
  /// anew when nothing plays. False when the front end has no sound device.
  bool OpenOutput(uint32_t rate_hz);
  /// Closes the output (at exit on every path).
  void CloseOutput();
  bool output_open() const { return open_; }
  uint32_t rate_hz() const { return rate_hz_; }

  /// Mixes up to the clock: every status query does this first.
  void CatchUp();
  /// The poll point's share: mixes when a block's worth is due.
  void OnPoll();

  /// The 60 Hz tick of the mix position (the time events are logged with).
  uint32_t MixTick() const;
  SoundEventLog& events() { return events_; }
  bool plays_audio() const;

  /// The General MIDI synthesiser at the output's rate, made on first use;
  /// null on a front end that does not play sound or without a sound font.
  MidiSynth* synth();
  /// Whether a synthesiser can play here (made on demand).
  bool HasSynth();

  void AddVoice(SampleVoice* voice, int32_t handle);
  void RemoveVoice(SampleVoice* voice);
  void AddSequencer(Sequencer* sequencer, int32_t handle);
  void RemoveSequencer(Sequencer* sequencer);
  void AddStream(AudioStream* stream);
  void RemoveStream(AudioStream* stream);

  uint8_t digital_master_volume() const { return digital_master_; }
  void set_digital_master_volume(uint8_t volume) { digital_master_ = volume; }

  /// Mixes `frames` frames into `out` (16-bit stereo) and moves every voice,
  /// sequence and stream on by that much.
  void Render(int16_t* out, size_t frames);

 private:
  struct VoiceEntry {
    SampleVoice* voice;
    int32_t handle;
  };
  struct SequenceEntry {
    Sequencer* sequencer;
    int32_t handle;
  };

  void RenderTo(uint64_t target_frame);
  void MixBlock(int32_t* mix, size_t frames);
  void TickSequencers();
  uint64_t ClockFrame() const;
  uint32_t TickAt(uint64_t frame) const;
  bool AnythingPlays() const;

  Host& host_;
  Clock& clock_;
  bool open_ = false;
  uint32_t rate_hz_ = kDefaultRateHz;
  uint64_t origin_ns_ = 0;
  uint64_t rendered_frames_ = 0;
  uint64_t sequencer_ticks_ = 0;
  uint8_t digital_master_ = 127;
  std::unique_ptr<MidiSynth> synth_;
  bool synth_failed_ = false;
  std::vector<VoiceEntry> voices_;
  std::vector<SequenceEntry> sequences_;
  std::vector<AudioStream*> streams_;
  std::vector<int32_t> mix_;
  std::vector<float> synth_mix_;
  std::vector<int16_t> out_;
  SoundEventLog events_;
};
