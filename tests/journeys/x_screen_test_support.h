// For the real-window journey: a virtual X server that the test starts and
// stops itself, and the X screen's picture as RGB pixels.
#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/journeys/background_run.h"

namespace journey {

/// An Xvfb server of the given screen size on a display number it picks
/// itself; stopped when this goes. `Display()` is empty and `Failure()`
/// says why when none could start.
class VIRTUAL_X_SERVER {
public:
    VIRTUAL_X_SERVER(int width, int height)
    {
        int numbers[2];
        if (pipe(numbers) != 0) {
            failure_ = "no pipe for the display number";
            return;
        }
        const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
        pid_ = fork();
        if (pid_ == 0) {
            close(numbers[0]);
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
            const std::string fd = std::to_string(numbers[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(numbers[1]);
        if (pid_ < 0) {
            close(numbers[0]);
            failure_ = "cannot fork for Xvfb";
            return;
        }
        // Xvfb writes its display number once it takes connections.
        std::string number;
        char c = 0;
        while (read(numbers[0], &c, 1) == 1 && c != '\n') number += c;
        close(numbers[0]);
        if (number.empty()) {
            int status = 0;
            waitpid(pid_, &status, 0);
            pid_ = -1;
            failure_ = WIFEXITED(status) && WEXITSTATUS(status) == 127
                           ? "Xvfb is not installed (scripts/deps.sh installs it)"
                           : "Xvfb did not start";
            return;
        }
        display_ = ":" + number;
    }
    ~VIRTUAL_X_SERVER()
    {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    VIRTUAL_X_SERVER(const VIRTUAL_X_SERVER&) = delete;
    VIRTUAL_X_SERVER& operator=(const VIRTUAL_X_SERVER&) = delete;

    const std::string& Display() const { return display_; }
    const std::string& Failure() const { return failure_; }

private:
    pid_t pid_ = -1;
    std::string display_;
    std::string failure_;
};

/// The whole X screen of `display` as RGB, 3 bytes a pixel; empty when it
/// cannot be read.
inline std::vector<uint8_t> GrabXScreen(const std::string& display, int* width, int* height)
{
    std::vector<uint8_t> rgb;
    Display* x = XOpenDisplay(display.c_str());
    if (x == nullptr) return rgb;
    const Window root = DefaultRootWindow(x);
    XWindowAttributes attributes;
    XGetWindowAttributes(x, root, &attributes);
    XImage* image = XGetImage(x, root, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (image != nullptr) {
        *width = attributes.width;
        *height = attributes.height;
        rgb.reserve(size_t(attributes.width) * attributes.height * 3);
        for (int y = 0; y < attributes.height; ++y)
            for (int px = 0; px < attributes.width; ++px) {
                const unsigned long pixel = XGetPixel(image, px, y);
                rgb.push_back(uint8_t((pixel & image->red_mask) >> 16));
                rgb.push_back(uint8_t((pixel & image->green_mask) >> 8));
                rgb.push_back(uint8_t(pixel & image->blue_mask));
            }
        XDestroyImage(image);
    }
    XCloseDisplay(x);
    return rgb;
}

/// Moves the pointer of `display` by dx, dy as a mouse does, through the
/// XTEST extension (its library loaded here: only its run-time part is
/// installed); false when that cannot be done.
inline bool MoveXPointerBy(const std::string& display, int dx, int dy)
{
    void* library = dlopen("libXtst.so.6", RTLD_NOW);
    if (library == nullptr) return false;
    using FAKE_MOTION = int (*)(Display*, int, int, unsigned long);
    const auto fake_motion = reinterpret_cast<FAKE_MOTION>(dlsym(library, "XTestFakeRelativeMotionEvent"));
    Display* x = fake_motion != nullptr ? XOpenDisplay(display.c_str()) : nullptr;
    bool moved = false;
    if (x != nullptr) {
        // In steps apart in time, as a hand moves a mouse (a window library
        // may take two equal moves at one time for one).
        constexpr int kSteps = 20;
        constexpr unsigned long kStepMs = 5;
        moved = true;
        for (int step = 0; step < kSteps; ++step)
            moved = fake_motion(x, dx / kSteps, dy / kSteps, kStepMs) != 0 && moved;
        XSync(x, False);
        XCloseDisplay(x);
    }
    dlclose(library);
    return moved;
}

/// The screen scaled back to `width` x `height` by taking, for each
/// picture pixel, the screen pixel under its middle (the window scales by
/// a whole or a half factor, so that pixel lies inside the scaled one).
inline std::vector<uint8_t> ScaledDown(const std::vector<uint8_t>& screen, int screen_width, int screen_height,
                                       int width, int height)
{
    std::vector<uint8_t> picture;
    picture.reserve(size_t(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int sx = (2 * x + 1) * screen_width / (2 * width);
            const int sy = (2 * y + 1) * screen_height / (2 * height);
            const size_t at = (size_t(sy) * screen_width + sx) * 3;
            picture.insert(picture.end(), screen.begin() + at, screen.begin() + at + 3);
        }
    return picture;
}

}  // namespace journey
