// For tests of every folder: runs the data tool of this build into a
// temporary folder of the test's own, which is removed afterwards.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/test_command.h"

/// Runs `mkdata ARGUMENTS` (stdout and stderr together).
inline COMMAND_RESULT RunMkdata(const std::string& arguments)
{
    return RunCommand("'" FLAGSTONE_BINARY_DIR "/tools/mkdata/mkdata' " + arguments + " 2>&1");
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
