// The installer's program: start-up in text mode, the script run on the
// graphics screen, and the normal end.
#pragma once

/// Runs the installer; its exit code (0; a fatal error ends the process
/// with 255 on its own).
int SETUP_Main(int argc, char** argv);
