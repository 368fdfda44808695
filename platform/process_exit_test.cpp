// The process end: exit code as given, console and files flushed first.
#include "platform/process_exit.h"

#include "platform/console.h"
#include "platform/dos/dos_services.h"
#include "platform/test_machine.h"

namespace {

class ProcessExitTest : public TestMachine {};

TEST_F(ProcessExitTest, EndsWithTheCodeAfterFlushing) {
  // The block runs in a child process, so the test itself survives the exit and can look at the
  // file afterwards.
  EXPECT_EXIT(
      {
        uint16_t handle = 0;
        DosCreateFile("LAST.DAT", 0, &handle);
        uint32_t written = 0;
        DosWriteFile(handle, "kept", 4, &written);
        std::fputs("said before the end", stderr);
        PlatformExit(255);
      },
      ::testing::ExitedWithCode(255), "said before the end");
  // The child never closes its handle, so the four bytes must reach the host file without a close.
  EXPECT_EQ(ReadHostFile("LAST.DAT"), "kept");
  EXPECT_EXIT(PlatformExit(7), ::testing::ExitedWithCode(7), "");
}

}  // namespace
