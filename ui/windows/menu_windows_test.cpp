// The main menu, the options, the quit, the tooltip and the audio track
// windows on a game desktop: each button's window kind, the switches and
// volumes reaching the sound manager, the quit keys, the track lists of
// discs whose tracks do not start at 1.
#include "ui/windows/menu_windows.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/devices/event.h"
#include "engine/gui/button.h"
#include "engine/gui/value_controls.h"
#include "platform/interrupts.h"
#include "session/cd_audio.h"
#include "session/cd_audio_test_support.h"
#include "session/sound_manager.h"
#include "ui/windows/audio_track_windows.h"
#include "ui/windows/load_save_window.h"
#include "ui/windows/quit_window.h"
#include "ui/windows/windows_desktop_test_support.h"

namespace {

// A window of any kind that records the arguments it was made with.
struct MADE {
    uint16_t kind;
    int32_t a1;
};
// Global because the makers are plain functions with no object to record into; SetUp empties it
// for each test.
std::vector<MADE> MADE_WINDOWS;

// A maker is not told which kind it was registered for, so the kind is built into the function as
// a template argument.
template <uint16_t KIND>
GUI_WINDOW* MakeRecorded(GAME_DESKTOP& desktop, int32_t a1, int32_t, int32_t)
{
    MADE_WINDOWS.push_back({KIND, a1});
    RECT rect{0, 0, 120, 60};
    desktop.CentreRect(rect);
    auto* window = new DIALOG_WINDOW();
    window->InitSimple(rect, 155);
    return window;
}

// Adds the list of recorded windows and the sound clean-up to the desktop fixture. Its tests share
// global sound state, which TearDown has to reset.
class MenuWindowsTest : public WINDOWS_DESKTOP_TEST {
protected:
    void SetUp() override
    {
        WINDOWS_DESKTOP_TEST::SetUp();
        MADE_WINDOWS.clear();
    }
    void TearDown() override
    {
        first_.reset();
        // A test may have pointed this at a CD_AUDIO on its own stack, so it must not outlive the
        // test.
        CD_PLAYER = nullptr;
        SoundStop();
        WINDOWS_DESKTOP_TEST::TearDown();
    }

    // Delivers a key press straight to the window, with the window's parent as the sender.
    static void Key(GUI_WINDOW& window, uint8_t code)
    {
        KEY_EVENT key(event_key_pressed, code, 0);
        window.HandleEvent(window.GetParent(), gui_event_key, &key, 0);
    }
};

TEST_F(MenuWindowsTest, EachMainMenuButtonTogglesItsWindowKind)
{
    // Recording makers stand in for ten of the eleven kinds. Kind 3 is left alone so that the real
    // options window opens at the end.
    RegisterWindowMaker(1, MakeRecorded<1>);
    RegisterWindowMaker(24, MakeRecorded<24>);
    RegisterWindowMaker(21, MakeRecorded<21>);
    RegisterWindowMaker(22, MakeRecorded<22>);
    RegisterWindowMaker(14, MakeRecorded<14>);
    RegisterWindowMaker(12, MakeRecorded<12>);
    RegisterWindowMaker(28, MakeRecorded<28>);
    RegisterWindowMaker(13, MakeRecorded<13>);
    RegisterWindowMaker(2, MakeRecorded<2>);
    RegisterWindowMaker(23, MakeRecorded<23>);
    StartDesktop();
    auto* menu = Open<MAIN_MENU_WINDOW>(window_kind::main_menu);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->Rect().w, 190);
    EXPECT_EQ(menu->Rect().h, 238);
    struct CASE {
        uint16_t command, kind;
        int32_t argument;
    };
    // The pairs are written out again rather than read from MAIN_MENU_ENTRIES, so a wrong row in
    // that table makes the test fail.
    const CASE cases[] = {{11900, 1, 0},  {11911, 24, 0}, {11908, 21, 0}, {11909, 22, 0}, {11906, 14, 0},
                          {11904, 12, 0}, {11905, 28, 0}, {11907, 13, 0}, {11901, 2, 0},  {11910, 23, -1}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.command);
        // Emptied for each case, so a size of 1 proves that this one command made exactly one
        // window.
        MADE_WINDOWS.clear();
        Send(*menu, c.command);
        ASSERT_EQ(MADE_WINDOWS.size(), 1u);
        EXPECT_EQ(MADE_WINDOWS[0].kind, c.kind);
        EXPECT_EQ(MADE_WINDOWS[0].a1, c.argument);
        EXPECT_NE(first_->FindWindow(c.kind), nullptr);
        // The same button again closes it; the menu stays.
        Send(*menu, c.command);
        EXPECT_EQ(first_->FindWindow(c.kind), nullptr);
        EXPECT_TRUE(IsOpen(menu));
    }
    // Kept out of the loop because the real options window records nothing in MADE_WINDOWS.
    Send(*menu, 11903);
    EXPECT_NE(dynamic_cast<OPTIONS_WINDOW*>(first_->FindWindow(window_kind::options)), nullptr);
    // Its tooltip line is one of the desktop's while it is open.
    first_->ShowTooltip(139, 1);
    EXPECT_EQ(menu->TooltipLine()->TextId(), 139);
}

TEST_F(MenuWindowsTest, TheOptionsSwitchesAndVolumesReachTheSoundManager)
{
    StartDesktop();
    ASSERT_TRUE(SoundStart());
    SoundEffectsOn();
    // Start values chosen for the limits: 119 is one step below the top, and 5 is less than one
    // step above the bottom.
    SoundSetMusicVolume(119);
    SoundSetEffectsVolume(5);
    auto* options = Open<OPTIONS_WINDOW>(window_kind::options);
    ASSERT_NE(options, nullptr);
    // 11900 / 127 is 93, rounded down as in ShowSettings.
    EXPECT_EQ(options->MusicBar()->Value(), 119 * 100 / 127);
    EXPECT_STREQ(options->SoundButton()->Picture(), "io096");

    Send(*options, options_command::music_louder);
    EXPECT_EQ(SoundGetMusicVolume(), 127);
    // 127 + 8 = 135 has to be cut back to 127.
    Send(*options, options_command::music_louder);
    EXPECT_EQ(SoundGetMusicVolume(), 127) << "stays at the top";
    EXPECT_EQ(options->MusicBar()->Value(), 100);
    Send(*options, options_command::music_softer);
    EXPECT_EQ(SoundGetMusicVolume(), 119);
    // 5 - 8 = -3 must end at 0 and not wrap or go negative.
    Send(*options, options_command::effects_softer);
    EXPECT_EQ(SoundGetEffectsVolume(), 0);
    EXPECT_EQ(options->SoundBar()->Value(), 0);
    Send(*options, options_command::effects_softer);
    EXPECT_EQ(SoundGetEffectsVolume(), 0) << "stays at the bottom";
    Send(*options, options_command::effects_louder);
    EXPECT_EQ(SoundGetEffectsVolume(), 8);
    // 800 / 127 is 6, the bar's value after one step up from silence.
    EXPECT_EQ(options->SoundBar()->Value(), 8 * 100 / 127);

    Send(*options, options_command::sound_switch);
    EXPECT_FALSE(SoundEffectsEnabled());
    EXPECT_STREQ(options->SoundButton()->Picture(), "io097");
    Send(*options, options_command::sound_switch);
    EXPECT_TRUE(SoundEffectsEnabled());
    EXPECT_STREQ(options->SoundButton()->Picture(), "io096");

    // Music on always starts song 1, even after the CD played.
    GAME_CONTROL.music_mode = 2;
    // The mode was set by hand with no disc playing; the switch only asks whether it is off, so it
    // takes the stopping branch.
    Send(*options, options_command::music_switch);
    EXPECT_EQ(GAME_CONTROL.music_mode, 0);
    EXPECT_STREQ(options->MusicButton()->Picture(), "io099");
    Send(*options, options_command::music_switch);
    EXPECT_EQ(GAME_CONTROL.music_mode, 1);
    EXPECT_EQ(GAME_CONTROL.music_number, 1);
    EXPECT_STREQ(options->MusicButton()->Picture(), "io098");
    EXPECT_TRUE(IsOpen(options));
}

// Checks both behaviours: the music window opens beside the options, while save, load and quit
// replace them.
TEST_F(MenuWindowsTest, TheOptionsCommandsThatOpenAnotherWindowCloseOrStay)
{
    StartDesktop();
    auto* options = Open<OPTIONS_WINDOW>(window_kind::options);
    ASSERT_NE(options, nullptr);
    Send(*options, options_command::music_window);
    EXPECT_NE(first_->FindWindow(window_kind::music), nullptr);
    EXPECT_TRUE(IsOpen(options));
    Send(*options, options_command::save);
    EXPECT_NE(dynamic_cast<LOAD_SAVE_WINDOW*>(first_->FindWindow(window_kind::save)), nullptr);
    EXPECT_FALSE(IsOpen(options));
    Settle();
    // The old pointer belongs to the window that was closed, so the options are opened again
    // before each further command.
    options = Open<OPTIONS_WINDOW>(window_kind::options);
    Send(*options, options_command::load);
    EXPECT_EQ(first_->FindWindow(window_kind::save), nullptr) << "the load window replaces the save window";
    EXPECT_NE(first_->FindWindow(window_kind::load), nullptr);
    Settle();
    options = Open<OPTIONS_WINDOW>(window_kind::options);
    Send(*options, options_command::quit);
    EXPECT_NE(dynamic_cast<QUIT_WINDOW*>(first_->FindWindow(window_kind::quit)), nullptr);
    EXPECT_FALSE(IsOpen(options));
}

TEST_F(MenuWindowsTest, EscClosesTheQuitWindowEnterAndKeypadEnterEndTheGame)
{
    StartDesktop();
    auto* quit = Open<QUIT_WINDOW>(window_kind::quit);
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(quit->Rect().w, 240);
    Key(*quit, 1);
    EXPECT_FALSE(IsOpen(quit));
    // Update returns true for as long as the desktop keeps running.
    EXPECT_TRUE(first_->Update()) << "Esc only closes";
    for (uint8_t enter : {uint8_t(0x1C), uint8_t(0x60)}) {
        SCOPED_TRACE(int(enter));
        // Each round needs a fresh desktop, because the Enter key of the round before has ended
        // the old one.
        StartDesktop();
        quit = Open<QUIT_WINDOW>(window_kind::quit);
        ASSERT_NE(quit, nullptr);
        Key(*quit, enter);
        EXPECT_FALSE(IsOpen(quit));
        EXPECT_FALSE(first_->Update()) << "the desktop closes: the game ends";
    }
    // Again a fresh desktop, since the keypad Enter closed the last one.
    StartDesktop();
    quit = Open<QUIT_WINDOW>(window_kind::quit);
    // Saving first closes the quit window but leaves the desktop running, so the game does not end
    // here.
    Send(*quit, quit_command::save_first);
    EXPECT_NE(first_->FindWindow(window_kind::save), nullptr);
    EXPECT_FALSE(IsOpen(quit));
    EXPECT_TRUE(first_->Update());
}

TEST_F(MenuWindowsTest, TheTooltipWindowRepeatsTheTooltipUntilItCloses)
{
    StartDesktop();
    auto* tooltips = Open<TOOLTIP_WINDOW>(window_kind::tooltips);
    ASSERT_NE(tooltips, nullptr);
    TEXT_LABEL* line = tooltips->TooltipLine();
    first_->ShowTooltip(219, 5);
    EXPECT_EQ(line->TextId(), 219);
    first_->ClearTooltip();
    // An id of -1 means no text, the same value the label was created with.
    EXPECT_EQ(line->TextId(), -1);
    // Opening a kind that is already open closes it, which is how the window goes away here.
    first_->OpenWindow(window_kind::tooltips);
    EXPECT_FALSE(IsOpen(tooltips));
    Settle();
    // Nothing is left to compare. The call would write to a dead label if Done had not
    // unregistered it.
    first_->ShowTooltip(219, 5);  // the line is gone with its window
}

// A disc of tracks FIRST..LAST, the first a data track.
uint16_t DISC_FIRST = 5;
uint16_t DISC_LAST = 8;
// Answers the drive requests of CD_AUDIO in place of a real driver. The tracks come from
// DISC_FIRST and DISC_LAST, read at each call, so a test sets those two before it makes the
// CD_AUDIO.
void NumberedDisc(Registers& regs)
{
    // Reports a drive, without which DriveFound would fail and the test would stop.
    if (regs.ax() == 0x1500) {
        regs.set_bx(1);
        regs.set_cx(4);
        return;
    }
    if (regs.ax() != 0x1510) return;
    uint8_t* block = IoctlInputBlock(regs);
    if (block == nullptr) return;
    const auto address = PutDiscAddress;
    switch (block[0]) {
    case 6:
        std::memset(block + 1, 0, 4);
        break;
    case 10:
        block[1] = static_cast<uint8_t>(DISC_FIRST);
        block[2] = static_cast<uint8_t>(DISC_LAST);
        // The address lies two track lengths after the start of the last track: for tracks 5 to 8
        // that start is 3150 and this is 5150.
        address(block + 3, 150 + 1000 * (DISC_LAST - DISC_FIRST + 2));
        break;
    case 11:
        // The caller puts the wanted track into block[1]. Tracks start 1000 apart, so on a disc
        // from 5 track 6 starts at 150 + 1000 = 1150.
        address(block + 2, 150 + 1000 * (block[1] - DISC_FIRST));
        // Only the first track carries the data mark, so the list of audio tracks has to begin one
        // after it.
        block[6] = block[1] == DISC_FIRST ? 0x40 : 0x00;
        break;
    default:
        break;
    }
}

TEST_F(MenuWindowsTest, TheTrackListRunsFromTheDiscsFirstToItsLastTrackUpToFifty)
{
    StartDesktop();
    // The service in place before the test is kept so that it can be put back after the loop.
    const RegisterService previous = Machine().service(0x2F);
    InstallRegisterService(0x2F, NumberedDisc);
    struct CASE {
        uint16_t first, last;
        int count;
        uint32_t first_audio, last_audio;
        // The expected height is 62 + 84 plus 30 for each row of five tracks: 3 tracks need one
        // row (176), 11 need three (236) and 50 need ten (446).
        int16_t height;
    };
    // Tracks 6-8; 6-16 (eleven: three rows); 2-61 (sixty: the first fifty).
    for (const CASE& c : {CASE{5, 8, 3, 6, 8, 62 + 30 + 84}, CASE{5, 16, 11, 6, 16, 236},
                          CASE{1, 61, 50, 2, 51, 62 + 300 + 84}}) {
        SCOPED_TRACE(c.last);
        // Set before the CD_AUDIO is made, because NumberedDisc answers from these values.
        DISC_FIRST = c.first;
        DISC_LAST = c.last;
        CD_AUDIO cd(0);
        ASSERT_TRUE(cd.DriveFound());
        CD_PLAYER = &cd;
        auto* window = Open<CD_TRACK_WINDOW>(window_kind::cd_tracks);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->TrackCount(), c.count);
        EXPECT_EQ(window->Track(0), c.first_audio);
        // On the third disc tracks 2 to 61 would be sixty; the limit of fifty makes 51 the last
        // one shown.
        EXPECT_EQ(window->Track(c.count - 1), c.last_audio);
        EXPECT_EQ(window->Rect().w, 222);
        EXPECT_EQ(window->Rect().h, c.height);
        EXPECT_EQ(GAME_CONTROL.first_playlist_track, c.first_audio);
        EXPECT_EQ(GAME_CONTROL.last_playlist_track, c.last_audio);
        Send(*window, audio_command::next_track);
        EXPECT_EQ(GAME_CONTROL.cd_playlist_mode, 2u);
        Send(*window, audio_command::repeat_track);
        EXPECT_EQ(GAME_CONTROL.cd_playlist_mode, 0u);
        // The second track button, which on the first disc, whose audio starts at 6, must play
        // track 7.
        Send(*window, static_cast<uint16_t>(audio_command::first_track + 1));
        EXPECT_EQ(GAME_CONTROL.music_mode, 2);
        EXPECT_EQ(GAME_CONTROL.music_number, static_cast<int16_t>(c.first_audio + 1));
        // The window closes and CD_PLAYER is cleared while cd still exists; it is destroyed at the
        // end of this round.
        first_->CloseWindow(window_kind::cd_tracks);
        Settle();
        CD_PLAYER = nullptr;
    }
    InstallRegisterService(0x2F, previous);
}

TEST_F(MenuWindowsTest, WithoutADiscTheTrackWindowIsSmallAndTheMusicWindowPlaysSongs)
{
    StartDesktop();
    CD_PLAYER = nullptr;
    auto* window = Open<CD_TRACK_WINDOW>(window_kind::cd_tracks);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->TrackCount(), 0);
    EXPECT_EQ(window->Rect().w, 222);
    // Only the base height of 62 remains; with no tracks there are neither rows nor the further 84
    // pixels.
    EXPECT_EQ(window->Rect().h, 62);
    auto* music = Open<MUSIC_WINDOW>(window_kind::music);
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->Rect().h, 152);
    // Songs count from 1 and buttons from 0, so the button at offset 13 plays song 14.
    Send(*music, static_cast<uint16_t>(audio_command::first_track + 13));
    EXPECT_EQ(GAME_CONTROL.music_mode, 1);
    EXPECT_EQ(GAME_CONTROL.music_number, 14);
    Send(*music, audio_command::music_off);
    EXPECT_EQ(GAME_CONTROL.music_mode, 0);
    EXPECT_TRUE(IsOpen(music));
}

}  // namespace
