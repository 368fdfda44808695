// The mission's pass over the watched triggers: each kind's condition, a
// collecting trigger, texts that wait for the window, building types made
// available, silent map elements and the final trigger's unlocks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/map/map_object_type.h"
#include "world/messages/message_system.h"
#include "world/missions/mission_unlocks.h"
#include "world/missions/trigger_test_fixture.h"

namespace {

// Runs Tick against small worlds in which a single condition is brought about at a time, and
// checks the trigger's record, its slot and the effects on the world. The user interface is
// replaced by two hooks: one answers from text_window_open, the other appends each shown text to a
// list. Both are reset in SetUp, after the base fixture has built map, table and slots. Triggers
// are made first and then activated by number, since activation looks for an existing record.
struct SHOWN {
    int16_t first;
    int16_t second;
    uint16_t final;
    friend bool operator==(const SHOWN&, const SHOWN&) = default;
};
// Kept outside the fixture so that the hooks, which capture nothing, can reach them.
bool text_window_open = false;
std::vector<SHOWN> shown;

class TriggerTickTest : public TRIGGER_TEST {
protected:
    void SetUp() override
    {
        TRIGGER_TEST::SetUp();
        text_window_open = false;
        shown.clear();
        WORLD_UI.mission_text_open = [] { return text_window_open; };
        WORLD_UI.show_mission_text = [](int16_t a, int16_t b, uint16_t f) { shown.push_back(SHOWN{a, b, f}); };
    }
};

// Writes both coordinates low byte first, as ParameterWord reads them: node (15, 9) becomes 15, 0,
// 9, 0.
void Node(TRIGGER& t, uint16_t x, uint16_t y)
{
    t.parameters[0] = static_cast<uint8_t>(x);
    t.parameters[1] = static_cast<uint8_t>(x >> 8);
    t.parameters[2] = static_cast<uint8_t>(y);
    t.parameters[3] = static_cast<uint8_t>(y >> 8);
}

// The count straddles bytes 1 and 2: 300 is stored as 44 and 1, so a condition that read one byte
// would already hold at 44.
void SubjectAndCount(TRIGGER& t, uint8_t subject, uint16_t count)
{
    t.parameters[0] = subject;
    t.parameters[1] = static_cast<uint8_t>(count);
    t.parameters[2] = static_cast<uint8_t>(count >> 8);
}

// 1000 is stored as 232 and 3, since 3 * 256 + 232 = 1000.
void Word(TRIGGER& t, uint16_t value)
{
    t.parameters[0] = static_cast<uint8_t>(value);
    t.parameters[1] = static_cast<uint8_t>(value >> 8);
}

TEST_F(TriggerTickTest, EachKindFiresWhenItsConditionHolds)
{
    struct CASE {
        const char* what;
        uint8_t kind;
        std::function<void(TRIGGER&)> fill;
        std::function<void()> make_it_hold;  // empty: the kind never fires
    };
    // Amounts are raised exactly to their targets, so equality has to be enough. The owned node
    // carries 0x40 besides owner 0 to show that the higher bits are ignored, and the explored node
    // keeps owner 7 to show that seeing it does not need owning it.
    const CASE cases[] = {
        {"node owned by player 0", 1, [](TRIGGER& t) { Node(t, 15, 9); },
         [] { SetNodeOwnership(15, 9, 0x40 | 0); }},
        {"node explored", 2, [](TRIGGER& t) { Node(t, 4, 5); }, [] { SetNodeOwnership(4, 5, 7 | 0x80); }},
        {"ware amount", 3, [](TRIGGER& t) { SubjectAndCount(t, 30, 300); }, [] { AddPlayerWares(0, 30, 300); }},
        {"house amount", 4, [](TRIGGER& t) { SubjectAndCount(t, 31, 2); }, [] { AddPlayerBuilding(0, 31, 2); }},
        {"land size", 5, [](TRIGGER& t) { Word(t, 1000); }, [] { AddPlayerLand(0, 1000); }},
        {"people amount", 6, [](TRIGGER& t) { SubjectAndCount(t, 29, 7); }, [] { AddPlayerFigures(0, 29, 7); }},
        {"gold found", 9, {}, [] { PLAYER_STATISTICS[0].resource_found[0] = 1; }},
        {"water found", 13, {}, [] { PLAYER_STATISTICS[0].resource_found[4] = 1; }},
        {"coal found", 11, {}, [] { PLAYER_STATISTICS[0].resource_found[2] = 1; }},
        {"contact with player 6", 17, [](TRIGGER& t) { Word(t, 6); }, [] { GAME_CONTROL.contacted[6] = 1; }},
        {"kind 7", 7, {}, {}},
        {"kind 8", 8, {}, {}},
        {"kind 15", 15, {}, {}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        // The statistics are cleared for each case, or wares and finds of an earlier case could
        // make a later trigger fire too soon.
        InitPlayerStats();
        GAME_CONTROL.contacted[5] = 1;  // another player's contact counts for nothing
        PLAYER_STATISTICS[1].resource_found[0] = 1;
        AddPlayerWares(1, 30, 300);
        SetNodeOwnership(4, 5, 7 | 0x10 | 0x20);  // seen by player 1 only
        const uint8_t index = Make(1, c.kind, c.fill);
        triggers->ActivateTrigger(1);
        // This first pass must do nothing; only then does firing after make_it_hold prove that the
        // case's own change was the cause.
        triggers->Tick();
        EXPECT_TRUE(Alive(index)) << "not yet";
        if (c.make_it_hold) {
            c.make_it_hold();
            triggers->Tick();
            EXPECT_FALSE(Alive(index));
            EXPECT_EQ(Watched(), 0);
        } else {
            for (int i = 0; i < 3; ++i)
                triggers->Tick();
            EXPECT_TRUE(Alive(index));
            // Free overwrites the byte it is given, so it gets a copy. The trigger is freed while
            // still watched, and the following Tick has to give its slot back.
            uint8_t free_it = index;
            triggers->Free(free_it);
            triggers->Tick();
        }
        EXPECT_EQ(Watched(), 0);
        // The contact lies in GAME_CONTROL, which is not set afresh between cases.
        GAME_CONTROL.contacted[6] = 0;
    }
}

TEST_F(TriggerTickTest, CollectingTriggerFiresAtTheTickAfterItsThirdCountUp)
{
    // The collecting trigger takes slot 0, so it is tested before the
    // triggers that count it up in the same tick.
    const uint8_t end = Make(10, 0, [](TRIGGER& t) {
        // The target is 3. Entry 1 of activates stays 255 between two used ones, so the gap must
        // be skipped and not end the list.
        t.parameters[1] = 3;
        t.activates[0] = 20;
        t.activates[2] = 21;
    });
    // Kind 7 never fires, so both triggers stay in their slots after activation and can be checked
    // there, although the same pass still tests them.
    const uint8_t next = Make(20, 7);
    const uint8_t other = Make(21, 7);
    triggers->ActivateTrigger(10);
    for (uint8_t n = 1; n <= 3; ++n)
        Make(n, 14, [](TRIGGER& t) { t.count_up = 10; });
    triggers->ActivateTrigger(1);
    triggers->ActivateTrigger(2);
    // Slot 0 is tested with a count of 0; slots 1 and 2 then fire, raise it to 2 and become empty.
    triggers->Tick();
    EXPECT_EQ(triggers->GetRecord(end)->Counter(), 2);
    // Nothing counts up in this pass, and 2 is below 3, so the collecting trigger keeps waiting.
    triggers->Tick();
    // Trigger 3 takes the emptied slot 1, behind the collecting trigger, which is therefore tested
    // at 2 before the count becomes 3.
    triggers->ActivateTrigger(3);
    triggers->Tick();
    EXPECT_EQ(triggers->GetRecord(end)->Counter(), 3);
    EXPECT_TRUE(Alive(end)) << "the count reached 3 after its test";
    EXPECT_EQ(Watched(), 1);
    // Now 3 >= 3 holds at the start of the pass.
    triggers->Tick();
    EXPECT_FALSE(Alive(end));
    // It activates before it leaves its slot.
    EXPECT_EQ(ACTIVE_TRIGGERS.Get(0), ACTIVE_TRIGGER_SLOTS::empty);
    EXPECT_EQ(ACTIVE_TRIGGERS.Get(1), next);
    EXPECT_EQ(ACTIVE_TRIGGERS.Get(2), other);
    EXPECT_EQ(+GAME_CONTROL.result_pending, 0) << "not final";
}

TEST_F(TriggerTickTest, TextWaitsWhileTheWindowIsOpen)
{
    MESSAGE_SYSTEM messages;
    const uint8_t texted = Make(1, 14, [](TRIGGER& t) {
        t.first_text = 5;
        t.second_text = -1;
        // The two types stand at entries 1 and 4 with unused entries around them, so each entry
        // has to be looked at.
        t.building_types[1] = 22;
        t.building_types[4] = 31;
    });
    const uint8_t silent = Make(2, 14);
    triggers->ActivateTrigger(1);
    triggers->ActivateTrigger(2);
    text_window_open = true;
    triggers->Tick();
    EXPECT_TRUE(Alive(texted));
    EXPECT_FALSE(Alive(silent)) << "a trigger without text does not wait";
    EXPECT_TRUE(shown.empty());
    // The type must not become available before its text is shown: a waiting trigger has no effect
    // at all.
    EXPECT_EQ(+PLAYER_STATISTICS[0].building_enabled[22], 0);
    triggers->Tick();
    EXPECT_TRUE(Alive(texted));

    text_window_open = false;
    triggers->Tick();
    EXPECT_FALSE(Alive(texted));
    // One entry in the list shows that the two passes spent waiting displayed nothing and that the
    // text was not repeated.
    EXPECT_EQ(shown, (std::vector<SHOWN>{{5, -1, 0}}));
    EXPECT_EQ(+PLAYER_STATISTICS[0].building_enabled[22], 1);
    EXPECT_EQ(+PLAYER_STATISTICS[0].building_enabled[31], 1);
    EXPECT_EQ(+PLAYER_STATISTICS[0].building_enabled[21], 0);
    EXPECT_EQ(+PLAYER_STATISTICS[1].building_enabled[22], 0);
    EXPECT_TRUE(HasMessageOfKind(7, 0));
}

TEST_F(TriggerTickTest, MapElementIsPlacedSilentlyWhereNothingWasBuilt)
{
    struct CASE {
        const char* what;
        uint16_t before;
        uint16_t after;
    };
    // 0xC800 | 44 is the decoration class with the map element 44. A tree gives way to it, while
    // flag and building keep their whole code, low bits included.
    const CASE cases[] = {
        {"empty node", 0, 0xC800 | 44},
        {"tree", 0xC430, 0xC800 | 44},
        {"flag", 0x8000 | 3, 0x8000 | 3},
        {"building", 0x4000 | 9, 0x4000 | 9},
    };
    for (const CASE& c : cases) {
        SetNodeObject(6, 7, c.before);
        // The open window together with a first text would hold the trigger back if this kind went
        // through Fire.
        text_window_open = true;
        const uint8_t index = Make(1, 16, [](TRIGGER& t) {
            Node(t, 6, 7);
            t.parameters[4] = 44;
            t.first_text = 3;
            t.count_up = 2;
        });
        // Exists only to be the number that the map element trigger names in count_up; it is never
        // activated, and its counter must stay 0.
        const uint8_t counted = Make(2, 0, [](TRIGGER& t) { t.parameters[1] = 9; });
        triggers->ActivateTrigger(1);
        triggers->Tick();
        EXPECT_EQ(GetNodeObject(6, 7), c.after) << c.what;
        EXPECT_FALSE(Alive(index)) << c.what;
        EXPECT_EQ(Watched(), 0) << c.what;
        EXPECT_TRUE(shown.empty()) << c.what;
        EXPECT_EQ(triggers->GetRecord(counted)->Counter(), 0) << c.what << ": nothing else happens";
        // Freed before the next case makes another trigger with number 2, as CountUp would
        // otherwise have two records to choose from.
        uint8_t free_it = counted;
        triggers->Free(free_it);
    }
}

TEST_F(TriggerTickTest, FinalTriggerWinsAndUnlocksEvenWhenTheFileCannotBeWritten)
{
    // Only 4 leaves a mark, the 1 at place 4 of the file counted from zero; 30 and 0xFFFF change
    // nothing in it.
    const uint16_t missions[3] = {4, 30, 0xFFFF};
    auto make_final = [&] {
        // No target is given, so 0 >= 0 holds and the trigger fires at the first Tick.
        Make(1, 0, [&](TRIGGER& t) {
            t.final = 1;
            t.first_text = 8;
            for (int i = 0; i < 3; ++i)
                t.missions[i] = missions[i];
        });
        triggers->ActivateTrigger(1);
    };
    make_final();
    triggers->Tick();
    EXPECT_EQ(+GAME_CONTROL.result_pending, 1);
    EXPECT_EQ(shown, (std::vector<SHOWN>{{8, -1, 1}}));
    EXPECT_EQ(ReadHostFile("save/mission.dat"), "100010000000000000000000000000") << "made when missing";
    EXPECT_FALSE(std::filesystem::exists(directory_ / "save" / "mission.tmp"));

    // The result is taken back so that the second win must set it again, this time with the folder
    // gone and nowhere to write the file.
    GAME_CONTROL.result_pending = 0;
    std::filesystem::remove_all(directory_ / "save");
    make_final();
    EXPECT_NO_THROW(triggers->Tick());
    EXPECT_EQ(+GAME_CONTROL.result_pending, 1) << "the won word stands";
    // The failed write must not keep the trigger watched, or the mission would be won again at
    // each pass.
    EXPECT_EQ(Watched(), 0);
}

}  // namespace
