// Player messages: lists only for human players, the 21st message dropping
// the oldest, "under attack" once per building, building and road subjects,
// and the "MAILS" stream with its refusal of damaged streams.
#include "world/messages/message_system.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/drive_fixture_test.h"
#include "engine/core/stream_io.h"
#include "world/control/game_control_block.h"
#include "world/map/map_test_fixture.h"
#include "world/world_values.h"

namespace {

// The checks compare fields of packed records by value (+field): gtest takes
// its arguments by reference, and a reference to a misaligned field is
// undefined.

// Slots 0 (first mouse) and 3 (second mouse) are human; 1 and 2 computers;
// slot 4 a human that does not take part.
void SetUpSlots()
{
    GAME_CONTROL = InitialGameControlBlock();
    GAME_CONTROL.slots[3].control_type = control_human_mouse_2;
    // `active` is left as it is, so this slot has a human control type and still gets no list.
    GAME_CONTROL.slots[4].control_type = control_human_mouse_1;
}

// Sequence numbers identify the messages, so comparing two of these vectors compares both content
// and order of the lists.
std::vector<uint32_t> Sequences(const DLIST& list)
{
    std::vector<uint32_t> sequences;
    // Walking moves the list's own position, which a const list does not allow; the links stay
    // unchanged.
    auto& walk = const_cast<DLIST&>(list);
    for (auto* m = static_cast<MESSAGE*>(walk.First()); m != nullptr; m = static_cast<MESSAGE*>(walk.Next()))
        sequences.push_back(uint32_t{m->sequence});
    return sequences;
}

MESSAGE_SUBJECT At(int16_t x, int16_t y, uint32_t value = 0)
{
    MESSAGE_SUBJECT subject;
    subject.x = x;
    subject.y = y;
    subject.value = value;
    return subject;
}

// The control block and the game time are globals that the message system reads, so they are set
// before each test and put back after it.
class MessageSystemTest : public DriveTest {
protected:
    void SetUp() override
    {
        DriveTest::SetUp();
        SetUpSlots();
        GAME_TIME = 0;
    }
    void TearDown() override
    {
        GAME_CONTROL = InitialGameControlBlock();
        GAME_TIME = 0;
        DriveTest::TearDown();
    }

    // The inner block ends the file object before the host file is read back. A second name lets a
    // test save again without overwriting the first file.
    std::string Saved(const MESSAGE_SYSTEM& messages, const char* name = "MAILS.DAT")
    {
        {
            engine::FILE file(name);
            file.Rewrite();
            messages.Save(file);
        }
        return ReadHostFile(name);
    }
};

TEST_F(MessageSystemTest, OnlyActiveHumansGetAList)
{
    MESSAGE_SYSTEM messages;
    EXPECT_EQ(&messages, CURRENT_MESSAGES);
    // Covers both ways to go without a list: slots 1 and 2 are computers, slot 4 is human but
    // inactive.
    for (uint8_t p = 0; p < 8; ++p)
        EXPECT_EQ(p == 0 || p == 3, messages.GetMessageList(p) != nullptr) << int{p};
}

TEST_F(MessageSystemTest, DestructionClearsThePointer)
{
    { MESSAGE_SYSTEM messages; }
    EXPECT_EQ(nullptr, CURRENT_MESSAGES);
    PostPlayerMessageAt(1, 0, 3, 4, 2);  // no message system: nothing happens
}

TEST_F(MessageSystemTest, TwentyFirstMessageDropsTheOldest)
{
    MESSAGE_SYSTEM messages;
    // Kinds 3 and 14 alternate, which puts ten messages into category 2 and ten into category 3.
    // Neither kind is de-duplicated, so all twenty stay.
    for (int i = 0; i < 20; ++i)
        messages.Post(static_cast<uint8_t>(i % 2 == 0 ? 3 : 14), 0, At(static_cast<int16_t>(i), 1, 5));
    MESSAGE_LIST* list = messages.GetMessageList(0);
    EXPECT_EQ(0, +(list->oldest_dropped));
    EXPECT_EQ(20u, list->all.Count());
    EXPECT_EQ(10u, list->categories[2].Count());
    // Kind 1 has category 1 to itself. The post drops sequence 1, of kind 3, so category 2 falls
    // to nine and `all` runs from 2 to 21.
    messages.Post(1, 0, At(50, 50, 2));
    EXPECT_EQ(1, +(list->oldest_dropped));
    EXPECT_EQ(20u, list->all.Count());
    EXPECT_EQ(9u, list->categories[2].Count()) << "the dropped first message was of kind 3";
    EXPECT_EQ(1u, list->categories[1].Count());
    const std::vector<uint32_t> all = Sequences(list->all);
    EXPECT_EQ(2u, all.front());
    EXPECT_EQ(21u, all.back());
}

TEST_F(MessageSystemTest, PostFillsTheRecord)
{
    MESSAGE_SYSTEM messages;
    GAME_TIME = 1234;
    // The value is wider than 16 bits to show the cut. Kind 3 is also the one kind that keeps
    // `value_2`.
    messages.Post(3, 3, [] {
        MESSAGE_SUBJECT s = At(7, 8, 0x12345);
        s.value_2 = 99;
        return s;
    }());
    // Kind 4 is a reminder kind, in contrast to the first message; its sound, 64, is the one the
    // list shows afterwards.
    messages.Post(4, 3, MESSAGE_SUBJECT{});
    MESSAGE_LIST* list = messages.GetMessageList(3);
    auto* first = static_cast<MESSAGE*>(list->all.First());
    EXPECT_EQ(2, +(first->category));
    EXPECT_EQ(3, +(first->kind));
    EXPECT_EQ(3, +(first->player));
    EXPECT_EQ(1234u, +(first->game_time));
    EXPECT_EQ(7, +(first->x));
    EXPECT_EQ(0x2345u, +(first->value)) << "a 16-bit value";
    EXPECT_EQ(99u, +(first->value_2));
    // The subject left the owner at 0xFF, so Post put in the player, 3.
    EXPECT_EQ(3, +(first->object_player));
    EXPECT_EQ(-1, +(first->object));
    EXPECT_EQ(0, +(first->reminder));
    // Continues the walk begun by First above, so nothing in between may walk this list.
    auto* second = static_cast<MESSAGE*>(list->all.Next());
    EXPECT_EQ(1, +(second->reminder));
    EXPECT_EQ(1, +(list->new_message));
    EXPECT_EQ(64, +(list->notice_sound));
    // The table gives kind 7 no sound, and that replaces the 64 of the post before: the last post
    // decides.
    messages.Post(7, 3, MESSAGE_SUBJECT{});
    EXPECT_EQ(MESSAGE_NO_SOUND, +(list->notice_sound));
}

TEST_F(MessageSystemTest, ComputersAndUnknownKindsGetNothing)
{
    MESSAGE_SYSTEM messages;
    // Four refusals in turn: a computer player, an inactive human, the first kind past the table
    // and a player number past the slots.
    messages.Post(1, 1, At(1, 1));
    messages.Post(1, 4, At(1, 1));
    messages.Post(25, 0, At(1, 1));
    messages.Post(1, 9, At(1, 1));
    EXPECT_EQ(1u, messages.SequenceCounter()) << "the counter does not move";
    EXPECT_EQ(0u, messages.GetMessageList(0)->all.Count());
}

TEST_F(MessageSystemTest, DeleteAndQueryByKind)
{
    MESSAGE_SYSTEM messages;
    // Kinds 8 and 9 share category 2, so a deletion that went by category instead of kind would
    // take the 9 as well.
    messages.Post(8, 0, MESSAGE_SUBJECT{});
    messages.Post(9, 0, MESSAGE_SUBJECT{});
    messages.Post(8, 0, MESSAGE_SUBJECT{});
    messages.Post(8, 3, MESSAGE_SUBJECT{});
    EXPECT_TRUE(messages.HasMessageOfKind(8, 0));
    // Two messages match, one on each side of the 9, so the search has to start anew after the
    // first removal.
    messages.DeleteMessagesOfKind(8, 0);
    EXPECT_FALSE(messages.HasMessageOfKind(8, 0));
    EXPECT_TRUE(messages.HasMessageOfKind(9, 0));
    EXPECT_TRUE(messages.HasMessageOfKind(8, 3));
    EXPECT_EQ(1u, messages.GetMessageList(0)->categories[2].Count());
    // No player is passed: the system finds the list through the message's own `player` field.
    messages.DeleteMessage(static_cast<MESSAGE*>(messages.GetMessageList(3)->all.First()));
    EXPECT_FALSE(messages.HasMessageOfKind(8, 3));
}

TEST_F(MessageSystemTest, SaveAndLoadKeepOrderAndCounter)
{
    // Slot 7 becomes an active human that is never posted to, so the stream holds a list that is
    // present but empty.
    GAME_CONTROL.slots[7] = GAME_CONTROL.slots[0];
    GAME_CONTROL.slots[7].active = 1;
    std::string saved;
    std::vector<uint32_t> order0;
    std::vector<uint32_t> category3;
    {
        MESSAGE_SYSTEM messages;
        // Each of the 25 kinds is posted once. Every third goes to player 3, nine in all, and
        // sixteen go to player 0, so neither list reaches 20 and nothing is dropped.
        for (int i = 0; i < 25; ++i)
            messages.Post(static_cast<uint8_t>(i % 25), static_cast<uint8_t>(i % 3 == 0 ? 3 : 0),
                          At(static_cast<int16_t>(i), static_cast<int16_t>(2 * i), static_cast<uint32_t>(i)));
        order0 = Sequences(messages.GetMessageList(0)->all);
        category3 = Sequences(messages.GetMessageList(0)->categories[3]);
        saved = Saved(messages);
    }
    // Another slot set-up: loading follows the stream, not the slots.
    GAME_CONTROL.slots[7].active = 0;
    // Constructed with slot 7 inactive, this system has no list for player 7 until the load.
    MESSAGE_SYSTEM loaded;
    // This message must vanish in the load; it also sets `new_message`, which is checked to be 0
    // below.
    loaded.Post(1, 0, At(1, 1));
    {
        engine::FILE file("MAILS.DAT");
        file.Reset(engine::file_read);
        loaded.Load(file);
    }
    EXPECT_EQ(order0, Sequences(loaded.GetMessageList(0)->all));
    EXPECT_EQ(category3, Sequences(loaded.GetMessageList(0)->categories[3]));
    ASSERT_NE(nullptr, loaded.GetMessageList(7));
    EXPECT_EQ(0u, loaded.GetMessageList(7)->all.Count());
    EXPECT_EQ(0, loaded.GetMessageList(0)->new_message);
    // Equal bytes cover what the checks above leave out: the remaining fields, player 3's list and
    // the counter.
    EXPECT_EQ(saved, Saved(loaded, "MAILS2.DAT"));
    // The 25 posts used the numbers 1 to 25, so the loaded counter hands out 26.
    loaded.Post(2, 0, MESSAGE_SUBJECT{});
    EXPECT_EQ(26u, Sequences(loaded.GetMessageList(0)->all).back()) << "the counter continues";
}

// One way to spoil a good stream; `what` names it when a check fails.
struct DAMAGE {
    const char* what;
    std::function<void(std::string&)> apply;
};

TEST_F(MessageSystemTest, DamagedStreamsAreRefusedAndChangeNothing)
{
    std::string saved;
    {
        MESSAGE_SYSTEM messages;
        messages.Post(1, 0, At(3, 4, 1));   // header 4, player 0: flag at 4, count at 5, message at 9
        messages.Post(3, 0, At(5, 6, 2));
        saved = Saved(messages);
    }
    constexpr size_t first_message = 9;
    // Category 0 exists but is not that of kind 1, so only the comparison with the kind table
    // refuses it. A count of 3 needs 84 bytes where 67 follow, and the cut at byte 49 leaves 40 of
    // the 56 that two messages need. Byte 8 is the top byte of the count, which makes it huge.
    const DAMAGE cases[] = {
        {"category above the five lists", [](std::string& s) { s[first_message] = 7; }},
        {"category not the kind's", [](std::string& s) { s[first_message] = 0; }},
        {"kind above the table", [](std::string& s) { s[first_message + 1] = 25; }},
        {"message of another player", [](std::string& s) { s[first_message + 2] = 3; }},
        {"presence byte 2", [](std::string& s) { s[4] = 2; }},
        {"count above 20", [](std::string& s) { s[5] = 21; }},
        {"count beyond the file", [](std::string& s) { s[5] = 3; }},
        {"huge count", [](std::string& s) { s[8] = 0x7F; }},
        {"cut inside a message", [](std::string& s) { s.resize(first_message + 40); }},
        {"cut inside the header", [](std::string& s) { s.resize(2); }},
    };
    for (const DAMAGE& c : cases) {
        std::string bytes = saved;
        c.apply(bytes);
        WriteHostFile("BAD.DAT", bytes);
        // A fresh system for each case, holding a message for player 3 that the damaged stream
        // does not contain, so that a load which replaced anything would show in the saved bytes.
        MESSAGE_SYSTEM messages;
        messages.Post(2, 3, At(9, 9));
        const std::string before = Saved(messages, "BEFORE.DAT");
        {
            engine::FILE file("BAD.DAT");
            file.Reset(engine::file_read);
            EXPECT_THROW(messages.Load(file), FILE_ERROR) << c.what;
        }
        EXPECT_EQ(before, Saved(messages, "AFTER.DAT")) << c.what;
    }
}

class BuildingMessageTest : public MAP_TEST {
protected:
    void SetUp() override
    {
        MakeMap(16, 16);
        SetUpSlots();
        // Buildings 0, 1 and 2 have the types 20, 21 and 22; any other number is no building.
        WORLD_RECORDS.building_type = [](uint16_t b) -> uint8_t { return b < 3 ? static_cast<uint8_t>(20 + b) : 0xFF; };
        WORLD_RECORDS.building_owner = [](uint16_t b) -> uint8_t { return b == 2 ? 5 : 0; };
        WORLD_RECORDS.building_flag = [](uint16_t b) -> uint16_t { return static_cast<uint16_t>(100 + b); };
        // Building b has flag 100 + b at (b + 5, 6), so each building gets a position of its own.
        WORLD_RECORDS.flag_node = [](uint16_t flag, MAP_NODE* node) {
            *node = MAP_NODE{static_cast<int16_t>(flag - 95), 6};
            return true;
        };
        // Only road 1 exists, with five nodes; node i lies at (i, 9).
        WORLD_RECORDS.road_node_count = [](uint16_t road) -> uint16_t { return road == 1 ? 5 : 0; };
        WORLD_RECORDS.road_node = [](uint16_t, uint16_t i, MAP_NODE* node) {
            *node = MAP_NODE{static_cast<int16_t>(i), 9};
            return true;
        };
        // Comes after SetUpSlots, because the constructor gives lists only to the slots that are
        // human by then.
        messages = new MESSAGE_SYSTEM();
    }
    void TearDown() override
    {
        DeleteAndClear(messages);
        GAME_CONTROL = InitialGameControlBlock();
        MAP_TEST::TearDown();
    }
    MESSAGE_SYSTEM* messages = nullptr;
};

TEST_F(BuildingMessageTest, BuildingMessageShowsTheBuildingNode)
{
    PostPlayerMessage(22, 0, 2, 0, 0);
    auto* m = static_cast<MESSAGE*>(GetMessageList(0)->all.First());
    ASSERT_NE(nullptr, m);
    // Flag of building 2 at (7, 6); the building stands north-west of it.
    EXPECT_EQ(MAP_NODE({6, 5}), MAP_NODE({m->x, m->y}));
    // This 22 is the building type, 20 + 2; that the message kind is 22 as well is chance.
    EXPECT_EQ(22, +(m->object));
    EXPECT_EQ(5, +(m->object_player));
    EXPECT_EQ(0, +(m->category));
    // Building 7 has type 0xFF, so the post ends before a message is made.
    PostPlayerMessage(10, 0, 7, 0, 0);
    EXPECT_EQ(1u, GetMessageList(0)->all.Count()) << "an unknown building posts nothing";
}

TEST_F(BuildingMessageTest, UnderAttackOncePerBuilding)
{
    PostPlayerMessage(MESSAGE_KIND_UNDER_ATTACK, 0, 1, 0, 0);
    PostPlayerMessage(MESSAGE_KIND_UNDER_ATTACK, 0, 1, 0, 0);
    EXPECT_EQ(1u, GetMessageList(0)->all.Count());
    // The flag of building 2 lies one node further along x than that of building 1, so the
    // position differs and the message is kept.
    PostPlayerMessage(MESSAGE_KIND_UNDER_ATTACK, 0, 2, 0, 0);
    EXPECT_EQ(2u, GetMessageList(0)->all.Count());
    PostPlayerMessage(23, 0, 1, 0, 0);
    PostPlayerMessage(23, 0, 1, 0, 0);
    EXPECT_EQ(4u, GetMessageList(0)->all.Count()) << "only kind 24 is de-duplicated";
    PostPlayerMessage(MESSAGE_KIND_UNDER_ATTACK, 3, 1, 0, 0);
    EXPECT_EQ(1u, GetMessageList(3)->all.Count()) << "per player";
}

TEST_F(BuildingMessageTest, RoadAndBuildingTypeSubjects)
{
    // Five nodes make index 2 the middle, hence (2, 9) below.
    PostPlayerMessage(6, 0, 1, 0, 0);
    PostPlayerMessage(6, 0, 2, 0, 0);  // a road that is not in use
    // 17 is passed as the type itself, so no building hook is asked and the message has no
    // position.
    PostPlayerMessage(7, 0, 17, 0, 0);
    MESSAGE_LIST* list = GetMessageList(0);
    ASSERT_EQ(2u, list->all.Count());
    auto* road = static_cast<MESSAGE*>(list->all.First());
    EXPECT_EQ(MAP_NODE({2, 9}), MAP_NODE({road->x, road->y}));
    EXPECT_EQ(-1, +(road->object));
    auto* type = static_cast<MESSAGE*>(list->all.Next());
    EXPECT_EQ(17, +(type->object));
    EXPECT_EQ(-1, +(type->x));
}

}  // namespace
