// The nation lists "DATA\MBOB\ROM_Z.LST" ... (normal and winter, with
// their memory-saving copies) and the icon lists "..._ICON.LST".
#pragma once

#include <string>

#include "tools/mkdata/art/sprite_set.h"

/// The list names of nation 0-3: kind "Z", "Y", "WZ", "WY" or "ICON".
std::string NationListName(int nation, const char* kind);

/// Every picture of a nation's list, in the normal or the winter look.
SPRITE_SET MakeNationSet(int nation, bool winter);
/// The building icons of a nation.
SPRITE_SET MakeIconSet(int nation);

/// Writes every nation, winter and icon list into the current game tree.
void MakeNationLists();
