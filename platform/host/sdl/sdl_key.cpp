// A printable key's keycode is the Unicode character it types without
// Shift; keys without a character (arrows, function keys, the keypad) have
// keycodes made from their scancode and keep their positions.
#include "platform/host/sdl/sdl_key.h"

namespace {

constexpr uint16_t kLastKeyboardUsage = 0xE7;

char32_t KeyCharacterOf(SDL_Keycode keycode) {
  if ((keycode & SDLK_SCANCODE_MASK) != 0 || keycode <= ' ' || keycode == SDLK_DELETE) return 0;
  return static_cast<char32_t>(keycode);
}

}  // namespace

bool HostKeyEventOf(const SDL_KeyboardEvent& key, HostEvent* event) {
  if (key.keysym.scancode > kLastKeyboardUsage) return false;
  *event = HostEvent{};
  // A held key repeats as further downs.
  event->kind = key.type == SDL_KEYDOWN ? HostEventKind::KeyDown : HostEventKind::KeyUp;
  event->key_position = static_cast<uint16_t>(key.keysym.scancode);
  event->key_character = KeyCharacterOf(key.keysym.sym);
  return true;
}
