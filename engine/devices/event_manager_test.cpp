// The event manager: masks, the order of the receivers, the take-it-or-pass
// rule, receivers that change the list while an event is offered, pointer
// events from the mice, timed events and deferred deletions.
#include "engine/devices/event_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/devices/device_test_machine.h"
#include "engine/devices/event.h"
#include "engine/devices/event_receiver.h"
#include "engine/devices/keyboard.h"
#include "engine/devices/mouse.h"
#include "engine/devices/mouse_driver.h"
#include "engine/devices/timer.h"

namespace {

// Writes one entry per offered event into a log that several receivers share, so the log shows the
// order across receivers as well as who was asked. An entry reads name:type, with /scan code added
// for a KEY_EVENT.
class RECORDING_RECEIVER : public EVENT_RECEIVER {
public:
    RECORDING_RECEIVER(std::string name, uint16_t mask, std::vector<std::string>* log, bool takes = false)
        : EVENT_RECEIVER(mask), name_(std::move(name)), log_(log), takes_(takes)
    {
    }

    // The entry is written before on_event runs, so an offer is on record whatever the callback
    // does to the receiver list. Returning null takes the event and ends the walk; returning the
    // event passes it on. The event is not deleted here, because Broadcast does that in both
    // cases.
    EVENT* HandleEvent(EVENT* event) override
    {
        std::string entry = name_ + ":" + std::to_string(event->Type());
        // The class decides, not the type bits: a plain EVENT of type 2 is logged without a scan
        // code.
        if (const auto* key = dynamic_cast<const KEY_EVENT*>(event)) {
            entry += "/" + std::to_string(key->ScanCode());
        }
        log_->push_back(entry);
        if (on_event) {
            on_event();
        }
        return takes_ ? nullptr : event;
    }

    std::function<void()> on_event;

private:
    std::string name_;
    std::vector<std::string>* log_;
    bool takes_;
};

class EVENT_MANAGER_TEST : public DEVICE_TEST {
protected:
    void SetUp() override
    {
        DEVICE_TEST::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be asked for here
        // before the devices are started.
        if (IsSkipped()) {
            return;
        }
        KeyboardStart();
        TimerStart();
        MiceStart();
        EventManagerStart();
        manager = EventManager();
    }
    void TearDown() override
    {
        // Reverse of the start order. Receivers local to a test body are already destroyed by now,
        // so they have left the list while the manager still existed.
        EventManagerStop();
        MiceStop();
        TimerStop();
        KeyboardStop();
    }

    EVENT_MANAGER* manager = nullptr;
    std::vector<std::string> log;
};

TEST_F(EVENT_MANAGER_TEST, MasksChooseWhatAReceiverIsOffered)
{
    struct CASE {
        uint16_t mask;
        uint16_t type;
        bool offered;
    };
    // Once a type has a bit from 0xFC, only the mouse bit counts: mask 0x1FF shares 0x10 with type
    // 0x210 but does not ask for mouse 2, so it is not offered. Types without such a bit, a bare
    // 0x100 included, need just one bit in common with the mask.
    const CASE cases[] = {
        {0x100, 0x100 | 0x04, true},  {0x100, 0x100 | 0x08, true},  {0x100, 0x100 | 0x20 | 0x80, true},
        {0x100, 0x200 | 0x04, false}, {0x100, 0x02, false},         {0x100, 0x01, false},
        {0x02, 0x02, true},           {0x02, 0x01, false},          {0x02, 0x100 | 0x04, false},
        {0x1FF, 0x01, true},          {0x1FF, 0x100 | 0x10, true},  {0x1FF, 0x200 | 0x10, false},
        {0x2FF, 0x200 | 0x40, true},  {0x2FF, 0x100 | 0x40, false}, {0x04, 0x100 | 0x04, false},
        {0x100, 0x100, true},         {0x200, 0x100, false},
    };
    for (const CASE& c : cases) {
        log.clear();
        // Lives for one case only; its destructor takes it off the list, so the next case again
        // has a single receiver.
        RECORDING_RECEIVER receiver("r", c.mask, &log);
        manager->AddReceiver(&receiver);
        manager->Broadcast(new EVENT(c.type));
        EXPECT_EQ(log.size(), c.offered ? 1u : 0u) << "mask " << c.mask << " type " << c.type;
    }
    EXPECT_EQ(manager->ReceiverCount(), 0u) << "destroyed receivers leave the list";
}

TEST_F(EVENT_MANAGER_TEST, LastAddedIsOfferedFirstAndATakenEventGoesNoFurther)
{
    RECORDING_RECEIVER first("first", 0x1FF, &log);
    RECORDING_RECEIVER second("second", 0x1FF, &log, true);
    manager->AddReceiver(&first);
    manager->AddReceiver(&second);
    manager->Broadcast(new EVENT(0x02));
    EXPECT_EQ(log, (std::vector<std::string>{"second:2"}));

    // Goes to the head, in front of second, and passes the event on; second takes it, so first is
    // again left out.
    RECORDING_RECEIVER third("third", 0x1FF, &log);
    manager->AddReceiver(&third);
    log.clear();
    manager->Broadcast(new EVENT(0x01));
    EXPECT_EQ(log, (std::vector<std::string>{"third:1", "second:1"}));
}

TEST_F(EVENT_MANAGER_TEST, AReceiverLeavingWhileOfferedDoesNotDisturbTheWalk)
{
    RECORDING_RECEIVER last("last", 0x1FF, &log);
    RECORDING_RECEIVER leaver("leaver", 0x1FF, &log);
    manager->AddReceiver(&last);
    manager->AddReceiver(&leaver);
    // Removal blanks the entry in the walk's own copy of the list, and the walk goes on to last.
    // The second broadcast copies the shortened list.
    leaver.on_event = [&] { manager->RemoveReceiver(&leaver); };
    manager->Broadcast(new EVENT(0x02));
    manager->Broadcast(new EVENT(0x01));
    EXPECT_EQ(log, (std::vector<std::string>{"leaver:2", "last:2", "last:1"}));
}

TEST_F(EVENT_MANAGER_TEST, AReceiverDeletedByAnotherDuringTheWalkIsNotOffered)
{
    // On the heap so that it can be destroyed in mid-walk. The offering order is killer, doomed,
    // after: the destructor runs before doomed's turn and blanks its entry, so the walk steps over
    // it.
    auto* doomed = new RECORDING_RECEIVER("doomed", 0x1FF, &log);
    RECORDING_RECEIVER after("after", 0x1FF, &log);
    RECORDING_RECEIVER killer("killer", 0x1FF, &log);
    manager->AddReceiver(&after);
    manager->AddReceiver(doomed);
    manager->AddReceiver(&killer);
    killer.on_event = [&] {
        delete doomed;
        doomed = nullptr;
    };
    manager->Broadcast(new EVENT(0x02));
    EXPECT_EQ(log, (std::vector<std::string>{"killer:2", "after:2"}));
}

TEST_F(EVENT_MANAGER_TEST, AReceiverAddedDuringTheWalkWaitsForTheNextEvent)
{
    RECORDING_RECEIVER adder("adder", 0x1FF, &log);
    RECORDING_RECEIVER newcomer("newcomer", 0x1FF, &log);
    manager->AddReceiver(&adder);
    adder.on_event = [&] {
        // Adds only once: at the second event the count is already 2, and a second registration
        // would put newcomer on the list twice.
        if (manager->ReceiverCount() == 1) {
            manager->AddReceiver(&newcomer);
        }
    };
    manager->Broadcast(new EVENT(0x02));
    EXPECT_EQ(log, (std::vector<std::string>{"adder:2"}));
    log.clear();
    manager->Broadcast(new EVENT(0x01));
    EXPECT_EQ(log, (std::vector<std::string>{"newcomer:1", "adder:1"}));
}

TEST_F(EVENT_MANAGER_TEST, PumpTurnsMouseNewsIntoOnePointerEventPerMouse)
{
    RECORDING_RECEIVER desktop("desktop", 0x1FF, &log, true);
    manager->AddReceiver(&desktop);
    RECT range;
    range.Set(0, 0, 640, 480);
    SetRange1(range);
    MOUSE* mouse = SystemMouse(0);
    mouse->Update(false, false, 50, 50);
    // Uses up the news from placing the pointer, so the event checked below holds only what the
    // driver reports after it.
    manager->Pump();
    log.clear();

    MouseDriverHandler(1, 0, 0, 0);
    MouseDriverHandler(1, 0, 4, 0);
    MouseDriverHandler(1, 0, 9, 2);
    MouseDriverHandler(0x02, 1, 9, 2);
    manager->Pump();
    // Four driver reports add up to one event, since the mouse gathers its news until it is read:
    // 0x100 + 0x04 + 0x08 = 268.
    EXPECT_EQ(log, (std::vector<std::string>{"desktop:" + std::to_string(0x100 | 0x04 | 0x08)}));
    log.clear();
    manager->Pump();
    EXPECT_TRUE(log.empty()) << "a mouse without news makes no event";
}

TEST_F(EVENT_MANAGER_TEST, WaitingKeysComeFirstInTheOrderTyped)
{
    RECORDING_RECEIVER desktop("desktop", 0x1FF, &log, true);
    manager->AddReceiver(&desktop);
    HostKey(0x04, true);   // A
    HostKey(0x05, true);   // B
    HostKey(0x04, false);
    // Queued host input reaches the devices at a poll point; polling here has the keys delivered
    // before the mouse changes.
    PlatformPoll();
    SystemMouse(0)->Update(false, true, 10, 10);
    manager->Pump();
    // One pump empties the key ring before it looks at the mice. The release of A carries its code
    // with the top bit set, 30 + 128 = 158.
    EXPECT_EQ(log, (std::vector<std::string>{"desktop:2/30", "desktop:2/48", "desktop:1/158",
                                             "desktop:" + std::to_string(0x100 | 0x04 | 0x10)}));
}

// Counts destructor runs in an int of the test, which must outlive the object.
class TRACKED : public OBJECT {
public:
    explicit TRACKED(int* deleted) : deleted_(deleted) {}
    ~TRACKED() override { ++*deleted_; }

private:
    int* deleted_;
};

TEST_F(EVENT_MANAGER_TEST, TimedEventsFallDueOneAPump)
{
    RECORDING_RECEIVER receiver("r", 0x1FF, &log, true);
    manager->AddReceiver(&receiver);
    // Posted first but due last: the search takes the first event that is due, so this one does
    // not hold up the two behind it. A delay of 0 is due at once, yet each pump sends only one
    // event, so those two need two pumps.
    manager->PostTimed(new EVENT(0x01), 30);
    manager->PostTimed(new EVENT(0x02), 0);
    manager->PostTimed(new EVENT(0x101), 0);
    manager->Pump();
    EXPECT_EQ(log, (std::vector<std::string>{"r:2"}));
    manager->Pump();
    EXPECT_EQ(log, (std::vector<std::string>{"r:2", "r:257"}));
    manager->Pump();
    EXPECT_EQ(log.size(), 2u) << "not due yet";
    WaitTicks(31);
    manager->Pump();
    EXPECT_EQ(log.back(), "r:1");
    EXPECT_EQ(manager->TimedCount(), 0u);
}

TEST_F(EVENT_MANAGER_TEST, DeferredObjectsGoAtTheEndOfThePump)
{
    int deleted = 0;
    manager->DeferDelete(new TRACKED(&deleted));
    manager->DeferDelete(new TRACKED(&deleted));
    EXPECT_EQ(deleted, 0);
    // Deferring only queues the objects; unlike timed events, all of them go in a single pump.
    manager->Pump();
    EXPECT_EQ(deleted, 2);
}

}  // namespace
