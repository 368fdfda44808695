// The command interpreter: a command line of the installer's script run by
// /bin/sh in the host folder of the current drive and directory. The folder
// is the child's working directory, never part of the command text.
#pragma once

#include <string>

/// Runs the line and waits for it; its exit status, or -1 when no process
/// could be started or it did not end normally.
int PlatformRunCommand(const std::string& line);
