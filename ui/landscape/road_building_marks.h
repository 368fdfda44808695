// What the views show of a player's road building: the arrows around the
// end of the road being laid and the marker of the node under the pointer.
// The road builder of each game desktop keeps its player's record up to
// date; the object pass reads the record of the player whose view it
// paints. A plain record, so that the painters need not know the builder.
#pragma once

#include <cstdint>

class CLIP;
class LANDSCAPE_PAINTER;

struct ROAD_BUILDING_MARKS {
    static constexpr uint8_t no_direction = 255;

    uint8_t present = 0;         ///< a road builder plays this player
    uint8_t active = 0;          ///< a road is being laid
    uint8_t marker_mode = 1;     ///< the builder's mode, as the world's node classes read it
    uint8_t back_direction = no_direction;  ///< from the end back along the path
    int16_t end_x = 0;           ///< the path's end while active, else the node last clicked
    int16_t end_y = 0;
    int16_t cursor_x = 0;        ///< the node under the pointer
    int16_t cursor_y = 0;
};

inline constexpr int ROAD_BUILDING_PLAYERS = 8;
/// One record per player 0-7.
extern ROAD_BUILDING_MARKS ROAD_BUILDING_MARKS_OF[ROAD_BUILDING_PLAYERS];

/** The road-building arrows and the node marker of the painter's viewer,
 *  into the view's target; nothing when no road builder plays the viewer. */
void PaintRoadBuilding(const LANDSCAPE_PAINTER& painter, CLIP& target);
