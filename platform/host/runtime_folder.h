// The user's runtime folder for the libraries below the windowed front end:
// they keep sockets and locks there and complain on the console when the
// session named none (a login without one, a container).
#pragma once

#include <filesystem>

/// The runtime folder to name for them: empty when `current` (the value of
/// XDG_RUNTIME_DIR, null when unset) names one already; else a folder of
/// this user below `base`, made private (mode 0700) when missing. Empty too
/// when that name is taken by anything but a private folder of this user,
/// so that no run ever uses a folder another user can reach.
std::filesystem::path PrivateRuntimeFolder(const char* current, const std::filesystem::path& base);
