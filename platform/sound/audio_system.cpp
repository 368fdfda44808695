// The mix: blocks split at the sequencers' 120 Hz ticks, summed in 32 bits
// and saturated to 16 bits, so loud voices clip and never wrap.
#include "platform/sound/audio_system.h"

#include <algorithm>

#include "platform/clock.h"
#include "platform/host/host.h"
#include "platform/sound/fluid_synth.h"
#include "platform/sound/sample_voice.h"
#include "platform/sound/sequencer.h"

namespace {

constexpr uint64_t kNsPerSecond = 1000000000;
constexpr size_t kMaxBlockFrames = 2048;
// At a poll point the mix waits until this many frames are due.
constexpr uint64_t kPollBlockFrames = 256;
constexpr float kSynthScale = 32767.0f;
constexpr uint32_t kEventTicksPerSecond = 60;

}  // namespace

AudioSystem::AudioSystem(Host& host, Clock& clock) : host_(host), clock_(clock) {
  // Events are logged only on a front end that plays no sound.
  events_.set_enabled(!host.PlaysAudio());
}

AudioSystem::~AudioSystem() { CloseOutput(); }

bool AudioSystem::plays_audio() const { return host_.PlaysAudio(); }

bool AudioSystem::AnythingPlays() const {
  for (const VoiceEntry& entry : voices_) {
    if (entry.voice->status() == SampleStatus::Playing) return true;
  }
  for (const SequenceEntry& entry : sequences_) {
    if (entry.sequencer->status() == SequenceStatus::Playing) return true;
  }
  return false;
}

bool AudioSystem::OpenOutput(uint32_t rate_hz) {
  // While anything plays or a stream is attached, an open output keeps its old rate and the call
  // still succeeds, so callers must read rate_hz() for the real one.
  if (open_ && (rate_hz == rate_hz_ || AnythingPlays() || !streams_.empty())) return true;
  // What is due at the old rate has to be mixed before the origin and the frame count start again.
  CatchUp();
  if (!host_.OpenAudio(rate_hz)) {
    open_ = false;
    return false;
  }
  // The events of the null front end keep their time line across a reopen.
  uint64_t now_ns = clock_.NowNs();
  rate_hz_ = rate_hz;
  // Frame and tick counts are relative to this origin, so all three are reset together; leaving
  // one behind would shift the mix against the clock.
  origin_ns_ = now_ns;
  rendered_frames_ = 0;
  sequencer_ticks_ = 0;
  // The synthesiser was made for the old rate. Clearing the failure flag as well allows one new
  // attempt at the new rate.
  synth_.reset();
  synth_failed_ = false;
  open_ = true;
  events_.set_enabled(!host_.PlaysAudio());
  return true;
}

void AudioSystem::CloseOutput() {
  if (!open_) return;
  host_.CloseAudio();
  synth_.reset();
  open_ = false;
}

MidiSynth* AudioSystem::synth() {
  // A failed attempt is remembered, so a missing sound font isn't tried again for every message.
  if (synth_ || synth_failed_ || !open_ || !host_.PlaysAudio()) return synth_.get();
  synth_ = MakeFluidSynth(rate_hz_, kGeneralMidiSoundFont);
  synth_failed_ = synth_ == nullptr;
  return synth_.get();
}

// A front end without sound counts as having a synthesiser, so that music still runs and its
// messages reach the event log.
bool AudioSystem::HasSynth() { return !host_.PlaysAudio() || synth() != nullptr; }

uint32_t AudioSystem::MixTick() const { return TickAt(rendered_frames_); }

uint32_t AudioSystem::TickAt(uint64_t frame) const {
  uint64_t ns_origin = origin_ns_ + frame * kNsPerSecond / rate_hz_;
  return static_cast<uint32_t>(ns_origin * kEventTicksPerSecond / kNsPerSecond);
}

uint64_t AudioSystem::ClockFrame() const {
  uint64_t now_ns = clock_.NowNs() + host_.AudioLeadNs();
  // The subtraction below is unsigned, so a time before the origin would wrap to a huge frame
  // number.
  if (now_ns < origin_ns_) return 0;
  // In 64 bits the product would overflow after under five days at 44100 Hz, hence the wider type.
  return static_cast<uint64_t>(static_cast<unsigned __int128>(now_ns - origin_ns_) * rate_hz_ / kNsPerSecond);
}

void AudioSystem::CatchUp() {
  if (open_) RenderTo(ClockFrame());
}

void AudioSystem::OnPoll() {
  if (!open_) return;
  uint64_t target = ClockFrame();
  // At 22050 Hz the threshold of 256 frames is about 11.6 ms. CatchUp has no such threshold,
  // because a status query needs the exact position.
  if (target >= rendered_frames_ + kPollBlockFrames) RenderTo(target);
}

// Render moves rendered_frames_ on, which is what ends this loop. A gap of 5000 frames is queued
// as 2048, 2048 and 904.
void AudioSystem::RenderTo(uint64_t target_frame) {
  while (rendered_frames_ < target_frame) {
    size_t frames = static_cast<size_t>(std::min<uint64_t>(target_frame - rendered_frames_, kMaxBlockFrames));
    out_.resize(2 * frames);
    Render(out_.data(), frames);
    host_.QueueAudio(out_.data(), frames);
  }
}

void AudioSystem::TickSequencers() {
  for (const SequenceEntry& entry : sequences_) {
    bool was_playing = entry.sequencer->status() == SequenceStatus::Playing;
    entry.sequencer->Tick();
    // Comparing the status before and after the tick logs the end once, at the tick where the song
    // ran out; the value 1 tells it from an end by call.
    if (was_playing && entry.sequencer->status() == SequenceStatus::Done) {
      events_.Record(MixTick(), SoundEventKind::SequenceEnd, entry.handle, 1);
    }
  }
  ++sequencer_ticks_;
}

void AudioSystem::MixBlock(int32_t* mix, size_t frames) {
  for (VoiceEntry& entry : voices_) {
    // A voice that ends within the block is logged at the block's end.
    if (entry.voice->MixInto(mix, frames, rate_hz_, digital_master_)) {
      events_.Record(TickAt(rendered_frames_ + frames), SoundEventKind::SampleEnd, entry.handle, 1);
    }
  }
  for (AudioStream* stream : streams_) stream->MixInto(mix, frames, rate_hz_);
  if (synth_) {
    // The synthesiser adds to what the buffer holds, so the buffer must be zeroed for each block.
    synth_mix_.assign(2 * frames, 0.0f);
    synth_->RenderAdd(synth_mix_.data(), frames);
    for (size_t i = 0; i < 2 * frames; ++i) mix[i] += static_cast<int32_t>(synth_mix_[i] * kSynthScale);
  }
}

void AudioSystem::Render(int16_t* out, size_t frames) {
  // A tick due at the end of the frames runs too, so a status asked at
  // that moment sees it.
  while (true) {
    // Rounding up gives the first frame at or after the tick. At 22050 Hz ticks fall 183.75 frames
    // apart: tick 1 lands on frame 184, tick 2 on 368 and tick 4 on exactly 735. Working from the
    // tick count each time keeps the rounding from adding up.
    uint64_t next_tick_frame = (sequencer_ticks_ * rate_hz_ + kSequencerTicksPerSecond - 1) / kSequencerTicksPerSecond;
    if (next_tick_frame <= rendered_frames_) {
      TickSequencers();
      continue;
    }
    if (frames == 0) break;
    // The block stops at the next tick, so a sequencer's messages take effect on that frame. The
    // next tick lies ahead here, so a block holds at least one frame and the loop moves on.
    size_t block = static_cast<size_t>(std::min<uint64_t>(frames, next_tick_frame - rendered_frames_));
    mix_.assign(2 * block, 0);
    MixBlock(mix_.data(), block);
    for (size_t i = 0; i < 2 * block; ++i) {
      out[i] = static_cast<int16_t>(std::clamp<int32_t>(mix_[i], INT16_MIN, INT16_MAX));
    }
    out += 2 * block;
    frames -= block;
    // This follows MixBlock, which still needs the block's starting frame to work out the time of
    // its end.
    rendered_frames_ += block;
  }
}

// The mix doesn't own the voice; whoever does must call RemoveVoice before destroying it.
void AudioSystem::AddVoice(SampleVoice* voice, int32_t handle) { voices_.push_back(VoiceEntry{voice, handle}); }

void AudioSystem::RemoveVoice(SampleVoice* voice) {
  std::erase_if(voices_, [voice](const VoiceEntry& entry) { return entry.voice == voice; });
}

void AudioSystem::AddSequencer(Sequencer* sequencer, int32_t handle) {
  sequences_.push_back(SequenceEntry{sequencer, handle});
}

void AudioSystem::RemoveSequencer(Sequencer* sequencer) {
  std::erase_if(sequences_, [sequencer](const SequenceEntry& entry) { return entry.sequencer == sequencer; });
}

void AudioSystem::AddStream(AudioStream* stream) { streams_.push_back(stream); }

void AudioSystem::RemoveStream(AudioStream* stream) { std::erase(streams_, stream); }
