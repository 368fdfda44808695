// For tests of every folder: runs the data tool of this build into a
// temporary folder of the test's own, which is removed afterwards.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <sys/wait.h>

struct MKDATA_RUN {
    int exit_code = -1;
    std::string output;
};

/// Runs `mkdata ARGUMENTS` (stdout and stderr together).
inline MKDATA_RUN RunMkdata(const std::string& arguments)
{
    const std::string command = "'" FLAGSTONE_BINARY_DIR "/tools/mkdata/mkdata' " + arguments + " 2>&1";
    MKDATA_RUN run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return run;
    char buffer[256];
    size_t count = 0;
    while ((count = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        run.output.append(buffer, count);
    const int status = pclose(pipe);
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

/// A fresh, empty folder below the system's temporary folder.
class TEMP_FOLDER {
public:
    TEMP_FOLDER()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "mkdata_test_XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr)
            path_ = pattern;
    }
    ~TEMP_FOLDER()
    {
        std::error_code error;
        if (!path_.empty())
            std::filesystem::remove_all(path_, error);
    }
    TEMP_FOLDER(const TEMP_FOLDER&) = delete;
    TEMP_FOLDER& operator=(const TEMP_FOLDER&) = delete;

    const std::filesystem::path& path() const { return path_; }
    /// The path quoted for a shell command.
    std::string Quoted() const { return "'" + path_.string() + "'"; }

private:
    std::filesystem::path path_;
};
