// The 60 Hz timer on the timer chip and the interrupt controller, on the
// virtual clock: tick rate, BIOS chaining, removal and the tick waits.
#include "engine/devices/timer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/devices/device_test_machine.h"
#include "engine/devices/irq_hook.h"
#include "platform/hardware/pit_8254.h"
#include "platform/interrupts.h"
#include "platform/ports.h"

namespace {

constexpr uint8_t timer_vector = 8;
int bios_calls = 0;

void CountingBiosHandler()
{
    ++bios_calls;
    outp(0x20, 0x20);
}

void SilentHandler()
{
    outp(0x20, 0x20);
}

class TIMER_TEST : public DEVICE_TEST {
protected:
    void SetUp() override
    {
        DEVICE_TEST::SetUp();
        bios_calls = 0;
    }
    void TearDown() override { TimerStop(); }
};

TEST_F(TIMER_TEST, TicksAtSixtyHertzAndChainsTheBiosAtItsOwnRate)
{
    SetProtectedModeVector(timer_vector, CountingBiosHandler);
    TimerStart();
    TIMER* timer = SystemTimer();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(Machine().pit().divisor(0), 19886u);

    const uint64_t start_ns = PlatformClockNs();
    std::vector<int> chained_per_second;
    int chained_before = 0;
    while (timer->Ticks() < 600) {
        PlatformAdvanceClock(1000000);
        if (timer->Ticks() % 60 == 0 && timer->Ticks() / 60 > static_cast<int>(chained_per_second.size())) {
            chained_per_second.push_back(bios_calls - chained_before);
            chained_before = bios_calls;
        }
    }
    EXPECT_EQ(timer->Ticks(), 600);
    EXPECT_EQ(bios_calls, 182);
    for (int chained : chained_per_second) {
        EXPECT_TRUE(chained == 18 || chained == 19) << chained;
    }
    // 600 ticks of 19886 / 1193180 s each: just under ten seconds.
    const uint64_t elapsed_ms = (PlatformClockNs() - start_ns) / 1000000;
    EXPECT_GE(elapsed_ms, 9990u);
    EXPECT_LE(elapsed_ms, 10010u);
}

TEST_F(TIMER_TEST, StopRestoresTheBiosRateAndHandler)
{
    SetProtectedModeVector(timer_vector, CountingBiosHandler);
    TimerStart();
    AdvanceMs(100);
    TimerStop();
    EXPECT_EQ(SystemTimer(), nullptr);
    EXPECT_EQ(GetProtectedModeVector(timer_vector), &CountingBiosHandler);
    EXPECT_EQ(Machine().pit().divisor(0), 65536u);
    EXPECT_EQ(inp(0x21) & 0x01, 0);
    EXPECT_EQ(TickCount(), 0u);
}

TEST_F(TIMER_TEST, RemovedHookStopsTheCountUntilEnabledAgain)
{
    SetProtectedModeVector(timer_vector, SilentHandler);
    TimerStart();
    TIMER* timer = SystemTimer();
    AdvanceMs(200);
    const int32_t ticks = timer->Ticks();
    EXPECT_GE(ticks, 11);

    // The sound library's timer service drives the counter instead.
    timer->Remove();
    AdvanceMs(200);
    EXPECT_EQ(timer->Ticks(), ticks);
    timer->Tick();
    EXPECT_EQ(timer->Ticks(), ticks + 1);

    timer->Enable();
    AdvanceMs(200);
    EXPECT_GE(timer->Ticks(), ticks + 12);
}

TEST_F(TIMER_TEST, TickWaitsGetOnThroughThePollPoint)
{
    TimerStart();
    const uint32_t before = TickCount();
    WaitTicks(30);
    EXPECT_GE(TickCount() - before, 30u);
}

// Removing one hook gives back only its own IRQ: the serial mice, hooked
// after the timer, keep theirs when the sound start-up removes the timer's.
TEST_F(TIMER_TEST, RemovingAHookLeavesTheOtherIrqsAlone)
{
    const uint8_t mask_before = inp(0x21);
    IRQ_HOOK* first = new IRQ_HOOK();
    IRQ_HOOK* second = new IRQ_HOOK();
    first->Install(0x0C, SilentHandler, true);   // IRQ 4
    second->Install(0x0B, SilentHandler, true);  // IRQ 3
    EXPECT_EQ(inp(0x21) & 0x18, 0);

    first->Remove();
    EXPECT_EQ(inp(0x21) & 0x10, mask_before & 0x10);
    EXPECT_EQ(inp(0x21) & 0x08, 0);
    EXPECT_EQ(GetProtectedModeVector(0x0B), &SilentHandler);

    second->Delete();
    first->Delete();
    EXPECT_EQ(inp(0x21), mask_before);
}

}  // namespace
