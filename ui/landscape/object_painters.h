// The painters of everything that stands on the landscape: trees, rocks and
// the other map objects, buildings in every state, flags with their wares,
// figures, ships and animals, animation programs, the stones in the air,
// record numbers and labels. They draw afresh every frame over the terrain
// that the landscape painter keeps, node row by node row from the top, so
// that what stands in front covers what stands behind. Every picture comes
// from the resource set by a look-up that gives null for a missing one,
// which is then skipped.
#pragma once

#include <cstdint>

#include "session/sound_effects.h"

class ANIMPROGRAM;
class BOB;
struct BUILDING;
struct BUILDING_TYPE;
class CLIP;
class LANDSCAPE_PAINTER;

/// What the painters take from the game: PaintObjects takes the clocks
/// from the world's step count and the tick count and the memory mode from
/// the program's. The cheat mode is the frame loop's CHEAT_MODE.
struct OBJECT_PAINT_CLOCK {
    uint32_t animation = 0;   ///< advanced with the world steps; phases use its low bits
    uint32_t ticks = 0;       ///< the 60 Hz tick count
    bool low_memory = false;  ///< the memory-saving pictures: only even phases
    uint16_t view_flags = 0;  ///< of the view being painted (PaintObjects sets it)
    static constexpr uint16_t ship_name_flag = 0x0400;
};
extern OBJECT_PAINT_CLOCK OBJECT_PAINT;

/// The painter's object pass: the node rows of the view, then the stones
/// in the air, into the view's target.
void PaintObjects(LANDSCAPE_PAINTER& painter);
/// The node loop: `rows` rows of `columns` nodes from (first_column,
/// first_row), whose cell lies at (x0, y0) of the target.
void PaintObjectRows(const LANDSCAPE_PAINTER& painter, int columns, int rows, int first_column, int first_row,
                     CLIP& target, int32_t x0, int32_t y0);
/// One node's objects, drawn with the node's raised vertex at (u, v) of
/// the target.
using NODE_PAINTER = void (*)(const LANDSCAPE_PAINTER& painter, CLIP& target, int16_t x, int16_t y, int u, int v);
/// The node loop of PaintObjectRows with another painter of one node.
void PaintNodeRows(const LANDSCAPE_PAINTER& painter, NODE_PAINTER paint, int columns, int rows, int first_column,
                   int first_row, CLIP& target, int32_t x0, int32_t y0);

/// The block of nodes a paint of the painter's whole target covers, with
/// room for what stands above and beside the view.
struct VISIBLE_NODES {
    int columns = 0;
    int rows = 0;
    int16_t first_column = 0;
    int16_t first_row = 0;
    int32_t x0 = 0;
    int32_t y0 = 0;
};
/// The painter must have a target and a geometry.
VISIBLE_NODES VisibleNodes(const LANDSCAPE_PAINTER& painter);

/// The climate sprite of a build-quality level 1-5 at the node (a harbour
/// site has its own), or 0 for none.
uint16_t QualityMarkerPicture(uint8_t level, int16_t x, int16_t y);

/// The stones in the air of the projectile array.
void PaintProjectiles(const LANDSCAPE_PAINTER& painter, CLIP& target);

/// One object whose node vertex lies at (x, y) of the target. A building
/// or flag index that names no record in use draws nothing.
void PaintBuilding(uint16_t building, CLIP& target, int x, int y);
void PaintFlag(uint16_t flag, CLIP& target, int x, int y);
/// How far a construction site has risen, 0-100: the construction wares
/// used (the last one by the ticks of its step) over what the type needs;
/// a type that needs nothing stands complete.
int ConstructionPercent(const BUILDING& record, const BUILDING_TYPE& type);
/// `moving`: draw a walking figure between its nodes.
void PaintFigure(uint16_t figure, CLIP& target, int x, int y, int16_t node_x, int16_t node_y, bool moving);

/// Picture and shadow of a map object of code 0xC000 and above at the
/// node (the fire's phase depends on it); null where there is none.
BOB* MapObjectBob(uint16_t code, int16_t node_x, int16_t node_y);
BOB* MapObjectShadow(uint16_t code, int16_t node_x, int16_t node_y);
/// The flag's waving picture and shadow of its owner's nation.
BOB* FlagBob(uint16_t flag, uint8_t kind);
BOB* FlagShadow(uint16_t flag, uint8_t kind);

/// `n` in the small system font, left aligned at (x, y).
void PaintNumber(CLIP& target, int x, int y, int n, uint8_t colour);
/// The text centred on x, in the small system font.
void PaintLabel(CLIP& target, int x, int y, uint8_t colour, const char* text);

/// The step that the animation cursor stands on, of the player's programs,
/// at (x, y); nothing for a free cursor or without programs.
void PaintAnimStep(const ANIMPROGRAM* programs, uint16_t cursor, CLIP& target, int x, int y, uint8_t player);

/// A direction field of 3 bits as the six-direction tables take it: 6 and
/// 7 are read as 0.
inline uint8_t DrawnDirection(uint8_t direction)
{
    return direction < 6 ? direction : 0;
}
