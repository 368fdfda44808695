// The end of the process: the only way code above the platform leaves.
#pragma once

/// Flushes the console, writes every open file out to the disk and ends the
/// process with the given exit code. Does not return.
[[noreturn]] void PlatformExit(int exit_code);
