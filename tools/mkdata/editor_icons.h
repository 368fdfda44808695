// The pictures that only the map editor's GUI archive holds: its tool
// buttons' icons, the "hidden" marker, the tool windows' 32 x 32 cells and
// the small icons its view draws over the landscape.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/mkdata/pixel_art.h"

class RESOURCE_ARCHIVE;

/// The numbers NNN of the editor's own icons "iocon_NNN", rising; none of
/// them is a number of the game's icons.
std::vector<uint16_t> EditorIconNumbers();

/// The picture of the editor icon "iocon_NNN"; throws for a number that is
/// not one of EditorIconNumbers().
PIXEL_ART EditorIcon(uint16_t number);

/// Adds every editor icon as a SIMPLE_BOB with its hot spot at its centre.
void AddEditorIcons(RESOURCE_ARCHIVE& archive);
