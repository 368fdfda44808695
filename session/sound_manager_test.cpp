// The sound manager over the stand-in library on the null front end.
#include "session/sound_manager.h"

#include "session/sound_test_fixture.h"

namespace {

using SoundManagerTest = SOUND_TEST;

// Drives the sound manager through its public functions and checks the slot views, the console
// text, the open files and the events the library logged. Time moves by AdvanceMs, and since a
// request only queues a sample, a test must call SoundUpdate before a voice starts, is fed or is
// cleared away. Most tests begin with StartSound; those about quiet or failing starts call
// SoundStart themselves. This first test spans 3 + 4 + 3 seconds, which at 60 ticks a second must
// give 600 with no tick lost or doubled when the timers change over.
TEST_F(SoundManagerTest, TenSecondsAcrossStartAndStopGive600Ticks)
{
    const int32_t start = SystemTimer()->Ticks();
    AdvanceMs(3000);
    StartSound();
    AdvanceMs(4000);
    SoundStop();
    AdvanceMs(3000);
    EXPECT_EQ(SystemTimer()->Ticks() - start, 600);
    EXPECT_TRUE(SystemTimer()->IsEnabled());
}

TEST_F(SoundManagerTest, QuietDoesNothingAndRecordsNothing)
{
    // Set before the start, so the library is never brought up and the calls below fail their flag
    // tests.
    SOUND_OFF = 1;
    EXPECT_TRUE(SoundStart());
    SoundMusicOn();
    SoundPlaySong(1);
    SoundPlaySample(1051, 100, 100, 0, 11000);
    SoundUpdate();
    AdvanceMs(500);
    EXPECT_EQ(SoundFlags(), 0u);
    EXPECT_TRUE(Machine().audio().events().events().empty());
}

TEST_F(SoundManagerTest, AQuietStartAfterASessionWithSoundReportsNothingRunning)
{
    StartSound();
    SoundMusicOn();
    SoundPlaySong(1);
    // SoundStop clears the driver and installed bits but leaves this one standing. The check makes
    // sure there is something for the quiet start to clear.
    ASSERT_NE(SoundFlags() & sound_effects_on, 0u);
    SoundStop();
    SOUND_OFF = 1;
    EXPECT_TRUE(SoundStart());
    EXPECT_EQ(SoundFlags(), 0u);
}

TEST_F(SoundManagerTest, AMissingDriverConfigurationLeavesThatKindOff)
{
    std::filesystem::remove(directory_ / "DRIVERS/MDI.INI");
    StartSound();
    EXPECT_EQ(ConsoleRawOutput(), "MUSIC ERROR: >MIDI sound has not been set up.<!\n");
    // The digital side works on alone. sound_music_running is missing because SoundResumeMusic
    // sets it only with an XMIDI driver.
    EXPECT_EQ(SoundFlags(), sound_wanted | sound_installed | sound_digital_driver | sound_effects_on);
    // Refused before a file is looked up, so the song number stays 0.
    SoundPlaySong(1);
    EXPECT_EQ(SoundSongNumber(), 0);
}

TEST_F(SoundManagerTest, AMalformedDriverFileFailsTheStartAndTheDirectoryIsKept)
{
    WriteHostFile("DRIVERS/DIG.INI", "[DIG]\r\nDRIVER=LOUD\r\n");
    // The digital driver fails while the current directory is DRIVERS, so the check of the
    // directory below covers the way back on a failure path.
    EXPECT_FALSE(SoundStart());
    EXPECT_EQ(ConsoleRawOutput(), "MUSIC ERROR: >AIL error : DIG.INI line 2: unknown driver LOUD<!\n");
    std::string directory;
    ASSERT_TRUE(GetCurrentDir(0, &directory));
    EXPECT_EQ(directory, "T:\\");
}

TEST_F(SoundManagerTest, TheSameSongIsNotRestartedAndSongZeroEndsIt)
{
    StartSound();
    SoundPlaySong(1);
    // The number equals that of the running song, so the call returns before anything is ended or
    // loaded.
    SoundPlaySong(1);
    EXPECT_EQ(Events(SoundEventKind::SequenceStart).size(), 1u);
    AdvanceMs(100);
    EXPECT_NE(SoundSongPlaying(), 0u);
    SoundPlaySong(0);
    EXPECT_EQ(SoundSongNumber(), 0);
    EXPECT_EQ(SoundSongPlaying(), 0u);
    // Song 0 has reset the stored number, so song 1 counts as new again and a second start is
    // logged.
    SoundPlaySong(1);
    EXPECT_EQ(Events(SoundEventKind::SequenceStart).size(), 2u);
}

TEST_F(SoundManagerTest, TheSongLoopsForEverAndTheJinglePlaysOnce)
{
    StartSound();
    SoundPlaySong(2);
    SoundPlayJingle(1);
    AdvanceMs(4500);
    // A played-out jingle keeps its number and data until an update sees the library's done status
    // and ends it.
    SoundUpdate();
    EXPECT_EQ(SoundJingleNumber(), 0);
    EXPECT_NE(SoundSongPlaying(), 0u);
    // The library numbers its sequences on from earlier sessions of the
    // process, so the song's number is the one its start was logged under.
    const std::vector<SoundEvent> starts = Events(SoundEventKind::SequenceStart);
    ASSERT_EQ(starts.size(), 2u);
    // The song was started first, so its start is the first one logged.
    const int32_t song_handle = starts[0].handle;
    ASSERT_NE(starts[1].handle, song_handle);
    int song_notes = 0;
    for (const SoundEvent& event : Events(SoundEventKind::ChannelMessage)) {
        // 0x90 is the MIDI note-on status for the first channel; comparing the handle keeps the
        // jingle's notes out of the count.
        song_notes += event.handle == song_handle && event.values[0] == 0x90 ? 1 : 0;
    }
    EXPECT_EQ(song_notes, 5);
}

TEST_F(SoundManagerTest, ARefusedSongIsReportedFreedAndNotStarted)
{
    // The length 12 is given because the text contains zero bytes. The big-endian size 00 00 10 00
    // claims 4096 bytes where only the 4 of XDIR follow.
    WriteHostFile("DATA/SOUNDDAT/SNG/SNG_0003.DAT", std::string("FORM\x00\x00\x10\x00XDIR", 12));
    StartSound();
    const int32_t free_before = GLOBAL_HEAP.LargestFree();
    SoundPlaySong(3);
    EXPECT_EQ(ConsoleRawOutput(), "MUSIC ERROR: >AIL error : XMIDI refused: chunk longer than its container<!\n");
    EXPECT_EQ(SoundSongNumber(), 0);
    EXPECT_TRUE(Events(SoundEventKind::SequenceStart).empty());
    // The song was loaded before the library refused it, so an unchanged largest block shows that
    // its data was freed again.
    EXPECT_EQ(GLOBAL_HEAP.LargestFree(), free_before);
    EXPECT_EQ(OpenFiles(), 0);
}

TEST_F(SoundManagerTest, AMissingSongFileIsReportedAndNotPlayed)
{
    StartSound();
    SoundPlaySong(9);
    // Takes the last error line only, whatever was printed before it.
    EXPECT_EQ(ConsoleRawOutput().substr(ConsoleRawOutput().rfind("MUSIC")), "MUSIC ERROR: >File could not be loaded.<!\n");
    EXPECT_EQ(SoundSongNumber(), 0);
    EXPECT_EQ(OpenFiles(), 0);
}

TEST_F(SoundManagerTest, AFileThatDoesNotFitTheHeapIsNotLoadedAndIsClosed)
{
    const int32_t largest = GLOBAL_HEAP.LargestFree();
    // One byte more than the limit: the largest block less 65,000 is then smaller than the size by
    // exactly 1.
    WriteHostFile("DATA/SOUNDDAT/SAM/07.SND", std::string(static_cast<size_t>(largest - 65000 + 1), '\x80'));
    EXPECT_EQ(SoundLoadFile(2, 7), nullptr);
    EXPECT_EQ(OpenFiles(), 0);
    // Kind 1 is neither a song nor a sample and gives null before a name is built.
    EXPECT_EQ(SoundLoadFile(1, 7), nullptr);
}

TEST_F(SoundManagerTest, AResidentSampleIsPlayedAndFinishesAfterItsLength)
{
    StartSound();
    // Volume 0 asks for the default, which the next line expects to be 100.
    SoundPlaySample(1051, 100, 0, 0, 11000);
    EXPECT_EQ(SoundSlotView(0).volume, 100);
    SoundUpdate();
    std::vector<SoundEvent> starts = Events(SoundEventKind::SampleStart);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].values[0], 2200);
    EXPECT_EQ(starts[0].values[1], 11000);
    EXPECT_EQ(starts[0].values[2], 100);
    EXPECT_EQ(starts[0].values[3], 64);
    // 2200 bytes at 11000 Hz last 200 ms, so the voice still plays at 199 and is done at 200.
    AdvanceMs(199);
    SoundUpdate();
    EXPECT_EQ(SoundSlotView(0).state, 2);
    AdvanceMs(1);
    SoundUpdate();
    // The same update stops the finished voice and frees its slot, so the state is 0 here and not
    // 3.
    EXPECT_EQ(SoundSlotView(0).state, 0);
}

TEST_F(SoundManagerTest, AnAbsentResidentEntryIsReportedWithoutAThrow)
{
    StartSound();
    SoundPlaySample(1070, 100, 100, 0, 11000);
    // The ids lead to entries 70 and 999. Both must come back as null from ResidentSample rather
    // than be looked up blindly.
    SoundPlaySample(1999, 100, 100, 0, 11000);
    EXPECT_EQ(ConsoleRawOutput(),
              "MUSIC ERROR: >File could not be loaded.<!\nMUSIC ERROR: >File could not be loaded.<!\n");
    EXPECT_EQ(SoundSlotView(0).state, 0);
}

TEST_F(SoundManagerTest, ANinthRequestIsDropped)
{
    StartSound();
    for (int i = 0; i < 9; ++i) {
        // The priority doubles as a label: slot i must hold request i, and no slot may hold the
        // ninth, number 8.
        SoundPlaySample(static_cast<uint16_t>(1051 + i), static_cast<uint16_t>(i), 100, 0, 11000);
    }
    for (int slot = 0; slot < 8; ++slot) {
        EXPECT_EQ(SoundSlotView(slot).priority, slot);
    }
    SoundUpdate();
    int busy = 0;
    for (int voice = 0; voice < 12; ++voice) {
        busy += SoundVoiceSlot(voice) >= 0 ? 1 : 0;
    }
    // Four voices stay free, so it is the number of slots that limits the requests.
    EXPECT_EQ(busy, 8);
}

TEST_F(SoundManagerTest, WaitingSlotsStartByPriorityThenInSlotOrder)
{
    StartSound();
    SoundPlaySample(1051, 10, 100, 0, 11000);
    SoundPlaySample(1052, 50, 100, 0, 11000);
    SoundPlaySample(1053, 10, 100, 0, 11000);
    SoundUpdate();
    // Slot 1 has priority 50 and takes the first voice; slots 0 and 2 tie at 10 and keep their
    // slot order.
    EXPECT_EQ(SoundVoiceSlot(0), 1);
    EXPECT_EQ(SoundVoiceSlot(1), 0);
    EXPECT_EQ(SoundVoiceSlot(2), 2);
}

TEST_F(SoundManagerTest, VariationFiveMovesVolumeAndRateByAtMostTwo)
{
    StartSound();
    int lowest = 0;
    int highest = 0;
    for (int i = 0; i < 200; ++i) {
        // With variation 5 the draw gives -250 to 249 hundredths, which truncates to -2 to 2.
        SoundPlaySample(1051, 100, 100, 5, 11000);
        const SOUND_SLOT_VIEW view = SoundSlotView(0);
        const int volume_offset = view.volume - 100;
        const int rate_offset = view.rate - 11000;
        EXPECT_LE(std::abs(volume_offset), 2);
        EXPECT_LE(std::abs(rate_offset), 2);
        lowest = std::min({lowest, volume_offset, rate_offset});
        highest = std::max({highest, volume_offset, rate_offset});
        // Switching off frees slot 0, so the next request is found there again.
        SoundEffectsOff();
        SoundEffectsOn();
    }
    // About one draw in ten gives -2 and one in ten gives 2, so 200 rounds of two draws reach both
    // ends.
    EXPECT_EQ(lowest, -2);
    EXPECT_EQ(highest, 2);
}

TEST_F(SoundManagerTest, AVariedRateKeepsItsValueUpToTheCeiling)
{
    StartSound();
    // Variation 1 moves a value by less than 1, so the rate only meets the
    // bounds: rates from 32,768 Hz on are no 16-bit values.
    struct CASE {
        uint16_t rate;
        int expected;
    };
    const CASE cases[] = {{32767, 32767}, {33000, 33000}, {44100, 44100}, {50000, 44100}, {65535, 44100}, {999, 1000}};
    for (const CASE& c : cases) {
        // Variation 0 would skip the bounds altogether; 1 goes through them without changing the
        // value.
        SoundPlaySample(1051, 100, 100, 1, c.rate);
        EXPECT_EQ(SoundSlotView(0).rate, c.expected) << c.rate;
        SoundEffectsOff();
        SoundEffectsOn();
    }
}

TEST_F(SoundManagerTest, TurningEffectsOffFreesEverySlot)
{
    StartSound();
    for (int i = 0; i < 8; ++i) {
        SoundPlaySample(static_cast<uint16_t>(1051 + i), 100, 100, 0, 11000);
    }
    SoundUpdate();
    // All eight slots are playing, so this request finds none free and is dropped.
    SoundPlaySample(1051, 100, 100, 0, 11000);
    SoundEffectsOff();
    for (int slot = 0; slot < 8; ++slot) {
        EXPECT_EQ(SoundSlotView(slot).state, 0) << slot;
    }
    for (int voice = 0; voice < 12; ++voice) {
        EXPECT_EQ(SoundVoiceSlot(voice), -1) << voice;
    }
    EXPECT_FALSE(SoundEffectsEnabled());
    // With effects off a request is refused at once, so slot 0 stays free.
    SoundPlaySample(1051, 100, 100, 0, 11000);
    EXPECT_EQ(SoundSlotView(0).state, 0);
}

TEST_F(SoundManagerTest, AStreamOf40000BytesIsFedInThreePiecesThenEnds)
{
    WriteHostFile("DATA/SOUNDDAT/SAM/2001.SND", std::string(40000, '\xA0'));
    StartSound();
    SoundPlaySample(2001, 100, 100, 0, 11000);
    EXPECT_EQ(SoundSlotView(0).remaining, 40000u);
    SoundUpdate();
    // Starting the stream fills both buffers, which leaves 40000 - 32768 = 7232 bytes in the file.
    EXPECT_EQ(SoundSlotView(0).remaining, 40000u - 2 * 16384);
    EXPECT_EQ(OpenFiles(), 1);
    // The first buffer has played after 16384 / 11000 s.
    AdvanceMs(1490);
    // The first buffer is free after about 1489.5 ms and takes the last 7232 bytes.
    SoundUpdate();
    EXPECT_EQ(SoundSlotView(0).remaining, 0u);
    AdvanceMs(1500);
    // At 2990 ms the second buffer is free too, after about 2979 ms. Nothing remains, so it is
    // handed over empty, while the slot still plays what is queued.
    SoundUpdate();
    EXPECT_EQ(SoundSlotView(0).state, 2);
    // 40000 bytes at 11000 Hz end after 3.64 s.
    AdvanceMs(700);
    SoundUpdate();
    SoundUpdate();
    EXPECT_EQ(SoundSlotView(0).state, 0);
    EXPECT_EQ(OpenFiles(), 0);
    std::vector<SoundEvent> ends = Events(SoundEventKind::SampleEnd);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].values[0], 1);
}

TEST_F(SoundManagerTest, StoppingAStreamMidwayWaitsForItsBuffersAndCloses)
{
    WriteHostFile("DATA/SOUNDDAT/SAM/2002.SND", std::string(100000, '\xA0'));
    StartSound();
    SoundPlaySample(2002, 100, 100, 0, 11000);
    SoundUpdate();
    AdvanceMs(100);
    // After 100 ms both buffers are still in use, so the stop has to poll until the library gives
    // them back before the slot can be freed.
    SoundEffectsOff();
    EXPECT_EQ(SoundSlotView(0).state, 0);
    EXPECT_EQ(OpenFiles(), 0);
}

TEST_F(SoundManagerTest, AMissingStreamIsReported)
{
    StartSound();
    SoundPlaySample(2003, 100, 100, 0, 11000);
    // A stream that cannot be opened leaves the request with neither data nor file, which prints
    // error text 2.
    EXPECT_EQ(ConsoleRawOutput(), "MUSIC ERROR: >File could not be loaded.<!\n");
    EXPECT_EQ(SoundSlotView(0).state, 0);
}

TEST_F(SoundManagerTest, ErrorNumbersAboveFourPrintTheIllegalCodeText)
{
    SoundError(5);
    EXPECT_EQ(ConsoleRawOutput(), "MUSIC ERROR: >Illegal error code.<!\n");
}

TEST_F(SoundManagerTest, VolumesGoToTheMasterVolumes)
{
    StartSound();
    SoundSetMusicVolume(90);
    SoundSetEffectsVolume(40);
    EXPECT_EQ(SoundGetMusicVolume(), 90);
    EXPECT_EQ(SoundGetEffectsVolume(), 40);
    SoundStop();
    // Without installed drivers the getter answers 0 and does not ask the library.
    EXPECT_EQ(SoundGetMusicVolume(), 0);
}

}  // namespace
