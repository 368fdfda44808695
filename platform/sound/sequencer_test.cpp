// The sequencer on a counted clock: notes and their ends at the right
// ticks, loops, stop and resume, and volumes scaled linearly.
#include "platform/sound/sequencer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Message {
  uint32_t tick;
  uint8_t status, data1, data2;
  bool operator==(const Message&) const = default;
};

class RecordingSink final : public MidiSink {
 public:
  void Send(uint8_t status, uint8_t data1, uint8_t data2) override {
    messages.push_back(Message{tick, status, data1, data2});
  }
  std::vector<Message> Notes() const {
    std::vector<Message> notes;
    for (const Message& m : messages) {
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
  song.events = {{0, 0x90, 60, 100, 5}, {3, 0x91, 64, 90, 8}};
  song.end_tick = 10;
  return song;
}

class SequencerTest : public ::testing::Test {
 protected:
  void Run(uint32_t ticks) {
    for (uint32_t i = 0; i < ticks; ++i) {
      sequencer.Tick();
      ++sink.tick;
    }
  }
  RecordingSink sink;
  Sequencer sequencer{sink};
};

TEST_F(SequencerTest, NotesStartAndEndAtTheirTicks) {
  sequencer.Init(TwoNotes());
  sequencer.SetLoopCount(1);
  sequencer.Start();
  Run(20);
  const std::vector<Message> expected = {
      {0, 0x90, 60, 100}, {3, 0x91, 64, 90}, {5, 0x80, 60, 0}, {11, 0x81, 64, 0}};
  EXPECT_EQ(sink.Notes(), expected);
}

TEST_F(SequencerTest, APlayedOutSequenceIsDoneOnlyAfterItsLastNoteEnds) {
  sequencer.Init(TwoNotes());
  sequencer.SetLoopCount(1);
  sequencer.Start();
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
  EXPECT_EQ(first_note_starts, 3);
  // The second pass starts exactly one song length after the first.
  EXPECT_EQ(sink.Notes()[3], (Message{10, 0x90, 60, 100}));

  sink.messages.clear();
  sequencer.SetLoopCount(0);
  sequencer.Start();
  Run(1000);
  first_note_starts = 0;
  for (const Message& m : sink.Notes()) first_note_starts += (m.status == 0x90);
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
  ASSERT_EQ(notes.size(), 4u);
  EXPECT_EQ(notes[2].status & 0xF0, 0x80);
  EXPECT_EQ(notes[3].status & 0xF0, 0x80);
  Run(50);
  EXPECT_EQ(sink.Notes().size(), 4u);
  uint32_t position = sequencer.position();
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
  sequencer.SetVolume(64);
  sequencer.SetMasterVolume(100);
  const Message last = sink.messages.back();
  EXPECT_EQ(last.status, 0xBF);
  // Channel 3 holds 120 from the song: 120 x 64 x 100 / 127^2 = 47.
  bool found = false;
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
  song.events = {{0, 0xB0, 116, 1, 0}, {0, 0xB0, 114, 8, 0}, {0, 0xB0, 10, 30, 0}};
  song.end_tick = 2;
  sequencer.Init(song);
  sequencer.Start();
  sink.messages.clear();
  Run(1);
  const std::vector<Message> expected = {{0, 0xB0, 0, 8}, {0, 0xB0, 10, 30}};
  EXPECT_EQ(sink.messages, expected);
}

}  // namespace
