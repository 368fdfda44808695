// The search directories shared by all files, and the filter hook that the
// game installs to stop CD audio before a directory on the CD is searched.
#pragma once

#include <array>
#include <string>

#include "engine/core/file.h"

namespace engine {

struct SEARCH_DIRS {
    /// Each stored directory ends with "\"; an empty entry is free.
    std::array<std::string, 5> entries;
    FILE::SEARCH_FILTER filter = nullptr;
};

/// The one list, empty until the game adds its installation source.
SEARCH_DIRS& SearchDirs();

}  // namespace engine
