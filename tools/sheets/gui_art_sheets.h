// Sheets of the interface art.
#pragma once

#include <filesystem>

/// A 640 x 480 desktop with its mask, decorations, a framed window laid out
/// as the window code lays it out, buttons of every picture style with
/// text and icons, and the pointers: "gui_art_desktop.png".
bool DrawGuiDesktopSheet(const std::filesystem::path& folder);
/// Every small piece of the interface art enlarged: "gui_art_pieces.png".
bool DrawGuiPiecesSheet(const std::filesystem::path& folder);
