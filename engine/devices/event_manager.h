// EVENT_MANAGER: once per frame its pump turns waiting keys and mouse news
// into events and offers each to the registered receivers, the one added
// last first, until one takes it. It also holds timed events that fall due
// on the 60 Hz tick counter and objects whose deletion waits for the pump.
#pragma once

#include <cstdint>

#include "engine/core/list.h"

class EVENT;
class EVENT_RECEIVER;

class EVENT_MANAGER {
public:
    EVENT_MANAGER() = default;
    /// Deletes the timed events and deferred objects still held; the
    /// receivers belong to their owners.
    ~EVENT_MANAGER();
    EVENT_MANAGER(const EVENT_MANAGER&) = delete;
    EVENT_MANAGER& operator=(const EVENT_MANAGER&) = delete;

    /// Registers a receiver at the head of the list: it is offered events
    /// before every receiver registered earlier.
    void AddReceiver(EVENT_RECEIVER* receiver);
    /// Takes a receiver off the list (its destructor does it); a walk over
    /// the list that is under way skips it from then on.
    void RemoveReceiver(EVENT_RECEIVER* receiver);
    /// Offers the event when the receiver's mask asks for it: pointer events
    /// by the bit of their mouse, key events by their own bit. Returns the
    /// receiver's answer, or the event when it was not offered.
    EVENT* Deliver(EVENT_RECEIVER* receiver, EVENT* event);
    /// Offers the event to the receivers from the head until one takes it,
    /// then deletes it. Receivers added during the walk wait for the next
    /// event; receivers removed during it are not offered it any more.
    void Broadcast(EVENT* event);
    /// One frame's input: every waiting key, then mouse 1's and mouse 2's
    /// news, then at most one due timed event, then the deferred deletions.
    /// A frame that saw no tick and no input rests first until one comes
    /// (PlatformRest), so an idle loop draws once per tick.
    void Pump();
    /// Takes over the event; it is broadcast once the tick counter reaches
    /// now + `delay_ticks`.
    void PostTimed(EVENT* event, int32_t delay_ticks);
    /// Broadcasts the first due timed event in the order they were posted;
    /// at most one per call.
    void DispatchTimed();
    /// Takes over an object that is deleted at the end of the next pump.
    void DeferDelete(OBJECT* object);
    /// Deletes every deferred object.
    void DeleteQueued();

    uint32_t ReceiverCount() const { return receivers_.Count(); }
    uint32_t TimedCount() const { return timed_.Count(); }

private:
    // One walk of Broadcast over the receivers as they stood when it began;
    // walks nest when a receiver broadcasts in turn.
    struct WALK {
        EVENT_RECEIVER** receivers;
        uint32_t count;
        WALK* outer;
    };

    LIST receivers_;
    LIST timed_;
    LIST deferred_;
    WALK* walks_ = nullptr;
};

/// Start-up step (after the mice): creates the program's event manager.
void EventManagerStart();
/// Deletes the program's event manager.
void EventManagerStop();
/// The program's event manager, null before EventManagerStart.
EVENT_MANAGER* EventManager();
