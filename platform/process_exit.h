// The end of the process: the only way code above the platform leaves.
#pragma once

/// Flushes the console, writes every open file out to the disk and ends the
/// process with the given exit code. Does not return.
[[noreturn]] void PlatformExit(int exit_code);

/// The end after a caught SIGTERM or SIGINT: like PlatformExit, then the
/// window is closed and the process ends by the signal, as the shell
/// expects of an ended program. Does not return.
[[noreturn]] void PlatformEndBySignal(int signal_number);
