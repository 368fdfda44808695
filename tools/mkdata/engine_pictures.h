// The picture sources of the engine archive: every mask, decoration,
// pointer and window-frame file that the engine's rebuild path
// (BuildEngineArchive) reads, under the names and formats it expects.
#pragma once

#include "tools/mkdata/pixel_art.h"

/// Writes every picture source of the engine archive into the DOS folder
/// `folder` (ending with "\"): ".pcc" names as PCX files through PCX_FILE,
/// ".lbm" and ".bbm" names as IFF pictures through the tool's IFF writer,
/// all with the interface palette. The fonts and "roemer.pal" are not
/// pictures of this kind and are left to their makers. Throws the engine's
/// file errors.
void WriteEnginePictureSources(const char* folder);

/// The picture of one engine archive entry by its name ("msk_6_1",
/// "handa", "leftbord", ...); throws ART_ERROR for a name that is not a
/// picture entry.
PIXEL_ART DrawEnginePicture(const char* name);
