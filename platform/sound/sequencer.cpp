// The sequencer's 120 Hz walk over a parsed song.
#include "platform/sound/sequencer.h"

#include <algorithm>

namespace {

constexpr uint8_t kNoteOff = 0x80;
constexpr uint8_t kNoteOn = 0x90;
constexpr uint8_t kController = 0xB0;
constexpr uint8_t kChannelVolume = 7;
constexpr uint8_t kBankSelect = 0;
// The library's own controllers; only its bank select has a General MIDI
// counterpart.
constexpr uint8_t kFirstLibraryController = 110;
constexpr uint8_t kLastLibraryController = 120;
constexpr uint8_t kLibraryBankSelect = 114;
constexpr uint8_t kDefaultChannelVolume = 100;

}  // namespace

void Sequencer::Init(XmidiSong song) {
  End();
  song_ = std::move(song);
  status_ = SequenceStatus::Done;
}

void Sequencer::Restart() {
  next_event_ = 0;
  position_ = 0;
  song_ended_ = false;
}

void Sequencer::Start() {
  AllNotesOff();
  Restart();
  loops_played_ = 0;
  channel_volume_.fill(kDefaultChannelVolume);
  for (int channel = 0; channel < kChannels; ++channel) SendVolume(channel);
  status_ = SequenceStatus::Playing;
}

void Sequencer::Stop() {
  if (status_ != SequenceStatus::Playing) return;
  AllNotesOff();
  status_ = SequenceStatus::Stopped;
}

void Sequencer::Resume() {
  if (status_ == SequenceStatus::Stopped) status_ = SequenceStatus::Playing;
}

void Sequencer::End() {
  AllNotesOff();
  status_ = SequenceStatus::Done;
}

void Sequencer::SetVolume(uint8_t volume) {
  volume_ = std::min(volume, kMaxVolume);
  if (status_ == SequenceStatus::Playing) {
    for (int channel = 0; channel < kChannels; ++channel) SendVolume(channel);
  }
}

void Sequencer::SetMasterVolume(uint8_t volume) {
  master_volume_ = std::min(volume, kMaxVolume);
  if (status_ == SequenceStatus::Playing) {
    for (int channel = 0; channel < kChannels; ++channel) SendVolume(channel);
  }
}

void Sequencer::SendVolume(int channel) {
  uint32_t scaled = uint32_t{channel_volume_[channel]} * volume_ * master_volume_ / (uint32_t{kMaxVolume} * kMaxVolume);
  sink_->Send(static_cast<uint8_t>(kController | channel), kChannelVolume, static_cast<uint8_t>(scaled));
}

void Sequencer::AllNotesOff() {
  for (const SoundingNote& note : sounding_) {
    sink_->Send(static_cast<uint8_t>(kNoteOff | note.channel), note.key, 0);
  }
  sounding_.clear();
}

void Sequencer::Dispatch(const XmidiEvent& event) {
  uint8_t kind = event.status & 0xF0;
  uint8_t channel = event.status & 0x0F;
  if (kind == kController) {
    if (event.data1 == kChannelVolume) {
      channel_volume_[channel] = event.data2;
      SendVolume(channel);
      return;
    }
    if (event.data1 == kLibraryBankSelect) {
      sink_->Send(event.status, kBankSelect, event.data2);
      return;
    }
    if (event.data1 >= kFirstLibraryController && event.data1 <= kLastLibraryController) return;
  }
  if (kind == kNoteOn && event.data2 > 0) {
    if (event.duration_ticks == 0) return;
    // A key sounds once: a new note on a sounding key replaces that note, so
    // at most one note per channel and key is ever held.
    auto same_key = std::find_if(sounding_.begin(), sounding_.end(), [&](const SoundingNote& note) {
      return note.channel == channel && note.key == event.data1;
    });
    if (same_key != sounding_.end()) {
      sink_->Send(static_cast<uint8_t>(kNoteOff | channel), event.data1, 0);
      sounding_.erase(same_key);
    }
    sink_->Send(event.status, event.data1, event.data2);
    sounding_.push_back(SoundingNote{event.duration_ticks, channel, event.data1});
    return;
  }
  sink_->Send(event.status, event.data1, event.data2);
}

void Sequencer::DispatchDue() {
  while (next_event_ < song_.events.size() && song_.events[next_event_].tick <= position_) {
    Dispatch(song_.events[next_event_++]);
  }
}

void Sequencer::Tick() {
  if (status_ != SequenceStatus::Playing) return;
  // Notes end first, so a note that ends where the next one on its key
  // starts does not cut that one short.
  for (SoundingNote& note : sounding_) {
    if (note.ticks_left > 0) --note.ticks_left;
  }
  auto ended = std::stable_partition(sounding_.begin(), sounding_.end(),
                                     [](const SoundingNote& note) { return note.ticks_left > 0; });
  for (auto it = ended; it != sounding_.end(); ++it) {
    sink_->Send(static_cast<uint8_t>(kNoteOff | it->channel), it->key, 0);
  }
  sounding_.erase(ended, sounding_.end());

  if (!song_ended_) {
    DispatchDue();
    if (next_event_ >= song_.events.size() && position_ >= song_.end_tick) {
      ++loops_played_;
      // The end of one pass is the start of the next: both play in this
      // tick, unless the pass took no time at all, which would play again
      // and again within the tick: such a pass plays once per tick.
      if (loop_count_ == 0 || loops_played_ < loop_count_) {
        const bool pass_took_time = position_ > 0;
        Restart();
        if (!pass_took_time) return;
        DispatchDue();
      } else {
        song_ended_ = true;
      }
    }
  }
  if (song_ended_) {
    if (sounding_.empty()) status_ = SequenceStatus::Done;
    return;
  }
  ++position_;
}
