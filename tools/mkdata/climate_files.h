// The climate files of the game tree: palettes, texture pages and shading
// tables of climates 0-3 (file digits 5-8).
#pragma once

#include <string>

/// "GFX\PALETTE\PAL<n>.BBM", the palette as a 16 x 16 picture whose pixel
/// i is colour i.
std::string ClimatePaletteFile(int climate);
/// "GFX\TEXTURES\TEX<n>.LBM", the 256 x 256 texture page.
std::string ClimateTextureFile(int climate);
/// "DATA\TEXTURES\GOU<n>.DAT", the 65,536 bytes of shading tables.
std::string ClimateShadingFile(int climate);

/// Writes the three files of every climate below the current directory,
/// making the folders that are missing. Throws the engine's file errors,
/// IFF_WRITE_ERROR and MKDATA_ERROR.
void MakeClimateFiles();
