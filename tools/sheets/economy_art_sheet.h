// A sheet of the pictures of the economy, statistics, message, mission
// text and ship windows, enlarged.
#pragma once

#include <filesystem>

/// Every label icon on a button face, the panel emblem and the portraits:
/// "economy_window_art.png".
bool DrawEconomyArtSheet(const std::filesystem::path& folder);
