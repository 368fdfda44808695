// The game's GUI picture archive "data\io\io": the button faces, the bevel
// sources and the button icons.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// The archive's base name (".idx" and ".dat" are added).
constexpr const char* kGuiArchiveName = "data\\io\\io";

/// Writes the GUI picture archive on the current drive through
/// RESOURCE_ARCHIVE::Add: "back_00"-"back_07" and "rahm_00"-"rahm_03" as
/// CLIPs, then every icon of GUI_ICONS as a SIMPLE_BOB (key colour 0, hot
/// spot at its centre). The folder "data\io" must exist. Throws the
/// engine's file errors.
void MakeGuiArchive();

/// Adds the game's pictures, in the archive's order, to an open archive,
/// leaving out the icons whose numbers are `replaced`.
class RESOURCE_ARCHIVE;
void AddGameGuiPictures(RESOURCE_ARCHIVE& archive, const std::vector<uint16_t>& replaced = {});

/// Writes the same archive under another base name.
void MakeGuiArchiveAt(const char* base_name);

/// The archive name of an icon: "iocon_" and its number in three digits.
std::string GuiIconName(uint16_t number);
