// The XMIDI writer: the event stream with delays in bytes below 0x80 and
// note durations as variable-length numbers, wrapped in its IFF chunks.
#include "platform/sound/xmidi.h"

#include <string_view>

namespace {

// Builds the file from the inside out in byte vectors: the events are encoded first, then wrapped
// in chunks, and the chunks in typed forms, so each length is known when its header is written.
// The result is a directory form followed by a catalogue holding one sequence.
constexpr uint8_t kMaxDelayByte = 0x7F;

void PutBigEndian32(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

// Splits the value into groups of seven bits, lowest first, and writes them highest first with the
// top bit set on all but the last. 300 gives the groups 2C and 02 and is written as 82 2C; zero
// still gives one byte.
void PutVariable(std::vector<uint8_t>& out, uint32_t value) {
  uint8_t groups[5];
  int count = 0;
  do {
    groups[count++] = value & 0x7F;
    value >>= 7;
  } while (value != 0);
  while (count > 1) out.push_back(static_cast<uint8_t>(groups[--count] | 0x80));
  out.push_back(groups[0]);
}

// Zero ticks write nothing, so events on the same tick follow each other directly.
void PutDelay(std::vector<uint8_t>& out, uint32_t ticks) {
  while (ticks > 0) {
    uint8_t step = static_cast<uint8_t>(ticks > kMaxDelayByte ? kMaxDelayByte : ticks);
    out.push_back(step);
    ticks -= step;
  }
}

std::vector<uint8_t> Chunk(std::string_view id, const std::vector<uint8_t>& body) {
  std::vector<uint8_t> out(id.begin(), id.end());
  PutBigEndian32(out, static_cast<uint32_t>(body.size()));
  out.insert(out.end(), body.begin(), body.end());
  // The padding byte keeps the next chunk on an even offset and is not counted in the length.
  if ((body.size() & 1) != 0) out.push_back(0);
  return out;
}

std::vector<uint8_t> Typed(std::string_view type, const std::vector<std::vector<uint8_t>>& parts) {
  std::vector<uint8_t> body(type.begin(), type.end());
  for (const auto& part : parts) body.insert(body.end(), part.begin(), part.end());
  return body;
}

std::vector<uint8_t> EventBytes(const XmidiSong& song) {
  std::vector<uint8_t> out;
  uint32_t tick = 0;
  for (const XmidiEvent& event : song.events) {
    // Events must be in ascending tick order, as the unsigned difference would otherwise wrap
    // round.
    PutDelay(out, event.tick - tick);
    tick = event.tick;
    out.push_back(event.status);
    out.push_back(event.data1);
    if (XmidiDataBytes(event.status) == 2) out.push_back(event.data2);
    // The mask drops the channel, so 0x99 counts as a note too.
    if ((event.status & 0xF0) == 0x90) PutVariable(out, event.duration_ticks);
  }
  PutDelay(out, song.end_tick - tick);
  out.insert(out.end(), {0xFF, 0x2F, 0x00});
  return out;
}

}  // namespace

std::vector<uint8_t> WriteXmidi(const XmidiSong& song) {
  std::vector<uint8_t> timbres;
  // The count is stored low byte first, unlike the chunk lengths: two timbres give 02 00.
  timbres.push_back(static_cast<uint8_t>(song.timbres.size()));
  timbres.push_back(static_cast<uint8_t>(song.timbres.size() >> 8));
  for (const XmidiTimbre& timbre : song.timbres) timbres.insert(timbres.end(), {timbre.patch, timbre.bank});

  std::vector<uint8_t> directory = Chunk("FORM", Typed("XDIR", {Chunk("INFO", {1, 0})}));
  std::vector<uint8_t> sequence =
      Chunk("FORM", Typed("XMID", {Chunk("TIMB", timbres), Chunk("EVNT", EventBytes(song))}));
  std::vector<uint8_t> catalogue = Chunk("CAT ", Typed("XMID", {sequence}));
  directory.insert(directory.end(), catalogue.begin(), catalogue.end());
  return directory;
}
