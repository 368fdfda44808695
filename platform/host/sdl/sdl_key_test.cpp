// The window's keys as the programs read them: the scan code that types on
// the program's layout what the player's keycap shows, whatever the
// player's layout, and the key's own position for keys without a character.
#include "platform/host/sdl/sdl_key.h"

#include <gtest/gtest.h>

#include "platform/bios/key_layouts.h"
#include "platform/hardware/scan_code_table.h"

namespace {

struct KEY_CASE {
  const char* what;
  SDL_Scancode position;  // where the key sits
  SDL_Keycode keycap;     // what the host's layout shows on it
  uint8_t make;           // the set-1 code the program must read
  bool extended;
};

// The set-1 code the machine sends for an SDL key pressed on `layout`.
const ScanCode* ScanCodeSent(KeyLayout layout, SDL_Scancode position, SDL_Keycode keycap) {
  SDL_KeyboardEvent key{};
  key.type = SDL_KEYDOWN;
  key.keysym.scancode = position;
  key.keysym.sym = keycap;
  HostEvent event;
  if (!HostKeyEventOf(key, &event)) return nullptr;
  return FindScanCode(KeyPositionFor(layout, event.key_position, event.key_character));
}

void ExpectScanCodes(KeyLayout layout, const std::vector<KEY_CASE>& cases) {
  for (const KEY_CASE& c : cases) {
    const ScanCode* sent = ScanCodeSent(layout, c.position, c.keycap);
    ASSERT_NE(sent, nullptr) << c.what;
    EXPECT_EQ(sent->make, c.make) << c.what;
    EXPECT_EQ(sent->extended, c.extended) << c.what;
  }
}

// The game and the editor read the German layout: y is 0x2C and z 0x15 there.
TEST(SdlKeyTest, TheGamesLayoutGetsTheKeyThatTypesWhatTheKeycapShows) {
  ExpectScanCodes(KeyLayout::German, {
                                         {"US y", SDL_SCANCODE_Y, SDLK_y, 0x2C, false},
                                         {"US z", SDL_SCANCODE_Z, SDLK_z, 0x15, false},
                                         {"German y", SDL_SCANCODE_Z, SDLK_y, 0x2C, false},
                                         {"German z", SDL_SCANCODE_Y, SDLK_z, 0x15, false},
                                         {"US 7", SDL_SCANCODE_7, SDLK_7, 0x08, false},
                                         {"US minus", SDL_SCANCODE_MINUS, SDLK_MINUS, 0x35, false},
                                         {"German minus", SDL_SCANCODE_SLASH, SDLK_MINUS, 0x35, false},
                                         {"German u umlaut", SDL_SCANCODE_LEFTBRACKET, 0xFC, 0x1A, false},
                                         {"US comma", SDL_SCANCODE_COMMA, SDLK_COMMA, 0x33, false},
                                         {"cursor up", SDL_SCANCODE_UP, SDLK_UP, 0x48, true},
                                         {"keypad 7", SDL_SCANCODE_KP_7, SDLK_KP_7, 0x47, false},
                                         {"F1", SDL_SCANCODE_F1, SDLK_F1, 0x3B, false},
                                         {"space", SDL_SCANCODE_SPACE, SDLK_SPACE, 0x39, false},
                                         // No key of the German layout types it: the key's own place.
                                         {"US semicolon", SDL_SCANCODE_SEMICOLON, SDLK_SEMICOLON, 0x27, false},
                                     });
}

// The installer reads keys through the BIOS, whose layout is the US one.
TEST(SdlKeyTest, TheBiosLayoutGetsTheKeyThatTypesWhatTheKeycapShows) {
  ExpectScanCodes(KeyLayout::Us, {
                                     {"US y", SDL_SCANCODE_Y, SDLK_y, 0x15, false},
                                     {"US z", SDL_SCANCODE_Z, SDLK_z, 0x2C, false},
                                     {"German y", SDL_SCANCODE_Z, SDLK_y, 0x15, false},
                                     {"German z", SDL_SCANCODE_Y, SDLK_z, 0x2C, false},
                                     {"German minus", SDL_SCANCODE_SLASH, SDLK_MINUS, 0x0C, false},
                                     {"cursor left", SDL_SCANCODE_LEFT, SDLK_LEFT, 0x4B, true},
                                 });
}

TEST(SdlKeyTest, AReleaseIsAKeyUpAndKeysThePcLacksAreLeftOut) {
  SDL_KeyboardEvent key{};
  key.type = SDL_KEYUP;
  key.keysym.scancode = SDL_SCANCODE_Q;
  key.keysym.sym = SDLK_a;
  HostEvent event;
  ASSERT_TRUE(HostKeyEventOf(key, &event));
  EXPECT_EQ(event.kind, HostEventKind::KeyUp);
  EXPECT_EQ(event.key_position, SDL_SCANCODE_Q);
  EXPECT_EQ(event.key_character, U'a');
  key.keysym.scancode = SDL_SCANCODE_AUDIONEXT;
  EXPECT_FALSE(HostKeyEventOf(key, &event));
}

}  // namespace
