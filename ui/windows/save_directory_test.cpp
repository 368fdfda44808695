// The save directory: created when missing, slots filled and named, the
// newest save found, damaged files read safely, writes that fail leave the
// old directory; and the autosave timer with its interval table.
#include "ui/windows/save_directory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "session/save_game.h"
#include "ui/windows/windows_game_test_fixture.h"
#include "world/control/game_control_block.h"
#include "world/world_values.h"

namespace {

// Adds nothing to the base fixture; it gives these tests their own suite name.
class SaveDirectoryTest : public WINDOWS_GAME_TEST {};

// Reading creates a missing file, and several tests use this call to have a directory on disk
// before they go on.
SAVE_DIRECTORY ReadBack()
{
    SAVE_DIRECTORY directory;
    ReadSaveDirectory(directory);
    return directory;
}

TEST_F(SaveDirectoryTest, AMissingDirectoryIsCreatedWithElevenEmptySlots)
{
    // A file left from before would hide whether the read creates one.
    ASSERT_FALSE(HostExists(SAVE_DIRECTORY_FILE));
    const SAVE_DIRECTORY directory = ReadBack();
    EXPECT_EQ(directory.counter, 0u);
    for (const SAVE_SLOT_RECORD& slot : directory.slots) {
        EXPECT_EQ(slot.used, 0);
        EXPECT_EQ(slot.name[0], 0);
    }
    // The 631 bytes are the 4 of the counter and 11 slots of 57 each, all zero.
    EXPECT_EQ(HostFile(SAVE_DIRECTORY_FILE), std::string(631, '\0'));
    EXPECT_FALSE(HostExists(SAVE_DIRECTORY_TEMPORARY));
}

TEST_F(SaveDirectoryTest, FillingASlotRaisesTheCounterAndNamesItByMapAndGameTime)
{
    SAVE_DIRECTORY directory = ReadBack();
    // Starting at 41 shows that the sequence comes from the counter: slot 3 must get 42.
    directory.counter = 41;
    // These 31679 steps make 3959 seconds: one hour, then 65 % 60 = 5 minutes. The 59 seconds and
    // 7 odd steps must not round the minute up.
    GAME_TIME = (3600 + 5 * 60 + 59) * 8 + 7;  // 1 hour 5 minutes 59 seconds and a bit
    FillSaveSlot(directory, 3, 2);
    EXPECT_EQ(directory.counter, 42u);
    EXPECT_EQ(directory.slots[3].used, 1);
    EXPECT_EQ(directory.slots[3].human_players, 2);
    EXPECT_EQ(directory.slots[3].sequence, 42u);
    EXPECT_STREQ(directory.slots[3].name, "'abc'-1:05");
    for (int slot : {2, 4}) EXPECT_EQ(directory.slots[slot].used, 0);

    // A map title that fills its 20 bytes with no end is cut there.
    std::memset(GAME_CONTROL.map_title, 'M', sizeof GAME_CONTROL.map_title);
    // 345600 steps are 43200 seconds, exactly 12 hours, so the minutes must show as two zeros.
    GAME_TIME = 8 * 3600 * 12;
    FillSaveSlot(directory, 10, 1);
    EXPECT_STREQ(directory.slots[10].name, ("'" + std::string(20, 'M') + "'-12:00").c_str());
    // Slots outside the table change nothing.
    const SAVE_DIRECTORY before = directory;
    FillSaveSlot(directory, 11, 1);
    FillSaveSlot(directory, -1, 1);
    // The records are packed without padding, so comparing bytes covers every field, including a
    // counter that must not rise.
    EXPECT_EQ(std::memcmp(&before, &directory, sizeof directory), 0);
}

TEST_F(SaveDirectoryTest, TheNewestSaveIsTheUsedSlotWithTheHighestSequence)
{
    // Has to come before ReadBack, which creates the file and so leads to the other reason for -1.
    EXPECT_EQ(NewestSaveNumber(), -1) << "no directory";
    SAVE_DIRECTORY directory = ReadBack();
    EXPECT_EQ(NewestSaveNumber(), -1) << "no used slot";
    directory.slots[5].used = 1;  // used with sequence 0: never chosen
    WriteSaveDirectory(directory);
    EXPECT_EQ(NewestSaveNumber(), -1);
    FillSaveSlot(directory, 3, 1);
    FillSaveSlot(directory, 1, 1);
    WriteSaveDirectory(directory);
    // Slot 3 was filled first and has sequence 1, slot 1 has 2. The later fill wins over the
    // higher slot number, giving 900 + 1.
    EXPECT_EQ(NewestSaveNumber(), 901);
    FillSaveSlot(directory, 10, 1);
    directory.slots[7].sequence = 0xFFFFFFF0u;  // unused: ignored however high
    WriteSaveDirectory(directory);
    EXPECT_EQ(NewestSaveNumber(), 910);
}

TEST_F(SaveDirectoryTest, ADamagedFileIsReadWithEveryNameEndedAndCutSlotsEmpty)
{
    SAVE_DIRECTORY directory = ReadBack();
    for (int slot = 0; slot < SAVE_SLOTS; ++slot) {
        // The counter starts at 0, so each slot gets its own number plus 1 as sequence and the
        // counter ends at 11.
        FillSaveSlot(directory, slot, 1);
        std::memset(directory.slots[slot].name, 'x', SAVE_NAME_BYTES);  // no end anywhere
    }
    std::string bytes(reinterpret_cast<const char*>(&directory), sizeof directory);
    WriteHost(SAVE_DIRECTORY_FILE, bytes);
    SAVE_DIRECTORY read = ReadBack();
    // The last of the 50 bytes becomes the closing zero, which leaves 49 characters.
    for (const SAVE_SLOT_RECORD& slot : read.slots) EXPECT_EQ(std::strlen(slot.name), size_t(SAVE_NAME_BYTES - 1));

    // Cut in the middle of slot 2: slots 0 and 1 stay, the rest are empty.
    WriteHost(SAVE_DIRECTORY_FILE, bytes.substr(0, 4 + 57 * 2 + 30));
    // The file now has 148 bytes: the counter, two whole slots and 30 bytes of the third. The
    // counter is complete and stays at 11 although most slots are gone.
    read = ReadBack();
    EXPECT_EQ(read.counter, 11u);
    EXPECT_EQ(read.slots[1].used, 1);
    EXPECT_EQ(read.slots[1].sequence, 2u);
    for (int slot = 2; slot < SAVE_SLOTS; ++slot) EXPECT_EQ(read.slots[slot].used, 0) << slot;
    // Three bytes cut the counter itself, so even that must read as 0.
    WriteHost(SAVE_DIRECTORY_FILE, bytes.substr(0, 3));
    read = ReadBack();
    EXPECT_EQ(read.counter, 0u);
    EXPECT_EQ(read.slots[0].used, 0);
}

TEST_F(SaveDirectoryTest, AWriteThatFailsLeavesThePreviousDirectory)
{
    SAVE_DIRECTORY directory = ReadBack();
    FillSaveSlot(directory, 4, 1);
    WriteSaveDirectory(directory);
    const std::string before = HostFile(SAVE_DIRECTORY_FILE);
    FillSaveSlot(directory, 6, 1);
    // A limit of 100 bytes is below the 631 of a directory, so the write to the temporary file
    // cannot finish.
    ASSERT_TRUE(PlatformLimitDriveWrites('C', 100));
    EXPECT_ANY_THROW(WriteSaveDirectory(directory));
    // Lifts the limit again before the files are checked.
    PlatformLimitDriveWrites('C', UINT64_MAX);
    EXPECT_EQ(HostFile(SAVE_DIRECTORY_FILE), before);
    EXPECT_FALSE(HostExists(SAVE_DIRECTORY_TEMPORARY));
}

TEST_F(SaveDirectoryTest, AnAutosaveSlotIsFilledOnTheFileAsItStandsNow)
{
    // Another window wrote slot 2 after this copy was read: filling the
    // autosave slot must not lose it.
    SAVE_DIRECTORY stale = ReadBack();
    // Both copies start out equal; only this one is changed and written, which leaves the first
    // out of date.
    SAVE_DIRECTORY other = ReadBack();
    FillSaveSlot(other, 2, 1);
    WriteSaveDirectory(other);
    SAVE_DIRECTORY result;
    SaveAutosaveSlot(10, 1, &result);
    const SAVE_DIRECTORY read = ReadBack();
    EXPECT_EQ(read.slots[2].used, 1);
    EXPECT_EQ(read.slots[10].used, 1);
    // The file's counter stood at 1 after slot 2 was filled, so the autosave gets 2. Working from
    // the old copy would have given 1 and dropped slot 2.
    EXPECT_EQ(read.slots[10].sequence, 2u);
    EXPECT_EQ(std::memcmp(&read, &result, sizeof read), 0);
    EXPECT_EQ(stale.slots[2].used, 0);
}

TEST_F(SaveDirectoryTest, TheIntervalTableAndTheClampsOfTheControlBlock)
{
    // At 8 steps a second these are off, 15, 30, 60 and 120 minutes.
    const uint32_t expected[] = {0, 7200, 14400, 28800, 57600};
    for (int i = 0; i < AUTOSAVE_INTERVAL_COUNT; ++i) EXPECT_EQ(AUTOSAVE_INTERVAL_STEPS[i], expected[i]);
    struct CASE {
        uint32_t interval, slot;
        int index, clamped_slot;
    };
    // The cases are a value inside the table, the last valid one, one past the end and one far
    // beyond it. 0x80000000 would turn negative if it were compared as a signed number.
    for (const CASE& c : {CASE{3, 7, 3, 7}, CASE{4, 10, 4, 10}, CASE{5, 11, 4, 10}, CASE{0xFFFFFFFF, 0x80000000u, 4, 10}}) {
        GAME_CONTROL.autosave_interval = c.interval;
        GAME_CONTROL.autosave_slot = c.slot;
        EXPECT_EQ(AutosaveIntervalIndex(), c.index);
        EXPECT_EQ(AutosaveSlot(), c.clamped_slot);
    }
}

TEST_F(SaveDirectoryTest, TheAutosaveComesWhenTheIntervalHasPassedAndNotWhilePaused)
{
    StartGame();
    // A failed assertion inside StartGame only returns from that function, so the test has to stop
    // itself here.
    ASSERT_FALSE(HasFatalFailure());
    GAME_CONTROL.autosave_interval = 1;
    GAME_CONTROL.autosave_slot = 10;
    GAME_CONTROL.autosave_counter = 0;
    // One call short of the 7200 steps of interval 1, so nothing may be saved yet.
    for (int i = 0; i < 7199; ++i) AutosaveTick();
    EXPECT_EQ(GAME_CONTROL.autosave_counter, 7199u);
    GAME_PAUSED = 1;
    AutosaveTick();
    EXPECT_EQ(GAME_CONTROL.autosave_counter, 7199u) << "paused";
    GAME_PAUSED = 0;
    EXPECT_FALSE(HostExists(SaveFileName(save_cntrl, 910)));
    // The 7200th counted step: the counter starts again and save 910, which is 900 + slot 10,
    // appears.
    AutosaveTick();
    EXPECT_EQ(GAME_CONTROL.autosave_counter, 0u);
    EXPECT_TRUE(HostExists(SaveFileName(save_cntrl, 910)));
    SAVE_DIRECTORY read = ReadBack();
    EXPECT_EQ(read.slots[10].used, 1);
    EXPECT_EQ(read.slots[10].human_players, 1);
    EXPECT_EQ(NewestSaveNumber(), 910);

    // Interval off: nothing counts.
    GAME_CONTROL.autosave_interval = 0;
    AutosaveTick();
    EXPECT_EQ(GAME_CONTROL.autosave_counter, 0u);
    // An index beyond the table counts towards the longest interval, into
    // the clamped slot.
    GAME_CONTROL.autosave_interval = 9;
    GAME_CONTROL.autosave_slot = 40;
    // Index 9 is clamped to 4, an interval of 57600 steps. From 57598 the first tick only counts
    // and the second saves.
    GAME_CONTROL.autosave_counter = 57598;
    AutosaveTick();
    EXPECT_EQ(GAME_CONTROL.autosave_counter, 57599u);
    AutosaveTick();
    EXPECT_EQ(GAME_CONTROL.autosave_counter, 0u);
    read = ReadBack();
    // Slot 40 is clamped to 10, so this second autosave of the test goes into the same slot and
    // raises its sequence from 1 to 2.
    EXPECT_EQ(read.slots[10].sequence, 2u);
}

TEST_F(SaveDirectoryTest, ARefusedAutosaveLeavesTheSlotAsItWas)
{
    StartGame();
    ASSERT_FALSE(HasFatalFailure());
    // Creates the directory file, so there are bytes to compare after the refused save.
    SAVE_DIRECTORY directory = ReadBack();
    const std::string before = HostFile(SAVE_DIRECTORY_FILE);
    GAME_CONTROL.autosave_interval = 1;
    GAME_CONTROL.autosave_slot = 10;
    // One step short of the interval, so the single tick below tries to save.
    GAME_CONTROL.autosave_counter = 7199;
    // With just 1000 bytes reported free the game cannot be saved, and AutosaveTick must then
    // leave the directory file untouched.
    PlatformReportDriveFree('C', 1000);
    AutosaveTick();
    EXPECT_EQ(HostFile(SAVE_DIRECTORY_FILE), before);
    EXPECT_FALSE(HostExists(SaveFileName(save_cntrl, 910)));
    EXPECT_EQ(directory.slots[10].used, 0);
}

}  // namespace
