// The virtual CD-ROM drive: its disc, door and lock, and audio playback
// from a start frame for a number of frames into the machine's mix, across
// tracks and the silent gaps between them.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/cdrom/cd_disc.h"
#include "platform/sound/audio_system.h"

class CdDrive final : public AudioStream {
 public:
  CdDrive(AudioSystem& audio, CdDisc disc, uint8_t drive_index);
  ~CdDrive() override;
  CdDrive(const CdDrive&) = delete;
  CdDrive& operator=(const CdDrive&) = delete;

  const CdDisc& disc() const { return disc_; }
  /// Drive number, 0 = A:.
  uint8_t drive_index() const { return drive_index_; }

  /// Plays `count` frames from `start`; false when start lies beyond the
  /// disc or the audio output cannot open.
  bool Play(uint32_t start_frame, uint32_t count_frames);
  /// The first stop pauses playback; a stop while paused (or idle) forgets
  /// the position.
  void Stop();
  /// Goes on after a pause; false when nothing is paused.
  bool Resume();
  bool playing() const { return playing_; }
  bool paused() const { return paused_; }
  /// The frame playback stands at, and where it will end.
  uint32_t position_frame() const { return static_cast<uint32_t>(position_frames_); }
  uint32_t end_frame() const { return end_frame_; }

  bool door_open() const { return door_open_; }
  bool door_locked() const { return door_locked_; }
  void SetDoorOpen(bool open);
  void SetDoorLocked(bool locked) { door_locked_ = locked; }

  void MixInto(int32_t* stereo, size_t frames, uint32_t rate_hz) override;

 private:
  /// The PCM bytes of a track, read on first use.
  const std::vector<uint8_t>& TrackData(size_t index);
  void Log(SoundEventKind kind, int32_t v0 = 0, int32_t v1 = 0);

  AudioSystem& audio_;
  CdDisc disc_;
  uint8_t drive_index_;
  std::vector<std::vector<uint8_t>> track_data_;
  std::vector<bool> track_loaded_;
  bool playing_ = false;
  bool paused_ = false;
  double position_frames_ = 0;
  uint32_t end_frame_ = 0;
  bool door_open_ = false;
  bool door_locked_ = false;
};
