// Playback of one sample handle: linear interpolation between source frames,
// linear volume and pan, and the hand-over between streamed buffers.
#include "platform/sound/sample_voice.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr uint64_t kFixedOne = uint64_t{1} << 32;
// Each side reaches full gain at 63 steps from its silent end, so the centre pan of 64 plays both
// sides at full gain.
constexpr int32_t kPanSpan = 63;

}  // namespace

void SampleVoice::Init() {
  *this = SampleVoice{};
}

// Leaves streaming and rewinds, but keeps the status: Start is what sets the block playing.
void SampleVoice::SetAddress(const void* data, uint32_t size_bytes) {
  streaming_ = false;
  block_ = Block{static_cast<const uint8_t*>(data), size_bytes, true, false};
  position_fixed_ = 0;
}

void SampleVoice::SetRate(uint32_t rate_hz) { rate_hz_ = std::clamp(rate_hz, kMinRateHz, kMaxRateHz); }

// A block without one whole frame, such as a single byte of 16-bit sound, is done at once.
void SampleVoice::Start() {
  position_fixed_ = 0;
  status_ = FrameCount(block_) > 0 ? SampleStatus::Playing : SampleStatus::Done;
}

// Looks at the current buffer first, so buffers are asked for in the order they will play.
int SampleVoice::BufferReady() const {
  if (!streaming_) return 0;
  for (int i = 0; i < 2; ++i) {
    int index = (current_buffer_ + i) % 2;
    if (!buffers_[index].loaded) return index;
  }
  return -1;
}

void SampleVoice::LoadBuffer(int index, const void* data, uint32_t size_bytes) {
  if (index < 0 || index > 1) return;
  // The first load leaves single-block play: both buffers are emptied and the stream begins with
  // the one given here.
  if (!streaming_) {
    streaming_ = true;
    buffers_ = {};
    current_buffer_ = index;
    position_fixed_ = 0;
  }
  buffers_[index] = Block{static_cast<const uint8_t*>(data), size_bytes, true, size_bytes == 0};
  // An end mark on its own does not start a voice that is not playing.
  if (status_ != SampleStatus::Playing && !buffers_[index].end_mark) status_ = SampleStatus::Playing;
}

// An odd last byte of 16-bit data is left out: 5 bytes are 2 frames.
uint32_t SampleVoice::FrameCount(const Block& block) const {
  return format_ == SampleFormat::Signed16 ? block.size_bytes / 2 : block.size_bytes;
}

int32_t SampleVoice::FrameAt(const Block& block, uint32_t frame) const {
  if (format_ == SampleFormat::Signed16) {
    int16_t value;
    // Copied because the address may not be aligned for 16 bits.
    std::memcpy(&value, block.data + 2 * frame, sizeof(value));
    return value;
  }
  // 128 is silence: 228 gives 25600 and 0 gives -32768, the 16-bit range.
  return (int32_t{block.data[frame]} - 128) * 256;
}

bool SampleVoice::MixInto(int32_t* stereo, size_t frames, uint32_t output_rate_hz, uint8_t master) {
  if (status_ != SampleStatus::Playing) return false;
  // Rounded up, so n frames at rate r end after exactly n / r seconds.
  const uint64_t step = ((uint64_t{rate_hz_} << 32) + output_rate_hz - 1) / output_rate_hz;
  const int32_t gain = int32_t{volume_} * master;  // of 127 x 127
  const int32_t left = gain * std::min<int32_t>(kPanSpan, kMaxVolume - pan_) / kPanSpan;
  const int32_t right = gain * std::min<int32_t>(kPanSpan, pan_) / kPanSpan;
  constexpr int32_t kGainScale = int32_t{kMaxVolume} * kMaxVolume;
  for (size_t i = 0; i < frames; ++i) {
    // Looked up again for each frame, since EndOfBlock may have switched buffers.
    const Block& block = streaming_ ? buffers_[current_buffer_] : block_;
    // A stream whose next buffer is not loaded yet waits in silence.
    if (!block.loaded) return false;
    // Reached when the end mark is loaded after the stream had already run dry; a mark loaded in
    // time is found by EndOfBlock.
    if (block.end_mark) {
      buffers_ = {};
      status_ = SampleStatus::Done;
      return true;
    }
    const uint32_t count = FrameCount(block);
    if (count == 0) {
      if (EndOfBlock(0)) return true;
      continue;
    }
    const uint32_t frame = static_cast<uint32_t>(position_fixed_ >> 32);
    int32_t a = FrameAt(block, frame);
    // The last frame has no successor here and is held, not blended into the next buffer.
    int32_t b = frame + 1 < count ? FrameAt(block, frame + 1) : a;
    int32_t fraction = static_cast<int32_t>((position_fixed_ & (kFixedOne - 1)) >> 16);
    // Widened because the difference can reach 65535 and the fraction too. From 0 to 1000 with a
    // fraction of 32768 gives 500.
    int32_t value = a + static_cast<int32_t>((int64_t{b - a} * fraction) >> 16);
    stereo[2 * i] += static_cast<int32_t>(int64_t{value} * left / kGainScale);
    stereo[2 * i + 1] += static_cast<int32_t>(int64_t{value} * right / kGainScale);
    position_fixed_ += step;
    if ((position_fixed_ >> 32) >= count && EndOfBlock(count)) return true;
  }
  return false;
}

bool SampleVoice::EndOfBlock(uint32_t count) {
  if (streaming_) {
    // Carries the overshoot into the next buffer: position 100.5 in a block of 100 frames becomes
    // 0.5.
    position_fixed_ -= uint64_t{count} << 32;
    buffers_[current_buffer_].loaded = false;
    current_buffer_ = 1 - current_buffer_;
    const Block& next = buffers_[current_buffer_];
    // A buffer that comes late starts from its first frame.
    if (!next.loaded) position_fixed_ = 0;
    if (!next.end_mark) return false;
    buffers_ = {};
  }
  status_ = SampleStatus::Done;
  return true;
}
