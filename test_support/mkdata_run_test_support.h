// For tests of every folder: runs the data tool of this build into a
// temporary folder of the test's own, which is removed afterwards, or copies
// the one data set that all test programs of the build tree share.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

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

/// Copies into `folder` the data set that `mkdata FOLDER` writes, and gives
/// the tool's result. The tool runs once for all test programs of the build
/// tree (the first one makes the set under a lock, the others wait for it),
/// and again only after it was rebuilt: a run under the sanitizers takes
/// half a minute, which every test that only needs a data set would pay.
inline COMMAND_RESULT CopyDataSet(const TEMP_FOLDER& folder)
{
    namespace fs = std::filesystem;
    const fs::path tool = FLAGSTONE_BINARY_DIR "/tools/mkdata/mkdata";
    const fs::path shared = FLAGSTONE_BINARY_DIR "/test-data-set";
    const fs::path stamp_file = FLAGSTONE_BINARY_DIR "/test-data-set.stamp";
    COMMAND_RESULT result;
    std::error_code error;
    std::ostringstream stamp;
    stamp << fs::file_size(tool, error) << ' ' << fs::last_write_time(tool, error).time_since_epoch().count();

    const int lock = open(FLAGSTONE_BINARY_DIR "/test-data-set.lock", O_CREAT | O_RDWR, 0644);
    if (lock < 0 || flock(lock, LOCK_EX) != 0) {
        result.output = "cannot lock the shared data set";
        if (lock >= 0) close(lock);
        return result;
    }
    std::string made_stamp;
    std::getline(std::ifstream(stamp_file), made_stamp);
    if (made_stamp != stamp.str() || !fs::is_directory(shared)) {
        fs::remove(stamp_file, error);
        fs::remove_all(shared, error);
        fs::create_directories(shared, error);
        result = RunMkdata("'" + shared.string() + "'");
        if (result.exit_code == 0)
            std::ofstream(stamp_file) << stamp.str() << '\n';
    } else {
        result.exit_code = 0;
    }
    std::error_code copy_error;
    if (result.exit_code == 0)
        fs::copy(shared, folder.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing, copy_error);
    flock(lock, LOCK_UN);
    close(lock);
    if (copy_error) {
        result.exit_code = -1;
        result.output = "cannot copy the shared data set: " + copy_error.message();
    }
    return result;
}
