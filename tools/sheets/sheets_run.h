// Every sheet, drawn on a started machine.
#pragma once

#include <filesystem>

/// Draws every sheet into the folder; returns the exit code: 0 when each
/// was written, 1 otherwise (the failures are printed).
int DrawSheets(const std::filesystem::path& folder);
