// The handler only notes the signal: a handler may not run program code or
// touch the machine, which belong to the program's own thread.
#include "platform/termination_signals.h"

#include <signal.h>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT};

volatile sig_atomic_t g_caught = 0;
struct sigaction g_previous[2];
bool g_catching = false;

void NoteSignal(int signal_number) { g_caught = signal_number; }

}  // namespace

void CatchTerminationSignals() {
  if (g_catching) return;
  g_caught = 0;
  struct sigaction action {};
  action.sa_handler = NoteSignal;
  sigemptyset(&action.sa_mask);
  // A second signal meets the default action: the process ends at once.
  action.sa_flags = SA_RESETHAND | SA_RESTART;
  for (int i = 0; i < 2; ++i) sigaction(kSignals[i], &action, &g_previous[i]);
  g_catching = true;
}

void ReleaseTerminationSignals() {
  if (!g_catching) return;
  for (int i = 0; i < 2; ++i) sigaction(kSignals[i], &g_previous[i], nullptr);
  g_catching = false;
  g_caught = 0;
}

int CaughtTerminationSignal() { return g_caught; }
