// The names text table ("DATA\TXT\NAMES.ENG" and ".GER", text ids 65536 +
// index): wares, building types, jobs and soldier ranks, control types,
// transport groups, ship names and the start menu's characters.
#pragma once

#include <cstddef>
#include <cstdint>

#include "tools/mkdata/text_table.h"

/// Indexes of the table; a name's text id is 65536 + index.
constexpr uint16_t kNameCount = 262;
constexpr uint16_t kFirstWareName = 0;         ///< wares 0-30
constexpr uint16_t kFirstBuildingName = 50;    ///< building types 0-31
constexpr uint16_t kFirstJobName = 120;        ///< jobs 0-29; 142-146 the soldier ranks
constexpr uint16_t kFirstControlName = 170;    ///< control types 0-3
constexpr uint16_t kFirstGroupName = 180;      ///< transport groups 0-13
constexpr uint16_t kFirstShipName = 200;       ///< 39 ship names
constexpr uint16_t kFirstCharacterName = 250;  ///< characters 0-11

/// Every name is shown by controls in system font 0 ("font11"); each row's
/// width is the narrowest control that shows it without falling back to a
/// smaller font.
extern const TEXT_ROW NAME_ROWS[];
extern const size_t NAME_ROW_COUNT;
