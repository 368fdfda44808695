// The event ring (its limit and order across the wrap) and key codes made
// from BIOS keystrokes.
#include "setup/qxlib/qxevent.h"

#include "platform/bios/bios_keyboard.h"
#include "setup/qxlib/qx_test_machine.h"
#include "setup/qxlib/qxsys.h"

namespace {

// Runs the event ring and the key translation on a test machine with a BIOS keyboard. The tests
// put events in directly or push BIOS key words, then drain the ring and compare the order and the
// codes. Because taking an event also polls the keyboard, both routes end in the same drain
// helper. Setup clears the system options so that polling is on.
class QxEventTest : public QxTestMachine {
 protected:
  void SetUp() override {
    QxTestMachine::SetUp();
    SYSTEM_SetOptions(0);
    ASSERT_TRUE(QXEV_Init());
  }

  static QxEvent Key(int32_t key) { return QxEvent{kQxEventKey, nullptr, 0, key, 0, 0}; }

  // Drains until a take fails, which also collects keystrokes still waiting in the BIOS.
  static std::vector<int32_t> TakeKeys() {
    std::vector<int32_t> keys;
    QxEvent event;
    while (QXEV_GetEvent(&event)) keys.push_back(event.key);
    return keys;
  }
};

TEST_F(QxEventTest, TheThirtyThirdUnreadEventIsDropped) {
  for (int i = 0; i < kQxEventRingSize; ++i) ASSERT_TRUE(QXEV_PutEvent(Key(i))) << i;
  EXPECT_FALSE(QXEV_PutEvent(Key(99)));
  std::vector<int32_t> keys = TakeKeys();
  ASSERT_EQ(keys.size(), 32u);
  for (int i = 0; i < kQxEventRingSize; ++i) EXPECT_EQ(keys[i], i);
  EXPECT_FALSE(QXEV_Pending());
}

TEST_F(QxEventTest, EventsComeOutInOrderAcrossTheWrap) {
  for (int i = 0; i < 20; ++i) QXEV_PutEvent(Key(i));
  QxEvent event;
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(QXEV_GetEvent(&event));
  // Ten events remain of the first twenty, so 22 more make 32. The write index wraps to 42 % 32 =
  // 10 and meets the read index, and the next put must fail.
  for (int i = 20; i < 42; ++i) ASSERT_TRUE(QXEV_PutEvent(Key(i))) << i;
  EXPECT_FALSE(QXEV_PutEvent(Key(42)));
  std::vector<int32_t> keys = TakeKeys();
  ASSERT_EQ(keys.size(), 32u);
  for (int i = 0; i < 32; ++i) EXPECT_EQ(keys[i], i + 10);
  QXEV_PutEvent(Key(7));
  QXEV_Clear();
  EXPECT_FALSE(QXEV_Pending());
}

TEST_F(QxEventTest, NoEventGivesANoneRecordWithThePointer) {
  SYSTEM_SetMouseArea(QxRect{0, 0, 319, 199});
  SYSTEM_SetMousePos(12, 34);
  // The nines show that the call overwrites the type, key and position even when it returns false.
  QxEvent event{9, nullptr, 9, 9, 9, 9};
  EXPECT_FALSE(QXEV_GetEvent(&event));
  EXPECT_EQ(event.type, kQxEventNone);
  EXPECT_EQ(event.x, 12);
  EXPECT_EQ(event.y, 34);
  EXPECT_EQ(event.key, 0);
  QxMousePosition position;
  QXEV_GetMousePos(&position);
  EXPECT_EQ(position.x, 12);
  EXPECT_EQ(position.y, 34);
}

TEST_F(QxEventTest, BiosKeystrokesBecomeKeyCodes) {
  struct Case {
    uint16_t key_word;
    int32_t code;
  };
  // The high byte is the scan code, the low byte the character. 0x7100 is F10 in the Alt row: 0x68
  // + 9 = 0x71. 0x1A81 keeps its character because 0x81 is neither 0 nor 0xE0.
  const Case cases[] = {
      {0x1E61, 'a'},          {0x1C0D, kQxKeyEnter},  {0x0E08, kQxKeyBackspace}, {0x0F09, kQxKeyTab},
      {0x011B, kQxKeyEsc},    {0x3B00, kQxKeyF1},     {0x5400, kQxKeyF1},        {0x7100, kQxKeyF10},
      {0x5700, kQxKeyF11},    {0x5800, kQxKeyF12},    {0x48E0, kQxKeyUp},        {0x5000, kQxKeyDown},
      {0x4B00, kQxKeyLeft},   {0x4DE0, kQxKeyRight},  {0x53E0, kQxKeyDelete},    {0x5200, kQxKeyInsert},
      {0x4700, kQxKeyHome},   {0x4F00, kQxKeyEnd},    {0x4900, kQxKeyPageUp},    {0x5100, kQxKeyPageDown},
      {0x7700, 0},            {0x77E0, 224},          {0x1A81, 0x81},            {0x3920, ' '},
  };
  std::vector<int32_t> expected;
  for (const Case& c : cases) {
    ASSERT_TRUE(Machine().bios_keyboard().Push(c.key_word));
    expected.push_back(c.code);
    // The 24 cases go in two batches of twelve, since a standard BIOS buffer holds fifteen
    // keystrokes.
    if (expected.size() == 12) {
      EXPECT_EQ(TakeKeys(), expected);
      expected.clear();
    }
  }
  // The second batch was compared inside the loop, so this checks that no further event is left.
  EXPECT_EQ(TakeKeys(), expected);
}

TEST_F(QxEventTest, WithoutTheKeyboardOptionKeysStayWithTheBios) {
  SYSTEM_SetOptions(kSystemNoKeyboard);
  Machine().bios_keyboard().Push(0x1E61);
  QxEvent event;
  EXPECT_FALSE(QXEV_GetEvent(&event));
  EXPECT_TRUE(Machine().bios_keyboard().HasKey());
  // The options are shared state that outlives the event object.
  SYSTEM_SetOptions(0);
}

}  // namespace
