// The map editor's own files in the game tree: its GUI picture archive
// "data\io\editio", its engine archive "data\editres", the climates'
// landscape lists under the editor's names, its sprite list
// "DATA\EDITBOB.LST" and its start picture "gfx\pics\setup901.lbm".
#pragma once

#include <cstdint>
#include <string>

#include "world/map/world_file.h"

/// The base names of the editor's two archives (".IDX" and ".DAT" added).
constexpr const char* kEditorGuiArchiveName = "DATA\\IO\\EDITIO";
constexpr const char* kEditorEngineArchiveName = "DATA\\EDITRES";
constexpr const char* kEditorSpriteListName = "DATA\\EDITBOB.LST";
constexpr const char* kEditorStartPictureName = "GFX\\PICS\\SETUP901.LBM";
/// Entries of the editor's sprite list: 1-10 tool cursors, 11-17 the
/// headquarters marks of players 0-6, 18 + k the animal of map kind k.
constexpr uint32_t kEditorSpriteCount = 25;
constexpr uint16_t kEditorCursorFirst = 1;
constexpr uint16_t kEditorCursorCount = 10;
constexpr uint16_t kEditorMarkFirst = 11;
constexpr uint16_t kEditorMarkCount = 7;
constexpr uint16_t kEditorAnimalBase = 18;

/// Writes the editor's GUI archive, sprite list and start picture into the
/// game tree at `game_root`; `staging` is the data tool's scratch folder.
void MakeEditorFiles(const std::string& game_root, const std::string& staging);

/// The editor's engine archive and its climate lists "DATA\MAP00.LST" to
/// "MAP02.LST": copies of the game's, which must already be there.
void CopyEditorFiles(const std::string& game_root);
