// The DOS mouse driver (INT 33h) as the engine uses it: presence, type,
// version and port queries, and the event handler that feeds mouse 1.
// Nothing is asked of a driver that did not answer the reset.
#pragma once

#include <cstdint>

/// Function 0 (reset) once, cached: true when the driver answered 0xFFFF.
bool MouseDriverPresent();
/// Function 24h: the mouse type (1 bus, 2 serial, 3 InPort, 4 PS/2); 0xFF
/// without a driver.
uint8_t MouseDriverType();
/// Function 24h: the driver's version; false without a driver.
bool MouseDriverVersion(uint8_t* major, uint8_t* minor);
/// Function 24h, cached: where the driver's mouse is by its interrupt:
/// 0 COM1 (IRQ 4), 1 COM2 (IRQ 3), 100 PS/2; 0xFF otherwise or without a
/// driver.
uint8_t MouseDriverPort();
/// True when the driver's mouse is on COM2.
bool MouseDriverOnCom2();

/// Adds a user of the event handler and sets `*hooked` to false; the first
/// call installs the handler (function 0Ch, events move and both buttons'
/// presses and releases) when a driver is present, and then sets `*hooked`.
void MouseDriverHook(bool* hooked);
/// Drops a user; the one whose `*hooked` is set resets the driver, which
/// removes the handler.
void MouseDriverUnhook(bool* hooked);

/// The event handler the driver calls: the event mask, the buttons (bit 0
/// left, bit 1 right) and the driver's running motion counters in mickeys.
/// Feeds mouse 1 with the buttons and, for move events, the motion since the
/// last call; a call while one runs is ignored.
void MouseDriverHandler(uint16_t event_mask, uint16_t buttons, int16_t mickeys_x, int16_t mickeys_y);

/// Holds the driver's event handler for its lifetime (the programs keep one
/// for their whole run).
class MOUSE_DRIVER_HOOK {
public:
    MOUSE_DRIVER_HOOK() { MouseDriverHook(&hooked_); }
    ~MOUSE_DRIVER_HOOK() { MouseDriverUnhook(&hooked_); }
    MOUSE_DRIVER_HOOK(const MOUSE_DRIVER_HOOK&) = delete;
    MOUSE_DRIVER_HOOK& operator=(const MOUSE_DRIVER_HOOK&) = delete;

    /// True when this holder installed the handler.
    bool Hooked() const { return hooked_; }

private:
    bool hooked_ = false;
};
