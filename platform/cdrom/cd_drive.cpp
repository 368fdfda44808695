// Playback of the virtual disc into the mix.
#include "platform/cdrom/cd_drive.h"

#include <cstring>
#include <fstream>

namespace {

// The most of one track held in memory: one hour of CD-quality stereo.
constexpr uint64_t kMaxTrackBytes = uint64_t{3600} * 44100 * 4;

}  // namespace

// The per-track buffers are sized before the drive joins the audio system, because MixInto indexes
// them by track. The audio system must outlive the drive, whose destructor removes the stream.
CdDrive::CdDrive(AudioSystem& audio, CdDisc disc, uint8_t drive_index)
    : audio_(audio), disc_(std::move(disc)), drive_index_(drive_index) {
  track_data_.resize(disc_.tracks().size());
  track_loaded_.assign(disc_.tracks().size(), false);
  audio_.AddStream(this);
}

CdDrive::~CdDrive() { audio_.RemoveStream(this); }

void CdDrive::Log(SoundEventKind kind, int32_t v0, int32_t v1) {
  audio_.events().Record(audio_.MixTick(), kind, drive_index_, v0, v1);
}

bool CdDrive::Play(uint32_t start_frame, uint32_t count_frames) {
  // Comes before any change of playback state, as in Stop and Resume, so that the time already
  // passed is mixed with the old state.
  audio_.CatchUp();
  if (start_frame >= disc_.lead_out_frame()) return false;
  if (!audio_.output_open() && !audio_.OpenOutput(audio_.rate_hz())) return false;
  Log(SoundEventKind::CdPlay, static_cast<int32_t>(start_frame), static_cast<int32_t>(count_frames));
  position_frames_ = start_frame;
  // Added in 64 bits so a huge count cannot wrap, then cut at the lead-out. A count of 0 returns
  // true but plays nothing.
  uint64_t end = uint64_t{start_frame} + count_frames;
  end_frame_ = static_cast<uint32_t>(end < disc_.lead_out_frame() ? end : disc_.lead_out_frame());
  playing_ = end_frame_ > start_frame;
  paused_ = false;
  return true;
}

void CdDrive::Stop() {
  audio_.CatchUp();
  Log(SoundEventKind::CdStop);
  // Pausing keeps the position and end, which is all Resume needs to go on.
  if (playing_) {
    playing_ = false;
    paused_ = true;
    return;
  }
  paused_ = false;
  position_frames_ = 0;
  end_frame_ = 0;
}

bool CdDrive::Resume() {
  audio_.CatchUp();
  if (!paused_) return false;
  Log(SoundEventKind::CdResume);
  paused_ = false;
  playing_ = true;
  return true;
}

void CdDrive::SetDoorOpen(bool open) {
  // Opening the door ends a pause as well, so a later Resume fails.
  if (open) {
    playing_ = false;
    paused_ = false;
  }
  door_open_ = open;
}

const std::vector<uint8_t>& CdDrive::TrackData(size_t index) {
  if (!track_loaded_[index]) {
    // Marked before the read, so a file that cannot be read is not tried again for every sample;
    // its track stays silent.
    track_loaded_[index] = true;
    const CdTrack& track = disc_.tracks()[index];
    std::vector<uint8_t>& data = track_data_[index];
    if (track.audio && track.data_bytes <= kMaxTrackBytes) {
      std::ifstream in(track.file, std::ios::binary);
      in.seekg(static_cast<std::streamoff>(track.data_offset));
      data.resize(track.data_bytes);
      in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size()));
      // Keeps only the bytes that were really read, which MixInto's bounds check relies on.
      data.resize(static_cast<size_t>(in.gcount()));
    }
  }
  return track_data_[index];
}

void CdDrive::MixInto(int32_t* stereo, size_t frames, uint32_t rate_hz) {
  if (!playing_) return;
  // Disc frames per output sample: at 48000 Hz the position moves 75 / 48000 = 0.0015625 each
  // time.
  const double step = static_cast<double>(kCdFramesPerSecond) / rate_hz;
  const std::vector<CdTrack>& tracks = disc_.tracks();
  size_t index = 0;
  for (size_t i = 0; i < frames; ++i) {
    if (position_frames_ >= end_frame_) {
      playing_ = false;
      position_frames_ = 0;
      end_frame_ = 0;
      return;
    }
    while (index + 1 < tracks.size() && position_frames_ >= tracks[index + 1].start_frame) ++index;
    const CdTrack& track = tracks[index];
    double into = position_frames_ - track.start_frame;
    // In a gap the index still names the track before it, so the offset lies past its length and
    // nothing is added. A position before track 1 gives a negative offset.
    if (track.audio && into >= 0 && into < track.length_frames) {
      const std::vector<uint8_t>& data = TrackData(index);
      uint64_t sample = static_cast<uint64_t>(into * track.rate_hz / kCdFramesPerSecond);
      uint32_t bytes_per_value = track.bits / 8;
      uint64_t at = sample * track.channels * bytes_per_value;
      if (at + uint64_t{track.channels} * bytes_per_value <= data.size()) {
        int32_t values[2];
        for (int c = 0; c < track.channels; ++c) {
          const uint8_t* p = data.data() + at + c * bytes_per_value;
          if (bytes_per_value == 2) {
            int16_t v;
            std::memcpy(&v, p, 2);
            values[c] = v;
          } else {
            // 8-bit WAV samples are unsigned around 128; 144 becomes 16 * 256 = 4096.
            values[c] = (int32_t{*p} - 128) * 256;
          }
        }
        // Adds to what other streams have mixed in; a mono track goes to both sides.
        stereo[2 * i] += values[0];
        stereo[2 * i + 1] += values[track.channels == 2 ? 1 : 0];
      }
    }
    position_frames_ += step;
  }
}
