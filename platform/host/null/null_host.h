// The host without a window or sound device, for tests, CI and scripted
// runs: it keeps the last picture, hands out queued input events and mixes
// sound into nothing.
#pragma once

#include <deque>
#include <optional>
#include <string>

#include "platform/host/host.h"

class NullHost final : public Host {
 public:
  void ShowTextMode() override { text_mode_ = true; }
  void Present(const HostPicture& picture) override;
  bool PollEvent(HostEvent* event) override;
  void WaitForEvent(uint64_t timeout_ns) override;
  bool OpenAudio(uint32_t) override { return true; }
  void QueueAudio(const int16_t*, size_t frames) override { queued_audio_frames_ += frames; }
  void CloseAudio() override {}
  uint64_t AudioLeadNs() const override { return 0; }
  bool PlaysAudio() const override { return false; }
  /// Frames of sound mixed into nothing so far.
  uint64_t queued_audio_frames() const { return queued_audio_frames_; }

  /// Queues an input event as if the user had made it.
  void QueueEvent(const HostEvent& event) { events_.push_back(event); }
  /// The last picture shown, if any (kept across text mode for shots).
  const std::optional<HostPicture>& last_picture() const { return last_picture_; }
  bool text_mode() const { return text_mode_; }
  /// Number of pictures presented so far.
  int presented_count() const { return presented_count_; }
  /// Saves the last picture as a PNG file; false when there is none or the
  /// file cannot be written.
  bool SaveShot(const std::string& host_path) const;
  /// Saves the next picture presented that differs from the last one and
  /// is not all black as a PNG file; while one is waited for, a further
  /// call waits for the picture after it.
  void SaveNextShot(const std::string& host_path) { next_shots_.push_back(host_path); }
  /// A next picture is waited for.
  bool AwaitsNextShot() const { return !next_shots_.empty(); }

 private:
  std::deque<HostEvent> events_;
  std::optional<HostPicture> last_picture_;
  std::deque<std::string> next_shots_;
  bool text_mode_ = true;
  int presented_count_ = 0;
  uint64_t queued_audio_frames_ = 0;
};
