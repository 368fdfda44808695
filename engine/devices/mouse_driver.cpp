// The mouse driver's services through INT 33h and the event handler that
// turns its running motion counters into motion for mouse 1.
#include "engine/devices/mouse_driver.h"

#include "engine/core/dpmi_memory.h"
#include "engine/devices/mouse.h"
#include "platform/interrupts.h"
#include "platform/mouse/mouse_driver.h"

namespace {

constexpr uint8_t mouse_interrupt = 0x33;
constexpr uint16_t driver_reset = 0x0000;
constexpr uint16_t driver_information = 0x0024;
constexpr uint16_t driver_present = 0xFFFF;
constexpr uint8_t no_answer = 0xFF;
constexpr uint16_t moved_event = 0x01;
// Move and both buttons' presses and releases.
constexpr uint16_t engine_event_mask = 0x1F;
// The driver calls the handler at interrupt time, so its code is locked in
// memory first; one page covers it.
constexpr size_t handler_code_bytes = 4096;
constexpr uint8_t ps2_interrupt = 0;
constexpr uint8_t com1_interrupt = 4;
constexpr uint8_t com2_interrupt = 3;

// Answers are cached with separate known flags, because "absent" and "no port" are valid results
// that must not trigger another query.
struct DRIVER_STATE {
    bool presence_known = false;
    bool present = false;
    bool port_known = false;
    uint8_t port = no_answer;
    int16_t hook_count = 0;
};

// What the event handler keeps between its calls.
struct HANDLER_STATE {
    uint16_t busy = 0;
    uint16_t event_mask = 0;
    uint16_t buttons = 0;
    bool have_last = false;
    int16_t previous_x = 0;
    int16_t previous_y = 0;
    int16_t last_x = 0;
    int16_t last_y = 0;
};

DRIVER_STATE driver;
HANDLER_STATE handler;

// Issues one INT 33h call with the function number in AX and returns the registers as the driver
// left them, so each caller picks out its own answer.
Registers CallDriver(uint16_t function)
{
    Registers regs;
    regs.set_ax(function);
    Int86(mouse_interrupt, regs);
    return regs;
}

// The driver passes its registers: AX the events, BX the buttons, SI and DI
// the running mickey counters.
void DriverEventHandler(const Registers& regs)
{
    MouseDriverHandler(regs.ax(), regs.bx(), static_cast<int16_t>(regs.si()), static_cast<int16_t>(regs.di()));
}

}  // namespace

bool MouseDriverPresent()
{
    if (!driver.presence_known) {
        // The reset also removes an installed event handler, so it must not be repeated as a mere
        // presence query. The cache keeps it to one call.
        driver.present = CallDriver(driver_reset).ax() == driver_present;
        driver.presence_known = true;
    }
    return driver.present;
}

uint8_t MouseDriverType()
{
    return MouseDriverPresent() ? CallDriver(driver_information).ch() : no_answer;
}

bool MouseDriverVersion(uint8_t* major, uint8_t* minor)
{
    if (!MouseDriverPresent()) {
        return false;
    }
    const Registers regs = CallDriver(driver_information);
    *major = regs.bh();
    *minor = regs.bl();
    return true;
}

uint8_t MouseDriverPort()
{
    if (!driver.port_known) {
        driver.port = no_answer;
        if (MouseDriverPresent()) {
            // CL holds the interrupt number. For example, CL = 4 gives COM1 and CL = 0 gives PS/2,
            // while any other number, such as 5, leaves no_answer.
            switch (CallDriver(driver_information).cl()) {
            case ps2_interrupt: driver.port = serial_port_driver; break;
            case com2_interrupt: driver.port = serial_port_com2; break;
            case com1_interrupt: driver.port = serial_port_com1; break;
            default: break;
            }
        }
        driver.port_known = true;
    }
    return driver.port;
}

bool MouseDriverOnCom2()
{
    return MouseDriverPort() == serial_port_com2;
}

void MouseDriverHook(bool* hooked)
{
    *hooked = false;
    // Every user is counted, even when nothing gets installed. Only the one raising the count from
    // 0 to 1 tries, so after a failed first attempt later users do not retry until the count has
    // dropped back to 0.
    if (++driver.hook_count != 1 || !MouseDriverPresent()) {
        return;
    }
    // A zero result counts as failure: the handler is then not installed and the caller's flag
    // stays false.
    if (DpmiLock(reinterpret_cast<uintptr_t>(&DriverEventHandler), handler_code_bytes) == 0) {
        return;
    }
    // Must precede the installation, since the driver may call at once and stale counters would
    // then turn into a jump of the pointer.
    handler.have_last = false;
    Int33SetEventHandler(engine_event_mask, &DriverEventHandler);
    *hooked = true;
}

void MouseDriverUnhook(bool* hooked)
{
    --driver.hook_count;
    // The flag is cleared after the reset, so one installation leads to one reset.
    if (*hooked) {
        CallDriver(driver_reset);
        *hooked = false;
    }
}

void MouseDriverHandler(uint16_t event_mask, uint16_t buttons, int16_t mickeys_x, int16_t mickeys_y)
{
    if (handler.busy != 0) {
        return;
    }
    handler.busy = 1;
    handler.event_mask = event_mask;
    handler.buttons = buttons;
    // With no earlier reading, the current counters serve as the previous ones too, which makes
    // the first difference zero.
    if (!handler.have_last) {
        handler.last_x = mickeys_x;
        handler.last_y = mickeys_y;
        handler.have_last = true;
    }
    handler.previous_x = handler.last_x;
    handler.previous_y = handler.last_y;
    handler.last_x = mickeys_x;
    handler.last_y = mickeys_y;
    int16_t dx = 0;
    int16_t dy = 0;
    if ((event_mask & moved_event) != 0) {
        // The cast back to 16 bits keeps the difference right when a counter wraps: from 32767 to
        // -32768 the int result is -65535, which becomes 1.
        dx = static_cast<int16_t>(handler.last_x - handler.previous_x);
        dy = static_cast<int16_t>(handler.last_y - handler.previous_y);
    }
    // Null before MiceStart and after MiceStop: the event is then lost, but the counters above
    // stay current, so the next one brings no jump.
    if (MOUSE* mouse = SystemMouse(0)) {
        mouse->Feed((buttons & 1) != 0, (buttons & 2) != 0, dx, dy);
    }
    handler.busy = 0;
}
