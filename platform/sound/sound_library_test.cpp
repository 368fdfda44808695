// The sound library stand-in on the null front end and a virtual clock:
// driver installation, the timer service, samples and sequences whose
// statuses follow the mix on the clock, and the events it records.
#include "platform/sound/sound_library.h"

#include <vector>

#include "platform/hardware/pit_8254.h"
#include "platform/sound/audio_system.h"
#include "platform/sound/xmidi.h"
#include "platform/test_machine.h"

namespace {

// The virtual clock is advanced in nanoseconds, so one millisecond is 1,000,000 units.
constexpr uint64_t kMs = 1000000;

class SoundLibraryTest : public TestMachine {
 protected:
  // The base set-up comes first, then the INI files, because the installers read them from the
  // current directory when a test calls them. No driver is installed here: each test installs what
  // it needs.
  void SetUp() override {
    TestMachine::SetUp();
    WriteHostFile("MDI.INI", "[MDI]\r\nDRIVER=SYNTH\r\n");
    WriteHostFile("DIG.INI", "[DIG]\r\nDRIVER=MIXER\r\nRATE=22050\r\n");
    AIL_startup();
  }
  // The library's state lives inside the machine, so it is shut down while the base class still
  // has the machine up.
  void TearDown() override {
    AIL_shutdown();
    TestMachine::TearDown();
  }
  static void Advance(uint64_t ms) {
    // The timer chip hands over at most one second of ticks per poll.
    while (ms > 0) {
      // Long waits are cut into steps of at most 100 ms, well under the timer chip's limit:
      // Advance(250) moves the clock by 100, 100 and 50 ms.
      uint64_t step = ms < 100 ? ms : 100;
      PlatformAdvanceClock(step * kMs);
      ms -= step;
    }
  }
  // Copies the events of one kind out of the machine's log in the order they were recorded, so a
  // test can check counts and ticks without the other kinds in between.
  static std::vector<SoundEvent> Events(SoundEventKind kind) {
    std::vector<SoundEvent> out;
    for (const SoundEvent& event : Machine().audio().events().events()) {
      if (event.kind == kind) out.push_back(event);
    }
    return out;
  }
};

TEST_F(SoundLibraryTest, DriversInstallFromTheirFilesAndAMissingOrSwitchedOffFileAnswersOne) {
  HMDIDRIVER mdi = nullptr;
  HDIGDRIVER dig = nullptr;
  EXPECT_EQ(AIL_install_MDI_INI(&mdi), AIL_INIT_SUCCESS);
  EXPECT_NE(mdi, nullptr);
  EXPECT_EQ(AIL_install_DIG_INI(&dig), AIL_INIT_SUCCESS);
  EXPECT_NE(dig, nullptr);
  AIL_uninstall_MDI_driver(mdi);
  AIL_uninstall_DIG_driver(dig);

  std::filesystem::remove(root_ / "MDI.INI");
  EXPECT_EQ(AIL_install_MDI_INI(&mdi), AIL_NO_INI_FILE);
  // The variable still held the uninstalled driver's pointer, so this also checks that a failed
  // install overwrites it with null.
  EXPECT_EQ(mdi, nullptr);
  WriteHostFile("DIG.INI", "[DIG]\r\nDRIVER=NONE\r\n");
  EXPECT_EQ(AIL_install_DIG_INI(&dig), AIL_NO_INI_FILE);
  WriteHostFile("DIG.INI", "[DIG]\r\nDRIVER=MIXER\r\nRATE=fast\r\n");
  EXPECT_EQ(AIL_install_DIG_INI(&dig), AIL_INIT_FAILURE);
  // The bad value stands on the third line of the file, after the section header and DRIVER, which
  // is where the reported line number comes from.
  EXPECT_STREQ(AIL_last_error(), "DIG.INI line 3: RATE must be 1000 to 44100");
}

// The callback is a plain function pointer with no object behind it, so the count has to be a
// global. The test resets it before use.
int timer_calls = 0;
void CountCall(uint32_t) { ++timer_calls; }

TEST_F(SoundLibraryTest, TheTimerServiceCallsAt60HzAtPollPoints) {
  timer_calls = 0;
  HTIMER timer = AIL_register_timer(CountCall);
  ASSERT_GE(timer, 0);
  AIL_set_timer_frequency(timer, 60);
  AIL_start_timer(timer);
  EXPECT_EQ(Machine().pit().divisor(0), kPitInputHz / 60);
  Advance(10000);
  // Ten seconds at 60 calls a second make 600. The count must then stay at 600 through another
  // second once the timer is stopped.
  EXPECT_EQ(timer_calls, 600);
  AIL_stop_timer(timer);
  Advance(1000);
  EXPECT_EQ(timer_calls, 600);
  AIL_release_timer_handle(timer);
}

void* counted_block = nullptr;
int allocations = 0;
// The counter is a balance and not a total: it goes up for each block taken and down for each one
// given back, so 0 after the uninstall means that the driver returned its storage.
void* CountingMalloc(uint32_t size) {
  ++allocations;
  counted_block = std::malloc(size);
  return counted_block;
}
void CountingFree(void* block) {
  --allocations;
  std::free(block);
}

TEST_F(SoundLibraryTest, DriversTakeTheirMemoryThroughTheCallbacks) {
  allocations = 0;
  // The callbacks must be in place before the install, since that is when the driver takes its
  // working storage.
  AIL_mem_use_malloc(CountingMalloc);
  AIL_mem_use_free(CountingFree);
  HDIGDRIVER dig = nullptr;
  ASSERT_EQ(AIL_install_DIG_INI(&dig), AIL_INIT_SUCCESS);
  EXPECT_EQ(allocations, 1);
  AIL_uninstall_DIG_driver(dig);
  EXPECT_EQ(allocations, 0);
}

TEST_F(SoundLibraryTest, ASampleOfNBytesAtRateRIsDoneAfterNOverRSeconds) {
  HDIGDRIVER dig = nullptr;
  ASSERT_EQ(AIL_install_DIG_INI(&dig), AIL_INIT_SUCCESS);
  HSAMPLE sample = AIL_allocate_sample_handle(dig);
  std::vector<uint8_t> data(5500, 200);  // half a second at 11000 Hz
  AIL_init_sample(sample);
  AIL_set_sample_address(sample, data.data(), 5500);
  AIL_set_sample_volume(sample, 90);
  AIL_set_sample_playback_rate(sample, 11000);
  AIL_set_sample_pan(sample, 64);
  AIL_start_sample(sample);
  // At 11000 Hz, 499 ms play 5489 of the 5500 bytes, so the sample is still running; the next
  // millisecond takes it to its end.
  Advance(499);
  EXPECT_EQ(AIL_sample_status(sample), SMP_PLAYING);
  Advance(1);
  EXPECT_EQ(AIL_sample_status(sample), SMP_DONE);
  std::vector<SoundEvent> starts = Events(SoundEventKind::SampleStart);
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].tick, 0u);
  EXPECT_EQ(starts[0].values[0], 5500);
  EXPECT_EQ(starts[0].values[1], 11000);
  EXPECT_EQ(starts[0].values[2], 90);
  EXPECT_EQ(starts[0].values[3], 64);
  std::vector<SoundEvent> ends = Events(SoundEventKind::SampleEnd);
  ASSERT_EQ(ends.size(), 1u);
  // Half a second on the log's 60 Hz scale is tick 30. The value 1 below means that the sample
  // played to its end and was not cut off.
  EXPECT_EQ(ends[0].tick, 30u);
  EXPECT_EQ(ends[0].values[0], 1);
}

TEST_F(SoundLibraryTest, EndingASampleSilencesItAtOnce) {
  HDIGDRIVER dig = nullptr;
  ASSERT_EQ(AIL_install_DIG_INI(&dig), AIL_INIT_SUCCESS);
  HSAMPLE sample = AIL_allocate_sample_handle(dig);
  // Samples are unsigned with silence at 128, so 255 is far from silent. At the default 11025 Hz
  // this data lasts two seconds, so after 100 ms only the explicit end can explain a silent mix.
  std::vector<uint8_t> data(22050, 255);
  AIL_init_sample(sample);
  AIL_set_sample_address(sample, data.data(), 22050);
  AIL_start_sample(sample);
  Advance(100);
  AIL_end_sample(sample);
  EXPECT_EQ(AIL_sample_status(sample), SMP_DONE);
  int16_t out[2 * 64];
  Machine().audio().Render(out, 64);
  for (int16_t value : out) EXPECT_EQ(value, 0);
}

TEST_F(SoundLibraryTest, TwelveLoudVoicesSaturateAndNeverWrap) {
  HDIGDRIVER dig = nullptr;
  ASSERT_EQ(AIL_install_DIG_INI(&dig), AIL_INIT_SUCCESS);
  std::vector<uint8_t> high(22050, 255);
  std::vector<uint8_t> low(22050, 0);
  for (int i = 0; i < 12; ++i) {
    HSAMPLE sample = AIL_allocate_sample_handle(dig);
    AIL_init_sample(sample);
    // Six voices at the top value go hard left and six at the bottom value go hard right, so each
    // channel is driven past a different limit. At 256 per sample step, six times 127 is 195072,
    // which would wrap to -1536 in 16 bits, and six times -128 would wrap to 0.
    AIL_set_sample_address(sample, (i < 6 ? high : low).data(), 22050);
    AIL_set_sample_playback_rate(sample, 22050);
    AIL_set_sample_pan(sample, i < 6 ? 0 : 127);
    AIL_start_sample(sample);
  }
  int16_t out[2 * 256];
  Machine().audio().Render(out, 256);
  for (int i = 0; i < 256; ++i) {
    EXPECT_EQ(out[2 * i], INT16_MAX);
    EXPECT_EQ(out[2 * i + 1], INT16_MIN);
  }
}

TEST_F(SoundLibraryTest, MasterVolumeScalesTheMixLinearly) {
  HDIGDRIVER dig = nullptr;
  ASSERT_EQ(AIL_install_DIG_INI(&dig), AIL_INIT_SUCCESS);
  std::vector<uint8_t> data(22050, 228);  // +100
  HSAMPLE sample = AIL_allocate_sample_handle(dig);
  AIL_init_sample(sample);
  AIL_set_sample_address(sample, data.data(), 22050);
  AIL_set_sample_playback_rate(sample, 22050);
  AIL_set_sample_volume(sample, 127);
  AIL_set_digital_master_volume(dig, 50);
  EXPECT_EQ(AIL_digital_master_volume(dig), 50);
  AIL_start_sample(sample);
  int16_t out[2 * 4];
  Machine().audio().Render(out, 4);
  // 228 lies 100 above the silent level of 128. With the sample at full volume and centred, only
  // the master volume scales it: 25600 * 50 / 127 is 10078 after integer division.
  EXPECT_EQ(out[0], 100 * 256 * 50 / 127);
}

TEST_F(SoundLibraryTest, AStreamedSampleAsksForBuffersAsTheMixPlaysThem) {
  HDIGDRIVER dig = nullptr;
  ASSERT_EQ(AIL_install_DIG_INI(&dig), AIL_INIT_SUCCESS);
  HSAMPLE sample = AIL_allocate_sample_handle(dig);
  std::vector<uint8_t> a(2205, 150);  // 0.1 s each at 22050 Hz
  std::vector<uint8_t> b(2205, 160);
  AIL_init_sample(sample);
  AIL_set_sample_playback_rate(sample, 22050);
  ASSERT_EQ(AIL_sample_buffer_ready(sample), 0);
  // AIL_start_sample is not called in this test: loading the buffers is enough to set the sample
  // playing.
  AIL_load_sample_buffer(sample, 0, a.data(), 2205);
  ASSERT_EQ(AIL_sample_buffer_ready(sample), 1);
  AIL_load_sample_buffer(sample, 1, b.data(), 2205);
  EXPECT_EQ(AIL_sample_buffer_ready(sample), -1);
  Advance(99);
  EXPECT_EQ(AIL_sample_buffer_ready(sample), -1);
  Advance(1);
  EXPECT_EQ(AIL_sample_buffer_ready(sample), 0);
  // The empty load marks the end of the stream while buffer 1 is still sounding. The sample
  // therefore stays in the playing state for that buffer's 0.1 s and is done 200 ms after the
  // first load.
  AIL_load_sample_buffer(sample, 0, nullptr, 0);
  Advance(99);
  EXPECT_EQ(AIL_sample_status(sample), SMP_PLAYING);
  Advance(1);
  EXPECT_EQ(AIL_sample_status(sample), SMP_DONE);
}

XmidiSong OneNoteSong() {
  XmidiSong song;
  // The fields are tick, status, two data bytes and duration. At 120 ticks a second, the note
  // starts at tick 12 (0.1 s), lasts 60 ticks (0.5 s) and leaves 48 ticks of silence before the
  // end at one second.
  song.events = {{0, 0xC0, 19, 0, 0}, {12, 0x90, 60, 100, 60}};
  song.end_tick = 120;
  return song;
}

// Installs the XMIDI driver and starts the one-note song with a loop count;
// null when a step fails.
HSEQUENCE StartOneNoteSong(int32_t loop_count) {
  HMDIDRIVER mdi = nullptr;
  if (AIL_install_MDI_INI(&mdi) != AIL_INIT_SUCCESS) return nullptr;
  HSEQUENCE sequence = AIL_allocate_sequence_handle(mdi);
  // These bytes are freed on return while the sequence plays on, so the tests rely on
  // AIL_init_sequence keeping no pointer into them.
  std::vector<uint8_t> bytes = WriteXmidi(OneNoteSong());
  if (AIL_init_sequence(sequence, bytes.data(), 0, static_cast<uint32_t>(bytes.size())) != 1) return nullptr;
  AIL_set_sequence_loop_count(sequence, loop_count);
  AIL_start_sequence(sequence);
  return sequence;
}

TEST_F(SoundLibraryTest, ASequencePlaysOnTheMixClockAndLoopsAsAsked) {
  HSEQUENCE sequence = StartOneNoteSong(2);
  ASSERT_NE(sequence, nullptr);
  Advance(1000);
  EXPECT_EQ(AIL_sequence_status(sequence), SEQ_PLAYING);
  Advance(1000);
  EXPECT_EQ(AIL_sequence_status(sequence), SEQ_DONE);
  std::vector<uint32_t> note_ticks;
  for (const SoundEvent& event : Events(SoundEventKind::ChannelMessage)) {
    // The mask drops the channel and the bit that separates note-on (0x90) from note-off (0x80),
    // so both are collected; a program change (0xC0) is not.
    if ((event.values[0] & 0xE0) == 0x80) note_ticks.push_back(event.tick);
  }
  // 60 Hz event ticks: the note starts 0.1 s into each pass and lasts 0.5 s.
  EXPECT_EQ(note_ticks, (std::vector<uint32_t>{6, 36, 66, 96}));
  // Looping back is not an end: two passes give a single end event.
  EXPECT_EQ(Events(SoundEventKind::SequenceEnd).size(), 1u);
}

TEST_F(SoundLibraryTest, StopAndResumeKeepThePlace) {
  HSEQUENCE sequence = StartOneNoteSong(1);
  ASSERT_NE(sequence, nullptr);
  // 50 ms is half-way to the note at 100 ms, so a note-on seen while stopped would mean that the
  // song had kept running.
  Advance(50);
  AIL_stop_sequence(sequence);
  EXPECT_EQ(AIL_sequence_status(sequence), SEQ_STOPPED);
  Advance(5000);
  EXPECT_TRUE(Events(SoundEventKind::ChannelMessage).size() < 20);
  bool note_started = false;
  for (const SoundEvent& event : Events(SoundEventKind::ChannelMessage)) note_started |= event.values[0] == 0x90;
  EXPECT_FALSE(note_started);
  AIL_resume_sequence(sequence);
  // Together with the 50 ms before the stop, this reaches 150 ms of song time, past the start of
  // the note.
  Advance(100);
  note_started = false;
  for (const SoundEvent& event : Events(SoundEventKind::ChannelMessage)) note_started |= event.values[0] == 0x90;
  EXPECT_TRUE(note_started);
}

TEST_F(SoundLibraryTest, ARefusedSongGivesZeroWithTheReason) {
  HMDIDRIVER mdi = nullptr;
  ASSERT_EQ(AIL_install_MDI_INI(&mdi), AIL_INIT_SUCCESS);
  HSEQUENCE sequence = AIL_allocate_sequence_handle(mdi);
  std::vector<uint8_t> bytes = WriteXmidi(OneNoteSong());
  // Ten bytes are held back while the lengths written in the file stay the same, so the catalogue
  // chunk claims more than is left.
  EXPECT_EQ(AIL_init_sequence(sequence, bytes.data(), 0, static_cast<uint32_t>(bytes.size() - 10)), 0);
  EXPECT_STREQ(AIL_last_error(), "XMIDI refused: chunk longer than its container");
  EXPECT_EQ(AIL_sequence_status(sequence), SEQ_DONE);
}

TEST_F(SoundLibraryTest, ShutdownGivesTheTimerInterruptBack) {
  // Vector 8 belongs to IRQ 0, and SetUp has already started the library, so this is the library's
  // own handler.
  InterruptHandler during = GetProtectedModeVector(8);
  AIL_shutdown();
  EXPECT_NE(GetProtectedModeVector(8), during);
  // Starting again must put the same handler back, and it also leaves a running library for
  // TearDown to shut down.
  AIL_startup();
  EXPECT_EQ(GetProtectedModeVector(8), during);
}

}  // namespace
