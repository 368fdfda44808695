/*
 * Builds two dialogs of numbered buttons, one for the audio tracks of a CD and one for fixed
 * songs, and turns their presses into music calls. Both constructors size and centre a rectangle
 * before Init, then add number buttons whose command is a base plus the button's index. Command
 * undoes that sum to find the track or song, and stops the other music source before starting its
 * own. The CD dialog also writes the playlist range and mode into the global GAME_CONTROL, so
 * those settings outlast the window.
 */
#include "ui/windows/audio_track_windows.h"

#include <cstdio>

#include "engine/devices/timer.h"
#include "engine/gui/button.h"
#include "engine/gui/panel.h"
#include "session/cd_audio.h"
#include "session/music_selection.h"
#include "ui/desktop/game_desktop.h"
#include "ui/windows/window_desktop.h"
#include "world/control/game_control_block.h"

namespace {

constexpr uint16_t DIALOG_STYLE = 11;
constexpr int32_t CD_TITLE = 181;
constexpr int32_t MUSIC_TITLE = 188;
constexpr int32_t NO_TRACKS_TEXT = 315;
constexpr int32_t MUSIC_OFF_TEXT = 314;
constexpr int16_t WINDOW_WIDTH = 222;
constexpr int16_t BUTTONS_PER_ROW = 5;
constexpr int16_t BUTTON_WIDTH = 40;
constexpr int16_t BUTTON_HEIGHT = 30;
constexpr int16_t FIRST_BUTTON_X = 11;
constexpr int16_t FIRST_BUTTON_Y = 21;

// The numbered buttons: five a row, 40 pixels apart, rows 30 pixels apart.
void AddNumberButtons(GUI_WINDOW& window, int count, const uint32_t* numbers)
{
    for (int i = 0; i < count; ++i) {
        char text[16];
        std::snprintf(text, sizeof text, "%ld", static_cast<long>(numbers[i]));
        const RECT rect{static_cast<int16_t>(FIRST_BUTTON_X + BUTTON_WIDTH * (i % BUTTONS_PER_ROW)),
                        static_cast<int16_t>(FIRST_BUTTON_Y + BUTTON_HEIGHT * (i / BUTTONS_PER_ROW)), BUTTON_WIDTH,
                        BUTTON_HEIGHT};
        // The command carries the button's index, not the number printed on it. Button 7 therefore
        // sends 12507 and sits in column 2 of row 1, at x 11 + 80 = 91 and y 21 + 30 = 51.
        window.AddChild(new STRING_BUTTON(rect, text, 0, static_cast<uint16_t>(audio_command::first_track + i), -1));
    }
}

}  // namespace

int CollectAudioTracks(CD_AUDIO* player, uint32_t (&tracks)[CD_TRACK_BUTTONS])
{
    // The tests run from left to right, so the disc is asked for only with a player, and the track
    // table is read only with a disc present.
    if (player == nullptr || !player->DiscPresent() || !player->ReadTrackTable()) return 0;
    int count = 0;
    // The disc's tracks run from its first to its last number, not from 1.
    for (uint32_t t = player->FirstTrack(); t <= player->LastTrack() && count < CD_TRACK_BUTTONS; ++t) {
        if (player->IsAudioTrack(static_cast<uint16_t>(t))) tracks[count++] = t;
    }
    return count;
}

CD_TRACK_WINDOW::CD_TRACK_WINDOW(GAME_DESKTOP& desktop)
{
    track_count_ = CollectAudioTracks(CD_PLAYER, tracks_);
    // Rounds up to whole rows: 12 tracks give (12 + 4) / 5 = 3 rows and a height of 62 + 90 + 84 =
    // 236. Without tracks there are 0 rows and the height is 62, enough for the label.
    const int rows = (track_count_ + BUTTONS_PER_ROW - 1) / BUTTONS_PER_ROW;
    RECT rect{0, 0, WINDOW_WIDTH, static_cast<int16_t>(62 + 30 * rows + (track_count_ > 0 ? 84 : 0))};
    desktop.CentreRect(rect);
    DIALOG_WINDOW::Init(rect, CD_TITLE, DIALOG_STYLE, nullptr);
    AddNumberButtons(*this, track_count_, tracks_);
    const int16_t height = rect.h;
    if (track_count_ > 0) {
        // Measured from the bottom edge, so the four buttons keep clear of the number rows. At
        // height 236 they start at y 124, while three rows end at 111.
        const int16_t y = static_cast<int16_t>(height - 112);
        AddChild(new TEXT_BUTTON(RECT{31, y, 160, 20}, 320, 3, audio_command::repeat_track, -1));
        AddChild(new TEXT_BUTTON(RECT{31, static_cast<int16_t>(y + 20), 160, 20}, 322, 3, audio_command::next_track, -1));
        AddChild(new TEXT_BUTTON(RECT{31, static_cast<int16_t>(y + 48), 160, 20}, 321, 3, audio_command::random_track, -1));
        AddChild(new TEXT_BUTTON(RECT{31, static_cast<int16_t>(y + 76), 160, 20}, MUSIC_OFF_TEXT, 3,
                                 audio_command::music_off, -1));
        // The list is ascending, so its ends are the lowest and highest audio track. Without
        // tracks the previous range stays in GAME_CONTROL.
        GAME_CONTROL.first_playlist_track = tracks_[0];
        GAME_CONTROL.last_playlist_track = tracks_[track_count_ - 1];
    } else {
        AddChild(new TEXT_LABEL(RECT{31, static_cast<int16_t>(height - 35), 160, 20}, NO_TRACKS_TEXT, 0, 0));
    }
}

intptr_t CD_TRACK_WINDOW::Command(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b)
{
    MakeWindowDesktopCurrent(*this);
    // The upper bound follows the number of buttons. With the maximum of 50 the last button sends
    // 12549, just below music_off at 12550, so a larger CD_TRACK_BUTTONS would collide with it.
    if (command >= audio_command::first_track && command < audio_command::first_track + track_count_) {
        MusicStopSong();
        MusicPlayCdTrack(static_cast<int16_t>(tracks_[command - audio_command::first_track]));
        return 1;
    }
    switch (command) {
    case audio_command::music_off:
        MusicStopCd();
        return 1;
    case audio_command::repeat_track:
        GAME_CONTROL.cd_playlist_mode = playlist_repeat;
        return 1;
    case audio_command::random_track:
        // The modulo below needs a count above zero. With 12 tracks and a tick count of 1000 the
        // index is 4. Unlike the repeat and next commands, this one starts a track at once as well
        // as setting the mode.
        if (track_count_ > 0) {
            MusicStopSong();
            MusicPlayCdTrack(static_cast<int16_t>(tracks_[TickCount() % static_cast<uint32_t>(track_count_)]));
        }
        GAME_CONTROL.cd_playlist_mode = playlist_random;
        return 1;
    case audio_command::next_track:
        GAME_CONTROL.cd_playlist_mode = playlist_next;
        return 1;
    default:
        return FRAMED_WINDOW::Command(sender, command, a, b);
    }
}

MUSIC_WINDOW::MUSIC_WINDOW(GAME_DESKTOP& desktop)
{
    RECT rect{0, 0, WINDOW_WIDTH, 152};
    desktop.CentreRect(rect);
    DIALOG_WINDOW::Init(rect, MUSIC_TITLE, DIALOG_STYLE, nullptr);
    uint32_t songs[SONG_COUNT];
    // Songs are numbered from 1 while commands count from 0, so Command adds 1 back: 12500 plays
    // song 1 and 12513 song 14.
    for (int i = 0; i < SONG_COUNT; ++i) songs[i] = static_cast<uint32_t>(i + 1);
    AddNumberButtons(*this, SONG_COUNT, songs);
    AddChild(new TEXT_BUTTON(RECT{31, static_cast<int16_t>(rect.h - 35), 160, 20}, MUSIC_OFF_TEXT, 3,
                             audio_command::music_off, -1));
}

intptr_t MUSIC_WINDOW::Command(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b)
{
    MakeWindowDesktopCurrent(*this);
    if (command >= audio_command::first_track && command < audio_command::first_track + SONG_COUNT) {
        MusicStopCd();
        MusicPlaySong(static_cast<int16_t>(command - audio_command::first_track + 1));
        return 1;
    }
    if (command == audio_command::music_off) {
        // Stops the song alone; the same command in the CD window stops the CD.
        MusicStopSong();
        return 1;
    }
    return FRAMED_WINDOW::Command(sender, command, a, b);
}
