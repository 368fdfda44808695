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
  /// Saves the next picture presented that differs from the last one as a
  /// PNG file (one file at a time: a later call replaces the file waited
  /// for).
  void SaveNextShot(const std::string& host_path) { next_shot_ = host_path; }

 private:
  std::deque<HostEvent> events_;
  std::optional<HostPicture> last_picture_;
  std::optional<std::string> next_shot_;
  bool text_mode_ = true;
  int presented_count_ = 0;
  uint64_t queued_audio_frames_ = 0;
};
