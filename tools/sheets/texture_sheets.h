// Sheets of the texture pages and of ground drawn with them.
#pragma once

#include <filesystem>

/// Each climate's texture page, twice enlarged: "texture_page_5.png" to
/// "texture_page_8.png". False when one could not be written.
bool DrawTexturePageSheets(const std::filesystem::path& folder);

/// For each climate a strip of ground patches as the landscape view shows
/// them (meadow, flower meadow, steppe, mountain, desert, swamp, snow,
/// water), flat ground at shading level 64 and a slope at 48 in the last
/// rows: "terrain_view_5.png" to "terrain_view_8.png".
bool DrawTerrainViewSheets(const std::filesystem::path& folder);
