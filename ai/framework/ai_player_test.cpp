/*
 * Drives one computer player, number 2, with fake modules and tasks that log their calls to
 * AI_CALLS, then compares that log and the player's header, slots and links with what is expected.
 * A log entry such as "take p2 m7 s0" names the call, the player, the module type and the task
 * slot. The tests follow a task from the claim of its kind through adding, dispatch, stepping and
 * purge to removal, and cover refusal for lack of room. Tests that care only for later calls clear
 * the log first.
 */
#include "ai/framework/ai_player.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "ai/framework/ai_test_support.h"
#include "ai/personality/ai_personality.h"

namespace {

using CALLS = std::vector<std::string>;

class AI_PLAYER_TEST : public AI_FRAMEWORK_TEST {
protected:
    void SetUp() override
    {
        AI_FRAMEWORK_TEST::SetUp();
        player = std::make_unique<AI_PLAYER>();
        player->Init(2);
    }
    void TearDown() override
    {
        // The player's destructor makes it current and removes its task trees, so it must run
        // while the base fixture's state still stands.
        player.reset();
        AI_FRAMEWORK_TEST::TearDown();
    }

    // The order decides the kind map, because the first module to claim a kind keeps it.
    void AddCreationOrder()
    {
        for (const uint16_t type : AI_MODULE_CREATION_ORDER)
            player->AddModule(CreateAiModule(type));
    }

    // Once added, the task belongs to the player; the returned pointer is good only until the task
    // is removed.
    FAKE_TASK* Add(uint16_t kind, AI_TASK* parent = nullptr, uint16_t requester = AI_NONE)
    {
        auto* task = new FAKE_TASK(kind);
        EXPECT_TRUE(player->AddTask(task, parent, requester));
        return task;
    }

    // Adds tasks (children of `parent`, or roots) until the table holds
    // `total`, dispatching whenever the new-task list fills.
    void FillTo(int total, uint16_t kind, AI_TASK* parent)
    {
        int used = 0;
        for (uint16_t slot = 0; slot < AI_TASK_SLOTS; ++slot)
            used += player->GetTask(slot) != nullptr ? 1 : 0;
        for (; used < total; ++used) {
            // A full new-task list would refuse the next task. Filling an empty table to 100
            // dispatches once, after 50 tasks, and leaves the last 50 waiting for the caller to
            // dispatch.
            if (player->Header().new_count == AI_PLAYER_HEADER::new_capacity)
                player->DispatchNewTasks();
            Add(kind, parent);
        }
    }

    // AddTask refuses the task and changes nothing of the player; the
    // creator's delete then frees it.
    void ExpectRefused(AI_TASK* parent)
    {
        AI_PLAYER_HEADER before;
        // The header is packed without padding, so the byte comparison below sees nothing but its
        // fields.
        std::memcpy(&before, &player->Header(), sizeof before);
        bool deleted = false;
        auto* task = new FAKE_TASK(1);
        task->deleted = &deleted;
        // AddTaskOrDelete takes a reference to an AI_TASK pointer and sets it to null, so it needs
        // a variable of exactly that type.
        AI_TASK* created = task;
        EXPECT_FALSE(player->AddTaskOrDelete(created, parent, AI_NONE));
        EXPECT_EQ(created, nullptr);
        EXPECT_TRUE(deleted);
        EXPECT_EQ(std::memcmp(&before, &player->Header(), sizeof before), 0);
    }

    std::unique_ptr<AI_PLAYER> player;
};

TEST_F(AI_PLAYER_TEST, TheFirstModuleToClaimAKindKeepsItSoTheObserverOfKindZeroIsNeverTold)
{
    AddCreationOrder();
    EXPECT_EQ(player->Header().kind_map[0], 0);
    EXPECT_EQ(player->Header().kind_map[7], 7);
    EXPECT_EQ(player->Header().kind_map[9], -1);
    Add(0);
    player->DispatchNewTasks();
    // This is the whole log: an observer holding kind 0 would have added an "added" entry before
    // the take.
    EXPECT_EQ(AI_CALLS, (CALLS{"take p2 m0 s0"}));
}

TEST_F(AI_PLAYER_TEST, AnObserverIsToldOfTasksComingAndGoingButTakesNone)
{
    player->AddModule(new FAKE_MODULE(5, {0}, true));
    FAKE_TASK* task = Add(0);
    player->DispatchNewTasks();
    // Equality also shows that neither task_taken nor task_active was set.
    EXPECT_EQ(task->flags, task_dispatched);
    player->RemoveTask(task->slot);
    EXPECT_EQ(AI_CALLS, (CALLS{"added p2 m5 s0", "removed p2 m5 s0"}));
}

TEST_F(AI_PLAYER_TEST, RemovingAParentRemovesItsChildrenNewestFirstAndEmptiesEveryList)
{
    player->AddModule(new FAKE_MODULE(3, {3}, true));
    FAKE_TASK* root = Add(3);
    FAKE_TASK* older = Add(3, root);
    FAKE_TASK* newer = Add(3, root);
    FAKE_TASK* grandchild = Add(3, newer);
    // Each new child goes to the front, so the chain from the root in slot 0 runs 2, 1, with slot
    // 3 below slot 2.
    EXPECT_EQ(root->first_child, newer->slot);
    EXPECT_EQ(newer->next_sibling, older->slot);
    player->Activate(older);
    player->Activate(grandchild);
    player->MarkFinished(older);
    AI_CALLS.clear();

    player->RemoveTask(root->slot);

    // Children go before their parent: slot 2 is the newest child but must first lose its own
    // child 3, then slot 1 follows, and the root goes last.
    EXPECT_EQ(AI_CALLS, (CALLS{"removed p2 m3 s3", "removed p2 m3 s2", "removed p2 m3 s1", "removed p2 m3 s0"}));
    for (uint16_t slot = 0; slot < 4; ++slot)
        EXPECT_EQ(player->GetTask(slot), nullptr);
    EXPECT_EQ(player->Header().root_count, 0);
    EXPECT_EQ(player->Header().new_count, 0);
    EXPECT_EQ(player->Header().active_count, 0);
    EXPECT_EQ(player->Header().active[0], -1);
    // The finished list is left alone; its entry names a free slot now.
    EXPECT_EQ(player->Header().finished_count, 1);
}

TEST_F(AI_PLAYER_TEST, RemovingAMiddleChildKeepsItsSiblingsLinked)
{
    FAKE_TASK* root = Add(1);
    FAKE_TASK* first = Add(1, root);
    FAKE_TASK* middle = Add(1, root);
    FAKE_TASK* last = Add(1, root);
    // The chain is 3, 2, 1 before this call; taking out slot 2 must make 3 point to 1.
    player->RemoveTask(middle->slot);
    EXPECT_EQ(root->first_child, last->slot);
    EXPECT_EQ(last->next_sibling, first->slot);
    // Several children share the kind, and the search meets the newest first.
    EXPECT_EQ(root->FindChild(1), last);
    player->RemoveTask(last->slot);
    EXPECT_EQ(root->FindChild(1), first);
}

TEST_F(AI_PLAYER_TEST, DispatchHandsNewTasksOnInOrderAndRemovesATaskWhoseKindHasNoModule)
{
    AddCreationOrder();
    FAKE_TASK* build = Add(7);
    auto* orphan = new AI_RESERVED_TASK();
    // A new task object starts as kind 0, which has a module here, so the kind must be set before
    // the task is added.
    orphan->InitBase(9);
    ASSERT_TRUE(player->AddTask(orphan, nullptr, AI_NONE));
    Add(2, orphan);
    FAKE_TASK* site = Add(4);

    player->DispatchNewTasks();

    // The child in slot 2 was waiting too, but it goes with its parent in slot 1 and is never
    // taken.
    EXPECT_EQ(AI_CALLS, (CALLS{"take p2 m7 s0", "take p2 m4 s3"}));
    EXPECT_EQ(player->GetTask(1), nullptr);
    EXPECT_EQ(player->GetTask(2), nullptr);
    EXPECT_EQ(build->flags, task_dispatched | task_active);
    // Slots 0 to 2 were still occupied when this task was added; dispatch freed 1 and 2 only
    // later.
    EXPECT_EQ(site->slot, 3);
    EXPECT_EQ(player->Header().new_count, 0);
}

TEST_F(AI_PLAYER_TEST, ActiveTasksAreSteppedRoundRobinAndTheCursorWrapsAtAFullList)
{
    AddCreationOrder();
    FillTo(AI_PLAYER_HEADER::active_capacity, 1, nullptr);
    player->DispatchNewTasks();
    ASSERT_EQ(player->Header().active_count, AI_PLAYER_HEADER::active_capacity);
    AI_CALLS.clear();
    // One full round of 100 steps and two more, so the cursor has to wrap from the last entry to
    // the first.
    for (int i = 0; i < AI_PLAYER_HEADER::active_capacity + 2; ++i)
        player->StepNextTask();
    ASSERT_EQ(AI_CALLS.size(), 102u);
    EXPECT_EQ(AI_CALLS[0], "step p2 m1 s0");
    EXPECT_EQ(AI_CALLS[99], "step p2 m1 s99");
    EXPECT_EQ(AI_CALLS[100], "step p2 m1 s0");
    EXPECT_EQ(AI_CALLS[101], "step p2 m1 s1");
}

TEST_F(AI_PLAYER_TEST, APurgeRemovesAFinishedParentWithItsChildAndDropsTheChildsStaleEntry)
{
    AddCreationOrder();
    FAKE_TASK* parent = Add(2);
    FAKE_TASK* child = Add(2, parent);
    player->DispatchNewTasks();
    // With both taken out of the active list, the task of kind 10 added below is the only one to
    // step.
    player->Deactivate(parent);
    player->Deactivate(child);
    auto* unhandled = new AI_RESERVED_TASK();
    unhandled->InitBase(10);
    ASSERT_TRUE(player->AddTask(unhandled, nullptr, AI_NONE));
    // Activated by hand, because dispatch would remove a task whose kind has no module.
    player->Activate(unhandled);
    player->MarkFinished(parent);
    // Removing the parent takes this child along, so its own entry can name a slot already free.
    player->MarkFinished(child);

    // A step of a task whose kind has no module does not purge.
    player->StepNextTask();
    EXPECT_EQ(player->Header().finished_count, 2);
    EXPECT_NE(player->GetTask(parent->slot), nullptr);

    player->Activate(parent);
    player->StepNextTask();
    EXPECT_EQ(player->Header().finished_count, 0);
    EXPECT_EQ(player->GetTask(0), nullptr);
    EXPECT_EQ(player->GetTask(1), nullptr);
    EXPECT_NE(player->GetTask(2), nullptr);
    // The removed parent left the active list as well; only the task of kind 10 remains.
    EXPECT_EQ(player->Header().active_count, 1);
}

TEST_F(AI_PLAYER_TEST, ATaskThatFindsNoRoomIsRefusedWithNothingChangedAndItsCreatorDeletesIt)
{
    AddCreationOrder();
    // The new-task list holds 50 undispatched tasks.
    FAKE_TASK* root = Add(1);
    // Starts at 1 because the root already fills one of the 50 entries.
    for (int i = 1; i < AI_PLAYER_HEADER::new_capacity; ++i)
        Add(1, root);
    ExpectRefused(root);
    player->DispatchNewTasks();
    // A parent slot that holds no task.
    auto* orphan = new FAKE_TASK(1);
    // Slot 250 lies within the table of 300 but is empty.
    EXPECT_FALSE(player->AddTask(orphan, uint16_t{250}, AI_NONE));
    delete orphan;
    // The root list holds 100 roots; a child still fits.
    FillTo(50 + 99, 1, nullptr);
    // Of the 50 tasks before the fill one was a root, so filling to 149 adds 99 and makes 100
    // roots.
    EXPECT_EQ(player->Header().root_count, AI_PLAYER_HEADER::root_capacity);
    // Empties the new-task list, so that the full root list is what refuses the next task.
    player->DispatchNewTasks();
    ExpectRefused(nullptr);
    // Every one of the 300 slots is taken.
    FillTo(AI_TASK_SLOTS, 1, root);
    player->DispatchNewTasks();
    ExpectRefused(root);
}

TEST_F(AI_PLAYER_TEST, TheModulesThinkOnlyOnStepsWhoseLowThreeBitsAreThePlayerNumber)
{
    // Added before module 9 on purpose: thinking follows slot order, not the order of adding.
    player->AddModule(new FAKE_MODULE(12, {}, false, true));
    player->AddModule(new FAKE_MODULE(9, {}, false, true));
    player->AddModule(new FAKE_MODULE(10, {}));
    // 2, 10 and 18 all give 2 under AND 7; 3 gives 3 and stays silent.
    for (uint32_t t : {2u, 3u, 10u, 18u}) {
        GAME_TIME = t;
        player->Tick(t);
    }
    EXPECT_EQ(AI_CALLS, (CALLS{"think t2 p2 m9 s0", "think t2 p2 m12 s0", "think t10 p2 m9 s0",
                               "think t10 p2 m12 s0", "think t18 p2 m9 s0", "think t18 p2 m12 s0"}));
}

TEST_F(AI_PLAYER_TEST, APersonalityByteAboveThreeUsesTheLastBlock)
{
    GAME_CONTROL.slots[2].personality = 200;
    player->MakeCurrent();
    EXPECT_EQ(CURRENT_PERSONALITY, &AI_PERSONALITIES[3]);
    // The block is chosen inside MakeCurrent, so a changed byte takes effect only at the next
    // call.
    GAME_CONTROL.slots[2].personality = 1;
    player->MakeCurrent();
    EXPECT_EQ(CURRENT_PERSONALITY, &AI_PERSONALITIES[1]);
    EXPECT_EQ(CURRENT_AI_PLAYER, player.get());
    EXPECT_EQ(CURRENT_AI_NUMBER, 2);
}

}  // namespace
