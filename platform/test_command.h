// For tests of every folder: runs a command through the shell and keeps what
// it printed and how it ended, so end-to-end tests can drive the programs.
#pragma once

#include <cstdio>
#include <string>

#include <sys/wait.h>

struct COMMAND_RESULT {
    int exit_code = -1;
    std::string output;
};

/// Runs `command` through the shell and collects its standard output (a
/// command that wants its errors seen ends with "2>&1"). The exit code is -1
/// when the command could not be started or did not end by exiting.
inline COMMAND_RESULT RunCommand(const std::string& command)
{
    COMMAND_RESULT result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return result;
    char buffer[256];
    size_t count = 0;
    while ((count = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        result.output.append(buffer, count);
    const int status = pclose(pipe);
    result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}
