// The end of the process for code above the platform: everything written is
// pushed out to the disk before the process goes.
#include "platform/process_exit.h"

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/dos/dos_file_table.h"
#include "platform/pc.h"
#include "platform/sound/audio_system.h"

namespace {

void WriteEverythingOut() {
  std::fflush(nullptr);
  if (PlatformRunning()) {
    Machine().files().SyncAll();
    Machine().audio().CloseOutput();
  }
  sync();
}

}  // namespace

void PlatformExit(int exit_code) {
  WriteEverythingOut();
  // Static destructors and exit handlers are skipped on purpose: the
  // machine may be in any state when the program gives up.
  std::_Exit(exit_code);
}

void PlatformEndBySignal(int signal_number) {
  WriteEverythingOut();
  if (PlatformRunning()) Machine().CloseFrontEndForTheEnd();
  signal(signal_number, SIG_DFL);
  raise(signal_number);
  std::_Exit(128 + signal_number);
}
