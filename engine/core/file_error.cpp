// The file error's text: the path, the DOS code and the code's own text.
#include "engine/core/file_error.h"

#include <array>
#include <utility>

namespace {

// The index is the DOS code, so the order must not change: the five entries for codes 7 to 11 keep
// "Invalid access mode!" at index 12.
constexpr std::array<const char*, 13> dos_error_texts = {
    "OK!",
    "Invalid function number!",
    "File not found!",
    "Path not found!",
    "Too many opened files!",
    "Access denied!",
    "Invalid file handle!",
    "", "", "", "", "",
    "Invalid access mode!",
};

}  // namespace

const char* FILE_ERROR::CodeText(int code)
{
    // The lower bound matters as well: a negative code cast to size_t would become a huge index.
    if (code >= 0 && code < static_cast<int>(dos_error_texts.size())) {
        return dos_error_texts[static_cast<size_t>(code)];
    }
    switch (code) {
    case dos_write_protected:
        return "Disk write-protected!";
    case dos_drive_not_ready:
        return "Drive not ready!";
    case dos_write_fault:
        return "Write fault!";
    case dos_read_fault:
        return "Read fault!";
    case dos_handle_eof:
        return "Unexpected end of file!";
    case dos_disk_full:
        return "Disk full!";
    case dos_critical_error_failed:
        return "Device failure!";
    default:
        return "";
    }
}

FILE_ERROR::FILE_ERROR(int16_t code, std::string path)
    : code_(code), path_(std::move(path))
{
    // Built from path_, not from the parameter, whose content has been moved away by now. The
    // finished text is stored so that what() can return a pointer into it.
    text_ = "FILE: " + path_ + " - ERROR " + std::to_string(code_) + " - " + CodeText(code_);
}
