/*
 * Checks the computer players from creation through the world's hooks, over scheduling by the
 * world step, to saving and loading. A fixture sets up a small world with a mix of human, computer
 * and inactive slots and plugs in fake modules whose calls are logged in AI_CALLS. The tests work
 * on process-wide state (player slots, makers, current manager and sector map), which is set up
 * before each test and cleared after it where it would leak. A second fixture saves a minimal
 * game, so that single words of the file can be overwritten at known offsets and the loader's
 * answer checked.
 */
#include "ai/framework/ai_manager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ai/framework/ai_test_support.h"
#include "ai/modules/module_factory.h"
#include "ai/sectors/ai_sector_map.h"
#include "engine/core/file_error.h"
#include "engine/core/memory_stream.h"
#include "world/hooks/ai_hooks.h"
#include "world/transport/transport_test_fixture.h"
#include "world/world_step.h"
#include "world/world_values.h"

namespace {

using BYTES = std::vector<uint8_t>;

// A 32 x 32 world whose players 0 (human), 2, 3 and 5 (computers) and 6
// (human) take part; 7 is a computer that does not.
class AI_MANAGER_TEST : public TRANSPORT_TEST {
protected:
    // The world comes first, then the slots, the hooks and the makers, since building a manager
    // reads all of them. No manager is made here, so a test can still change the slots or swap the
    // makers.
    void SetUp() override
    {
        TRANSPORT_TEST::SetUp();
        MakeWorld();
        AI_CALLS.clear();
        // Starts from inactive human slots, so that only the slots set below take part whatever an
        // earlier test left behind.
        for (PLAYER_SLOT& slot : GAME_CONTROL.slots)
            slot = PLAYER_SLOT{0, 0, control_human_mouse_1, 0, 0, {}};
        GAME_CONTROL.slots[0].active = 1;
        GAME_CONTROL.slots[6].active = 1;
        for (uint8_t computer : {2, 3, 5})
            GAME_CONTROL.slots[computer] = PLAYER_SLOT{1, 0, control_computer, 0, computer == 5 ? uint8_t{9} : uint8_t{1}, {}};
        // Slot 7 has the computer control type but stays inactive, which shows that taking part,
        // not the control type, decides who gets a player.
        GAME_CONTROL.slots[7].control_type = control_computer;
        InstallComputerPlayerHooks();
        SetAiMakers(MakeFakeModule, MakeFakeTask);
    }
    // The manager goes while its world still exists, and the log is cleared after that, so nothing
    // recorded during the deletion reaches the next test. The makers are globals and would
    // otherwise stay installed.
    void TearDown() override
    {
        manager.reset();
        SetAiMakers(nullptr, nullptr);
        AI_CALLS.clear();
        TRANSPORT_TEST::TearDown();
    }

    static BYTES Saved(AI_MANAGER& from)
    {
        MEMORY_STREAM out("SAVE\\COMPY000.DAT", nullptr, 0);
        from.Save(out);
        return out.Written();
    }

    // The caller owns the result. A refused file throws, so no pointer comes back that would need
    // deleting.
    static AI_MANAGER* Loaded(const BYTES& bytes)
    {
        MEMORY_STREAM in("SAVE\\COMPY000.DAT", bytes.data(), bytes.size());
        return AI_MANAGER::LoadNew(in);
    }

    // Once added, the task belongs to the player, and the returned pointer is good only until the
    // player removes it. The second constructor argument differs by kind, for example 0x107 for
    // kind 7, so tasks of different kinds can be told apart in the saved bytes.
    FAKE_TASK* Add(AI_PLAYER& player, uint16_t kind, AI_TASK* parent = nullptr, uint16_t requester = AI_NONE)
    {
        auto* task = new FAKE_TASK(kind, static_cast<uint16_t>(0x100 + kind));
        EXPECT_TRUE(player.AddTask(task, parent, requester));
        return task;
    }

    // Kept in the fixture so that TearDown can delete it before the world goes, even when an
    // assertion ends the test early.
    std::unique_ptr<AI_MANAGER> manager;
};

TEST_F(AI_MANAGER_TEST, EveryActiveSlotGetsAPlayerWithTheModulesThatExist)
{
    manager.reset(static_cast<AI_MANAGER*>(WORLD_AI.create_manager()));
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(CURRENT_AI_MANAGER, manager.get());
    EXPECT_EQ(CURRENT_SECTOR_MAP, manager->SectorMap());
    // Slots 1 and 4 are inactive humans and slot 7 an inactive computer, so these three must stay
    // null.
    for (uint8_t slot = 0; slot < CONTROL_PLAYERS; ++slot)
        EXPECT_EQ(manager->Player(slot) != nullptr, slot == 0 || slot == 2 || slot == 3 || slot == 5 || slot == 6);
    // Type 21 is the last of the creation order, and slot 0 is human: active humans get the full
    // set of modules too.
    EXPECT_NE(manager->Player(0)->GetModule(21), nullptr);
    manager.reset();
    EXPECT_EQ(CURRENT_AI_MANAGER, nullptr);
    EXPECT_EQ(CURRENT_SECTOR_MAP, nullptr);

    // Modules without a maker are left out.
    SetAiMakers([](uint16_t type) -> AI_MODULE* { return type == 4 ? MakeFakeModule(type) : nullptr; }, nullptr);
    // Built directly instead of through the hook, with a maker that knows type 4 alone. Kind 4
    // must then map to module 4, which shows that its claim was entered.
    manager = std::make_unique<AI_MANAGER>();
    EXPECT_NE(manager->Player(2)->GetModule(4), nullptr);
    EXPECT_EQ(manager->Player(2)->GetModule(3), nullptr);
    EXPECT_EQ(manager->Player(2)->Header().kind_map[4], 4);
}

TEST_F(AI_MANAGER_TEST, AGameOfHumansOnlyHasNoComputerPlayersAndAnEmptyFile)
{
    // The three slots stay active and only change their control type. Slot 7 is still a computer,
    // but an inactive one must not cause a manager to be made.
    for (uint8_t computer : {2, 3, 5})
        GAME_CONTROL.slots[computer].control_type = control_human_mouse_2;
    EXPECT_EQ(WORLD_AI.create_manager(), nullptr);
    // With no computer player in the game, a file without bytes is the valid form and loads as
    // null instead of throwing.
    MEMORY_STREAM empty("SAVE\\COMPY000.DAT", nullptr, 0);
    EXPECT_EQ(WORLD_AI.load(empty), nullptr);
}

TEST_F(AI_MANAGER_TEST, OnlyComputerSlotsTickOnStepsEndingInTheirNumberAndThinkEveryFortySteps)
{
    manager.reset(WORLD_AI.create_manager());
    for (uint8_t slot : {0, 2, 3, 5, 6}) {
        AI_PLAYER& player = *manager->Player(slot);
        // A tick logs a step only when the player has an active task, so each player gets one, the
        // humans included; a human that ticked by mistake would show up in the log.
        player.Activate(Add(player, 1));
    }
    std::vector<std::string> seen;
    GAME_TIME = 0xFFFFFFFF;  // the next step is step 0
    // Runs steps 0 to 80, two full rounds of the 40-step think cycle.
    for (int step = 0; step <= 80; ++step) {
        AI_CALLS.clear();
        RunWorldStep();
        for (const std::string& call : AI_CALLS) {
            // One think of a player shows as the think of module 9.
            if (call.rfind("step", 0) == 0 || call.find(" m9 ") != std::string::npos)
                seen.push_back(std::to_string(GAME_TIME) + " " + call.substr(0, call.find(" m")));
        }
    }
    // Rebuilds the schedule by plain arithmetic. A tick needs time mod 10 equal to the player, a
    // think also time mod 8, and both together repeat every 40 steps: player 3 thinks at 3 and 43.
    // The think is listed before the step of the same time because Tick works in that order.
    std::vector<std::string> expected;
    for (int t = 0; t <= 80; ++t) {
        for (int player : {2, 3, 5}) {
            if (t % 10 != player)
                continue;
            if (t % 40 == player)
                expected.push_back(std::to_string(t) + " think t" + std::to_string(t) + " p" + std::to_string(player));
            expected.push_back(std::to_string(t) + " step p" + std::to_string(player));
        }
    }
    EXPECT_EQ(seen, expected);
    // Each of the three players ticks eight times, player 2 for example at 2, 12, up to 72, and
    // thinks twice, which gives 24 steps and 6 thinks.
    ASSERT_EQ(expected.size(), 8u + 8u + 8u + 6u);
    // Step 43 is player 3's second think; steps ending in 8 or 9 and the
    // human slots tick nobody.
    EXPECT_NE(std::find(seen.begin(), seen.end(), "43 think t43 p3"), seen.end());
    AI_CALLS.clear();
    // The first two calls have a matching time but a human slot; the third has a computer slot but
    // 13 mod 10 is 3, not 2.
    manager->TickPlayer(0, 40);
    manager->TickPlayer(6, 46);
    manager->TickPlayer(2, 13);
    EXPECT_TRUE(AI_CALLS.empty());
}

TEST_F(AI_MANAGER_TEST, TheFileOfPlayersWithTasksOfEveryKindLoadsAndSavesByteForByte)
{
    manager = std::make_unique<AI_MANAGER>();
    AI_PLAYER& player = *manager->Player(2);
    // Builds one tree three levels deep, one with a single child, and several lone roots, so that
    // parent, child and sibling links all occur in the file. These ten tasks take slots 0 to 9 in
    // the order they are added.
    FAKE_TASK* build = Add(player, 7);
    FAKE_TASK* site = Add(player, 4, build, 7);
    Add(player, 1, site, 4);
    Add(player, 0, site, 4);
    FAKE_TASK* search = Add(player, 1);
    Add(player, 2, search, 1);
    for (uint16_t kind : {3, 5, 6, 8})
        Add(player, kind);
    GAME_TIME = 77;
    // Called directly, so the manager's mod 10 test does not apply. Since 77 mod 8 is 5 and the
    // player is 2, no module thinks.
    player.Tick(77);  // dispatches and steps
    // Comes after the tick because a step empties the finished list; this way the entry is still
    // pending when the file is written.
    player.MarkFinished(search);
    // Kinds 9 and 10 have no module: they stay only until their dispatch.
    for (uint16_t kind : {9, 10}) {
        auto* reserved = new AI_RESERVED_TASK();
        reserved->InitBase(kind);
        // Marks the first byte and the one at index 39, so that a record cut short in the file
        // would be noticed.
        reserved->data[0] = static_cast<uint8_t>(kind);
        reserved->data[39] = 0xA5;
        ASSERT_TRUE(player.AddTask(reserved, nullptr, AI_NONE));
    }
    // A value in a module's own data, to show that it travels with the module and is not reset by
    // the loader.
    static_cast<FAKE_MODULE*>(player.GetModule(12))->counter = 0xBEEF;
    Add(*manager->Player(5), 6);
    manager->SectorMap()->Refresh();

    const BYTES saved = Saved(*manager);
    std::unique_ptr<AI_MANAGER> loaded(Loaded(saved));
    EXPECT_EQ(CURRENT_AI_MANAGER, loaded.get());
    EXPECT_EQ(CURRENT_SECTOR_MAP, loaded->SectorMap());
    // Saving the loaded copy again compares the whole state at once, including lists and links
    // that have no accessor here.
    EXPECT_EQ(Saved(*loaded), saved);
    // Both human players were written and read too.
    ASSERT_NE(loaded->Player(0), nullptr);
    ASSERT_NE(loaded->Player(6), nullptr);
    EXPECT_EQ(loaded->Player(7), nullptr);
    // Slots 0 to 9 are taken by the tasks above, so the reserved task of kind 9 was put in slot
    // 10.
    const AI_TASK* reserved = loaded->Player(2)->GetTask(10);
    ASSERT_NE(reserved, nullptr);
    EXPECT_EQ(static_cast<const AI_RESERVED_TASK*>(reserved)->data[39], 0xA5);
    EXPECT_EQ(static_cast<FAKE_MODULE*>(loaded->Player(2)->GetModule(12))->counter, 0xBEEF);
}

// The next draws of a copy of the generator, leaving it as it is.
std::vector<uint16_t> NextDraws(RANDOM generator)
{
    // Compares eight draws instead of one, since a single draw could match by chance although the
    // generator had moved on.
    std::vector<uint16_t> draws;
    for (int i = 0; i < 8; ++i)
        draws.push_back(generator.Next());
    return draws;
}

TEST_F(AI_MANAGER_TEST, NewPlayersDrawFromTheWorldsGeneratorButLoadingTheirFileDrawsNothing)
{
    // Uses the real worker modules instead of the fakes, because the draws under test happen in
    // their Start. Load never calls Start, which is why the second half expects an unchanged
    // sequence.
    SetAiMakers(CreateWorkerModule, CreateWorkerTask);
    const std::vector<uint16_t> before_new = NextDraws(WORLD_RANDOM);
    manager = std::make_unique<AI_MANAGER>();
    EXPECT_NE(NextDraws(WORLD_RANDOM), before_new) << "a new player's first burst is drawn";
    const BYTES saved = Saved(*manager);
    const std::vector<uint16_t> before_load = NextDraws(WORLD_RANDOM);
    std::unique_ptr<AI_MANAGER> loaded(Loaded(saved));
    EXPECT_EQ(NextDraws(WORLD_RANDOM), before_load) << "a loaded game goes on with the sequence it had";
    EXPECT_EQ(Saved(*loaded), saved);
}

// A file of one computer player (slot 2) on the 32 x 32 map: 16 sectors,
// the player's header, 22 modules of 2 bytes, a root task in slot 0 with a
// child in slot 1.
class DAMAGED_COMPY_TEST : public AI_MANAGER_TEST {
protected:
    // The offsets build on each other: the sector map takes 24 + 16 * 21 = 360 bytes, so the
    // player's header starts at 360, the modules at 994, the tasks at 1126 and task 1 at 1154. A
    // module takes 6 bytes: present word, type word and 2 bytes of its own.
    static constexpr size_t PLAYER = 24 + 16 * 21;
    static constexpr size_t MODULES = PLAYER + 634;
    static constexpr size_t TASKS = MODULES + 22 * 6;
    static constexpr size_t TASK_1 = TASKS + 28;
    static constexpr size_t BASE = 4;  // a task record's base after present and kind

    void SetUp() override
    {
        AI_MANAGER_TEST::SetUp();
        // Leaves slot 2 as the only active one before the manager is built, so that a single
        // player record follows the sector map.
        for (uint8_t slot : {0, 3, 5, 6})
            GAME_CONTROL.slots[slot].active = 0;
        manager = std::make_unique<AI_MANAGER>();
        FAKE_TASK* root = Add(*manager->Player(2), 1);
        Add(*manager->Player(2), 2, root, 1);
        saved = Saved(*manager);
    }
    BYTES saved;
};

TEST_F(DAMAGED_COMPY_TEST, EveryIndexAndCountIsCheckedAndADamagedFileMakesNothing)
{
    // Guards the offsets below: 298 free slots of one word each follow the two tasks, 1778 bytes
    // in all. If the format changes, this fails before the table damages the wrong fields.
    ASSERT_EQ(saved.size(), TASK_1 + 28 + 298 * 2);
    struct DAMAGE {
        const char* what;
        size_t offset;
        uint16_t value;
    };
    // Each row replaces one 16-bit word. Many values lie just past a limit, such as slot 300 of a
    // table ending at 299, type 22 after 21 or kind 11 after 10; others are in range but
    // contradict another part of the file.
    const DAMAGE damages[] = {
        {"sector count not columns x rows", 8, 15},
        {"root entry beyond the table", PLAYER + 0, 300},
        {"root list not packed", PLAYER + 4, 1},
        {"root count", PLAYER + 200, 2},
        {"new-task entry of a free slot", PLAYER + 202 + 4, 7},
        {"active cursor beyond the list", PLAYER + 506, 101},
        {"finished count without entries", PLAYER + 608, 1},
        {"kind map names no module type", PLAYER + 610 + 6, 22},
        {"kind map names a module that does not claim the kind", PLAYER + 610 + 2 * 4, 1},
        {"kind map hands kind 0 to the observer that never wins it", PLAYER + 610 + 0, 5},
        {"kind map names a planner", PLAYER + 610 + 2 * 2, 12},
        {"player number", PLAYER + 632, 3},
        {"module present word", MODULES, 2},
        {"module in another type's slot", MODULES + 2, 1},
        {"task kind beyond the kinds", TASKS + 2, 11},
        {"task base names another kind", TASKS + BASE + 2, 2},
        {"task base names another slot", TASKS + BASE + 4, 5},
        {"parent beyond the table", TASK_1 + BASE + 12, 300},
        {"child whose parent is itself", TASK_1 + BASE + 12, 1},
        {"root with a parent", TASKS + BASE + 12, 1},
        {"root that is its own child", TASKS + BASE + 16, 0},
        {"child with a sibling that is free", TASK_1 + BASE + 14, 9},
        {"requester beyond the module types", TASK_1 + BASE + 18, 22},
        {"requester that does not handle the parent's kind", TASK_1 + BASE + 18, 2},
        {"root with a requester", TASKS + BASE + 18, 1},
        {"owner that does not handle the task's kind", TASK_1 + BASE + 20, 1},
        {"owner beyond the module types", TASKS + BASE + 20, 40},
        {"task present word", TASK_1 + 28, 3},
    };
    // The fixture's manager plays the running game, whose published pointers must survive each
    // refused file.
    AI_MANAGER* const running = CURRENT_AI_MANAGER;
    AI_SECTOR_MAP* const running_map = CURRENT_SECTOR_MAP;
    for (const DAMAGE& damage : damages) {
        BYTES bytes = saved;
        std::memcpy(bytes.data() + damage.offset, &damage.value, sizeof damage.value);
        // The delete matters only if a damaged file loads after all; the test then fails without
        // leaking the manager.
        EXPECT_THROW(delete Loaded(bytes), FILE_ERROR) << damage.what;
        EXPECT_EQ(CURRENT_AI_MANAGER, running) << damage.what;
        EXPECT_EQ(CURRENT_SECTOR_MAP, running_map) << damage.what;
    }
    BYTES cut(saved.begin(), saved.end() - 1);
    EXPECT_THROW(delete Loaded(cut), FILE_ERROR);
    // All records are read correctly here; the extra byte is caught by the end-of-file test in
    // LoadNew.
    BYTES longer = saved;
    longer.push_back(0);
    EXPECT_THROW(delete Loaded(longer), FILE_ERROR);
    // The undamaged file still loads, and so does one whose kind map hands
    // a kind to no module, or whose tasks name their own kinds' modules.
    std::unique_ptr<AI_MANAGER> loaded(Loaded(saved));
    EXPECT_EQ(Saved(*loaded), saved);
    const DAMAGE sound[] = {
        {"kind 4 handled by none", PLAYER + 610 + 2 * 4, 0xFFFF},
        {"root owned by the module of its kind", TASKS + BASE + 20, 1},
        {"child owned by the module of its kind", TASK_1 + BASE + 20, 2},
    };
    for (const DAMAGE& change : sound) {
        BYTES bytes = saved;
        std::memcpy(bytes.data() + change.offset, &change.value, sizeof change.value);
        std::unique_ptr<AI_MANAGER> changed;
        ASSERT_NO_THROW(changed.reset(Loaded(bytes))) << change.what;
        // The changed word must come back on saving, so the loader has to keep what the file says
        // and not rebuild it from the modules' claims.
        EXPECT_EQ(Saved(*changed), bytes) << change.what;
    }
}

TEST_F(AI_MANAGER_TEST, AnEmptyFileIsRefusedForAGameWithComputerPlayers)
{
    MEMORY_STREAM empty("SAVE\\COMPY001.DAT", nullptr, 0);
    try {
        WORLD_AI.load(empty);
        ADD_FAILURE() << "an empty file loaded";
    } catch (const FILE_ERROR& error) {
        // The error text has to name the file, so that the player can tell which save is damaged.
        EXPECT_NE(std::string(error.what()).find("COMPY001.DAT"), std::string::npos) << error.what();
    }
    // Once the computer player leaves (out of the game), the game still has
    // two: only a game of humans alone has an empty file.
    GAME_CONTROL.slots[2].control_type = control_out_of_game;
    MEMORY_STREAM again("SAVE\\COMPY001.DAT", nullptr, 0);
    EXPECT_THROW(WORLD_AI.load(again), FILE_ERROR);
}

}  // namespace
