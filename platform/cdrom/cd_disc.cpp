// The virtual disc's table of contents, made from a folder's files.
#include "platform/cdrom/cd_disc.h"

#include <algorithm>
#include <cstring>
#include <fstream>

namespace {

// Builds the virtual disc's layout from a host folder. FromFolder sorts the regular files, opens
// the disc with a fixed data track, then places each file one gap after the previous track's end,
// with ReadWavFormat deciding whether it is audio or data. Only the place and size of the samples
// are kept here, not the samples themselves. Track and CdRedBookAddress serve lookups on the
// finished layout.
constexpr uint16_t kWavPcm = 1;
constexpr uint32_t kMinWavRate = 1000;
constexpr uint32_t kMaxWavRate = 48000;
// A data track from a file counts the file's bytes in sectors of 2048.
constexpr uint64_t kDataSectorBytes = 2048;

uint32_t Le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t{p[3]} << 24); }
uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

}  // namespace

// Walks the RIFF chunks up to the data chunk and fills the track on the way, so a false return can
// leave format fields set.
bool ReadWavFormat(const std::filesystem::path& file, CdTrack* track) {
  std::ifstream in(file, std::ios::binary);
  uint8_t header[12];
  if (!in.read(reinterpret_cast<char*>(header), 12)) return false;
  if (std::memcmp(header, "RIFF", 4) != 0 || std::memcmp(header + 8, "WAVE", 4) != 0) return false;
  std::error_code error;
  const uint64_t file_size = std::filesystem::file_size(file, error);
  if (error) return false;
  bool has_format = false;
  uint64_t offset = 12;
  while (offset + 8 <= file_size) {
    uint8_t chunk[8];
    in.seekg(static_cast<std::streamoff>(offset));
    if (!in.read(reinterpret_cast<char*>(chunk), 8)) return false;
    uint64_t size = Le32(chunk + 4);
    uint64_t body = offset + 8;
    // The loop condition keeps body within the file, so this subtraction cannot wrap.
    if (size > file_size - body) return false;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      uint8_t format[16];
      if (size < 16 || !in.read(reinterpret_cast<char*>(format), 16)) return false;
      if (Le16(format) != kWavPcm) return false;
      track->channels = Le16(format + 2);
      track->rate_hz = Le32(format + 4);
      track->bits = Le16(format + 14);
      if ((track->channels != 1 && track->channels != 2) || (track->bits != 8 && track->bits != 16) ||
          track->rate_hz < kMinWavRate || track->rate_hz > kMaxWavRate) {
        return false;
      }
      has_format = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      // The format must come before the data, as the frame size divided by below would otherwise
      // be zero.
      if (!has_format) return false;
      track->data_offset = body;
      uint64_t frame_bytes = uint64_t{track->channels} * track->bits / 8;
      // Drops a partial sample frame at the end: in 16-bit stereo, 1003 bytes become 1000.
      track->data_bytes = size / frame_bytes * frame_bytes;
      return true;
    }
    // Chunks are padded to an even length, so a body of 5 bytes takes up 6.
    offset = body + size + (size & 1);
  }
  return false;
}

CdDisc CdDisc::FromFolder(const std::filesystem::path& folder) {
  CdDisc disc;
  std::vector<std::filesystem::path> files;
  std::error_code error;
  // With an error code, a missing folder gives no entries instead of an exception, and the disc
  // holds only track 1.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.is_regular_file(error)) files.push_back(entry.path());
  }
  // Names compare character by character, so TRACK10 sorts before TRACK2.
  std::sort(files.begin(), files.end(),
            [](const auto& a, const auto& b) { return a.filename().string() < b.filename().string(); });

  CdTrack data;
  data.start_frame = kCdFirstTrackStart;
  data.length_frames = kCdDataTrackFrames;
  disc.tracks_.push_back(data);
  // The last track number a disc can hold is 99.
  for (const auto& file : files) {
    if (disc.tracks_.size() >= 99) break;
    const CdTrack& previous = disc.tracks_.back();
    CdTrack track;
    track.start_frame = previous.start_frame + previous.length_frames + kCdTrackGapFrames;
    track.file = file;
    if (ReadWavFormat(file, &track)) {
      track.audio = true;
      uint64_t samples = track.data_bytes / (uint64_t{track.channels} * track.bits / 8);
      // Rounds up so the last samples are not cut off: 22051 samples at 22050 Hz take 76 frames,
      // not 75.
      track.length_frames = static_cast<uint32_t>((samples * kCdFramesPerSecond + track.rate_hz - 1) / track.rate_hz);
    } else {
      // Starts from a fresh track to drop format fields left by the failed parse.
      track = CdTrack{false, track.start_frame, 0, file};
      uint64_t bytes = std::filesystem::file_size(file, error);
      // A file of 2049 bytes takes two sectors, and an empty one still takes one.
      track.length_frames = static_cast<uint32_t>(std::max<uint64_t>(1, (bytes + kDataSectorBytes - 1) / kDataSectorBytes));
    }
    disc.tracks_.push_back(track);
  }
  const CdTrack& last = disc.tracks_.back();
  disc.lead_out_ = last.start_frame + last.length_frames;
  return disc;
}

const CdTrack* CdDisc::Track(int number) const {
  if (number < 1 || number > static_cast<int>(tracks_.size())) return nullptr;
  return &tracks_[number - 1];
}

uint32_t CdRedBookAddress(uint32_t frame) {
  uint32_t minute = frame / (60 * kCdFramesPerSecond);
  uint32_t second = frame / kCdFramesPerSecond % 60;
  // Frame 4725 is 1 minute, 3 seconds and 0 frames, which packs to 0x010300.
  return (frame % kCdFramesPerSecond) | (second << 8) | (minute << 16);
}
