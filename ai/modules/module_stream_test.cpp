// The stored data of every task kind and module type: its size, a byte-for-
// byte round trip, and the values a loader refuses.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "ai/framework/ai_factory.h"
#include "ai/framework/ai_manager.h"
#include "ai/modules/ai_world_test_fixture.h"
#include "ai/modules/building_plans.h"
#include "ai/modules/economy_module.h"
#include "ai/modules/expansion.h"
#include "ai/modules/road_upkeep.h"
#include "ai/personality/ai_personality.h"
#include "world/pools/player_settings.h"
#include "ai/sectors/ai_sector_map.h"
#include "engine/core/file_error.h"
#include "engine/core/memory_stream.h"

namespace {

using BYTES = std::vector<uint8_t>;

// The stream starts with no content and collects what Save writes. The bytes hold the common part
// of AI_TASK first, base_bytes long, and then the data of the kind.
BYTES SavedTask(AI_TASK& task)
{
    MEMORY_STREAM out("SAVE\\COMPY000.DAT", nullptr, 0);
    task.Save(out);
    return out.Written();
}

// Unlike a task, a module has no common part in front: its data starts at byte 0, so the offsets
// in the module cases below count from the start of these bytes.
BYTES SavedModule(AI_MODULE& module)
{
    MEMORY_STREAM out("SAVE\\COMPY000.DAT", nullptr, 0);
    module.Save(out);
    return out.Written();
}

// Low byte first, the order in which the packed records lie in the stream. Put16(b, 20, 0xFFFF)
// sets bytes 20 and 21 to 0xFF, which a signed 16-bit field reads as -1.
void Put16(BYTES& bytes, size_t at, uint16_t value)
{
    bytes[at] = static_cast<uint8_t>(value);
    bytes[at + 1] = static_cast<uint8_t>(value >> 8);
}

// The low half goes first, so 0x10000 becomes the bytes 0, 0, 1, 0: a value whose lower 16 bits
// are zero and which only a check of the full 32 bits can refuse.
void Put32(BYTES& bytes, size_t at, uint32_t value)
{
    Put16(bytes, at, static_cast<uint16_t>(value));
    Put16(bytes, at + 2, static_cast<uint16_t>(value >> 16));
}

class MODULE_STREAM_TEST : public AI_WORLD_TEST {
protected:
    void TearDown() override
    {
        // The manager goes while the world of the base fixture still stands. The makers are
        // cleared after it, so that those installed by one test are not left for the next.
        manager.reset();
        SetAiMakers(nullptr, nullptr);
        AI_WORLD_TEST::TearDown();
    }

    // A task of the kind with a value in every field that differs from a new
    // one's.
    static std::unique_ptr<AI_TASK> FilledTask(uint16_t kind)
    {
        // A field that Load skipped would keep the value of a new task and show up as a difference
        // in the second save. That is why plain defaults are avoided here. The values must also be
        // ones the loader accepts, since the refusal test starts from the same tasks.
        std::unique_ptr<AI_TASK> task;
        switch (kind) {
        case 0: {
            auto* t = new AI_ACK_TASK;
            InitAckTask(*t, 30, 7, 31, 2);
            task.reset(t);
            break;
        }
        case 1: {
            auto* t = new AI_SITE_SEARCH_TASK;
            InitSiteSearchTask(*t, 28, 30, 1, 12);
            // Moves the spiral away from its starting state, so that its progress has to survive
            // the round trip as well.
            for (int i = 0; i < 25; ++i)
                t->iterator.Advance();
            t->site_found = 1;
            t->skip_once = 1;
            task.reset(t);
            break;
        }
        case 2: {
            auto* t = new AI_CONNECT_TASK;
            InitConnectTask(*t, 5, 9, 1, 31);
            task.reset(t);
            break;
        }
        case 3: {
            auto* t = new AI_SHORTCUT_TASK;
            InitShortcutTask(*t, 12, 345, 0, 13);
            task.reset(t);
            break;
        }
        case 4: {
            auto* t = new AI_BUILD_GROUP_TASK;
            InitBuildGroupTask(*t, 18, 3, 4, 15);
            t->result_flags = 3;
            t->reports = 2;
            t->value = SiteValue(17, 21);
            task.reset(t);
            break;
        }
        case 5: {
            auto* t = new AI_PUSH_TASK;
            InitPushTask(*t, 20, 21);
            t->state = AI_PUSH_TASK::placed;
            t->site_x = 11;
            t->site_y = 12;
            t->building = 77;
            task.reset(t);
            break;
        }
        case 6: {
            auto* t = new AI_TARGET_TASK;
            InitTargetTask(*t, 8, 9, AI_TARGET_TASK::mode_nearby_land, 0, 36);
            task.reset(t);
            break;
        }
        case 7: {
            auto* t = new AI_BUILD_TASK;
            InitBuildTask(*t, 22, 14, 15, 6);
            t->status = AI_BUILD_TASK::status_failed;
            t->attempts = 3;
            task.reset(t);
            break;
        }
        // Kind 8 lands here, and so would any higher number; a new kind needs its own case above.
        default: {
            auto* t = new AI_PLAN_TASK;
            InitPlanTask(*t, 5, 16, 17, 100, AI_PLAN_TASK::add_wood | 1);
            t->started = 1;
            t->stage = 2;
            t->anchor_x = 18;
            t->anchor_y = 19;
            t->saved_x = 20;
            t->saved_y = 21;
            task.reset(t);
        }
        }
        // These two belong to the common part that every kind stores, so they are set once for
        // all. The four bytes of 0x12345678 differ, which makes a swapped or shortened value
        // visible.
        task->slot = 7;
        task->created = 0x12345678;
        return task;
    }

    std::unique_ptr<AI_MANAGER> manager;
};

TEST_F(MODULE_STREAM_TEST, EveryTaskKindKeepsItsBytesThroughLoadAndSave)
{
    // Indexed by kind and counted without the common part: a site search, kind 1, must save
    // base_bytes + 32 bytes. A changed record layout fails here even if Load and Save still agree
    // with each other.
    const uint32_t data_bytes[] = {8, 32, 8, 8, 16, 12, 10, 12, 28};
    for (uint16_t kind = 0; kind <= 8; ++kind) {
        std::unique_ptr<AI_TASK> task = FilledTask(kind);
        const BYTES saved = SavedTask(*task);
        EXPECT_EQ(saved.size(), AI_TASK::base_bytes + data_bytes[kind]) << "kind " << kind;
        std::unique_ptr<AI_TASK> loaded(CreateWorkerTask(kind));
        ASSERT_NE(loaded, nullptr);
        MEMORY_STREAM in("SAVE\\COMPY000.DAT", saved.data(), saved.size());
        loaded->Load(in);
        // Comparing the two saves covers every stored field without naming it. It needs the size
        // check above as its partner, because a field missing from both Load and Save would not
        // show.
        EXPECT_EQ(SavedTask(*loaded), saved) << "kind " << kind;
    }
    // One past the last kind.
    EXPECT_EQ(CreateWorkerTask(9), nullptr);
}

TEST_F(MODULE_STREAM_TEST, TaskDataOutOfRangeIsRefused)
{
    struct CASE {
        const char* what;
        uint16_t kind;
        size_t offset;  // in the kind's data
        uint16_t value;
    };
    // Each row changes a single 16-bit value in a task that loads when left alone, so the
    // exception can only come from that value. Many rows sit just past the limit: FilledTask
    // stores two reports for kind 4 and those load, while three are refused.
    const CASE cases[] = {
        {"counter 31", 0, 0, 31},
        {"x off the map", 0, 4, 32},
        {"building type 32", 1, 0, 32},
        {"spiral on another map", 1, 18, 64},
        {"ring 12", 1, 22, 12},
        {"direction 6", 1, 24, 6},
        {"connection mode 2", 2, 4, 2},
        {"three reports", 4, 10, 3},
        {"push state 4", 5, 4, 4},
        {"push site off the map", 5, 8, 40},
        {"target off the map", 6, 2, 32},
        {"status 3", 7, 8, 3},
        {"six attempts", 7, 10, 6},
        {"plan 9", 8, 0, 9},
        {"stage 5", 8, 12, 5},
        {"anchor off the map", 8, 16, 32},
    };
    for (const CASE& c : cases) {
        std::unique_ptr<AI_TASK> task = FilledTask(c.kind);
        BYTES bytes = SavedTask(*task);
        // The offsets in the table leave out the common part, so it is added here; for the three
        // reports the value goes to base_bytes + 10.
        Put16(bytes, AI_TASK::base_bytes + c.offset, c.value);
        std::unique_ptr<AI_TASK> loaded(CreateWorkerTask(c.kind));
        MEMORY_STREAM in("SAVE\\COMPY000.DAT", bytes.data(), bytes.size());
        EXPECT_THROW(loaded->Load(in), FILE_ERROR) << c.what;
    }
}

TEST_F(MODULE_STREAM_TEST, EveryModuleTypeKeepsItsBytesAndRefusesWhatItCannotUse)
{
    // A current player has to exist before the modules are made, because the factory reads its
    // number for the expansion planner.
    MakePlayer({});
    AI_SECTOR_MAP sectors;  // 4 x 4 sectors
    // Indexed by module type. Nine types store nothing, and for them Load gets an empty stream and
    // must not try to read. The last four entries are the reserved blocks of 40 bytes.
    const uint32_t data_bytes[] = {0, 0, 0, 0, 0, 124, 0, 0, 0, 26, 6, 10, 6, 8, 678, 20, 0, 40, 40, 40, 40, 40};
    for (uint16_t type = 0; type < 22; ++type) {
        std::unique_ptr<AI_MODULE> module(CreateWorkerModule(type));
        ASSERT_NE(module, nullptr) << type;
        module->Start();
        EXPECT_EQ(module->type, type);
        const BYTES saved = SavedModule(*module);
        EXPECT_EQ(saved.size(), data_bytes[type]) << "type " << type;
        std::unique_ptr<AI_MODULE> loaded(CreateWorkerModule(type));
        MEMORY_STREAM in("SAVE\\COMPY000.DAT", saved.data(), saved.size());
        loaded->Load(in);
        EXPECT_EQ(SavedModule(*loaded), saved) << "type " << type;
    }

    struct CASE {
        const char* what;
        uint16_t type;
        std::function<void(BYTES&)> damage;
    };
    // Offsets are bytes from the start of the module's data. With four columns and rows the cursor
    // values 0 to 3 are valid, so 4 is the first one refused. The row for a count without a
    // request writes to byte 8, the fourth 16-bit value after the first two bytes.
    const CASE cases[] = {
        {"flag cursor beyond 16 bits", 10, [](BYTES& b) { Put32(b, 2, 0x10000); }},
        {"storehouse cursor beyond 16 bits", 9, [](BYTES& b) { Put32(b, 6, 0x10000); }},
        {"storehouse planner past the last column", 11, [](BYTES& b) { Put16(b, 6, 4); }},
        {"sector planner past the last row", 12, [](BYTES& b) { Put16(b, 4, 4); }},
        {"defence planner past the last column", 15, [](BYTES& b) { Put16(b, 2, 4); }},
        {"target player 8", 13, [](BYTES& b) { Put16(b, 6, 8); }},
        {"a count with no request behind it", 14, [](BYTES& b) { Put16(b, 2 + 3 * 2, 1); }},
        {"a request of category 9", 14, [](BYTES& b) { b[56] = 9; }},
        {"a timer below 0", 14, [](BYTES& b) { Put16(b, 20, 0xFFFF); }},
        {"a countdown that has run out", 17, [](BYTES& b) { Put32(b, 8, 0); }},
        {"phase 2", 17, [](BYTES& b) { Put32(b, 4, 2); }},
        {"pattern 3", 17, [](BYTES& b) { Put32(b, 16, 3); }},
    };
    for (const CASE& c : cases) {
        std::unique_ptr<AI_MODULE> module(CreateWorkerModule(c.type));
        // Started but never run, so the data under the damage is that of a fresh module, which the
        // loop above has shown to load.
        module->Start();
        BYTES bytes = SavedModule(*module);
        c.damage(bytes);
        std::unique_ptr<AI_MODULE> loaded(CreateWorkerModule(c.type));
        MEMORY_STREAM in("SAVE\\COMPY000.DAT", bytes.data(), bytes.size());
        EXPECT_THROW(loaded->Load(in), FILE_ERROR) << c.what;
    }
    // The last column and row are cursors like any other.
    std::unique_ptr<AI_MODULE> planner(CreateWorkerModule(12));
    BYTES last = SavedModule(*planner);
    // Column 3 and row 3 lie in the far corner of the 4 x 4 sectors. This guards against a check
    // that is one too strict, which the refusals above would not notice.
    Put16(last, 2, 3);
    Put16(last, 4, 3);
    MEMORY_STREAM in("SAVE\\COMPY000.DAT", last.data(), last.size());
    EXPECT_NO_THROW(planner->Load(in));
}

TEST_F(MODULE_STREAM_TEST, ALoadedEconomistKeepsItsBytesButAppliesItsSettingsAgain)
{
    MakePlayer({14});
    auto* economist = static_cast<AI_ECONOMY_MODULE*>(ai->GetModule(14));
    // The economist acts once in EconomyPeriod calls of Think, so one full period brings exactly
    // the action that applies the settings.
    for (int i = 0; i < CurrentPersonality().EconomyPeriod; ++i)
        economist->Think();
    ASSERT_EQ(economist->data.settings_applied, 1);
    // Entry 1 of ToolShare is the one that ends up in the player's setting 17.
    const uint8_t wanted = static_cast<uint8_t>(CurrentPersonality().ToolShare[1]);
    ASSERT_EQ(world->settings->GetToolShare(PLAYER, 17), wanted);
    const BYTES saved = SavedModule(*economist);

    // The setting lives in the world and not in the module's bytes, so changing it stands for a
    // world that differs from the personality. The value 3 has to differ from the wanted share, or
    // the checks below would prove nothing.
    world->settings->SetToolShare(PLAYER, 17, 3);
    std::unique_ptr<AI_MODULE> loaded(CreateWorkerModule(14));
    MEMORY_STREAM in("SAVE\\COMPY000.DAT", saved.data(), saved.size());
    loaded->Load(in);
    // The loaded module has to remember that it must apply the settings again without showing it
    // in settings_applied, which still has to be written as 1.
    EXPECT_EQ(SavedModule(*loaded), saved) << "a save right after the load writes what was read";
    for (int i = 0; i < CurrentPersonality().EconomyPeriod; ++i)
        loaded->Think();
    EXPECT_EQ(world->settings->GetToolShare(PLAYER, 17), wanted) << "applied again at its next action";
    world->settings->SetToolShare(PLAYER, 17, 3);
    for (int i = 0; i < CurrentPersonality().EconomyPeriod; ++i)
        loaded->Think();
    EXPECT_EQ(world->settings->GetToolShare(PLAYER, 17), 3) << "and only once";
}

TEST_F(MODULE_STREAM_TEST, ThePlayersFileWithWorkUnderWayLoadsAndSavesByteForByte)
{
    InstallComputerPlayerHooks();
    manager = std::make_unique<AI_MANAGER>();
    AI_PLAYER& player = *manager->Player(PLAYER);
    // Orders, plans and tasks go to the current player, so this has to come before them.
    player.MakeCurrent();
    OrderBuilding(0, 14, 10, 8);
    OrderBuilding(25, 20, 20, 12);
    StartPlan(5, AI_PLAN_TASK::add_wood, 16, 16);
    auto* target = new AI_TARGET_TASK;
    InitTargetTask(*target, 14, 14, 0, 0, 0);
    // A null parent makes a root task. The player takes the task over when AddTask succeeds, so
    // the test does not delete it.
    ASSERT_TRUE(player.AddTask(target, nullptr, AI_NONE));
    auto* shortcut = new AI_SHORTCUT_TASK;
    InitShortcutTask(*shortcut, a, c, 0, 12);
    ASSERT_TRUE(player.AddTask(shortcut, nullptr, AI_NONE));
    auto* economist = static_cast<AI_ECONOMY_MODULE*>(player.GetModule(14));
    economist->AddRequest(3, 9, 9, false);
    // Set by hand so that the saved economist counts as one whose settings are already in place.
    economist->data.settings_applied = 1;
    // Six ticks let the modules claim tasks and add follow-up work, so the file holds links
    // between tasks and not just fresh roots.
    for (uint32_t t = 0; t < 6; ++t)
        player.Tick(t);

    MEMORY_STREAM out("SAVE\\COMPY000.DAT", nullptr, 0);
    manager->Save(out);
    const BYTES saved = out.Written();
    MEMORY_STREAM in("SAVE\\COMPY000.DAT", saved.data(), saved.size());
    std::unique_ptr<AI_MANAGER> loaded(AI_MANAGER::LoadNew(in));
    // The first manager goes before the second save, so those bytes can come only from the loaded
    // one.
    manager.reset();
    MEMORY_STREAM again("SAVE\\COMPY000.DAT", nullptr, 0);
    loaded->Save(again);
    EXPECT_EQ(again.Written(), saved);
    // Guards against an empty success: two files without any tasks would match as well. The test
    // starts five pieces of work itself, so six tasks also show that work led to more work.
    int tasks = 0;
    for (uint16_t slot = 0; slot < AI_TASK_SLOTS; ++slot)
        tasks += loaded->Player(PLAYER)->GetTask(slot) != nullptr ? 1 : 0;
    EXPECT_GE(tasks, 6) << "work was under way";
}

}  // namespace
