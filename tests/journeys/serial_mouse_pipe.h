// For the split-screen journey: a second mouse on a named pipe, sending
// what a serial mouse of the 3-byte kind sends down its line. The test
// gathers each stage's moves and presses beforehand and writes them while
// the game holds still.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/serial/serial_mouse_encoder.h"
#include "platform/serial/serial_source.h"

namespace journey {

class SERIAL_MOUSE_PIPE {
public:
    /// Makes the pipe at `path` and keeps it open, so that what is written
    /// waits in it for the game; `Ready` is false when that failed.
    explicit SERIAL_MOUSE_PIPE(std::filesystem::path path) : path_(std::move(path))
    {
        // Opened for reading too, the pipe never blocks the test and never
        // ends for the game between two stages.
        if (mkfifo(path_.c_str(), 0600) == 0) fd_ = open(path_.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    }
    ~SERIAL_MOUSE_PIPE()
    {
        if (fd_ >= 0) close(fd_);
    }
    SERIAL_MOUSE_PIPE(const SERIAL_MOUSE_PIPE&) = delete;
    SERIAL_MOUSE_PIPE& operator=(const SERIAL_MOUSE_PIPE&) = delete;

    bool Ready() const { return fd_ >= 0; }
    const std::filesystem::path& Path() const { return path_; }

    /// Moves by dx, dy pixels in packets so small that the game never
    /// doubles the motion (it does once 32 packets sum to more than 200).
    void Move(int dx, int dy)
    {
        while (dx != 0 || dy != 0) {
            const int step_x = std::clamp(dx, -kStep, kStep);
            const int rest = kStep - std::abs(step_x);
            const int step_y = std::clamp(dy, -rest, rest);
            encoder_.AddMotion(step_x, step_y);
            TakePacket();
            dx -= step_x;
            dy -= step_y;
        }
    }
    /// A press of the left button and its release where the pointer is.
    void Click()
    {
        for (bool down : {true, false}) {
            encoder_.SetButtons(down, false);
            TakePacket();
        }
    }
    /// The packets gathered since the last call.
    std::vector<uint8_t> Take() { return std::exchange(pending_, {}); }
    /// Writes packets into the pipe; false when it did not take them all.
    bool Send(const std::vector<uint8_t>& packets)
    {
        const ssize_t written = write(fd_, packets.data(), packets.size());
        return written == static_cast<ssize_t>(packets.size());
    }

private:
    // |dx| + |dy| of a packet: 32 of them sum to 192.
    static constexpr int kStep = 6;

    void TakePacket()
    {
        uint8_t byte = 0;
        while (encoder_.TakeByte(line_ns_, &byte)) {
            pending_.push_back(byte);
            line_ns_ += kSerialMouseByteNs;
        }
    }

    std::filesystem::path path_;
    int fd_ = -1;
    SerialMouseEncoder encoder_;
    uint64_t line_ns_ = 0;
    std::vector<uint8_t> pending_;
};

}  // namespace journey
