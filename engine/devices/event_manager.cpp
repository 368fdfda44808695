// The event pump and the walk over the receivers. A receiver may add or
// remove receivers (itself included) while it handles an event, so a walk
// works on a copy of the list taken when it began; removing a receiver
// blanks it in every walk under way, so a deleted receiver is never called.
#include "engine/devices/event_manager.h"

#include "engine/core/heap_alloc.h"
#include "engine/devices/event.h"
#include "engine/devices/event_receiver.h"
#include "engine/devices/keyboard.h"
#include "engine/devices/mouse.h"
#include "engine/devices/timer.h"
#include "platform/pc.h"

namespace {

EVENT_MANAGER* event_manager = nullptr;

int CopyReceiver(void* element, void* user)
{
    auto** cursor = static_cast<EVENT_RECEIVER***>(user);
    **cursor = static_cast<EVENT_RECEIVER*>(element);
    ++*cursor;
    return 0;
}

int IsDue(void* element, void* user)
{
    const uint32_t now = *static_cast<const uint32_t*>(user);
    return static_cast<uint32_t>(static_cast<EVENT*>(element)->DueTick()) <= now ? 1 : 0;
}

bool MouseHasNews(int index)
{
    const MOUSE* const mouse = SystemMouse(index);
    return mouse != nullptr && mouse->HasNews();
}

}  // namespace

EVENT_RECEIVER::~EVENT_RECEIVER()
{
    if (event_manager != nullptr) {
        event_manager->RemoveReceiver(this);
    }
}

EVENT_MANAGER::~EVENT_MANAGER()
{
    while (void* event = timed_.RemoveHead()) {
        static_cast<EVENT*>(event)->Delete();
    }
    DeleteQueued();
}

void EVENT_MANAGER::AddReceiver(EVENT_RECEIVER* receiver)
{
    receivers_.AddHead(receiver);
}

void EVENT_MANAGER::RemoveReceiver(EVENT_RECEIVER* receiver)
{
    receivers_.Remove(receiver);
    for (WALK* walk = walks_; walk != nullptr; walk = walk->outer) {
        for (uint32_t i = 0; i < walk->count; ++i) {
            if (walk->receivers[i] == receiver) {
                walk->receivers[i] = nullptr;
            }
        }
    }
}

EVENT* EVENT_MANAGER::Deliver(EVENT_RECEIVER* receiver, EVENT* event)
{
    const uint16_t type = event->Type();
    const uint16_t mask = receiver->Mask();
    if ((type & event_not_key_bits) != 0) {
        // A receiver that asked for a mouse gets every event of that mouse.
        const bool wanted = ((type & event_from_mouse_1) != 0 && (mask & event_from_mouse_1) != 0)
                            || ((type & event_from_mouse_2) != 0 && (mask & event_from_mouse_2) != 0);
        return wanted ? receiver->HandleEvent(event) : event;
    }
    return (type & mask) != 0 ? receiver->HandleEvent(event) : event;
}

void EVENT_MANAGER::Broadcast(EVENT* event)
{
    if (event == nullptr) {
        return;
    }
    // Undone on every way out, exceptions from a receiver included.
    struct WALK_GUARD {
        EVENT_MANAGER& manager;
        WALK walk;
        EVENT* event;
        ~WALK_GUARD()
        {
            manager.walks_ = walk.outer;
            Free(walk.receivers);
            event->Delete();
        }
    } guard{*this, {nullptr, receivers_.Count(), walks_}, event};

    if (guard.walk.count > 0) {
        guard.walk.receivers = static_cast<EVENT_RECEIVER**>(Malloc(guard.walk.count * sizeof(EVENT_RECEIVER*)));
        EVENT_RECEIVER** cursor = guard.walk.receivers;
        receivers_.ForEach(CopyReceiver, &cursor);
    }
    walks_ = &guard.walk;
    for (uint32_t i = 0; i < guard.walk.count; ++i) {
        EVENT_RECEIVER* const receiver = guard.walk.receivers[i];
        if (receiver != nullptr && Deliver(receiver, event) == nullptr) {
            break;
        }
    }
}

void EVENT_MANAGER::Pump()
{
    // Once a frame: a frame that had no tick and no input to show waits for
    // the next one instead of drawing the same picture again.
    PlatformRest();
    KEYBOARD* const keyboard = SystemKeyboard();
    while (keyboard != nullptr && keyboard->KeyWaiting()) {
        Broadcast(new KEY_EVENT());
    }
    for (uint8_t index = 0; index < 2; ++index) {
        if (MouseHasNews(index)) {
            Broadcast(new POINTER_EVENT(index));
        }
    }
    DispatchTimed();
    DeleteQueued();
}

void EVENT_MANAGER::PostTimed(EVENT* event, int32_t delay_ticks)
{
    if (event == nullptr) {
        return;
    }
    event->SetDueTick(static_cast<int32_t>(TickCount() + static_cast<uint32_t>(delay_ticks)));
    timed_.AddTail(event);
}

void EVENT_MANAGER::DispatchTimed()
{
    uint32_t now = TickCount();
    void* const due = timed_.FirstThat(IsDue, &now);
    if (due != nullptr) {
        timed_.Remove(due);
        Broadcast(static_cast<EVENT*>(due));
    }
}

void EVENT_MANAGER::DeferDelete(OBJECT* object)
{
    if (object != nullptr) {
        deferred_.AddTail(object);
    }
}

void EVENT_MANAGER::DeleteQueued()
{
    while (void* object = deferred_.RemoveHead()) {
        static_cast<OBJECT*>(object)->Delete();
    }
}

void EventManagerStart()
{
    if (event_manager == nullptr) {
        event_manager = new EVENT_MANAGER();
    }
}

void EventManagerStop()
{
    EVENT_MANAGER* const manager = event_manager;
    event_manager = nullptr;
    delete manager;
}

EVENT_MANAGER* EventManager()
{
    return event_manager;
}
