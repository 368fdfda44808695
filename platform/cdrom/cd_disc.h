// The disc in the virtual CD-ROM drive: a data track 1, then the WAV files
// of a host folder in name order as audio tracks, each starting 225 frames
// (three seconds) after the previous one ends, the lead-out right after the
// last. Positions are frames of 1/75 second; the first track starts at 150
// (00:02:00), as on a real disc.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

inline constexpr uint32_t kCdFramesPerSecond = 75;
inline constexpr uint32_t kCdFirstTrackStart = 150;
inline constexpr uint32_t kCdTrackGapFrames = 225;
/// Length of the data track that opens every disc.
inline constexpr uint32_t kCdDataTrackFrames = 750;

/// One track: where it starts and how long it is, and for audio the WAV
/// file's PCM format.
struct CdTrack {
  bool audio = false;
  uint32_t start_frame = 0;
  uint32_t length_frames = 0;
  std::filesystem::path file;
  uint32_t rate_hz = 0;
  uint16_t channels = 0;
  uint16_t bits = 0;
  uint64_t data_offset = 0;   // where the PCM bytes start in the file
  uint64_t data_bytes = 0;
};

/// The PCM format of a WAV file, or false when the file is not a PCM WAV
/// (8 or 16 bits, mono or stereo, 1000-48000 Hz) whose sizes hold.
bool ReadWavFormat(const std::filesystem::path& file, CdTrack* track);

class CdDisc {
 public:
  /// The disc made from a folder's WAV files (files that are not PCM WAV
  /// become data tracks).
  static CdDisc FromFolder(const std::filesystem::path& folder);

  const std::vector<CdTrack>& tracks() const { return tracks_; }
  /// The track with 1-based number n, or null.
  const CdTrack* Track(int number) const;
  uint32_t lead_out_frame() const { return lead_out_; }

 private:
  std::vector<CdTrack> tracks_;
  uint32_t lead_out_ = 0;
};

/// Red Book address (frame, second, minute in the low three bytes) of a frame.
uint32_t CdRedBookAddress(uint32_t frame);
