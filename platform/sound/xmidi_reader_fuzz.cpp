// Feeds arbitrary bytes to the XMIDI reader and checks what it accepts:
// events in time order, none after the end, durations and length bounded,
// and a song written back from it reads again the same.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/sound/xmidi.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  XmidiSong song;
  std::string error;
  if (!ReadXmidi(data, size, &song, &error)) {
    Check(!error.empty() && song.events.empty());
    return 0;
  }
  Check(song.end_tick <= kXmidiMaxTicks);
  uint32_t tick = 0;
  for (const XmidiEvent& event : song.events) {
    Check(event.tick >= tick && event.tick <= song.end_tick);
    Check(event.status >= 0x80 && event.status < 0xF0);
    Check(event.data1 < 0x80 && event.data2 < 0x80);
    Check(event.duration_ticks <= kXmidiMaxDurationTicks);
    tick = event.tick;
  }
  std::vector<uint8_t> again = WriteXmidi(song);
  XmidiSong back;
  Check(ReadXmidi(again.data(), again.size(), &back, &error));
  Check(back.events == song.events && back.end_tick == song.end_tick && back.timbres == song.timbres);
  return 0;
}
