// The engine archive "data\resource" of the game tree, made the way the
// engine itself rebuilds it: every source file is written into a staging
// folder and the engine's rebuild path builds the archive from them.
#pragma once

#include <string>

/// Writes the sources into `staging` ("S:\"): "font09.fnt", "font11.fnt",
/// "font14.fnt" (stored FONTs), "roemer.pal" (a picture whose palette is the
/// temperate climate's) and every picture of the archive. Then builds the
/// archive there with BuildEngineArchive and copies it into the game tree as
/// "DATA\RESOURCE.IDX" and ".DAT", with "font14.fnt" as the loose
/// "DATA\IO\FONT14.FNT". The game tree's folders must exist.
void MakeEngineArchive(const std::string& game_root, const std::string& staging);
