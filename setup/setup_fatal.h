// The installer's one way out after a failure: a numbered message on the
// console and exit code 255.
#pragma once

/// What happens with a formatted fatal message. The normal end prints it
/// and ends the process; tests install one that throws.
using SetupFatalEnd = void (*)(int number, const char* text);

/// Installs the end of a fatal error; null restores the normal end.
void SETUP_SetFatalEnd(SetupFatalEnd end);

/// Formats message number with the arguments and ends the run (exit 255).
[[noreturn]] void SETUP_FatalError(int number, ...);
