// Save games: the free-space check, the save reminders, the seven files and
// their round trip, a disk that fills up at any byte of any file, damaged
// saves refused with the running game untouched, a save of another map size
// loaded during play, and a game built from a save.
#include "session/save_game.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/file_error.h"
#include "engine/core/memory_stream.h"
#include "engine/core/stream_io.h"
#include "engine/gfx/map_layers.h"
#include "platform/dos/dos_services.h"
#include "platform/dos/drive_map.h"
#include "session/game_loop_values.h"
#include "session/save_files.h"
#include "session/map_game_test_fixture.h"
#include "session/world_container.h"
#include "world/hooks/ai_hooks.h"
#include "world/economy/building_types.h"
#include "world/control/game_control_block.h"
#include "world/map/build_quality.h"
#include "world/map/landscape.h"
#include "world/map/map_pos.h"
#include "world/map/node_queries.h"
#include "world/messages/message_system.h"
#include "world/pools/building_pool.h"
#include "world/hooks/ui_hooks.h"
#include "world/world.h"
#include "world/world_ptrs.h"
#include "world/world_values.h"

namespace {

using FILE_BYTES = std::vector<std::string>;  // the seven files of a save, in order

// Stand-ins for the desktops and the computer players, so that their files
// hold bytes that must come back.
constexpr size_t DESKTOP_RECORD_BYTES = 916;
std::vector<uint8_t> DESKTOP_WINDOWS;
// Filled by the desktop reader and by hooks that one test installs; that test clears it first.
std::vector<std::string> CALLS;  // the session hooks in the order called
int DESKTOP_READS = 0;

// Stands behind an AI_MANAGER pointer. The hooks below cast it back before use, so nothing may
// treat it as a real manager.
struct FAKE_COMPUTERS {
    uint32_t level;
};

void WriteDesktops(engine::FILE& stream)
{
    stream.Write(DESKTOP_WINDOWS.data(), DESKTOP_WINDOWS.size());
}

void ReadDesktops(engine::FILE& stream)
{
    // Read into a local first: when the stream is too short ReadExact throws, and the windows, the
    // counter and the call list keep their values.
    std::vector<uint8_t> windows(DESKTOP_RECORD_BYTES);
    stream.ReadExact(windows.data(), windows.size());
    DESKTOP_WINDOWS = windows;
    ++DESKTOP_READS;
    CALLS.emplace_back("read desktops");
}

AI_MANAGER* MakeComputers(uint32_t level)
{
    return reinterpret_cast<AI_MANAGER*>(new FAKE_COMPUTERS{level});
}

uint32_t ComputerLevel(AI_MANAGER* manager)
{
    return reinterpret_cast<FAKE_COMPUTERS*>(manager)->level;
}

AI_MANAGER* CreateComputers()
{
    // A new game gets level 1. The tests set 42, 5 or 7, so a level that comes back shows that the
    // file was read and not a fresh manager made.
    return MakeComputers(1);
}

void DeleteComputers(AI_MANAGER* manager)
{
    // Deleted as the type it was created with, which is why this hook has to be installed for as
    // long as a container lives.
    delete reinterpret_cast<FAKE_COMPUTERS*>(manager);
}

void SaveComputers(AI_MANAGER* manager, engine::FILE& stream)
{
    // The level is the whole content of this file, so half of it is too short to read back.
    WriteU32(stream, ComputerLevel(manager));
}

AI_MANAGER* LoadComputers(engine::FILE& stream)
{
    return MakeComputers(ReadU32(stream));
}

std::vector<uint16_t> SOUNDS;

void RecordSound(uint16_t effect)
{
    SOUNDS.push_back(effect);
}

class SaveGameTest : public MAP_GAME_TEST {
protected:
    void SetUp() override
    {
        // The base class comes first, because the folder below is made inside its dir_.
        MAP_GAME_TEST::SetUp();
        // Saving creates files but no folder, so SAVE must be there beforehand.
        std::filesystem::create_directory(dir_->File("SAVE"));
        CURRENT_CLIMATE = 0;
        // With a save number set here, the container's constructor would build its game from that
        // save and not from the map.
        LOAD_SAVE_NUMBER = NO_SAVE_NUMBER;
        DESKTOP_WINDOWS.assign(DESKTOP_RECORD_BYTES, 0x5A);
        DESKTOP_READS = 0;
        SOUNDS.clear();
        WORLD_UI.write_desktops = WriteDesktops;
        WORLD_UI.read_desktops = ReadDesktops;
        WORLD_UI.play_sound_effect = RecordSound;
        WORLD_AI.create_manager = CreateComputers;
        WORLD_AI.delete_manager = DeleteComputers;
        WORLD_AI.save = SaveComputers;
        WORLD_AI.load = LoadComputers;
    }
    void TearDown() override
    {
        // Destroyed while the fake hooks are still installed, because its computer players must go
        // through DeleteComputers.
        container_.reset();
        // The write limit, the reported free space and the query are set outside the fixture and
        // would carry over into the next test.
        PlatformLimitDriveWrites('C', UINT64_MAX);
        PlatformReportDriveFree('C', std::nullopt);
        SetHostDiskSpaceQuery(nullptr);
        ResetWorldUiHooks();
        ResetWorldAiHooks();
        LOAD_SAVE_NUMBER = NO_SAVE_NUMBER;
        MAP_GAME_TEST::TearDown();
    }

    // A running game with two headquarters, a message and a few steps done.
    void StartGame(uint16_t width = 32, uint16_t height = 16)
    {
        WriteMeadowMap("isle.wld", width, height, [] {
            SetNodeFigure(3, 3, 2);  // animals that wander while the world steps
            SetNodeFigure(9, 7, 3);
        });
        container_ = std::make_unique<WORLD_CONTAINER>();
        // Done before the headquarters are placed, since placing a building depends on the build
        // quality of its node.
        UpdateBuildQualityAll();
        ASSERT_NE(container_->world->PlaceBuilding(8, 6, building_type::headquarters, 0), BUILDING_POOL::none);
        ASSERT_NE(container_->world->PlaceBuilding(22, 10, building_type::headquarters, 1), BUILDING_POOL::none);
        PostPlayerMessageAt(9, 0, 5, 5, 17);
        // Forty steps bring the clock past the 30 that a later test requires before it compares
        // times.
        Step(40);
    }

    void SetComputerLevel(uint32_t level)
    {
        reinterpret_cast<FAKE_COMPUTERS*>(container_->computer_players)->level = level;
    }

    void Step(int steps)
    {
        // One step per call, so that the clock moves by exactly the number asked for.
        for (int i = 0; i < steps; ++i)
            container_->RunSteps(1);
    }

    std::string HostFile(const std::string& dos_name) const
    {
        std::ifstream in(dir_->File(ToHost(dos_name)), std::ios::binary);
        // A file that cannot be opened gives an empty string, the same as an empty file.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void WriteHost(const std::string& dos_name, const std::string& bytes) const
    {
        // The temporary stream closes at the end of the statement, so the bytes are on disk when
        // the next call opens the file.
        std::ofstream(dir_->File(ToHost(dos_name)), std::ios::binary) << bytes;
    }
    static std::string ToHost(std::string name)
    {
        for (char& c : name) {
            if (c == '\\')
                c = '/';
        }
        return name;
    }

    FILE_BYTES SavedFiles(uint16_t number) const
    {
        FILE_BYTES files;
        for (int file = 0; file < save_file_count; ++file)
            files.push_back(HostFile(SaveFileName(static_cast<SAVE_FILE>(file), number)));
        return files;
    }
    // Every file of a save, compared one by one so that a failure names it.
    void ExpectSameFiles(const FILE_BYTES& actual, const FILE_BYTES& expected) const
    {
        for (int file = 0; file < save_file_count; ++file) {
            // HostFile gives an empty string for a missing file, so without this check two missing
            // files would count as equal.
            EXPECT_FALSE(expected[file].empty());
            // Compared inside EXPECT_TRUE, so a mismatch prints the file name and not two binary
            // strings.
            EXPECT_TRUE(actual[file] == expected[file]) << SaveFileName(static_cast<SAVE_FILE>(file), 0);
        }
    }
    std::vector<std::string> FilesInSaveFolder() const
    {
        std::vector<std::string> names;
        // Lists names of every extension, so a TMP file left behind shows up.
        for (const auto& entry : std::filesystem::directory_iterator(dir_->File("SAVE")))
            names.push_back(entry.path().filename().string());
        return names;
    }
    void CopySave(uint16_t from, uint16_t to) const
    {
        // Overwrites all seven files of the target, which also undoes damage done to an earlier
        // copy.
        for (int file = 0; file < save_file_count; ++file)
            WriteHost(SaveFileName(static_cast<SAVE_FILE>(file), to),
                      HostFile(SaveFileName(static_cast<SAVE_FILE>(file), from)));
    }

    std::unique_ptr<WORLD_CONTAINER> container_;
};

bool FailingQuery(const char*, HostDiskSpace*)
{
    // Answers no and leaves the result unfilled, as for a drive whose free space is unknown.
    return false;
}

TEST_F(SaveGameTest, FreeSpaceBelowTheLimitRefusesTheSaveWithItsSound)
{
    StartGame();
    struct CASE {
        const char* what;
        std::function<void()> arrange;
        bool saved;
    };
    const CASE cases[] = {
        {"exactly the limit free", [] { PlatformReportDriveFree('C', 500000); }, true},
        {"one byte less", [] { PlatformReportDriveFree('C', 499999); }, false},
        {"a drive that cannot tell",
         [] {
             PlatformReportDriveFree('C', std::nullopt);
             SetHostDiskSpaceQuery(FailingQuery);
         },
         true},
    };
    // Each case has its own number, so files found for it cannot come from an earlier case.
    uint16_t number = 1;
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        SOUNDS.clear();
        c.arrange();
        EXPECT_EQ(SaveGame(*container_, number), c.saved);
        EXPECT_EQ(SOUNDS, c.saved ? std::vector<uint16_t>{} : std::vector<uint16_t>{SAVE_NO_SPACE_EFFECT});
        for (int file = 0; file < save_file_count; ++file) {
            const std::string name = SaveFileName(static_cast<SAVE_FILE>(file), number);
            // A refusal must leave no file at all, and a save must leave all seven.
            EXPECT_EQ(std::filesystem::exists(dir_->File(ToHost(name))), c.saved) << name;
        }
        ++number;
    }
}

TEST_F(SaveGameTest, AGameMissingAnObjectWritesNoSave)
{
    StartGame();
    ASSERT_TRUE(SaveGame(*container_, 1));
    const FILE_BYTES previous = SavedFiles(1);
    for (int missing = 0; missing < 3; ++missing) {
        SCOPED_TRACE(missing);
        // The old container goes first; assigning a new one in StartGame would build it while the
        // old one still lived.
        container_.reset();
        StartGame();
        switch (missing) {
        case 0:
            DeleteAndClear(container_->world);
            break;
        case 1:
            DeleteAndClear(container_->messages);
            break;
        default:
            DeleteAndClear(container_->landscape);
            break;
        }
        // The writer of the missing object fails during the capture, so the disk is not reached
        // and save 1 keeps its bytes.
        EXPECT_FALSE(SaveGame(*container_, 1));
        EXPECT_EQ(SavedFiles(1), previous);
    }
}

TEST_F(SaveGameTest, SaveAndLoadSetTheRemindersAndTheControlBlockHoldsTheMoment)
{
    StartGame();
    GAME_CONTROL.climate = 0;
    // Differs from the control block's own climate, so the file shows which of the two was stored.
    // The stale saved time of 3 serves the same purpose.
    CURRENT_CLIMATE = 2;
    GAME_CONTROL.saved_game_time = 3;
    GAME_CONTROL.autosave_counter = 900;
    LAST_SAVE_TIME = 1;
    SAVE_REMINDER_1 = 1;
    SAVE_REMINDER_2 = 1;
    const uint32_t saved_at = GAME_TIME;
    ASSERT_GT(saved_at, 30u);
    ASSERT_TRUE(SaveGame(*container_, 7));
    EXPECT_EQ(LAST_SAVE_TIME, saved_at);
    EXPECT_EQ(SAVE_REMINDER_1 + SAVE_REMINDER_2, 0);
    // The plus makes a plain value of the field, which the macro can then take by reference.
    EXPECT_EQ(+GAME_CONTROL.autosave_counter, 0u);
    const std::string control = HostFile(SaveFileName(save_cntrl, 7));
    ASSERT_EQ(control.size(), size_t{CONTROL_BLOCK_BYTES});
    uint32_t stored_time = 0;
    // The saved time is the first four bytes of the control block.
    std::memcpy(&stored_time, control.data(), 4);
    EXPECT_EQ(stored_time, saved_at);
    EXPECT_EQ(control[0x20], 2) << "the climate in use";
    EXPECT_EQ(control.substr(0x41, 4), std::string(4, '\0')) << "the autosave counts from the save";

    // Moves the clock away from the saved moment, so that the equal times below can only come from
    // the load.
    Step(25);
    SAVE_REMINDER_1 = 1;
    GAME_PAUSED = 1;
    GAME_CONTROL.autosave_counter = 25;
    ASSERT_TRUE(LoadGame(*container_, 7));
    EXPECT_EQ(GAME_TIME, saved_at);
    EXPECT_EQ(LAST_SAVE_TIME, saved_at);
    // None of the three can be negative, so a sum of 0 means that each is 0.
    EXPECT_EQ(SAVE_REMINDER_1 + SAVE_REMINDER_2 + GAME_PAUSED, 0);
    EXPECT_EQ(+GAME_CONTROL.autosave_counter, 0u);
    EXPECT_EQ(CURRENT_CLIMATE, 2);
}

TEST_F(SaveGameTest, TheDesktopsHearOfEverySaveAndLoadDoneOrRefused)
{
    StartGame();
    CALLS.clear();
    WORLD_UI.cancel_road_building = [] { CALLS.emplace_back("cancel road"); };
    WORLD_UI.save_load_begin = [] { CALLS.emplace_back("begin"); };
    WORLD_UI.save_load_end = [] { CALLS.emplace_back("end"); };
    WORLD_UI.reload_after_load = [] { CALLS.emplace_back("reload"); };
    ASSERT_TRUE(SaveGame(*container_, 1));
    ASSERT_TRUE(LoadGame(*container_, 1));
    // Reading fails before anything is replaced, so this load adds only a begin and an end.
    EXPECT_FALSE(LoadGame(*container_, 2)) << "no such save";
    // 1000 bytes are below the limit. The save is refused before its first desktop hook and adds
    // no entry.
    PlatformReportDriveFree('C', 1000);
    EXPECT_FALSE(SaveGame(*container_, 1));
    // Three entries for the save, four for the good load and two for the refused one.
    const std::vector<std::string> expected = {"cancel road", "begin", "end",   "begin", "read desktops",
                                               "reload",      "end",   "begin", "end"};
    EXPECT_EQ(CALLS, expected);
}

TEST_F(SaveGameTest, SaveLoadSaveGivesTheSameSevenFiles)
{
    StartGame();
    SetComputerLevel(42);
    ASSERT_TRUE(SaveGame(*container_, 1));
    const FILE_BYTES first = SavedFiles(1);
    EXPECT_EQ(first[save_deskt].size(), DESKTOP_RECORD_BYTES);
    Step(30);
    // Other window bytes than those saved, so that the comparison after loading shows they were
    // read back.
    DESKTOP_WINDOWS.assign(DESKTOP_RECORD_BYTES, 0x11);
    ASSERT_TRUE(LoadGame(*container_, 1));
    EXPECT_EQ(DESKTOP_WINDOWS, std::vector<uint8_t>(DESKTOP_RECORD_BYTES, 0x5A));
    EXPECT_EQ(ComputerLevel(container_->computer_players), 42u);
    // The world is a new object after a load, and the global pointer has to follow it.
    EXPECT_EQ(WORLD_PTRS.world, container_->world);
    EXPECT_TRUE(container_->landscape->IsPublished());
    // No step lies between the load and this save, so even the stored time must match.
    ASSERT_TRUE(SaveGame(*container_, 2));
    ExpectSameFiles(SavedFiles(2), first);
}

TEST_F(SaveGameTest, ADiskFillingUpAtAnyByteOfAnyFileCostsNeitherTheGameNorThePreviousSave)
{
    StartGame();
    ASSERT_TRUE(SaveGame(*container_, 1));
    const FILE_BYTES previous = SavedFiles(1);
    Step(30);
    // What the next save writes, file by file.
    const SAVE_SET next = CaptureGame(*container_);
    // Taken while only complete saves are in the folder, as the list to compare with after each
    // failure.
    const std::vector<std::string> before_saves = FilesInSaveFolder();
    // Bytes of the files before the current one. WriteSaveSet goes through the files in this same
    // order, so this sum plus an offset stops the writing at that byte of the current file.
    uint64_t written_before = 0;
    for (int file = 0; file < save_file_count; ++file) {
        const uint64_t size = next.bytes[file].size();
        // With at least three bytes the offsets 0, size / 2 and size - 1 are three different
        // places; for the desktops' 916 bytes they are 0, 458 and 915.
        ASSERT_GT(size, 2u) << file;
        for (uint64_t offset : {uint64_t{0}, size / 2, size - 1}) {
            SCOPED_TRACE(testing::Message() << SaveFileName(static_cast<SAVE_FILE>(file), 1) << " byte " << offset);
            ASSERT_TRUE(PlatformLimitDriveWrites('C', written_before + offset));
            // SaveGame sets this to the current time before it writes, so an unchanged value
            // afterwards proves that it was put back.
            const uint32_t last_save = LAST_SAVE_TIME;
            EXPECT_FALSE(SaveGame(*container_, 1));
            // Lifted at once, so that the limit touches nothing but the save under test.
            PlatformLimitDriveWrites('C', UINT64_MAX);
            EXPECT_EQ(FilesInSaveFolder(), before_saves) << "no temporary is left";
            EXPECT_EQ(SavedFiles(1), previous);
            EXPECT_EQ(LAST_SAVE_TIME, last_save) << "nothing was saved, the reminders keep counting";
        }
        written_before += size;
    }
    const uint32_t time = GAME_TIME;
    Step(5);
    EXPECT_EQ(GAME_TIME, time + 5) << "the game steps on";
    // The comma saves first and then reads the files. Save 2 holds the game five steps on, and the
    // last line checks that it differs from save 1.
    const FILE_BYTES running = (SaveGame(*container_, 2), SavedFiles(2));
    ASSERT_TRUE(LoadGame(*container_, 1));
    ASSERT_TRUE(SaveGame(*container_, 3));
    ExpectSameFiles(SavedFiles(3), previous);
    EXPECT_NE(running[save_trans], previous[save_trans]);
}

// Damages one file of a good save.
struct DAMAGE {
    const char* what;
    SAVE_FILE file;
    std::function<void(std::string&)> change;  // null: the file is missing
};

TEST_F(SaveGameTest, ADamagedSaveIsRefusedAndTheRunningGameStaysAsItWas)
{
    StartGame();
    ASSERT_TRUE(SaveGame(*container_, 1));
    // The steps, the message and level 7 set the running game apart from save 1, so a restore that
    // mixed in parts of the save would show.
    Step(60);
    PostPlayerMessageAt(9, 0, 7, 7, 3);
    SetComputerLevel(7);
    ASSERT_TRUE(SaveGame(*container_, 2));
    const FILE_BYTES running = SavedFiles(2);
    const FILE_BYTES good = SavedFiles(1);
    // If both were equal, the comparisons in the loop would prove nothing.
    ASSERT_NE(running[save_trans], good[save_trans]);

    // A halved file still opens and is read at its own size. The damage is noticed only while the
    // game is being replaced, which puts the restore to work.
    const auto cut = [](std::string& bytes) { bytes.resize(bytes.size() / 2); };
    // A missing file is refused before anything changes; the altered ones reach the loaders.
    // Missing desktops are not listed, because such a save loads.
    const DAMAGE damages[] = {
        {"control block missing", save_cntrl, nullptr},
        {"landscape missing", save_world, nullptr},
        {"world missing", save_trans, nullptr},
        {"computer players missing", save_compy, nullptr},
        {"messages missing", save_mails, nullptr},
        {"control block cut", save_cntrl, cut},
        {"landscape cut", save_world, cut},
        {"world cut", save_trans, cut},
        {"messages cut", save_mails, cut},
        {"computer players cut", save_compy, cut},
        {"landscape of the world's class", save_world, [](std::string& b) { b[0] = char(0x5C), b[1] = char(0x2B); }},
        {"world of the landscape's class", save_trans, [](std::string& b) { b[0] = char(0x11), b[1] = char(0x27); }},
        {"world of another map width", save_trans, [](std::string& b) { b[2] = char(b[2] + 2); }},
        {"world with a byte to spare", save_trans, [](std::string& b) { b.push_back('\0'); }},
        {"region of an unknown kind", save_conti, [](std::string& b) { b[0] = char(9); }},
        {"regions cut", save_conti, cut},
        {"desktops short of a record", save_deskt, cut},
    };
    for (const DAMAGE& damage : damages) {
        SCOPED_TRACE(damage.what);
        // Every round starts from a good copy, so there is exactly one damaged file.
        CopySave(1, 5);
        const std::string name = SaveFileName(damage.file, 5);
        // An empty function tests as false and stands for removing the file.
        if (damage.change) {
            std::string bytes = HostFile(name);
            damage.change(bytes);
            WriteHost(name, bytes);
        } else {
            std::filesystem::remove(dir_->File(ToHost(name)));
        }
        std::string refusal;
        // Made just before the load, so that it measures the load and its restore alone.
        const HEAP_BALANCE balance;
        EXPECT_FALSE(LoadGame(*container_, 5, &refusal));
        EXPECT_TRUE(balance.Balanced()) << "the game comes back in the heap bytes it had";
        // Dropping the five characters of "SAVE\" leaves a name such as TRANS005.DAT to look for
        // in the text.
        EXPECT_NE(refusal.find(name.substr(5)), std::string::npos) << "the error names the file: " << refusal;
        // Saving again turns the whole restored game into bytes that can be compared with save 2.
        ASSERT_TRUE(SaveGame(*container_, 3));
        ExpectSameFiles(SavedFiles(3), running);
        EXPECT_EQ(ComputerLevel(container_->computer_players), 7u);
        EXPECT_EQ(CURRENT_MESSAGES, container_->messages);
    }
    const uint32_t time = GAME_TIME;
    // Equal bytes do not show that the rebuilt objects work together, so the game also has to
    // step.
    Step(3);
    EXPECT_EQ(GAME_TIME, time + 3);
}

TEST_F(SaveGameTest, ARefusedLoadLeavesThePauseAndTheRemindersAsTheyWere)
{
    StartGame();
    ASSERT_TRUE(SaveGame(*container_, 1));
    Step(20);
    // The world file is read after the control block, which names other
    // values for all of these.
    CopySave(1, 5);
    const std::string name = SaveFileName(save_trans, 5);
    std::string bytes = HostFile(name);
    // Only the world file is cut, so the control block loads and changes the values before the
    // failure.
    bytes.resize(bytes.size() / 2);
    WriteHost(name, bytes);
    // None of these values is what a load would leave, so finding them again means that they were
    // restored.
    GAME_PAUSED = 1;
    SAVE_REMINDER_1 = 3;
    SAVE_REMINDER_2 = 2;
    LAST_SAVE_TIME = 17;
    GAME_CONTROL.autosave_counter = 44;
    EXPECT_FALSE(LoadGame(*container_, 5));
    EXPECT_EQ(GAME_PAUSED, 1);
    EXPECT_EQ(SAVE_REMINDER_1, 3);
    EXPECT_EQ(SAVE_REMINDER_2, 2);
    EXPECT_EQ(LAST_SAVE_TIME, 17u);
    EXPECT_EQ(+GAME_CONTROL.autosave_counter, 44u);

    // The other state has to be tried as well; a restore that left the game paused every time
    // would pass the first half.
    GAME_PAUSED = 0;
    EXPECT_FALSE(LoadGame(*container_, 5));
    EXPECT_EQ(GAME_PAUSED, 0) << "a running game stays running";
}

TEST_F(SaveGameTest, ASaveWithoutDesktopsLoadsAndLeavesTheWindowsAlone)
{
    StartGame();
    ASSERT_TRUE(SaveGame(*container_, 1));
    // Read before the desktops' file is removed, so the last comparison covers the windows too:
    // untouched, they are written again as the same bytes.
    const FILE_BYTES saved = SavedFiles(1);
    std::filesystem::remove(dir_->File(ToHost(SaveFileName(save_deskt, 1))));
    Step(10);
    ASSERT_TRUE(LoadGame(*container_, 1));
    EXPECT_EQ(DESKTOP_READS, 0);
    ASSERT_TRUE(SaveGame(*container_, 2));
    ExpectSameFiles(SavedFiles(2), saved);
}

TEST_F(SaveGameTest, ASaveOfALargerMapLoadsIntoARunningSmallGameAndSavesAlike)
{
    StartGame(128, 96);
    ASSERT_TRUE(SaveGame(*container_, 1));
    const FILE_BYTES large = SavedFiles(1);
    // The large game and its control block are cleared first, so that the small one starts from
    // initial values.
    container_.reset();
    GAME_CONTROL = InitialGameControlBlock();
    // The fresh control block must name the map file that StartGame writes.
    std::strcpy(GAME_CONTROL.map_file_name, "isle.wld");
    StartGame(64, 64);
    ASSERT_EQ(MAP_SIZE.width, 64);
    ASSERT_TRUE(LoadGame(*container_, 1));
    EXPECT_EQ(MAP_SIZE.width, 128);
    EXPECT_EQ(MAP_SIZE.height, 96);
    // The drawing layers keep a width of their own, which has to change with the map.
    EXPECT_EQ(MAP_LAYERS.width, 128);
    Step(5);
    // A second load now replaces a game that is already of the large size and has moved on.
    ASSERT_TRUE(LoadGame(*container_, 1));
    ASSERT_TRUE(SaveGame(*container_, 2));
    ExpectSameFiles(SavedFiles(2), large);
}

TEST_F(SaveGameTest, AGameIsBuiltFromASaveOrRefusedWithNothingLeft)
{
    StartGame();
    SetComputerLevel(5);
    ASSERT_TRUE(SaveGame(*container_, 4));
    const FILE_BYTES saved = SavedFiles(4);
    const uint32_t saved_at = GAME_TIME;
    container_.reset();
    // Control block and clock are cleared, so the values checked below have to come from the save.
    GAME_CONTROL = InitialGameControlBlock();
    GAME_TIME = 0;
    LOAD_SAVE_NUMBER = 4;
    container_ = std::make_unique<WORLD_CONTAINER>();
    EXPECT_EQ(GAME_TIME, saved_at);
    EXPECT_EQ(LAST_SAVE_TIME, saved_at);
    EXPECT_EQ(STEP_COUNTER_8, 0);
    EXPECT_EQ(ComputerLevel(container_->computer_players), 5u);
    EXPECT_EQ(DESKTOP_READS, 0) << "the desktops read their file once they exist";
    // The fake windows live outside the container and still hold their bytes, so the desktops'
    // file matches although it was not read.
    ASSERT_TRUE(SaveGame(*container_, 5));
    ExpectSameFiles(SavedFiles(5), saved);
    container_.reset();

    std::string trans = HostFile(SaveFileName(save_trans, 4));
    // Three bytes short at the very end: most of the world can be read before the error comes.
    trans.resize(trans.size() - 3);
    WriteHost(SaveFileName(save_trans, 4), trans);
    EXPECT_THROW(WORLD_CONTAINER container, FILE_ERROR);
    // A constructor that throws gets no destructor call for its object, so it must itself leave
    // these global pointers null.
    EXPECT_EQ(CURRENT_CONTAINER, nullptr);
    EXPECT_EQ(WORLD_PTRS.world, nullptr);
    EXPECT_EQ(CURRENT_MESSAGES, nullptr);
}

}  // namespace
