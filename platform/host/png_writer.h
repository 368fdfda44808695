// Pictures written as PNG files (screen shots of the null host).
#pragma once

#include <string>

#include "platform/host/host.h"

/// Writes the picture as an 8-bit RGB PNG file; false on any failure.
bool WritePng(const HostPicture& picture, const std::string& host_path);
