// EVENT_RECEIVER: the part of an object (a desktop) that the event manager
// offers events to. Its mask says which events it wants; HandleEvent takes
// an event by returning null or passes it on by returning it.
#pragma once

#include <cstdint>

class EVENT;

class EVENT_RECEIVER {
public:
    /// Sets the mask; the owner registers the receiver with the manager.
    explicit EVENT_RECEIVER(uint16_t mask) : mask_(mask) {}
    /// Leaves the manager's receiver list.
    virtual ~EVENT_RECEIVER();
    EVENT_RECEIVER(const EVENT_RECEIVER&) = delete;
    EVENT_RECEIVER& operator=(const EVENT_RECEIVER&) = delete;

    /// Null when the receiver took the event, else the event to pass on.
    virtual EVENT* HandleEvent(EVENT* event) = 0;

    uint16_t Mask() const { return mask_; }
    void SetMask(uint16_t mask) { mask_ = mask; }

private:
    uint16_t mask_;
};
