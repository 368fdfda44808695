// For the installer's tests (header only): the machine with a drive in a
// temporary folder, a fresh installer state, and fatal errors that throw
// instead of ending the process.
#pragma once

#include <sys/resource.h>

#include <csignal>
#include <functional>
#include <string>

#include "setup/qxlib/qx_test_machine.h"
#include "setup/setup_fatal.h"
#include "setup/setup_state.h"

struct SetupFatal {
  int number;
  std::string text;
};

inline void ThrowSetupFatal(int number, const char* text) { throw SetupFatal{number, text}; }

/// The fatal error that fn ends with; number 0 when it returns normally.
inline SetupFatal FatalOf(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const SetupFatal& fatal) {
    return fatal;
  }
  return SetupFatal{0, ""};
}

// Writes past the limit fail as on a full disk while it is set.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    signal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, signal_);
  }

 private:
  rlimit saved_{};
  void (*signal_)(int) = nullptr;
};

class SetupTest : public QxTestMachine {
 protected:
  void SetUp() override {
    QxTestMachine::SetUp();
    SETUP_ResetState();
    SETUP_State().language = 1;  // the tests compare English texts
    SETUP_SetFatalEnd(ThrowSetupFatal);
  }
  void TearDown() override {
    SETUP_SetFatalEnd(nullptr);
    QxTestMachine::TearDown();
  }
};
