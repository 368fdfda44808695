// The error object of every failing file operation: the DOS error code and
// the path of the file.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/base_error.h"

/// DOS error codes that the file layer reports itself.
enum DOS_ERROR_CODE : int16_t {
    dos_ok = 0,
    dos_file_not_found = 2,
    dos_path_not_found = 3,
    dos_access_denied = 5,
    dos_invalid_handle = 6,
    dos_write_protected = 19,
    dos_drive_not_ready = 21,
    dos_write_fault = 29,
    dos_read_fault = 30,
    dos_handle_eof = 38,              // a read returned fewer bytes than a loader needs
    dos_disk_full = 39,               // a write stored fewer bytes than given
    dos_critical_error_failed = 83,   // the critical-error handler answered "fail"
};

class FILE_ERROR : public BASE_ERROR {
public:
    FILE_ERROR(int16_t code, std::string path);

    /// "FILE: <path> - ERROR <code> - <text of the code>".
    const char* what() const override { return text_.c_str(); }
    int16_t Code() const { return code_; }
    const std::string& Path() const { return path_; }

    /// The text of a DOS error code ("File not found!" ...); empty for codes
    /// without one.
    static const char* CodeText(int code);

private:
    int16_t code_;
    std::string path_;
    std::string text_;
};
