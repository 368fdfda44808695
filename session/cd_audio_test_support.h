// A test fixture: the machine on a virtual clock with a virtual CD whose
// tracks 2 to 4 are short test WAVs (75, 76 and 150 frames); the data track
// is track 1.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/test_heap.h"
#include "platform/interrupts.h"
#include "platform/sound/audio_system.h"

namespace cd_test {

constexpr uint64_t ms = 1000000;

inline std::string Wav(uint32_t samples)
{
    constexpr uint32_t rate = 8000;
    std::string out = "RIFF";
    auto put32 = [&out](uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            out += static_cast<char>(v >> (8 * i));
        }
    };
    auto put16 = [&out](uint16_t v) {
        out += static_cast<char>(v);
        out += static_cast<char>(v >> 8);
    };
    put32(36 + samples);
    out += "WAVEfmt ";
    put32(16);
    put16(1);
    put16(1);
    put32(rate);
    put32(rate);
    put16(1);
    put16(8);
    out += "data";
    put32(samples);
    out.append(samples, '\xC0');
    return out;
}
/// The transfer block of an IOCTL-input request of the CD extensions
/// (INT 2Fh, AX 1510h) that a test's own disc answers, with the request
/// marked done; null for any other call.
inline uint8_t* IoctlInputBlock(Registers& regs)
{
    uint8_t* request = Machine().conventional_memory() + uint32_t{regs.es} * 16;
    request[3] = 0;
    request[4] = 0x01;
    if (request[2] != 3) return nullptr;
    const uint32_t transfer = uint32_t(request[16] | (request[17] << 8)) * 16;
    return Machine().conventional_memory() + transfer;
}

/// A disc address (frames, seconds, minutes) of a frame count.
inline void PutDiscAddress(uint8_t* p, uint32_t frames)
{
    p[0] = static_cast<uint8_t>(frames % 75);
    p[1] = static_cast<uint8_t>(frames / 75 % 60);
    p[2] = static_cast<uint8_t>(frames / 4500);
}
}  // namespace cd_test

using cd_test::IoctlInputBlock;
using cd_test::PutDiscAddress;
using cd_test::ms;
using cd_test::Wav;

class CdAudioTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!PlatformRunning()) {
            folder_ = std::filesystem::temp_directory_path() / ("flagstone_cd_" + std::to_string(::getpid()));
            std::filesystem::create_directories(folder_);
            std::ofstream(folder_ / "TRACK02.WAV", std::ios::binary) << Wav(8000);   // 75 frames
            std::ofstream(folder_ / "TRACK03.WAV", std::ios::binary) << Wav(8107);   // 76 frames
            std::ofstream(folder_ / "TRACK04.WAV", std::ios::binary) << Wav(16000);  // 150 frames
            PlatformSettings settings;
            settings.clock = ClockKind::Virtual;
            settings.console_to_stdout = false;
            settings.cdaudio_directory = folder_;
            PlatformStart(settings);
        }
        UseTestHeap();
        if (Machine().cdrom() == nullptr || Machine().virtual_clock() == nullptr) {
            GTEST_SKIP() << "the machine of this process has no virtual CD; run the test on its own";
        }
        Machine().audio().events().Clear();
    }
    void TearDown() override
    {
        if (!folder_.empty()) {
            std::filesystem::remove_all(folder_);
        }
    }

    static int Count(SoundEventKind kind)
    {
        int count = 0;
        for (const SoundEvent& event : Machine().audio().events().events()) {
            count += event.kind == kind ? 1 : 0;
        }
        return count;
    }

    std::filesystem::path folder_;
};
