// Writing a sheet: an 8-bit picture with a climate's palette (or its own)
// saved as a PNG in the output folder, its path printed.
#pragma once

#include <filesystem>
#include <string>

#include "platform/host/host.h"

class CLIP;

/// The CLIP's pixels with climate 0's palette.
HostPicture PictureOfClip(const CLIP& clip);
/// Sets the picture's palette to the climate's colours.
void UseClimateColours(HostPicture& picture, int climate);
/// Writes the picture as `name` in the folder and prints its path; false
/// when it could not be written.
bool SaveSheet(const HostPicture& picture, const std::filesystem::path& folder, const std::string& name);
