// The CD track window (kind 29), which plays the audio tracks of the game
// CD and sets how the CD music goes on after a track, and the music window
// (kind 30), which plays one of the 14 songs.
#pragma once

#include <cstdint>

#include "engine/gui/framed_window.h"

class CD_AUDIO;
class GAME_DESKTOP;

namespace audio_command {
inline constexpr uint16_t first_track = 12500;  // + button index
inline constexpr uint16_t music_off = 12550;
inline constexpr uint16_t repeat_track = 12551;
inline constexpr uint16_t random_track = 12552;
inline constexpr uint16_t next_track = 12553;
}  // namespace audio_command

inline constexpr int CD_TRACK_BUTTONS = 50;
inline constexpr int SONG_COUNT = 14;

/// The audio tracks of the disc in `player`, in ascending order, at most
/// CD_TRACK_BUTTONS; none without a player or a disc.
int CollectAudioTracks(CD_AUDIO* player, uint32_t (&tracks)[CD_TRACK_BUTTONS]);

class CD_TRACK_WINDOW : public DIALOG_WINDOW {
public:
    explicit CD_TRACK_WINDOW(GAME_DESKTOP& desktop);
    intptr_t Command(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b) override;

    int TrackCount() const { return track_count_; }
    uint32_t Track(int index) const { return tracks_[index]; }

private:
    int32_t track_count_ = 0;
    uint32_t tracks_[CD_TRACK_BUTTONS] = {};
};

class MUSIC_WINDOW : public DIALOG_WINDOW {
public:
    explicit MUSIC_WINDOW(GAME_DESKTOP& desktop);
    intptr_t Command(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b) override;
};
