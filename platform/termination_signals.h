// SIGTERM and SIGINT, as a Linux user ends a program: the first one is
// caught and noted, and the machine ends the program at its next waiting
// point (see PC::Poll); a second one, with the default action back in
// place, ends the process at once.
#pragma once

/// Catches SIGTERM and SIGINT from now on, keeping the actions they had.
void CatchTerminationSignals();

/// Gives SIGTERM and SIGINT back the actions they had before and forgets a
/// caught signal.
void ReleaseTerminationSignals();

/// The signal caught and not yet acted on; 0 when none was.
int CaughtTerminationSignal();
