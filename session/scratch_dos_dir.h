// For tests: a scratch directory of its own on drive C:, made the DOS current
// directory while it exists, so that tests running side by side in one
// build folder never share the files they write.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/dos_utils.h"

class SCRATCH_DOS_DIR {
public:
    /// Creates `name` below drive C:'s root (the process's directory) and
    /// changes into it.
    explicit SCRATCH_DOS_DIR(const std::string& name) : host_path_(std::filesystem::current_path() / name)
    {
        std::filesystem::remove_all(host_path_);
        std::filesystem::create_directory(host_path_);
        ok_ = ChangeDir(("C:\\" + name).c_str());
    }
    ~SCRATCH_DOS_DIR()
    {
        ChangeDir("C:\\");
        std::filesystem::remove_all(host_path_);
    }
    SCRATCH_DOS_DIR(const SCRATCH_DOS_DIR&) = delete;
    SCRATCH_DOS_DIR& operator=(const SCRATCH_DOS_DIR&) = delete;

    /// True when the DOS current directory is the scratch directory.
    bool ok() const { return ok_; }
    /// Host path of a file in the directory.
    std::filesystem::path File(const std::string& name) const { return host_path_ / name; }

private:
    std::filesystem::path host_path_;
    bool ok_ = false;
};
