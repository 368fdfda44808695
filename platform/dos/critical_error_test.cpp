// Host failures that DOS reports through the critical-error hook, and how
// the hook's answer is honoured.
#include "platform/dos/critical_error.h"

#include <cerrno>

#include "platform/dos/critical_error_raise.h"
#include "platform/test_machine.h"

namespace {

// The arguments of one hook call, kept so a test can compare them with what was raised.
struct HookCall {
  uint8_t drive;
  CriticalErrorKind kind;
  bool writing;
};
// Globals, because a handler is a plain function pointer and cannot carry state of its own.
std::vector<HookCall> g_calls;
CriticalErrorAnswer g_answer = CriticalErrorAnswer::Ignore;

CriticalErrorAnswer RecordingHook(uint8_t drive, CriticalErrorKind kind, bool writing) {
  g_calls.push_back({drive, kind, writing});
  return g_answer;
}

class CriticalErrorTest : public TestMachine {
 protected:
  void SetUp() override {
    TestMachine::SetUp();
    // The list outlives each test, so calls from an earlier one must not be counted. g_answer is
    // not reset; a test that installs RecordingHook sets it first.
    g_calls.clear();
  }
};

// Needs no machine: the mapping depends on its two arguments alone.
TEST(CriticalErrorKindTest, HostErrorsThatGoThroughTheHook) {
  EXPECT_EQ(CriticalErrorKindOf(EROFS, true), CriticalErrorKind::WriteProtected);
  EXPECT_EQ(CriticalErrorKindOf(ENOMEDIUM, false), CriticalErrorKind::DriveNotReady);
  EXPECT_EQ(CriticalErrorKindOf(ENXIO, false), CriticalErrorKind::DriveNotReady);
  EXPECT_EQ(CriticalErrorKindOf(EIO, false), CriticalErrorKind::ReadFault);
  EXPECT_EQ(CriticalErrorKindOf(EIO, true), CriticalErrorKind::WriteFault);
  // A missing file, denied access and a full disk are ordinary errors and never reach the hook.
  EXPECT_FALSE(CriticalErrorKindOf(ENOENT, false).has_value());
  EXPECT_FALSE(CriticalErrorKindOf(EACCES, true).has_value());
  EXPECT_FALSE(CriticalErrorKindOf(ENOSPC, true).has_value());
}

TEST_F(CriticalErrorTest, InstalledHookIsAskedAndItsAnswerHonoured) {
  // With no hook installed yet, the default answers Fail.
  EXPECT_EQ(RaiseCriticalError(2, CriticalErrorKind::ReadFault, false, 0), CriticalOutcome::Fail);
  DosSetCriticalErrorHandler(RecordingHook);
  g_answer = CriticalErrorAnswer::Ignore;
  EXPECT_EQ(RaiseCriticalError(3, CriticalErrorKind::WriteProtected, true, 0), CriticalOutcome::Ignore);
  // One raise makes exactly one call, and the drive, kind and direction arrive unchanged.
  ASSERT_EQ(g_calls.size(), 1u);
  EXPECT_EQ(g_calls[0].drive, 3);
  EXPECT_EQ(g_calls[0].kind, CriticalErrorKind::WriteProtected);
  EXPECT_TRUE(g_calls[0].writing);
  g_answer = CriticalErrorAnswer::Fail;
  EXPECT_EQ(RaiseCriticalError(2, CriticalErrorKind::DriveNotReady, false, 0), CriticalOutcome::Fail);
  g_answer = CriticalErrorAnswer::Retry;
  EXPECT_EQ(RaiseCriticalError(2, CriticalErrorKind::DriveNotReady, false, 0), CriticalOutcome::Retry);
  // The same Retry answer that was honoured at attempt 0 is refused at 100, past the limit of 10.
  EXPECT_EQ(RaiseCriticalError(2, CriticalErrorKind::DriveNotReady, false, 100), CriticalOutcome::Fail);
  DosSetCriticalErrorHandler(nullptr);
  // Four calls have been recorded by now; clearing them lets the empty list below prove that the
  // removed hook was not asked again.
  g_calls.clear();
  EXPECT_EQ(RaiseCriticalError(2, CriticalErrorKind::ReadFault, false, 0), CriticalOutcome::Fail);
  EXPECT_TRUE(g_calls.empty());
}

TEST_F(CriticalErrorTest, AbortEndsTheProgram) {
  // A lambda without captures converts to the function pointer the handler type requires.
  DosSetCriticalErrorHandler([](uint8_t, CriticalErrorKind, bool) { return CriticalErrorAnswer::Abort; });
  // The raise runs in a child process, so the exit ends that child and the test program goes on to
  // check its code.
  EXPECT_EXIT(RaiseCriticalError(2, CriticalErrorKind::ReadFault, false, 0), ::testing::ExitedWithCode(255), "");
}

}  // namespace
