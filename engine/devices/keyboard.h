// KEYBOARD: the program's own keyboard interrupt in place of the BIOS's. It
// reads set-1 scan codes from the keyboard controller, folds the 0xE0 and
// 0xE1 prefixes into single codes and keeps them in the key ring, from which
// the event pump takes them with the shift state.
#pragma once

#include <cstdint>

#include "engine/devices/irq_hook.h"

/// Bits of the shift state.
enum KEY_SHIFT_BITS : uint16_t {
    shift_left_shift = 0x01,
    shift_right_shift = 0x02,
    shift_left_ctrl = 0x04,
    shift_right_ctrl = 0x08,
    shift_left_alt = 0x10,
    shift_alt_gr = 0x20,
};

/// Key codes that are not plain set-1 make codes; a release adds 0x80.
enum KEY_CODE : uint8_t {
    key_left_ctrl = 0x1D,
    key_left_shift = 0x2A,
    key_right_shift = 0x36,
    key_left_alt = 0x38,
    key_keypad_enter = 0x60,
    key_right_ctrl = 0x61,
    key_keypad_slash = 0x62,
    key_alt_gr = 0x63,
    key_print_screen = 0x64,
    key_home = 0x65,
    key_cursor_up = 0x66,
    key_page_up = 0x67,
    key_cursor_left = 0x68,
    key_cursor_right = 0x69,
    key_end = 0x6A,
    key_cursor_down = 0x6B,
    key_page_down = 0x6C,
    key_insert = 0x6D,
    key_delete = 0x6E,
    key_pause = 0x7F,
    key_release_bit = 0x80,
};

/// Results of KEYBOARD::GetKeyEvent (the type of a key event).
enum KEY_EVENT_KIND : int16_t {
    key_event_none = 0,
    key_event_released = 1,
    key_event_pressed = 2,
};

class KEYBOARD : public IRQ_HOOK {
public:
    /// Installs the hook on vector 9 (IRQ 1), enabled at once.
    KEYBOARD();
    ~KEYBOARD() override { KEYBOARD::Done(); }

    /// Removes the hook and empties the BIOS keyboard buffer, which may hold
    /// keys from before the hook.
    void Done() override;
    /// Shift state, LEDs and prefix decoder cleared.
    void Init() override;

    /// The IRQ 1 handler: one byte from port 0x60 through Decode into the
    /// key ring, the keyboard acknowledged at port 0x61, end-of-interrupt.
    static void Interrupt();

    /// Folds one byte from the controller into a key code: the byte itself,
    /// the code of an extended key behind 0xE0, 0x7F / 0xFF for Pause behind
    /// 0xE1; 0 while a prefix sequence runs or for an ignored byte.
    uint8_t Decode(uint8_t byte);
    /// True when the key ring holds codes.
    bool KeyWaiting() const;
    /// Takes one code from the ring and updates the shift state with it;
    /// gives the code (0 when empty) and the new shift state. Every code,
    /// modifiers included, is one event.
    KEY_EVENT_KIND GetKeyEvent(uint8_t* code, int16_t* shift_state);
    /// The next pressed key that is not a modifier, or 0. Without `wait` it
    /// takes at most one code; with `wait` it polls the machine until such a
    /// key comes.
    uint8_t GetKey(bool wait);
    /// The character of a key code under a shift state (German layout, code
    /// page 437): the Shift table with either Shift, else the AltGr table with
    /// AltGr, else the plain table; 0 for releases and keys without one.
    static uint8_t Translate(uint8_t code, uint16_t shift_state);
    /// Adds LED bits (1 Scroll Lock, 2 Num Lock, 4 Caps Lock) and sends the
    /// LED command with interrupts disabled.
    void SetLeds(uint8_t bits);
    /// Sends one byte to the keyboard, up to three times until it answers
    /// 0xFA; returns the last answer (0 when the controller never answered).
    uint8_t SendByte(uint8_t byte);

    uint16_t ShiftState() const { return shift_state_; }
    uint8_t LedState() const { return led_state_; }

private:
    void OnInterrupt();
    void UpdateShiftState(uint8_t code);
    static bool IsModifier(uint8_t code);

    uint16_t shift_state_ = 0;
    uint8_t led_state_ = 0;
    uint8_t prefix_state_ = 0;
    uint8_t bytes_after_e1_ = 0;
};

/// Start-up step (the first device): the key ring and the program's KEYBOARD.
void KeyboardStart();
/// Deletes the keyboard (the BIOS handler comes back) and the ring's buffer.
void KeyboardStop();
/// The program's keyboard, null before KeyboardStart.
KEYBOARD* SystemKeyboard();
