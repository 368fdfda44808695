// "DATA\ANIMDAT\ROM_ANIM.DAT": every fixed program and each nation's work
// programs of the buildings.
#pragma once

#include "tools/mkdata/anim/anim_file_builder.h"

/// The file's programs, put at their numbers. Throws MKDATA_ERROR when one
/// does not fit or a building's work program has no script.
ANIM_FILE_BUILDER BuildAnimPrograms();

/// Writes the file into the game tree, the current directory.
void MakeAnimPrograms();
