// XMIDI files written and read back, and damaged files refused with a reason.
#include "platform/sound/xmidi.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Builds songs as structs, turns them into bytes with WriteXmidi and hands those bytes to
// ReadXmidi, either untouched or after a test has altered them. Good input must come back equal;
// bad input must give a false result and one exact error text. SmallSong is the shared sample, and
// the order of its first events matters, because the damage cases count byte offsets from the
// start of its event stream.
XmidiSong SmallSong() {
  XmidiSong song;
  song.timbres = {{0, 0}, {33, 0}};
  song.events = {
      {0, 0xC0, 0, 0, 0},        {0, 0xB0, 7, 100, 0},     {0, 0x90, 60, 100, 300},
      {300, 0x99, 36, 120, 12},  {300, 0xE1, 0, 64, 0},    {450, 0x91, 40, 90, 16384},
  };
  song.end_tick = 480;
  return song;
}

TEST(Xmidi, WrittenSongReadsBackEqual) {
  XmidiSong song = SmallSong();
  std::vector<uint8_t> bytes = WriteXmidi(song);
  XmidiSong back;
  std::string error;
  ASSERT_TRUE(ReadXmidi(bytes.data(), bytes.size(), &back, &error)) << error;
  EXPECT_EQ(back.timbres, song.timbres);
  // The three durations take one, two and three bytes in the file: 12 is 0C, 300 is 82 2C and
  // 16384 is 81 80 00.
  EXPECT_EQ(back.events, song.events);
  EXPECT_EQ(back.end_tick, 480u);
}

TEST(Xmidi, DelayOf300TicksIsWrittenAsFullBytesAndTheRest) {
  XmidiSong song;
  song.events = {{300, 0xC0, 5, 0, 0}};
  song.end_tick = 300;
  std::vector<uint8_t> bytes = WriteXmidi(song);
  // 300 = 127 + 127 + 46, so two full delay bytes and 0x2E stand before the event.
  const std::vector<uint8_t> expected = {0x7F, 0x7F, 0x2E, 0xC0, 0x05};
  EXPECT_NE(std::search(bytes.begin(), bytes.end(), expected.begin(), expected.end()), bytes.end());
}

TEST(Xmidi, ASongStartingWithTheSequenceFormIsAccepted) {
  std::vector<uint8_t> bytes = WriteXmidi(SmallSong());
  // Skip FORM XDIR (12 + INFO 10 bytes) and the CAT header (12 bytes).
  std::vector<uint8_t> bare(bytes.begin() + 22 + 12, bytes.end());
  XmidiSong back;
  std::string error;
  ASSERT_TRUE(ReadXmidi(bare.data(), bare.size(), &back, &error)) << error;
  EXPECT_EQ(back.events.size(), SmallSong().events.size());
}

// Offsets into a written song: the EVNT chunk's body starts after the
// header bytes counted here.
size_t EventsOffset(const std::vector<uint8_t>& bytes) {
  // The array also holds a terminating zero; id + 4 leaves it out of the search.
  const char id[] = "EVNT";
  auto it = std::search(bytes.begin(), bytes.end(), id, id + 4);
  // The chunk's four id bytes and four length bytes make up the 8.
  return static_cast<size_t>(it - bytes.begin()) + 8;
}

// Where the end-of-track event stands.
size_t EndOfTrack(const std::vector<uint8_t>& bytes) {
  const uint8_t end[] = {0xFF, 0x2F, 0x00};
  // The last match is taken, since the same three bytes could also turn up earlier as data.
  return static_cast<size_t>(std::find_end(bytes.begin(), bytes.end(), end, end + 3) - bytes.begin());
}

struct Damage {
  const char* name;
  std::function<void(std::vector<uint8_t>&)> apply;
  const char* reason;
};

TEST(Xmidi, DamagedSongsAreRefusedWithTheirReason) {
  // Byte 7 is the lowest byte of the first FORM's big-endian length, and byte 22 is the first
  // letter of the CAT chunk after the 22-byte directory. Cutting the file in half leaves the
  // directory whole but ends inside the catalogue, whose length then reaches too far.
  const std::vector<Damage> damages = {
      {"empty", [](auto& b) { b.clear(); }, "chunk header cut short"},
      {"outer length too long", [](auto& b) { b[7] = 0xFF; }, "chunk longer than its container"},
      {"cut in the middle", [](auto& b) { b.resize(b.size() / 2); }, "chunk longer than its container"},
      {"not XMIDI", [](auto& b) { b[0] = 'X'; b[22] = 'X'; }, "no XMIDI catalogue"},
      {"data byte above 127",
       [](auto& b) { b[EventsOffset(b) + 1] = 0x85; }, "data byte above 127"},
      {"endless variable number",
       [](auto& b) {
         // Before it stand a program change (2 bytes), a controller change (3) and the note's
         // status, key and velocity (3).
         size_t at = EventsOffset(b) + 8;  // duration of the first note
         b[at] = 0xFF; b[at + 1] = 0xFF; b[at + 2] = 0xFF; b[at + 3] = 0xFF; b[at + 4] = 0xFF;
       },
       "variable-length number longer than four bytes"},
      {"unknown system message", [](auto& b) { b[EventsOffset(b)] = 0xF4; }, "unknown system message"},
      {"no end of track",
       [](auto& b) {
         // Bytes below 0x80 are delays, so the end event turns into three waits of 127 ticks and
         // the stream simply runs out.
         size_t end = EndOfTrack(b);
         b[end] = 0x7F; b[end + 1] = 0x7F; b[end + 2] = 0x7F;
       },
       "events without end of track"},
      {"meta length beyond the events",
       [](auto& b) { b[EndOfTrack(b) + 2] = 0x40; }, "meta or system event longer than the events"},
  };
  for (const Damage& damage : damages) {
    std::vector<uint8_t> bytes = WriteXmidi(SmallSong());
    damage.apply(bytes);
    XmidiSong song;
    // A value other than zero shows that a failed read resets the caller's song.
    song.end_tick = 7;
    std::string error;
    EXPECT_FALSE(ReadXmidi(bytes.data(), bytes.size(), &song, &error)) << damage.name;
    EXPECT_EQ(error, damage.reason) << damage.name;
    EXPECT_TRUE(song.events.empty()) << damage.name;
    EXPECT_EQ(song.end_tick, 0u) << damage.name;
  }
}

TEST(Xmidi, ASongLongerThanAnHourIsRefused) {
  XmidiSong song;
  // The writer sets no limit of its own; with no events, the whole length goes out as delay bytes.
  song.end_tick = kXmidiMaxTicks + 1;
  std::vector<uint8_t> bytes = WriteXmidi(song);
  XmidiSong back;
  std::string error;
  EXPECT_FALSE(ReadXmidi(bytes.data(), bytes.size(), &back, &error));
  EXPECT_EQ(error, "song longer than an hour");
}

TEST(Xmidi, ANoteLongerThanTenMinutesIsRefused) {
  XmidiSong song;
  song.events = {{0, 0x90, 60, 100, kXmidiMaxDurationTicks + 1}};
  // The song itself stays short, so only the note's duration can be the cause of the refusal.
  song.end_tick = 10;
  std::vector<uint8_t> bytes = WriteXmidi(song);
  XmidiSong back;
  std::string error;
  EXPECT_FALSE(ReadXmidi(bytes.data(), bytes.size(), &back, &error));
  EXPECT_EQ(error, "note longer than ten minutes");
}

}  // namespace
