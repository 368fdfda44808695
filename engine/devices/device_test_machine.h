// For tests of the devices (header only): the machine on a poll-paced
// virtual clock, so that tests move time by hand and every waiting loop still
// gets on, and the global heap; host input goes in through the null front
// end as a user's would. The devices a test starts are stopped again after it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/test_heap.h"
#include "platform/clock.h"
#include "platform/host/null/null_host.h"
#include "platform/pc.h"

class DEVICE_TEST : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!PlatformRunning()) {
            PlatformSettings settings;
            settings.arguments = Arguments();
            settings.clock = ClockKind::PollPaced;
            settings.console_to_stdout = false;
            PlatformStart(settings);
        }
        UseTestHeap();
        if (Machine().virtual_clock() == nullptr) {
            GTEST_SKIP() << "the machine of this process runs on a real clock; run the test on its own";
        }
        std::string tail;
        for (const std::string& argument : Arguments()) {
            tail += ' ' + argument;
        }
        if (Machine().command_tail() != tail) {
            GTEST_SKIP() << "the machine of this process has another command tail; run the test on its own";
        }
    }

    /// The command-line words a test case starts the machine with.
    virtual std::vector<std::string> Arguments() const { return {}; }

    /// Moves the clock on in steps shorter than one 60 Hz tick, delivering
    /// what falls due at each step.
    static void AdvanceMs(uint32_t milliseconds)
    {
        for (uint32_t ms = 0; ms < milliseconds; ++ms) {
            PlatformAdvanceClock(1000000);
        }
    }

    /// Host input as the front end reports it; it reaches the devices at the
    /// next poll point.
    static void HostEvent(const ::HostEvent& event)
    {
        static_cast<NullHost&>(Machine().host()).QueueEvent(event);
    }
    static void HostKey(uint16_t key_position, bool down)
    {
        ::HostEvent event;
        event.kind = down ? HostEventKind::KeyDown : HostEventKind::KeyUp;
        event.key_position = key_position;
        HostEvent(event);
    }
    static void HostMotion(int dx, int dy)
    {
        ::HostEvent event;
        event.kind = HostEventKind::MouseMotion;
        event.dx = dx;
        event.dy = dy;
        HostEvent(event);
    }
    static void HostButton(uint8_t button, bool down)
    {
        ::HostEvent event;
        event.kind = HostEventKind::MouseButton;
        event.button = button;
        event.down = down;
        HostEvent(event);
    }
};
