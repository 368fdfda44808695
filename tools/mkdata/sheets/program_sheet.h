// Strips of animation programs for a person to look at: each row plays
// one or more programs side by side in time, frame by frame from left to
// right, over the building they belong to.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/mkdata/anim/anim_file_builder.h"
#include "tools/mkdata/sheets/contact_sheet.h"

struct PROGRAM_STRIP {
    std::vector<uint16_t> programs;   ///< played together from the same tick
    const SPRITE_ENTRY* ground = nullptr;         ///< a building drawn under them, or none
    const SPRITE_ENTRY* ground_shadow = nullptr;  ///< its shadow
};

/// One row per strip, `frames` cells a row spread over the longest
/// program; sprite steps drawn from `sprites` at the cell's anchor plus the
/// step's offset, in player colour `player`. Every cell is as large as the
/// widest and tallest thing any cell shows.
SHEET ProgramSheet(const ANIM_FILE_BUILDER& file, const SPRITE_SET& sprites, const std::vector<PROGRAM_STRIP>& strips,
                   int frames, int player);
