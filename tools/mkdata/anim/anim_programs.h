// "DATA\ANIMDAT\ROM_ANIM.DAT": every fixed program, each nation's work
// programs of the buildings and every nation's, rank's and side's blow
// programs; and "DATA\CBOB\ROM_BOBS.LST", the pictures their sprite steps
// name.
#pragma once

#include "tools/mkdata/anim/anim_file_builder.h"
#include "tools/mkdata/art/sprite_set.h"

/// The file's programs, put at their numbers. Throws MKDATA_ERROR when one
/// does not fit or a building's work program has no script.
ANIM_FILE_BUILDER BuildAnimPrograms();

/// The pictures the programs name, at their numbers, and the idle
/// catapult at its entry; every one in the player's colour.
SPRITE_SET MakeAnimSpriteSet(const ANIM_FILE_BUILDER& file);

/// Writes the program file into the game tree, the current directory.
void MakeAnimPrograms();
/// Writes the sprite list of the programs' pictures into the game tree.
void MakeAnimSprites();
