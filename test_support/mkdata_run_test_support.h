// For tests of every folder: runs the data tool of this build into a
// temporary folder of the test's own, which is removed afterwards, or copies
// the one data set that all test programs of the build tree share.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/test_command.h"

/// The bytes of a host file, read in one piece: the trees the tests compare
/// hold tens of megabytes, which a byte-by-byte read takes seconds over
/// (far longer in the sanitizer tree); empty when it cannot be read.
inline std::string ReadHostFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return {};
    std::string bytes(static_cast<size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

/// Every folder ("<DIR>") and file (its bytes) of a host tree by its path
/// below the root; empty when the root does not exist.
inline std::map<std::string, std::string> ReadHostTree(const std::filesystem::path& root)
{
    std::map<std::string, std::string> tree;
    if (!std::filesystem::exists(root))
        return tree;
    for (const auto& item : std::filesystem::recursive_directory_iterator(root)) {
        const std::string name = std::filesystem::relative(item.path(), root).string();
        tree[name] = item.is_directory() ? "<DIR>" : ReadHostFile(item.path());
    }
    return tree;
}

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

/// Holds the lock of the one data set that all test programs of the build
/// tree share, as long as it lives.
class SHARED_DATA_SET_LOCK {
public:
    SHARED_DATA_SET_LOCK() : fd_(open(FLAGSTONE_BINARY_DIR "/test-data-set.lock", O_CREAT | O_RDWR, 0644))
    {
        if (fd_ >= 0 && flock(fd_, LOCK_EX) != 0) {
            close(fd_);
            fd_ = -1;
        }
    }
    ~SHARED_DATA_SET_LOCK()
    {
        if (fd_ < 0)
            return;
        flock(fd_, LOCK_UN);
        close(fd_);
    }
    SHARED_DATA_SET_LOCK(const SHARED_DATA_SET_LOCK&) = delete;
    SHARED_DATA_SET_LOCK& operator=(const SHARED_DATA_SET_LOCK&) = delete;

    bool held() const { return fd_ >= 0; }

private:
    int fd_;
};

/// With the lock held: runs `mkdata` into the shared data set unless it was
/// made by the tool as it is now (a stamp of the tool's size and time), and
/// gives the tool's result.
inline COMMAND_RESULT RefreshSharedDataSet()
{
    namespace fs = std::filesystem;
    const fs::path tool = FLAGSTONE_BINARY_DIR "/tools/mkdata/mkdata";
    const fs::path shared = FLAGSTONE_BINARY_DIR "/test-data-set";
    const fs::path stamp_file = FLAGSTONE_BINARY_DIR "/test-data-set.stamp";
    COMMAND_RESULT result;
    std::error_code error;
    std::ostringstream stamp;
    stamp << fs::file_size(tool, error) << ' ' << fs::last_write_time(tool, error).time_since_epoch().count();
    std::string made_stamp;
    std::getline(std::ifstream(stamp_file), made_stamp);
    if (made_stamp == stamp.str() && fs::is_directory(shared)) {
        result.exit_code = 0;
        return result;
    }
    fs::remove(stamp_file, error);
    fs::remove_all(shared, error);
    fs::create_directories(shared, error);
    result = RunMkdata("'" + shared.string() + "'");
    if (result.exit_code == 0)
        std::ofstream(stamp_file) << stamp.str() << '\n';
    return result;
}

/// Makes the shared data set when the tool changed since it was made. The
/// build runs this once the tool is built (test_data_set_main.cpp), so that
/// no test waits for a run of the tool: under the sanitizers one takes half
/// a minute, and every test that needs a data set would wait for it.
inline COMMAND_RESULT MakeSharedDataSet()
{
    SHARED_DATA_SET_LOCK lock;
    if (!lock.held()) {
        COMMAND_RESULT result;
        result.output = "cannot lock the shared data set";
        return result;
    }
    return RefreshSharedDataSet();
}

/// Copies into `folder` the data set that `mkdata FOLDER` writes, and gives
/// the tool's result. The tool runs only when the shared set is missing or
/// older than the tool (the build makes it, see MakeSharedDataSet).
inline COMMAND_RESULT CopyDataSet(const TEMP_FOLDER& folder)
{
    namespace fs = std::filesystem;
    SHARED_DATA_SET_LOCK lock;
    COMMAND_RESULT result;
    if (!lock.held()) {
        result.output = "cannot lock the shared data set";
        return result;
    }
    result = RefreshSharedDataSet();
    std::error_code copy_error;
    if (result.exit_code == 0)
        fs::copy(FLAGSTONE_BINARY_DIR "/test-data-set", folder.path(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing, copy_error);
    if (copy_error) {
        result.exit_code = -1;
        result.output = "cannot copy the shared data set: " + copy_error.message();
    }
    return result;
}
