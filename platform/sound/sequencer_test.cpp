// The sequencer on a counted clock: notes and their ends at the right
// ticks, loops, stop and resume, and volumes scaled linearly.
#include "platform/sound/sequencer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The tick is the fixture's count, not the song position, so it runs on through loops and
// restarts.
struct Message {
  uint32_t tick;
  uint8_t status, data1, data2;
  bool operator==(const Message&) const = default;
};

// Keeps what the sequencer sends, in order, stamped with `tick`, which the fixture moves on.
class RecordingSink final : public MidiSink {
 public:
  void Send(uint8_t status, uint8_t data1, uint8_t data2) override {
    messages.push_back(Message{tick, status, data1, data2});
  }
  std::vector<Message> Notes() const {
    std::vector<Message> notes;
    for (const Message& m : messages) {
      // The mask lets 0x80 and 0x90 through together, so note-offs and note-ons stay, while the
      // channel volumes that Start sends drop out.
      if ((m.status & 0xE0) == 0x80) notes.push_back(m);
    }
    return notes;
  }
  uint32_t tick = 0;
  std::vector<Message> messages;
};

// Two notes: 60 for 5 ticks from tick 0, 64 for 8 ticks from tick 3; the
// song ends at tick 10.
XmidiSong TwoNotes() {
  XmidiSong song;
  // An event lists its tick, status, two data bytes and duration. The second note lasts until tick
  // 11, one past the end of track, which the tests of the ending rely on.
  song.events = {{0, 0x90, 60, 100, 5}, {3, 0x91, 64, 90, 8}};
  song.end_tick = 10;
  return song;
}

class SequencerTest : public ::testing::Test {
 protected:
  // The count moves after each Tick, so the messages of the first Tick carry 0.
  void Run(uint32_t ticks) {
    for (uint32_t i = 0; i < ticks; ++i) {
      sequencer.Tick();
      ++sink.tick;
    }
  }
  // Declared before the sequencer, which is constructed with a reference to it.
  RecordingSink sink;
  Sequencer sequencer{sink};
};

TEST_F(SequencerTest, NotesStartAndEndAtTheirTicks) {
  sequencer.Init(TwoNotes());
  sequencer.SetLoopCount(1);
  sequencer.Start();
  Run(20);
  // The ends fall at 0 + 5 and 3 + 8, and each note-off goes to the channel of its note.
  const std::vector<Message> expected = {
      {0, 0x90, 60, 100}, {3, 0x91, 64, 90}, {5, 0x80, 60, 0}, {11, 0x81, 64, 0}};
  EXPECT_EQ(sink.Notes(), expected);
}

TEST_F(SequencerTest, APlayedOutSequenceIsDoneOnlyAfterItsLastNoteEnds) {
  sequencer.Init(TwoNotes());
  sequencer.SetLoopCount(1);
  sequencer.Start();
  // Eleven calls play ticks 0 to 10. The song has reached its end, but the second note has one
  // tick left, and the twelfth call turns it off.
  Run(11);
  EXPECT_EQ(sequencer.status(), SequenceStatus::Playing);
  Run(1);
  EXPECT_EQ(sequencer.status(), SequenceStatus::Done);
}

TEST_F(SequencerTest, LoopCountNPlaysNTimesAndZeroForEver) {
  sequencer.Init(TwoNotes());
  sequencer.SetLoopCount(3);
  sequencer.Start();
  Run(100);
  int first_note_starts = 0;
  for (const Message& m : sink.Notes()) first_note_starts += (m.status == 0x90);
  // Three passes of 10 ticks are over long before tick 100, so a fourth would show here.
  EXPECT_EQ(first_note_starts, 3);
  // The second pass starts exactly one song length after the first.
  EXPECT_EQ(sink.Notes()[3], (Message{10, 0x90, 60, 100}));

  sink.messages.clear();
  // The count 0 is set before Start, which rewinds the song and clears the passes already counted.
  sequencer.SetLoopCount(0);
  sequencer.Start();
  Run(1000);
  first_note_starts = 0;
  for (const Message& m : sink.Notes()) first_note_starts += (m.status == 0x90);
  // 1000 ticks hold 100 passes of 10 ticks; the last one starts 990 ticks in.
  EXPECT_EQ(first_note_starts, 100);
  EXPECT_EQ(sequencer.status(), SequenceStatus::Playing);
}

TEST_F(SequencerTest, StopSilencesSoundingNotesAndResumeGoesOnFromThere) {
  sequencer.Init(TwoNotes());
  sequencer.SetLoopCount(1);
  sequencer.Start();
  Run(4);  // both notes sound
  sequencer.Stop();
  EXPECT_EQ(sequencer.status(), SequenceStatus::Stopped);
  std::vector<Message> notes = sink.Notes();
  // Two note-ons, then the two note-offs that Stop sent.
  ASSERT_EQ(notes.size(), 4u);
  EXPECT_EQ(notes[2].status & 0xF0, 0x80);
  EXPECT_EQ(notes[3].status & 0xF0, 0x80);
  // Ticks do nothing while stopped: no messages go out and the position stays.
  Run(50);
  EXPECT_EQ(sink.Notes().size(), 4u);
  uint32_t position = sequencer.position();
  // The position goes on, but the notes that Stop cut are not struck again.
  sequencer.Resume();
  Run(1);
  EXPECT_EQ(sequencer.position(), position + 1);
  EXPECT_EQ(sequencer.status(), SequenceStatus::Playing);
}

TEST_F(SequencerTest, VolumesScaleTheChannelVolumeLinearly) {
  XmidiSong song;
  song.events = {{0, 0xB2, 7, 120, 0}};
  song.end_tick = 5;
  sequencer.Init(song);
  sequencer.SetMasterVolume(127);
  sequencer.Start();
  Run(1);
  // Volume changes send messages only while the sequence plays, and the end at tick 5 keeps it
  // playing here.
  sequencer.SetVolume(64);
  sequencer.SetMasterVolume(100);
  const Message last = sink.messages.back();
  // The volumes go out from channel 0 to 15, so the newest message belongs to the last channel.
  EXPECT_EQ(last.status, 0xBF);
  // Channel 3 holds 120 from the song: 120 x 64 x 100 / 127^2 = 47.
  bool found = false;
  // Searched from the back because older volumes for this channel come before the final one: 120
  // from the song, then 60 after SetVolume alone.
  for (auto it = sink.messages.rbegin(); it != sink.messages.rend() && !found; ++it) {
    if (it->status == 0xB2 && it->data1 == 7) {
      EXPECT_EQ(it->data2, 120 * 64 * 100 / (127 * 127));
      found = true;
    }
  }
  EXPECT_TRUE(found);
}

TEST_F(SequencerTest, LibraryControllersAreKeptFromTheSynthesiserButBankSelectGoesThrough) {
  XmidiSong song;
  // 116 lies in the library's own range and is dropped, 114 comes out as controller 0 with its
  // value kept, and 10 passes unchanged.
  song.events = {{0, 0xB0, 116, 1, 0}, {0, 0xB0, 114, 8, 0}, {0, 0xB0, 10, 30, 0}};
  song.end_tick = 2;
  sequencer.Init(song);
  sequencer.Start();
  // Drops the 16 channel volumes that Start sent, so that the song's own messages remain.
  sink.messages.clear();
  Run(1);
  const std::vector<Message> expected = {{0, 0xB0, 0, 8}, {0, 0xB0, 10, 30}};
  EXPECT_EQ(sink.messages, expected);
}

TEST_F(SequencerTest, ANoteOnASoundingKeyReplacesIt) {
  XmidiSong song;
  song.events = {{0, 0x90, 60, 100, 10}, {2, 0x90, 60, 80, 10}, {4, 0x91, 60, 70, 3}};
  song.end_tick = 20;
  sequencer.Init(song);
  sequencer.SetLoopCount(1);
  sequencer.Start();
  // The second note cuts the first at tick 2 and lasts its own 10 ticks, to tick 12; no note-off
  // comes at tick 10, where the first would have ended.
  Run(30);
  // The same key on another channel is another note.
  const std::vector<Message> expected = {{0, 0x90, 60, 100}, {2, 0x80, 60, 0}, {2, 0x90, 60, 80},
                                         {4, 0x91, 60, 70},  {7, 0x81, 60, 0}, {12, 0x80, 60, 0}};
  EXPECT_EQ(sink.Notes(), expected);
}

// A loop count (0) and an XMIDI song of one note-on at tick 0, far longer
// than its pass, with the end of track at tick 0: a pass that takes no time.
constexpr uint8_t kNoTimeSong[] = {0x00, 0x46, 0x4f, 0x52, 0x4d, 0x00, 0x00, 0x00, 0x14, 0x58,
                                   0x4d, 0x49, 0x44, 0x45, 0x56, 0x4e, 0x54, 0x00, 0x00, 0x00,
                                   0x08, 0x90, 0x3c, 0x64, 0xce, 0x10, 0xff, 0x2f, 0x00};

TEST_F(SequencerTest, ALoopThatTakesNoTimePlaysOncePerTickAndHoldsOneNote) {
  XmidiSong song;
  std::string error;
  // The first byte is the loop count, so the song data starts one byte later.
  ASSERT_TRUE(ReadXmidi(kNoTimeSong + 1, sizeof kNoTimeSong - 1, &song, &error)) << error;
  ASSERT_EQ(song.end_tick, 0u);
  ASSERT_EQ(song.events.size(), 1u);
  // The note must outlast the run, so that the note-offs come from replacement and not from its
  // duration running out.
  ASSERT_GT(song.events[0].duration_ticks, 2049u);
  sequencer.Init(song);
  sequencer.SetLoopCount(kNoTimeSong[0]);
  sequencer.Start();
  // Each tick plays one pass, whose note-on first turns off the note held from the tick before.
  Run(2049);
  int note_ons = 0, sounding = 0;
  for (const Message& m : sink.Notes()) {
    const bool on = (m.status & 0xF0) == 0x90;
    note_ons += on;
    // Note-ons less note-offs: 2049 against 2048 leaves one note held.
    sounding += on ? 1 : -1;
  }
  EXPECT_EQ(note_ons, 2049);
  EXPECT_EQ(sounding, 1);
  EXPECT_EQ(sequencer.status(), SequenceStatus::Playing);
}

}  // namespace
