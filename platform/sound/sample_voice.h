// One sample handle of the mixer: 8-bit unsigned or 16-bit signed mono PCM
// at its own rate, volume and pan, played from one block or streamed through
// two buffers that the program refills.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

/// Sample statuses as the sound library reports them.
enum class SampleStatus : uint32_t { Free = 1, Done = 2, Playing = 4, Stopped = 8 };

enum class SampleFormat : uint8_t { Unsigned8, Signed16 };

class SampleVoice {
 public:
  static constexpr uint8_t kMaxVolume = 127;
  static constexpr uint8_t kCentrePan = 64;
  static constexpr uint32_t kMinRateHz = 1000;
  static constexpr uint32_t kMaxRateHz = 44100;

  /// Back to its defaults: done, no data, 8-bit, 11025 Hz, full volume,
  /// centred.
  void Init();
  void SetFormat(SampleFormat format) { format_ = format; }
  /// The block to play (not copied: it must stay until the voice ends).
  void SetAddress(const void* data, uint32_t size_bytes);
  void SetVolume(uint8_t volume) { volume_ = volume > kMaxVolume ? kMaxVolume : volume; }
  void SetPan(uint8_t pan) { pan_ = pan > kMaxVolume ? kMaxVolume : pan; }
  /// Held to 1000-44100 Hz.
  void SetRate(uint32_t rate_hz);
  void Start();
  void End() { status_ = SampleStatus::Done; }

  /// Streaming: the buffer to load next (0 or 1), or -1 when both still hold
  /// sound that has not been played.
  int BufferReady() const;
  /// Loads buffer `index` with `size_bytes` of sound (not copied); a length
  /// of 0 marks the end of the stream. The first load starts playback.
  void LoadBuffer(int index, const void* data, uint32_t size_bytes);

  SampleStatus status() const { return status_; }
  uint8_t volume() const { return volume_; }
  uint8_t pan() const { return pan_; }
  uint32_t rate_hz() const { return rate_hz_; }
  uint32_t size_bytes() const { return block_.size_bytes; }
  bool streaming() const { return streaming_; }

  /// Adds `frames` stereo frames at `output_rate_hz` to `stereo`, scaled by
  /// the voice's volume and pan and by `master` (0-127). Returns true when
  /// the voice finished during these frames.
  bool MixInto(int32_t* stereo, size_t frames, uint32_t output_rate_hz, uint8_t master);

 private:
  struct Block {
    const uint8_t* data = nullptr;
    uint32_t size_bytes = 0;
    bool loaded = false;
    bool end_mark = false;
  };

  uint32_t FrameCount(const Block& block) const;
  int32_t FrameAt(const Block& block, uint32_t frame) const;
  /// The block just played out: a streamed voice moves to its other buffer;
  /// true when the voice is done.
  bool EndOfBlock(uint32_t count);

  SampleFormat format_ = SampleFormat::Unsigned8;
  SampleStatus status_ = SampleStatus::Done;
  Block block_;
  std::array<Block, 2> buffers_{};
  int current_buffer_ = 0;
  bool streaming_ = false;
  uint64_t position_fixed_ = 0;  // source frames, 32.32 fixed point
  uint8_t volume_ = kMaxVolume;
  uint8_t pan_ = kCentrePan;
  uint32_t rate_hz_ = 11025;
};
