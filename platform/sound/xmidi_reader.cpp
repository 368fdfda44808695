// The XMIDI reader: IFF chunks bounded by their parents, then the event
// stream with its delays, note durations and meta events, each checked
// against the bytes that remain.
#include "platform/sound/xmidi.h"

#include <cstring>

namespace {

constexpr uint8_t kMetaEvent = 0xFF;
constexpr uint8_t kMetaEndOfTrack = 0x2F;
constexpr uint8_t kSysEx = 0xF0;
constexpr uint8_t kSysExContinue = 0xF7;
constexpr uint8_t kNoteOn = 0x90;
constexpr int kMaxVariableBytes = 4;

// A view that owns nothing: it is valid only while the caller's bytes are.
struct Span {
  const uint8_t* data;
  size_t size;
};

struct Chunk {
  char id[4];
  Span body;
};

// Thrown from any depth of the parser and turned into a false result by ReadXmidi. It keeps only
// the pointer, so a reason must outlive the throw, as the string literals used here do.
class Failure {
 public:
  explicit Failure(const char* reason) : reason_(reason) {}
  const char* reason() const { return reason_; }

 private:
  const char* reason_;
};

uint32_t BigEndian32(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

bool IdIs(const char* id, const char* expected) { return std::memcmp(id, expected, 4) == 0; }

// Takes the chunk at `offset` of `span`, moving the offset past it and its
// pad byte.
Chunk TakeChunk(Span span, size_t* offset) {
  if (span.size - *offset < 8) throw Failure("chunk header cut short");
  const uint8_t* header = span.data + *offset;
  uint32_t length = BigEndian32(header + 4);
  // The length is compared with what remains, not added to the offset, so a huge value cannot
  // overflow. This needs an offset within the span, which the steps below preserve.
  if (length > span.size - *offset - 8) throw Failure("chunk longer than its container");
  Chunk chunk;
  std::memcpy(chunk.id, header, 4);
  chunk.body = Span{header + 8, length};
  *offset += 8 + length;
  // Odd-sized bodies are padded to an even length, but a missing pad at the very end is accepted:
  // a 5-byte body ends at offset 13 and moves on to 14 only if the span has a byte there.
  if ((length & 1) != 0 && *offset < span.size) ++*offset;
  return chunk;
}

// The form type of a FORM or CAT chunk and the chunks it holds.
Span FormContents(const Chunk& chunk, const char* type) {
  if (chunk.body.size < 4) throw Failure("form without a type");
  if (!IdIs(reinterpret_cast<const char*>(chunk.body.data), type)) throw Failure("unexpected form type");
  return Span{chunk.body.data + 4, chunk.body.size - 4};
}

class EventStream {
 public:
  explicit EventStream(Span span) : span_(span) {}

  bool AtEnd() const { return offset_ >= span_.size; }
  // Does no bounds check, so callers must test AtEnd first.
  uint8_t Peek() const { return span_.data[offset_]; }
  uint8_t Take() {
    if (AtEnd()) throw Failure("event cut short");
    return span_.data[offset_++];
  }
  uint8_t TakeData() {
    uint8_t value = Take();
    if (value >= 0x80) throw Failure("data byte above 127");
    return value;
  }
  // Each byte adds seven low bits, and a set top bit means that another follows: 0x81 0x00 gives
  // 128. Four bytes hold at most 28 bits, so the value cannot overflow.
  uint32_t TakeVariable() {
    uint32_t value = 0;
    for (int i = 0; i < kMaxVariableBytes; ++i) {
      uint8_t byte = Take();
      value = (value << 7) | (byte & 0x7F);
      if ((byte & 0x80) == 0) return value;
    }
    throw Failure("variable-length number longer than four bytes");
  }
  void Skip(uint32_t count) {
    if (count > span_.size - offset_) throw Failure("meta or system event longer than the events");
    offset_ += count;
  }

 private:
  Span span_;
  size_t offset_ = 0;
};

std::vector<XmidiTimbre> ReadTimbres(Span body) {
  if (body.size < 2) throw Failure("timbre list cut short");
  // The count is little-endian, unlike the big-endian chunk lengths.
  uint16_t count = static_cast<uint16_t>(body.data[0] | (body.data[1] << 8));
  if (size_t{count} * 2 > body.size - 2) throw Failure("timbre count beyond its chunk");
  std::vector<XmidiTimbre> timbres(count);
  for (uint16_t i = 0; i < count; ++i) timbres[i] = XmidiTimbre{body.data[2 + 2 * i], body.data[3 + 2 * i]};
  return timbres;
}

void ReadEvents(Span body, XmidiSong* song) {
  EventStream stream(body);
  uint32_t tick = 0;
  while (!stream.AtEnd()) {
    // A delay is a run of bytes below 0x80 that are added up, not shifted together: 127, 127, 10
    // waits 264 ticks. Checking the limit after every byte keeps the sum from overflowing.
    while (!stream.AtEnd() && stream.Peek() < 0x80) {
      tick += stream.Take();
      if (tick > kXmidiMaxTicks) throw Failure("song longer than an hour");
    }
    if (stream.AtEnd()) break;
    uint8_t status = stream.Take();
    if (status == kMetaEvent) {
      uint8_t type = stream.TakeData();
      uint32_t length = stream.TakeVariable();
      stream.Skip(length);
      // The payload is skipped before this test, so even the end event must fit. Returning here
      // ignores later bytes, so no message can come after end_tick.
      if (type == kMetaEndOfTrack) {
        song->end_tick = tick;
        return;
      }
      continue;
    }
    if (status == kSysEx || status == kSysExContinue) {
      stream.Skip(stream.TakeVariable());
      continue;
    }
    // The delay loop has consumed everything below 0x80, so a status from 0x80 to 0xEF is left
    // after this check.
    if (status >= 0xF0) throw Failure("unknown system message");
    XmidiEvent event;
    event.tick = tick;
    event.status = status;
    event.data1 = stream.TakeData();
    if (XmidiDataBytes(status) == 2) event.data2 = stream.TakeData();
    // The duration follows the velocity: 90 3C 64 3C is note 60 at velocity 100 for 60 ticks.
    if ((status & 0xF0) == kNoteOn) {
      event.duration_ticks = stream.TakeVariable();
      if (event.duration_ticks > kXmidiMaxDurationTicks) throw Failure("note longer than ten minutes");
    }
    song->events.push_back(event);
  }
  throw Failure("events without end of track");
}

// Unknown chunks are skipped and TIMB is optional, but it counts only ahead of EVNT, because
// reading stops after the events.
void ReadSequence(Span form, XmidiSong* song) {
  bool has_events = false;
  for (size_t offset = 0; offset < form.size;) {
    Chunk chunk = TakeChunk(form, &offset);
    if (IdIs(chunk.id, "TIMB")) {
      song->timbres = ReadTimbres(chunk.body);
    } else if (IdIs(chunk.id, "EVNT")) {
      ReadEvents(chunk.body, song);
      has_events = true;
      break;
    }
  }
  if (!has_events) throw Failure("sequence without events");
}

void ReadFile(Span file, XmidiSong* song) {
  size_t offset = 0;
  Chunk first = TakeChunk(file, &offset);
  // A leading XDIR form is passed over without reading its contents. What follows may be a bare
  // XMID form or a catalogue, of which only the first sequence is read.
  if (IdIs(first.id, "FORM") && first.body.size >= 4 && IdIs(reinterpret_cast<const char*>(first.body.data), "XDIR")) {
    first = TakeChunk(file, &offset);
  }
  if (IdIs(first.id, "FORM")) {
    ReadSequence(FormContents(first, "XMID"), song);
    return;
  }
  if (!IdIs(first.id, "CAT ")) throw Failure("no XMIDI catalogue");
  Span catalogue = FormContents(first, "XMID");
  size_t inner = 0;
  Chunk sequence = TakeChunk(catalogue, &inner);
  if (!IdIs(sequence.id, "FORM")) throw Failure("catalogue without a sequence form");
  ReadSequence(FormContents(sequence, "XMID"), song);
}

}  // namespace

int XmidiDataBytes(uint8_t status) {
  uint8_t kind = status & 0xF0;
  return (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
}

// A failure can strike after some events were stored, so the song is cleared again on that path.
// Only Failure is caught; other exceptions, such as a failed allocation, reach the caller. On
// success `error` is left untouched.
bool ReadXmidi(const uint8_t* data, size_t size, XmidiSong* song, std::string* error) {
  *song = XmidiSong{};
  try {
    ReadFile(Span{data, size}, song);
    return true;
  } catch (const Failure& failure) {
    *song = XmidiSong{};
    *error = failure.reason();
    return false;
  }
}
