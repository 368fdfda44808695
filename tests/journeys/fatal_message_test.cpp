// A game whose data set lacks a file it needs at start-up, in a real
// window: the console says why, and a message window on the screen says it
// too; the program ends only once the player closed that message. The test
// starts and stops its own virtual X server.
#include <chrono>
#include <string>
#include <thread>

#include "tests/journeys/background_run.h"
#include "tests/journeys/journey_test_support.h"
#include "tests/journeys/x_screen_test_support.h"

// After the test framework, whose names the X headers' macros would take.
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <png.h>

namespace journey {
namespace {

/// The mapped top-level window named `name` on `display`, or 0.
Window MappedWindowNamed(Display* x, const char* name)
{
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    if (XQueryTree(x, DefaultRootWindow(x), &root, &parent, &children, &count) == 0) return 0;
    for (unsigned int k = 0; k < count && found == 0; ++k) {
        XWindowAttributes attributes;
        XTextProperty title{};
        // The title's bytes, whatever encoding it is marked with.
        if (XGetWindowAttributes(x, children[k], &attributes) != 0 && attributes.map_state == IsViewable &&
            XGetWMName(x, children[k], &title) != 0 && title.value != nullptr &&
            std::string(reinterpret_cast<const char*>(title.value), title.nitems) == name)
            found = children[k];
        if (title.value != nullptr) XFree(title.value);
    }
    if (children != nullptr) XFree(children);
    return found;
}

/// The screen as a PNG file, for a person to look at.
void WriteScreen(const std::vector<uint8_t>& rgb, int width, int height, const fs::path& file)
{
    fs::create_directories(file.parent_path());
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = PNG_FORMAT_RGB;
    png_image_write_to_file(&image, file.c_str(), 0, rgb.data(), 0, nullptr);
}

/// Return pressed and released in `window`, as a player closes a message.
void PressReturn(Display* x, Window window)
{
    XKeyEvent key{};
    key.display = x;
    key.window = window;
    key.root = DefaultRootWindow(x);
    key.same_screen = True;
    key.keycode = XKeysymToKeycode(x, XK_Return);
    for (const int type : {KeyPress, KeyRelease}) {
        key.type = type;
        XSendEvent(x, window, True, KeyPressMask | KeyReleaseMask, reinterpret_cast<XEvent*>(&key));
    }
    XFlush(x);
}

TEST_F(JOURNEY, AMissingDataFileIsShownInAMessageWindowBeforeTheGameEnds)
{
    VIRTUAL_X_SERVER server(800, 600);
    ASSERT_FALSE(server.Display().empty()) << "no X server could start: " << server.Failure();
    fs::remove(GameFolder() / "DATA" / "RESOURCE.IDX");
    const fs::path output = work_.path() / "output.txt";
    BACKGROUND_RUN game("cd '" + GameFolder().string() + "' && env -u PLATFORM_COM1 -u PLATFORM_COM2 DISPLAY=" +
                            server.Display() + " SDL_AUDIODRIVER=dummy PLATFORM_FRONTEND=sdl '" + kGame.string() + "'",
                        output);
    Display* x = XOpenDisplay(server.Display().c_str());
    ASSERT_NE(x, nullptr);
    Window message = 0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (message == 0 && game.Running() && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        message = MappedWindowNamed(x, "Flagstone");
    }
    EXPECT_NE(message, Window(0)) << "no message window: " << ReadFile(output);
    EXPECT_NE(ReadFile(output).find("OUTER MAIN LOOP ERROR: FILE: data\\resource.idx"), std::string::npos)
        << ReadFile(output);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_TRUE(game.Running()) << "the game ended with its message still open";
    if (message != 0) {
        int width = 0;
        int height = 0;
        const std::vector<uint8_t> screen = GrabXScreen(server.Display(), &width, &height);
        WriteScreen(screen, width, height, fs::path(JOURNEY_SHOTS) / "fatal_message_seen.png");
        PressReturn(x, message);
    }
    XCloseDisplay(x);
    EXPECT_EQ(game.Wait(), 1) << ReadFile(output);
}

}  // namespace
}  // namespace journey
