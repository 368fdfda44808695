// The sheet of the data set's three fonts.
#pragma once

#include <filesystem>

/// For each font its two sample lines and every glyph from 32 to 255 in
/// rows of 32, 3 times enlarged in light grey on dark grey, each glyph's
/// cell marked: "font_sheet.png". False when it could not be written.
bool DrawFontSheet(const std::filesystem::path& folder);
