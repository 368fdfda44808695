// XMIDI songs: an IFF packaging of one MIDI stream at 120 ticks per second
// whose note-ons carry their durations. The reader turns a file into timed
// channel messages once, checking every length, count and number against the
// bytes it was given; the writer makes such files (the data-set tool, tests).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr uint32_t kXmidiTicksPerSecond = 120;
/// The longest song the reader accepts: one hour.
inline constexpr uint32_t kXmidiMaxTicks = kXmidiTicksPerSecond * 3600;
/// The longest single note: ten minutes.
inline constexpr uint32_t kXmidiMaxDurationTicks = kXmidiTicksPerSecond * 600;

/// One channel message at its tick. A note-on carries its duration; every
/// other message has duration 0.
struct XmidiEvent {
  uint32_t tick = 0;
  uint8_t status = 0;
  uint8_t data1 = 0;
  uint8_t data2 = 0;
  uint32_t duration_ticks = 0;

  bool operator==(const XmidiEvent&) const = default;
};

/// An instrument a sequence announces in its TIMB chunk.
struct XmidiTimbre {
  uint8_t patch = 0;
  uint8_t bank = 0;

  bool operator==(const XmidiTimbre&) const = default;
};

/// One parsed sequence: its channel messages in time order and the tick of
/// its end-of-track event.
struct XmidiSong {
  std::vector<XmidiTimbre> timbres;
  std::vector<XmidiEvent> events;
  uint32_t end_tick = 0;
};

/// Parses the first sequence of an XMIDI file of `size` bytes. Returns false
/// with a short reason in `error` for anything it cannot bound or does not
/// understand; `song` is then left empty.
bool ReadXmidi(const uint8_t* data, size_t size, XmidiSong* song, std::string* error);

/// Writes a song as FORM XDIR (one sequence) followed by CAT XMID with one
/// FORM XMID holding TIMB and EVNT; events must be in tick order and end at
/// or before end_tick.
std::vector<uint8_t> WriteXmidi(const XmidiSong& song);

/// Bytes of the data of a channel message with this status (0x80-0xEF):
/// two, or one for program change and channel pressure.
int XmidiDataBytes(uint8_t status);
