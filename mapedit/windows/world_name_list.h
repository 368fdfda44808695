// The names of the world files that the file requester offers.
#pragma once

#include <string>
#include <vector>

/// The folder below the current directory that holds the worlds.
constexpr const char* kWorldsFolder = "worlds";

/// The names, without their extension, of the ordinary files in the folder
/// "worlds" of the current directory that match `pattern` ("*.twd") without
/// regard to case, sorted; empty when the folder is missing. Names of any
/// length are kept whole, and the current directory does not change.
std::vector<std::string> ListWorldNames(const char* pattern);
