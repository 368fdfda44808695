// Text of the damaged-map error.
#include "world/map/map_file_error.h"

#include "engine/core/stream_io.h"

// Composes the full message once, at construction, so what() can hand out a pointer into text_
// that stays valid while the exception lives.
MAP_FILE_ERROR::MAP_FILE_ERROR(const std::string& path, const std::string& reason)
    : FILE_ERROR(dos_invalid_data, path), reason_(reason)
{
    text_ = "FILE: " + path + " - ERROR " + std::to_string(dos_invalid_data) + " - damaged map: " + reason;
}

void ThrowDamagedMap(engine::FILE& stream, const std::string& reason)
{
    throw MAP_FILE_ERROR(stream.GetName(), reason);
}
