// The installer's program: start-up in text mode, the script run on the
// graphics screen, and the normal end.
#pragma once

/// Runs the installer; its exit code (0; a fatal error ends the process
/// with 255 on its own).
int SETUP_Main(int argc, char** argv);

/// The end the user asks for by closing the window: as at the script's
/// END, the hand-back file says what was installed, the screen goes back to
/// text mode and the process ends with 0.
[[noreturn]] void SETUP_Quit();
