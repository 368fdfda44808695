// The map editor program: start-up, the frame loop and shutdown.
#pragma once

#include <cstdint>

/// Runs the editor; 0 after the help text, 1 in every other case.
int EditorMain(int argc, char** argv);

/// The help text's lines and the banner line.
void PrintEditorHelp();
void PrintEditorBanner();
