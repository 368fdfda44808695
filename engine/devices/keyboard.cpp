// The keyboard interrupt, the prefix decoder, the shift state and the
// keyboard controller's command path (ports 0x60, 0x61, 0x64).
#include "engine/devices/keyboard.h"

#include "engine/core/byte_ops.h"
#include "engine/devices/key_ring.h"
#include "engine/devices/keyboard_table.h"
#include "platform/bios/bios_keyboard.h"
#include "platform/pc.h"

namespace {

// Replaces the BIOS keyboard handler and turns controller bytes into key events. Each IRQ 1 reads
// one byte, runs it through the prefix decoder and puts a finished code into the shared ring; the
// program side takes codes out later and only then updates the shift state, so that state belongs
// to the last code taken, not to the last key struck. Start-up must create the ring before the
// hook, and shutdown must remove the hook before the ring. LED commands use the same data port as
// the key bytes and therefore run with interrupts off.
constexpr uint8_t keyboard_vector = 9;
constexpr uint16_t keyboard_data_port = 0x60;
constexpr uint16_t keyboard_control_port = 0x61;
constexpr uint16_t keyboard_status_port = 0x64;
constexpr uint8_t status_output_full = 0x01;
constexpr uint8_t status_input_full = 0x02;
constexpr uint8_t acknowledge_bit = 0x80;
constexpr uint8_t keyboard_ack = 0xFA;
constexpr uint8_t led_command = 0xED;
constexpr uint8_t led_bits = 0x07;
constexpr int send_tries = 3;
// The controller answers within microseconds; a controller that never does
// must not hold the program, so each wait gives up after this many polls.
constexpr int controller_wait_polls = 0x10000;
// More keys than the BIOS buffer can hold (16) never wait there.
constexpr int bios_buffer_keys = 32;

enum PREFIX_STATE : uint8_t {
    prefix_none = 0,
    prefix_e0 = 1,
    prefix_e1 = 2,
};

KEYBOARD* system_keyboard = nullptr;
KEY_RING key_ring;

// Polls the status port until (status & mask) == want; false on timeout.
bool WaitForStatus(uint8_t mask, uint8_t want)
{
    for (int poll = 0; poll < controller_wait_polls; ++poll) {
        if ((PortInByte(keyboard_status_port) & mask) == want) {
            return true;
        }
        PlatformPoll();
    }
    return false;
}

}  // namespace

KEYBOARD::KEYBOARD()
{
    // Init also clears the hook's vector and handlers, so it has to come before Install.
    KEYBOARD::Init();
    Install(keyboard_vector, &KEYBOARD::Interrupt, true);
}

void KEYBOARD::Done()
{
    // Read first because removing the hook clears it. A repeated call, such as the destructor's
    // after an explicit Done, then leaves the BIOS buffer alone.
    const bool was_enabled = IsEnabled();
    IRQ_HOOK::Done();
    if (!was_enabled) {
        return;
    }
    uint16_t key_word = 0;
    for (int key = 0; key < bios_buffer_keys && BiosPeekKey(&key_word); ++key) {
        BiosReadKey();
    }
}

void KEYBOARD::Init()
{
    IRQ_HOOK::Init();
    shift_state_ = 0;
    led_state_ = 0;
    prefix_state_ = prefix_none;
    bytes_after_e1_ = 0;
}

void KEYBOARD::Interrupt()
{
    if (system_keyboard != nullptr) {
        system_keyboard->OnInterrupt();
    } else {
        // Reached while KeyboardStart is still constructing the object and once KeyboardStop has
        // cleared the pointer. The byte is read and thrown away, because the controller delivers
        // no further key until port 0x60 has been read.
        PortInByte(keyboard_data_port);
        SendEndOfInterrupt();
    }
}

void KEYBOARD::OnInterrupt()
{
    const uint8_t code = Decode(PortInByte(keyboard_data_port));
    // 0 means a prefix is still open or the byte is ignored. It must not enter the ring, where
    // Take uses 0 for empty.
    if (code != 0) {
        key_ring.Put(code);
    }
    const uint8_t control = PortInByte(keyboard_control_port);
    // The acknowledge is a pulse: bit 7 goes up and the port then gets its earlier value back,
    // which leaves its other bits unchanged.
    PortOutByte(keyboard_control_port, control | acknowledge_bit);
    PortOutByte(keyboard_control_port, control);
    SendEndOfInterrupt();
}

uint8_t KEYBOARD::Decode(uint8_t byte)
{
    switch (prefix_state_) {
    case prefix_e0: {
        prefix_state_ = prefix_none;
        // The table is indexed without the release bit, which is put back afterwards: 0x9D looks
        // up 0x1D, finds 0x61 and gives 0xE1. A 0 entry stays 0 for the release too, so ignored
        // keys leave no stray 0x80.
        const uint8_t code = E0_KEY_CODES[byte & 0x7F];
        return code != 0 ? static_cast<uint8_t>(code | (byte & key_release_bit)) : 0;
    }
    case prefix_e1: {
        // Pause sends 0xE1 0x1D 0x45 and 0xE1 0x9D 0xC5; the second byte
        // behind each 0xE1 tells press from release.
        ++bytes_after_e1_;
        if (bytes_after_e1_ < 2) {
            return 0;
        }
        prefix_state_ = prefix_none;
        return static_cast<uint8_t>((byte & key_release_bit) | key_pause);
    }
    default:
        if (byte == 0xE1) {
            prefix_state_ = prefix_e1;
            bytes_after_e1_ = 0;
            return 0;
        }
        if (byte == 0xE0) {
            prefix_state_ = prefix_e0;
            return 0;
        }
        return byte;
    }
}

bool KEYBOARD::KeyWaiting() const
{
    return !key_ring.IsEmpty();
}

KEY_EVENT_KIND KEYBOARD::GetKeyEvent(uint8_t* code, int16_t* shift_state)
{
    const bool had_key = !key_ring.IsEmpty();
    const uint8_t taken = key_ring.Take();
    // With an empty ring the code is 0, which matches no modifier, so the shift state stays as it
    // was.
    UpdateShiftState(taken);
    *code = taken;
    *shift_state = static_cast<int16_t>(shift_state_);
    if (!had_key) {
        return key_event_none;
    }
    return (taken & key_release_bit) != 0 ? key_event_released : key_event_pressed;
}

uint8_t KEYBOARD::GetKey(bool wait)
{
    for (;;) {
        if (key_ring.IsEmpty()) {
            if (!wait) {
                return 0;
            }
            PlatformPoll();
            continue;
        }
        const uint8_t code = key_ring.Take();
        // Modifiers and releases are skipped as results but still counted here, so ShiftState is
        // right for the key that is returned.
        UpdateShiftState(code);
        if ((code & key_release_bit) == 0 && !IsModifier(code)) {
            return code;
        }
        if (!wait) {
            return 0;
        }
    }
}

uint8_t KEYBOARD::Translate(uint8_t code, uint16_t shift_state)
{
    if ((code & key_release_bit) != 0) {
        return 0;
    }
    // Shift is tested before AltGr, so code 0x10 under 0x22 (AltGr and right Shift) gives 'Q', not
    // '@'. Ctrl and left Alt select no table. Releases have already left, which keeps the index
    // below 128.
    if ((shift_state & (shift_left_shift | shift_right_shift)) != 0) {
        return SHIFT_CHARACTERS[code];
    }
    if ((shift_state & shift_alt_gr) != 0) {
        return ALTGR_CHARACTERS[code];
    }
    return PLAIN_CHARACTERS[code];
}

void KEYBOARD::SetLeds(uint8_t bits)
{
    led_state_ = static_cast<uint8_t>((bits | led_state_) & led_bits);
    // The keyboard's answer arrives at port 0x60 like a key. With interrupts on, the IRQ 1 handler
    // could read it first and SendByte would wait in vain.
    DisableInterrupts();
    SendByte(led_command);
    SendByte(led_state_);
    EnableInterrupts();
}

uint8_t KEYBOARD::SendByte(uint8_t byte)
{
    uint8_t reply = 0;
    // A wait that times out uses up a try, just as an answer other than 0xFA does, so a dead
    // controller costs a bounded time.
    for (int attempt = 0; attempt < send_tries; ++attempt) {
        if (!WaitForStatus(status_input_full, 0)) {
            continue;
        }
        PortOutByte(keyboard_data_port, byte);
        if (!WaitForStatus(status_output_full, status_output_full)) {
            continue;
        }
        reply = PortInByte(keyboard_data_port);
        if (reply == keyboard_ack) {
            break;
        }
    }
    return reply;
}

void KEYBOARD::UpdateShiftState(uint8_t code)
{
    uint16_t bit = 0;
    // Press and release select the same bit: 0xE1 loses its release bit, becomes 0x61 and clears
    // right Ctrl.
    switch (code & 0x7F) {
    case key_left_ctrl: bit = shift_left_ctrl; break;
    case key_left_shift: bit = shift_left_shift; break;
    case key_right_shift: bit = shift_right_shift; break;
    case key_left_alt: bit = shift_left_alt; break;
    case key_right_ctrl: bit = shift_right_ctrl; break;
    case key_alt_gr: bit = shift_alt_gr; break;
    default: return;
    }
    if ((code & key_release_bit) != 0) {
        shift_state_ = static_cast<uint16_t>(shift_state_ & ~bit);
    } else {
        shift_state_ = static_cast<uint16_t>(shift_state_ | bit);
    }
}

bool KEYBOARD::IsModifier(uint8_t code)
{
    // Matches press codes only; GetKey has already sorted out the releases.
    switch (code) {
    case key_left_ctrl:
    case key_left_shift:
    case key_right_shift:
    case key_left_alt:
    case key_right_ctrl:
    case key_alt_gr:
        return true;
    default:
        return false;
    }
}

void KeyboardStart()
{
    if (system_keyboard != nullptr) {
        return;
    }
    // The constructor enables the interrupt at once, so the ring needs its buffer by then or the
    // first codes would be dropped.
    key_ring.Setup();
    system_keyboard = new KEYBOARD();
}

void KeyboardStop()
{
    KEYBOARD* const keyboard = system_keyboard;
    // Cleared before the deletion, so an interrupt in between takes the discarding branch instead
    // of using a half-destroyed object.
    system_keyboard = nullptr;
    if (keyboard != nullptr) {
        keyboard->Delete();
    }
    key_ring.Release();
}

KEYBOARD* SystemKeyboard()
{
    return system_keyboard;
}
