// The free game of journey 2 once through a real window: the game on the
// SDL front end in a virtual X server that this test starts and stops, with
// SDL's dummy sound driver, played by the same script as on the null front
// end. At one frame the script holds the program still; the X screen's
// picture then, scaled back to the game's size, equals the null front end's
// shot of that frame. Where no X server can start the test fails.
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

SCRIPT WindowScript(SCRIPT script, const std::string& frame)
{
    StartFreeGameOnOmap01(script);
    script.Snap(kFrameTick, frame);
    script.Hold(kFrameTick, 3000);
    LeaveTheGame(script, kFrameTick + 100);
    return script;
}

TEST_F(JOURNEY, TheFreeGameInARealWindowShowsWhatTheNullFrontEndShows)
{
    VIRTUAL_X_SERVER x(kScreenWidth, kScreenHeight);
    ASSERT_FALSE(x.Display().empty()) << "no X server could start: " << x.Failure();

    const SCRIPT null_script = WindowScript(NewScript(), "null_frame.png");
    const COMMAND_RESULT null_run = Run(kGame, GameFolder(), null_script);
    ASSERT_EQ(null_run.exit_code, 1) << null_run.output;
    const std::vector<uint8_t> null_frame = ReadShot(null_script.Shots() / "null_frame.png", 640, 480);
    ASSERT_FALSE(null_frame.empty());

    const SCRIPT window_script = WindowScript(NewScript(), "window_frame.png");
    const fs::path script_file = work_.path() / "window_script.txt";
    window_script.Write(script_file);
    const fs::path output = work_.path() / "window_output.txt";
    BACKGROUND_RUN window("cd '" + GameFolder().string() + "' && env -u PLATFORM_COM1 -u PLATFORM_COM2 DISPLAY=" +
                              x.Display() + " SDL_AUDIODRIVER=dummy PLATFORM_FRONTEND=sdl PLATFORM_SCRIPT='" +
                              script_file.string() + "' '" + kGame.string() + "'",
                          output);
    ASSERT_TRUE(WaitForFile(window_script.Shots() / "window_frame.png", 60))
        << "the windowed game never reached the frame: " << ReadFile(output);
    // The hold has begun with the shot; the window shows the frame.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    int width = 0;
    int height = 0;
    const std::vector<uint8_t> screen = GrabXScreen(x.Display(), &width, &height);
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
}

}  // namespace
}  // namespace journey
