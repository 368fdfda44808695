// The colours of the map picture: one per terrain type, shaded in eight
// steps, and the marks drawn over the ground.
#include "tools/mkdata/worlds/world_map_picture_table.h"

const HostColour MAP_TERRAIN_COLOURS[map_picture::terrain_types] = {
    {170, 160, 90},  {130, 115, 100}, {240, 240, 245}, {90, 110, 70},   {220, 200, 140}, {40, 80, 170},
    {150, 170, 80},  {200, 180, 120}, {90, 160, 60},   {100, 150, 55},  {70, 140, 50},   {120, 110, 105},
    {140, 125, 110}, {110, 100, 95},  {130, 150, 90},  {120, 170, 80},  {200, 60, 20},   {60, 60, 60},
    {160, 165, 80},  {80, 80, 80},    {180, 70, 30},   {120, 60, 40},   {90, 70, 60},
};

const HostColour MAP_MARK_COLOURS[map_picture::mark_count] = {
    {20, 75, 20},    // tree
    {95, 95, 100},   // rock
    {165, 130, 95},  // scattered object
    {125, 70, 25},   // land animal
    {210, 235, 255}, // water animal
    {0, 235, 235},   // harbour site
    {20, 20, 20},    // coal
    {175, 60, 40},   // iron
    {255, 215, 0},   // gold
    {225, 225, 225}, // granite
    {230, 30, 30},   {30, 60, 230},  {240, 240, 40}, {230, 140, 20},
    {160, 40, 200},  {30, 200, 200}, {255, 255, 255},  // headquarters of players 0-6
};
