// The program's two mice, their pointer-redraw callbacks and the pointer
// lock shared by the interrupt-time redraws and the program thread.
#include "engine/devices/mouse.h"

namespace {

constexpr int mouse_count = 2;

MOUSE* mice[mouse_count] = {nullptr, nullptr};
POINTER_CALLBACK pointer_callbacks[mouse_count] = {nullptr, nullptr};
// Set while a redraw of either mouse runs: the two never nest.
uint16_t pointer_callback_busy = 0;
// Redraws from the interrupt path begin switched off.
uint8_t pointer_updates_off = 1;

// Takes an int, so a negative index and an oversized uint8_t such as 255 both fail here before any
// array is read.
bool IsMouseIndex(int index)
{
    return index >= 0 && index < mouse_count;
}

}  // namespace

void MOUSE::RunPointerCallback()
{
    if (pointer_callback_busy != 0) {
        return;
    }
    // Held across the callback, so a redraw requested while it runs, for either mouse, is dropped
    // and not queued.
    pointer_callback_busy = 1;
    const POINTER_CALLBACK callback = IsMouseIndex(index_) ? pointer_callbacks[index_] : nullptr;
    if (callback != nullptr && in_pointer_callback_ == 0) {
        in_pointer_callback_ = 1;
        callback(index_);
        in_pointer_callback_ = 0;
    }
    pointer_callback_busy = 0;
}

void MiceStart()
{
    // A filled slot is left alone, so a repeated start neither leaks a mouse nor replaces one in
    // use.
    if (mice[0] == nullptr) {
        mice[0] = new MOUSE(0, true);
    }
    if (mice[1] == nullptr) {
        mice[1] = new MOUSE(1, false);
    }
}

void MiceStop()
{
    for (int index = mouse_count - 1; index >= 0; --index) {
        MOUSE* const mouse = mice[index];
        // The slot is emptied before the delete, so SystemMouse gives null, not a half-destroyed
        // mouse, while the destructor runs. A second MiceStop only deletes null.
        mice[index] = nullptr;
        delete mouse;
    }
}

MOUSE* SystemMouse(int index)
{
    return IsMouseIndex(index) ? mice[index] : nullptr;
}

bool SecondMouseFound()
{
    return mice[1] != nullptr && mice[1]->SerialInUse();
}

void SetRange1(const RECT& range)
{
    if (mice[0] != nullptr) {
        mice[0]->SetRange(range);
    }
}

void SetRange2(const RECT& range)
{
    if (mice[1] != nullptr) {
        mice[1]->SetRange(range);
    }
}

void RegisterPointerCallback(uint8_t mouse_index, POINTER_CALLBACK callback)
{
    if (IsMouseIndex(mouse_index)) {
        // Replaces any earlier callback. The table is separate from the mice, so an entry survives
        // MiceStop until it is unregistered.
        pointer_callbacks[mouse_index] = callback;
    }
}

void UnregisterPointerCallback(uint8_t mouse_index)
{
    RegisterPointerCallback(mouse_index, nullptr);
}

POINTER_CALLBACK PointerCallback(uint8_t mouse_index)
{
    return IsMouseIndex(mouse_index) ? pointer_callbacks[mouse_index] : nullptr;
}

void PointerUpdatesOff()
{
    // A flag, not a counter: one PointerUpdatesOn ends any number of earlier Offs, so nested
    // sections do not stack.
    pointer_updates_off = 1;
}

void PointerUpdatesOn()
{
    pointer_updates_off = 0;
}

bool PointerUpdatesAreOff()
{
    return pointer_updates_off != 0;
}
