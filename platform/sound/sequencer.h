// One XMIDI sequence in play: it walks the song's timed events at 120 Hz,
// sends their channel messages, turns each note off when its duration ends,
// and ends or loops at the end of track. Volumes scale the channel volume
// controller linearly.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/sound/midi_sink.h"
#include "platform/sound/xmidi.h"

/// Sequence statuses as the sound library reports them.
enum class SequenceStatus : uint32_t { Free = 1, Done = 2, Playing = 4, Stopped = 8 };

class Sequencer {
 public:
  static constexpr int kChannels = 16;
  static constexpr uint8_t kMaxVolume = 127;

  explicit Sequencer(MidiSink& sink) : sink_(&sink) {}

  /// Takes a parsed song; the sequence is done until started.
  void Init(XmidiSong song);
  /// Plays from the start.
  void Start();
  /// Pauses: every sounding note is turned off; the position is kept.
  void Stop();
  /// Goes on from where Stop left it.
  void Resume();
  /// Ends the sequence: notes off, done.
  void End();
  /// Times to play the song; 0 repeats it for ever.
  void SetLoopCount(uint32_t count) { loop_count_ = count; }
  /// Sequence volume 0-127 (values above are held at 127).
  void SetVolume(uint8_t volume);
  /// The master volume of the driver, 0-127.
  void SetMasterVolume(uint8_t volume);
  uint8_t volume() const { return volume_; }
  SequenceStatus status() const { return status_; }
  /// One 120 Hz tick: the messages due now, then the clock moves on.
  void Tick();
  /// The tick within the song that the next Tick plays.
  uint32_t position() const { return position_; }

 private:
  struct SoundingNote {
    uint32_t ticks_left;
    uint8_t channel;
    uint8_t key;
  };

  void Dispatch(const XmidiEvent& event);
  void DispatchDue();
  void SendVolume(int channel);
  void AllNotesOff();
  void Restart();

  MidiSink* sink_;
  XmidiSong song_;
  SequenceStatus status_ = SequenceStatus::Done;
  size_t next_event_ = 0;
  uint32_t position_ = 0;
  uint32_t loop_count_ = 1;
  uint32_t loops_played_ = 0;
  bool song_ended_ = false;
  uint8_t volume_ = kMaxVolume;
  uint8_t master_volume_ = kMaxVolume;
  std::array<uint8_t, kChannels> channel_volume_{};
  std::vector<SoundingNote> sounding_;
};
