// The file error of a map stream that is damaged: it names what is wrong,
// so a player or map maker can tell a broken map from a missing one.
#pragma once

#include <string>

#include "engine/core/file.h"
#include "engine/core/file_error.h"

class MAP_FILE_ERROR : public FILE_ERROR {
public:
    MAP_FILE_ERROR(const std::string& path, const std::string& reason);

    /// "FILE: <path> - ERROR 13 - damaged map: <reason>".
    const char* what() const override { return text_.c_str(); }
    const std::string& Reason() const { return reason_; }

private:
    std::string reason_;
    std::string text_;
};

/** Throws MAP_FILE_ERROR for the stream's file. */
[[noreturn]] void ThrowDamagedMap(engine::FILE& stream, const std::string& reason);
