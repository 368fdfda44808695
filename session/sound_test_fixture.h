// For the sound tests: the machine on a poll-paced virtual clock, the test
// heap, the program's 60 Hz timer, and drive T: holding the driver
// configuration, two songs and sample files; SOUND_LIST gets a few resident
// samples. The sound system is stopped again after each test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/drive_fixture_test.h"
#include "engine/core/memory.h"
#include "engine/devices/timer.h"
#include "platform/dos/dos_file_table.h"
#include "platform/console.h"
#include "platform/sound/audio_system.h"
#include "platform/sound/sound_event_log.h"
#include "platform/sound/xmidi.h"
#include "session/sound_manager.h"
#include "session/sound_random.h"

class SOUND_TEST : public DriveTest {
protected:
    void SetUp() override
    {
        if (!PlatformRunning()) {
            PlatformSettings settings;
            settings.clock = ClockKind::PollPaced;
            settings.console_to_stdout = false;
            PlatformStart(settings);
        }
        // The timer's waits need a clock that moves with each poll: on a
        // real one the steps are not repeatable, and on a clock that moves
        // only when told to a wait never ends.
        if (!PollPaced()) {
            GTEST_SKIP() << "the machine of this process does not run on a poll-paced clock; run the test on its own";
        }
        DriveTest::SetUp();
        TimerStart();
        WriteHostFile("DRIVERS/MDI.INI", "[MDI]\r\nDRIVER=SYNTH\r\n");
        WriteHostFile("DRIVERS/DIG.INI", "[DIG]\r\nDRIVER=MIXER\r\nRATE=22050\r\n");
        WriteSong(1, 240);
        WriteSong(2, 120);
        SOUND_OFF = 0;
        SOUND_LIST = new STORABLEARRAY(121);
        for (uint32_t id = 51; id <= 60; ++id) {
            auto* block = new MEMORY(2200);
            block->Fill(static_cast<uint8_t>(100 + id));
            SOUND_LIST->SetPtr(id, block);
        }
        SOUND_VARIATION_RANDOM.Seed(1);
        Machine().audio().events().Clear();
        ConsoleClearRawOutput();
    }

    void TearDown() override
    {
        if (!PollPaced()) {
            return;
        }
        SoundStop();
        SOUND_OFF = 0;
        delete SOUND_LIST;
        SOUND_LIST = nullptr;
        TimerStop();
        DriveTest::TearDown();
    }

    static bool PollPaced()
    {
        return Machine().virtual_clock() != nullptr && Machine().settings().clock == ClockKind::PollPaced;
    }

    /// A song of one note a second lasting `ticks` (120 a second).
    void WriteSong(int number, uint32_t ticks)
    {
        XmidiSong song;
        song.events = {{0, 0xC0, 0, 0, 0}, {0, 0x90, 60, 100, 30}};
        song.end_tick = ticks;
        std::vector<uint8_t> bytes = WriteXmidi(song);
        char name[64];
        std::snprintf(name, sizeof(name), "DATA/SOUNDDAT/SNG/SNG_%4.4d.DAT", number);
        WriteHostFile(name, std::string(bytes.begin(), bytes.end()));
    }

    static void AdvanceMs(uint32_t milliseconds)
    {
        for (uint32_t ms = 0; ms < milliseconds; ++ms) {
            PlatformAdvanceClock(1000000);
        }
    }

    static std::vector<SoundEvent> Events(SoundEventKind kind)
    {
        std::vector<SoundEvent> out;
        for (const SoundEvent& event : Machine().audio().events().events()) {
            if (event.kind == kind) {
                out.push_back(event);
            }
        }
        return out;
    }

    static int OpenFiles()
    {
        int count = 0;
        for (uint16_t handle = 0; handle < DosFileTable::kHandleCount; ++handle) {
            count += Machine().files().Find(handle) != nullptr ? 1 : 0;
        }
        return count;
    }

    /// Starts sound with music and effects on.
    static void StartSound()
    {
        ASSERT_TRUE(SoundStart());
        SoundMusicOn();
    }
};
