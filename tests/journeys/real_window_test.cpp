// The free game of journey 2 once through a real window: the game on the
// SDL front end in a virtual X server that this test starts and stops, with
// SDL's dummy sound driver, played by the same script as on the null front
// end. At one frame the script holds the program still; the X screen's
// picture then, scaled back to the game's size, equals the null front end's
// shot of that frame. Then the hand (the X pointer, moved as a mouse moves
// it) takes the game's pointer to the top left corner, a popup jumps it onto
// its first button, and the hand takes it to the corner again: it arrives
// there, as the null front end's script puts it there. Where no X server
// can start the test fails.
#include "tests/journeys/free_game_script.h"
#include "tests/journeys/journey_test_support.h"
#include "tests/journeys/x_screen_test_support.h"

namespace journey {
namespace {

// The window takes twice the game's 640 x 480, the largest whole scale that
// fits the screen, and is the whole screen, since no window manager adds a
// frame.
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 960;
constexpr int kFrameTick = kFreeGameStarted + 300;
constexpr int kPopupTick = kFrameTick + 100;
constexpr int kCornerTick = kPopupTick + 40;
// Further than the window is wide and high, as a hand goes on moving until
// the pointer is in the corner.
constexpr int kHandToCorner = -3000;
constexpr int kOffTheScreen = 3000;

// In the window the hand moves the pointer while the program holds still
// after the frame and after the popup's shot; on the null front end the
// script moves it there.
SCRIPT WindowScript(SCRIPT script, const std::string& prefix, bool hand_moves_the_pointer)
{
    StartFreeGameOnOmap01(script);
    script.Snap(kFrameTick, prefix + "frame.png");
    script.Hold(kFrameTick, 3000);
    script.Mouse(kFrameTick + 10, 0, 0);
    script.Click(kFrameTick + 20, kOmap01Woodcutter.site_x, kOmap01Woodcutter.site_y);
    script.PointerPlacedAt(kOmap01Woodcutter.popup_pointer_x, kOmap01Woodcutter.popup_pointer_y);
    script.Snap(kPopupTick, prefix + "popup.png");
    script.Hold(kPopupTick, 2000);
    if (!hand_moves_the_pointer) {
        // The script's pointer cannot go left of or above its own origin:
        // it runs off the bottom right, where the program's pointer stops at
        // the screen's last pixel, and comes back a screen's width and height.
        script.Mouse(kPopupTick + 10, kOffTheScreen, kOffTheScreen);
        script.Mouse(kPopupTick + 14, kOffTheScreen - 639, kOffTheScreen - 479);
    }
    script.Snap(kCornerTick, prefix + "corner.png");
    LeaveTheGame(script, kCornerTick + 20);
    return script;
}

// The game of `folder` on the window front end in `display`, with SDL's
// dummy sound driver, played by `script_file`; the shell becomes the game,
// so that a signal sent to the run reaches it.
std::string WindowedGame(const fs::path& folder, const std::string& display, const fs::path& script_file)
{
    return "cd '" + folder.string() + "' && exec env -u PLATFORM_COM1 -u PLATFORM_COM2 DISPLAY=" +
           display + " SDL_AUDIODRIVER=dummy PLATFORM_FRONTEND=sdl PLATFORM_SCRIPT='" + script_file.string() + "' '" +
           kGame.string() + "'";
}

TEST_F(JOURNEY, TheFreeGameInARealWindowShowsWhatTheNullFrontEndShows)
{
    VIRTUAL_X_SERVER x(kScreenWidth, kScreenHeight);
    ASSERT_FALSE(x.Display().empty()) << "no X server could start: " << x.Failure();

    const SCRIPT null_script = WindowScript(NewScript(), "null_", false);
    const COMMAND_RESULT null_run = Run(kGame, GameFolder(), null_script);
    ASSERT_EQ(null_run.exit_code, 1) << null_run.output;
    const std::vector<uint8_t> null_frame = ReadShot(null_script.Shots() / "null_frame.png", 640, 480);
    ASSERT_FALSE(null_frame.empty());

    const SCRIPT window_script = WindowScript(NewScript(), "window_", true);
    const fs::path script_file = work_.path() / "window_script.txt";
    window_script.Write(script_file);
    const fs::path output = work_.path() / "window_output.txt";
    BACKGROUND_RUN window(WindowedGame(GameFolder(), x.Display(), script_file), output);
    ASSERT_TRUE(WaitForFile(window_script.Shots() / "window_frame.png", 60))
        << "the windowed game never reached the frame: " << ReadFile(output);
    // The hold has begun with the shot; the window shows the frame.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    int width = 0;
    int height = 0;
    const std::vector<uint8_t> screen = GrabXScreen(x.Display(), &width, &height);
    EXPECT_TRUE(MoveXPointerBy(x.Display(), kHandToCorner, kHandToCorner)) << "the X pointer cannot be moved";
    ASSERT_TRUE(WaitForFile(window_script.Shots() / "window_popup.png", 60)) << ReadFile(output);
    EXPECT_TRUE(MoveXPointerBy(x.Display(), kHandToCorner, kHandToCorner));
    const int exit_code = window.Wait();
    EXPECT_EQ(exit_code, 1) << ReadFile(output);
    ASSERT_EQ(width, kScreenWidth);
    ASSERT_EQ(height, kScreenHeight);

    EXPECT_TRUE(ReadShot(window_script.Shots() / "window_frame.png", 640, 480) == null_frame)
        << "the windowed run reached another frame";
    const std::vector<uint8_t> seen = ScaledDown(screen, width, height, 640, 480);
    size_t differing = 0;
    for (size_t i = 0; i < seen.size(); i += 3)
        differing += seen[i] != null_frame[i] || seen[i + 1] != null_frame[i + 1] || seen[i + 2] != null_frame[i + 2];
    EXPECT_EQ(differing, 0u) << "pixels of the X screen that differ from the null front end's frame";
    EXPECT_TRUE(ReadShot(window_script.Shots() / "window_popup.png", 640, 480) ==
                ReadShot(null_script.Shots() / "null_popup.png", 640, 480))
        << "the hand did not take the pointer to the corner before the popup";
    EXPECT_TRUE(ReadShot(window_script.Shots() / "window_corner.png", 640, 480) ==
                ReadShot(null_script.Shots() / "null_corner.png", 640, 480))
        << "after the popup's jump the hand did not take the pointer to the corner";
}

// The window's library turns SIGTERM into a close of the window, which
// opens the game's quit window and leaves the game running; the machine
// takes the signal itself and ends the game by it, the window closed.
TEST_F(JOURNEY, SigtermEndsTheWindowedGamePromptly)
{
    VIRTUAL_X_SERVER x(kScreenWidth, kScreenHeight);
    ASSERT_FALSE(x.Display().empty()) << "no X server could start: " << x.Failure();
    SCRIPT script = NewScript();
    const fs::path started = script.Snap(60, "started.png");
    const fs::path script_file = work_.path() / "sigterm_script.txt";
    script.Write(script_file);
    const fs::path output = work_.path() / "sigterm_output.txt";
    BACKGROUND_RUN window(WindowedGame(GameFolder(), x.Display(), script_file), output);
    ASSERT_TRUE(WaitForFile(started, 60)) << "the windowed game never showed its title: " << ReadFile(output);
    const auto sent = std::chrono::steady_clock::now();
    window.Send(SIGTERM);
    EXPECT_EQ(window.WaitForSignal(10), SIGTERM) << ReadFile(output);
    EXPECT_LT(std::chrono::steady_clock::now() - sent, std::chrono::seconds(3));
}

}  // namespace
}  // namespace journey
