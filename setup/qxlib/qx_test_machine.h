// For tests of the installer's libraries (header only): the machine on a
// virtual clock with an empty error stack; the libraries' blocks, files and
// screen are given back before the machine stops.
#pragma once

#include <string>

#include "platform/test_machine.h"
#include "setup/qxlib/qxbasmem.h"
#include "setup/qxlib/qxdos.h"
#include "setup/qxlib/qxerror.h"

class QxTestMachine : public TestMachine {
 protected:
  void SetUp() override {
    root_ = MakeTempDirectory();
    PlatformSettings settings;
    settings.start_directory = root_;
    settings.clock = ClockKindOfTest();
    settings.console_to_stdout = false;
    PlatformStart(settings);
    ERROR_Init(nullptr);
  }

  /// A virtual clock that stands still, or one that moves 1 ms at every
  /// explicit poll (for code that waits).
  virtual ClockKind ClockKindOfTest() const { return ClockKind::Virtual; }

  void TearDown() override {
    ShutDownLibraries();
    DOS_Exit();
    BASEMEM_Exit();
    ERROR_Reset();
    TestMachine::TearDown();
  }

  /// Closes what a test opened above BASEMEM (files, screen, system).
  virtual void ShutDownLibraries() {}

  /// The text of the newest error entry as flags 1 and 2 print it.
  static std::string TopError() {
    return ERROR_IsEmpty() ? std::string() : ERROR_EntryText(ERROR_Count() - 1, kErrorPrintText | kErrorPrintLibrary);
  }
};
