// SIGTERM and SIGINT end the program at its next waiting point, through the
// machine's stop (the window closed), and by the signal; a file being
// written is finished first. Each case runs in a child process of its own.
#include "platform/termination_signals.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/dos/dos_services.h"
#include "platform/host/stand_in_host.h"
#include "platform/pc.h"
#include "platform/test_machine.h"

namespace {

// A window stand-in that says on stderr when it is closed.
class TellingWindow final : public StandInHost {
 public:
  ~TellingWindow() override { std::fputs("window closed\n", stderr); }
};

std::unique_ptr<Host> MakeTellingWindow() { return std::make_unique<TellingWindow>(); }

// The machine starts in the child process only.
class TerminationSignalTest : public TestMachine {
 protected:
  void SetUp() override { root_ = MakeTempDirectory(); }
  void TearDown() override { std::filesystem::remove_all(root_); }

  // Runs in the child: the machine with its window on a virtual clock.
  void StartMachine() {
    PlatformSettings settings;
    settings.start_directory = root_;
    settings.clock = ClockKind::Virtual;
    settings.console_to_stdout = false;
    settings.window_host = MakeTellingWindow;
    settings.use_window_host = true;
    PlatformStart(settings);
  }

  static void Say(const char* text) {
    std::fputs(text, stderr);
    std::fflush(stderr);
  }

  static void WriteText(uint16_t handle, const std::string& text) {
    uint32_t written = 0;
    DosWriteFile(handle, text.data(), static_cast<uint32_t>(text.size()), &written);
  }

};

TEST_F(TerminationSignalTest, TheNextWaitingPointEndsTheProgramWithTheWindowClosed) {
  for (int signal_number : {SIGTERM, SIGINT}) {
    EXPECT_EXIT(
        {
          StartMachine();
          raise(signal_number);
          Say("caught\n");
          PlatformPoll();
          Say("went on\n");
          std::_Exit(0);
        },
        ::testing::KilledBySignal(signal_number), "^caught\nwindow closed\n$")
        << strsignal(signal_number);
  }
}

TEST_F(TerminationSignalTest, ServiceCallsGoOnUntilTheProgramWaits) {
  EXPECT_EXIT(
      {
        StartMachine();
        raise(SIGTERM);
        uint16_t handle = 0;
        DosCreateFile("NOTE.TXT", 0, &handle);
        WriteText(handle, "whole");
        DosCloseFile(handle);
        Say("written\n");
        PlatformPoll();
        std::_Exit(0);
      },
      ::testing::KilledBySignal(SIGTERM), "^written\nwindow closed\n$");
  EXPECT_EQ(ReadHostFile("NOTE.TXT"), "whole");
}

// A save goes to a temporary file, which is renamed over the old one once
// closed: a signal in the middle, even with the program waiting between its
// writes, leaves the old or the new file whole and no temporary one.
TEST_F(TerminationSignalTest, AFileBeingWrittenIsFinishedBeforeTheEnd) {
  std::ofstream(root_ / "SAVE.DAT") << "old";
  EXPECT_EXIT(
      {
        StartMachine();
        uint16_t handle = 0;
        DosCreateFile("SAVE.TMP", 0, &handle);
        WriteText(handle, "new ");
        raise(SIGTERM);
        PlatformPoll();
        WriteText(handle, "save");
        DosCloseFile(handle);
        DosRenameFile("SAVE.TMP", "SAVE.DAT");
        Say("renamed\n");
        PlatformPoll();
        std::_Exit(0);
      },
      ::testing::KilledBySignal(SIGTERM), "^renamed\nwindow closed\n$");
  EXPECT_EQ(ReadHostFile("SAVE.DAT"), "new save");
  EXPECT_FALSE(std::filesystem::exists(root_ / "SAVE.TMP"));
}

// A file the program never closes (a log kept open) puts the end off for a
// moment only.
TEST_F(TerminationSignalTest, AFileKeptOpenPutsTheEndOffForTwoSecondsAtMost) {
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EXIT(
      {
        StartMachine();
        uint16_t handle = 0;
        DosCreateFile("LOG.TXT", 0, &handle);
        raise(SIGTERM);
        const auto caught = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - caught < std::chrono::seconds(10)) PlatformPoll();
        std::_Exit(0);
      },
      ::testing::KilledBySignal(SIGTERM), "^window closed\n$");
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_GE(took, std::chrono::milliseconds(1900));
  EXPECT_LT(took, std::chrono::seconds(6));
}

TEST_F(TerminationSignalTest, ASecondSignalEndsTheProcessAtOnce) {
  EXPECT_EXIT(
      {
        StartMachine();
        raise(SIGINT);
        raise(SIGINT);
        Say("went on\n");
        std::_Exit(0);
      },
      ::testing::KilledBySignal(SIGINT), "^$");
}

TEST_F(TerminationSignalTest, AStoppedMachineLeavesTheSignalsAsTheyWere) {
  EXPECT_EXIT(
      {
        StartMachine();
        PlatformStop();
        Say("stopped\n");
        raise(SIGTERM);
        Say("went on\n");
        std::_Exit(0);
      },
      ::testing::KilledBySignal(SIGTERM), "^window closed\nstopped\n$");
}

}  // namespace
