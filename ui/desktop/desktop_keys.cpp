// The hot keys of a game desktop. Keys reach the desktops in the order of
// the event manager's receivers (the newest first), so in split screen the
// right half sees every key first; a key handled here is consumed.
#include "engine/devices/event.h"
#include "engine/devices/event_bits.h"
#include "session/game_loop_values.h"
#include "ui/desktop/game_desktop.h"
#include "ui/landscape/map_view.h"
#include "world/hooks/ui_hooks.h"

namespace {

namespace scan {
// The codes are compared with KEY_EVENT::ScanCode. key_1 to key_6 must stay consecutive, because
// HandleKey uses the distance from key_1 as an index into speeds.
inline constexpr uint8_t key_1 = 0x02;
inline constexpr uint8_t key_6 = 0x07;
inline constexpr uint8_t q = 0x10;
inline constexpr uint8_t e = 0x12;
inline constexpr uint8_t r = 0x13;
inline constexpr uint8_t t = 0x14;
inline constexpr uint8_t y = 0x15;
inline constexpr uint8_t u = 0x16;
inline constexpr uint8_t i = 0x17;
inline constexpr uint8_t o = 0x18;
inline constexpr uint8_t p = 0x19;
inline constexpr uint8_t s = 0x1F;
inline constexpr uint8_t g = 0x22;
inline constexpr uint8_t h = 0x23;
inline constexpr uint8_t l = 0x26;
inline constexpr uint8_t z = 0x2C;
inline constexpr uint8_t c = 0x2E;
inline constexpr uint8_t v = 0x2F;
inline constexpr uint8_t b = 0x30;
inline constexpr uint8_t n = 0x31;
inline constexpr uint8_t m = 0x32;
inline constexpr uint8_t space = 0x39;
inline constexpr uint8_t f1 = 0x3B;
inline constexpr uint8_t f2 = 0x3C;
inline constexpr uint8_t f6 = 0x40;
inline constexpr uint8_t f7 = 0x41;
inline constexpr uint8_t f8 = 0x42;
inline constexpr uint8_t f9 = 0x43;
inline constexpr uint8_t f10 = 0x44;
inline constexpr uint8_t pad_4 = 0x4B;
inline constexpr uint8_t pad_5 = 0x4C;
inline constexpr uint8_t pad_6 = 0x4D;
inline constexpr uint8_t pad_1 = 0x4F;
inline constexpr uint8_t pad_2 = 0x50;
inline constexpr uint8_t pad_3 = 0x51;
inline constexpr uint8_t f11 = 0x57;
inline constexpr uint8_t f12 = 0x58;
inline constexpr uint8_t up = 0x66;
inline constexpr uint8_t left = 0x68;
inline constexpr uint8_t right = 0x69;
inline constexpr uint8_t down = 0x6B;
}  // namespace scan

// Covers two bits of the shift state; either one alone counts as Alt.
constexpr uint16_t alt_keys = 0x30;
constexpr int32_t cursor_step = 96;
constexpr uint16_t speeds[6] = {1, 2, 5, 10, 25, 100};
constexpr uint16_t cheat_confirmed_sound = 58;

// The cheat sequence, first key first: G R O U T E.
constexpr uint8_t cheat_sequence[6] = {scan::g, scan::r, scan::o, scan::u, scan::t, scan::e};

// These bits are flipped in the map painter's view_flags. GAME_DESKTOP::Command flips the marker
// bit too, written there as 0x0001, so the two must agree.
constexpr uint16_t flag_build_markers = 0x0001;
constexpr uint16_t flag_show_everything = 0x0080;
constexpr uint16_t flag_names = 0x0400;
constexpr uint16_t flag_status = 0x0800;

}  // namespace

// The focused element is asked first, then the cheat sequence and the hot keys, and last the base
// class. A null result means the key is consumed; otherwise the event goes on to the next
// receiver. Both ways out delete the windows that the key closed.
EVENT* GAME_DESKTOP::KeyEvent(EVENT* event)
{
    MakeCurrent();
    const KEY_EVENT& key = *static_cast<KEY_EVENT*>(event);
    if (focused_->HandleEvent(this, gui_event_key, event, 0) != 0) {
        DeleteClosedWindows();
        return nullptr;
    }
    EVENT* result = event;
    const uint8_t code = key.ScanCode();
    // Key releases and codes from 128 up skip all hot keys and are passed on unchanged.
    if ((event->Type() & event_key_pressed) != 0 && code < 128) {
        // The result is not used: a key that completes the sequence still goes through HandleKey.
        // None of the six letters has a case there. Keys taken by the focused element never reach
        // the history.
        CheckCheatSequence(code);
        if (HandleKey(code, static_cast<uint16_t>(key.ShiftState())))
            result = nullptr;
        else
            result = GAME_DESKTOP_BASE::KeyEvent(event);
    }
    DeleteClosedWindows();
    return result;
}

// The history holds the newest key first, the sequence its first key first, so they are compared
// in opposite directions. After G R O U T E, key_history_[0] is E and matches cheat_sequence[5],
// and key_history_[5] is G and matches cheat_sequence[0].
bool GAME_DESKTOP::CheckCheatSequence(uint8_t code)
{
    // Moves from the oldest entry down, so that no key is overwritten before it has been copied.
    for (int k = 9; k > 0; --k) key_history_[k] = key_history_[k - 1];
    key_history_[0] = code;
    for (int k = 0; k < 6; ++k)
        if (key_history_[k] != cheat_sequence[5 - k]) return false;
    CHEAT_MODE = CHEAT_MODE != 0 ? 0 : 1;
    // The sequence must be typed anew to toggle again.
    key_history_[0] = 0;
    if (WORLD_UI.play_sound_effect != nullptr) WORLD_UI.play_sound_effect(cheat_confirmed_sound);
    return true;
}

// Returns true when the key is used up, even if it had no effect, and false to let KeyEvent offer
// it to the base class.
bool GAME_DESKTOP::HandleKey(uint8_t code, uint16_t shift)
{
    const bool alt = (shift & alt_keys) != 0;
    if (code >= scan::key_1 && code <= scan::key_6) {
        if (!alt) return false;
        // Alt with a digit is consumed even without cheat mode, but the speed then stays as it is.
        // Alt+4 has code 0x05, index 3, and sets speed 10.
        if (CHEAT_MODE != 0) GAME_SPEED = speeds[code - scan::key_1];
        return true;
    }
    GAME_DESKTOP* second = GameDesktopAt(1);
    switch (code) {
    // Any speed other than 1 goes back to 1, so this key also ends a cheat speed such as 25.
    case scan::v: GAME_SPEED = GAME_SPEED == 1 ? 2 : 1; return true;
    case scan::p:
        if (alt)
            TakeScreenshot();
        else
            TogglePause();
        return true;
    case scan::q:
        if (!alt) return false;
        ShowWindow(window_kind::quit);
        return true;
    case scan::m: OpenWindow(window_kind::main_menu); return true;
    case scan::i: OpenWindow(window_kind::tooltips); return true;
    case scan::f1: OpenLoadWindow(); return true;
    case scan::f2: OpenSaveWindow(); return true;
    case scan::f6:
        if (DESKTOP_SESSION.reset_second_mouse != nullptr) DESKTOP_SESSION.reset_second_mouse();
        return true;
    case scan::f7:
        if (CHEAT_MODE != 0) {
            ToggleViewFlag(flag_show_everything);
            // Works on the current desktop, which is this one because KeyEvent made it current.
            RecentreMainView();
        }
        return true;
    case scan::f8: OpenWindow(window_kind::key_list); return true;
    case scan::f9: OpenWindow(window_kind::readme); return true;
    case scan::f10: OpenWindow(window_kind::cd_tracks); return true;
    case scan::f11: OpenWindow(window_kind::music); return true;
    case scan::f12: OpenWindow(window_kind::options); return true;
    case scan::space: ToggleViewFlag(flag_build_markers); return true;
    case scan::c: ToggleViewFlag(flag_names); return true;
    case scan::s: ToggleViewFlag(flag_status); return true;
    // Y and Z trade places between QWERTY and QWERTZ keyboards; with both codes accepted, the zoom
    // key works by either label.
    case scan::y:
    case scan::z: ToggleZoom(); return true;
    case scan::l: ToggleMinimap(); return true;
    case scan::n: ToggleMessages(); return true;
    case scan::h: GoToHeadquarters(); return true;
    case scan::b:
        // An x of -1 means there is no place to return to. GoTo stores the node it leaves as the
        // new previous one, so pressing B repeatedly goes back and forth between two places.
        if (previous_x_ != -1) GoTo(previous_x_, previous_y_);
        return true;
    case scan::up: main_view_->ScrollBy(0, -cursor_step); return true;
    case scan::left: main_view_->ScrollBy(-cursor_step, 0); return true;
    case scan::right: main_view_->ScrollBy(cursor_step, 0); return true;
    case scan::down: main_view_->ScrollBy(0, cursor_step); return true;
    case scan::pad_1:
    case scan::pad_2:
    case scan::pad_3:
    case scan::pad_4:
    case scan::pad_5:
    case scan::pad_6:
        // With a single desktop the keypad keys are not hot keys and go on to the base class.
        // Otherwise they act on the desktop at index 1, whichever desktop received the key.
        if (second == nullptr) return false;
        switch (code) {
        case scan::pad_1: second->ToggleViewFlag(flag_build_markers); break;
        case scan::pad_2: second->ToggleViewFlag(flag_names); break;
        case scan::pad_3: second->ToggleViewFlag(flag_status); break;
        case scan::pad_4: second->ToggleMessages(); break;
        case scan::pad_5: second->ToggleMinimap(); break;
        default: second->ToggleZoom(); break;
        }
        return true;
    default: return false;
    }
}
