// The engine's start-up resources: the engine archive "data\resource" with
// the system fonts, the default palette, the desktop masks and decoration,
// the pointer shapes and the window-frame pieces, and the path that builds
// that archive anew from the files under "gfx\".
#pragma once

#include <cstdint>

#include "engine/core/storable.h"
#include "engine/gfx/resource_archive.h"

/// The engine archive; valid between OpenEngineResources and CloseEngineResources.
extern RESOURCE_ARCHIVE* ENGINE_ARCHIVE;

/// The game's engine archive; the map editor opens one of its own.
inline constexpr const char* GAME_ENGINE_ARCHIVE = "data\\resource";

/// When `rebuild` is set, builds the archive from "gfx\" first
/// (BuildEngineArchive); then opens it, makes the frame metrics and loads the
/// desktop decoration. A missing or bad archive throws the file error.
void OpenEngineResources(bool rebuild, const char* archive_base = GAME_ENGINE_ARCHIVE);

/// Releases the desktop decoration and closes the engine archive.
void CloseEngineResources();

/// Creates the archive `archive_base` (".idx" and ".dat") with every engine
/// entry in its order, each built from its file under `source_folder` (which
/// ends with "\"), and closes it. Throws the file or picture error of the
/// first file that fails.
void BuildEngineArchive(const char* archive_base, const char* source_folder);

/// Writes the 256 colours of "roemerpal" to the DAC without waiting.
void ApplyDefaultPalette();
