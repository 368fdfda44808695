// Territory bytes of a node over the map-layer accessors.
#include "world/territory/node_territory.h"

#include "engine/gfx/map_layers.h"
#include "world/control/game_control_block.h"
#include "world/map/map_pos.h"
#include "world/map/terrain_type.h"
#include "world/territory/exploration.h"

namespace {

int16_t Coord(int value)
{
    return static_cast<int16_t>(value);
}

// The any bit of GetTriangleVisibility, set when a triangle of the node or one of its reported
// edges has been seen.
constexpr uint8_t VISIBLE = 0x20;
constexpr uint8_t PLAYER_0_VIEW = 0;

}  // namespace

// The owner shares its byte with the seen marks, which are masked off here.
uint8_t GetNodeOwner(int x, int y)
{
    return GetNodeOwnership(Coord(x), Coord(y)) & territory::owner_bits;
}

// Keeps the seen marks while replacing the owner. In a mission the new owner is also contacted at
// once if view 0 has seen the node, since no later reveal may pass there.
void SetNodeOwner(int x, int y, uint8_t owner)
{
    const uint8_t old = GetNodeOwnership(Coord(x), Coord(y));
    SetNodeOwnership(Coord(x), Coord(y),
                     static_cast<uint8_t>((old & ~territory::owner_bits) | (owner & territory::owner_bits)));
    if (GAME_CONTROL.game_mode == game_mode_mission && (GetTriangleVisibility(x, y, PLAYER_0_VIEW) & VISIBLE) != 0)
        NoteContact(owner & territory::owner_bits);
}

// Writes only over 0, so a contact already noted keeps its value. The owner is used as an index
// and must lie within the array.
void NoteContact(uint8_t owner)
{
    if (GAME_CONTROL.contacted[owner] == 0)
        GAME_CONTROL.contacted[owner] = 1;
}

uint8_t GetNodeInfluence(int x, int y)
{
    return GetNodeMark(Coord(x), Coord(y)) & territory::influence_bits;
}

// Replaces only the influence bits; a value too large for them loses its upper bits rather than
// being capped.
void SetNodeInfluence(int x, int y, uint8_t influence)
{
    const uint8_t old = GetNodeMark(Coord(x), Coord(y));
    SetNodeMark(Coord(x), Coord(y),
                static_cast<uint8_t>((old & ~territory::influence_bits) | (influence & territory::influence_bits)));
}

bool HasCoreMark(int x, int y)
{
    return (GetNodeMark(Coord(x), Coord(y)) & territory::core_bit) != 0;
}

void SetCoreMark(int x, int y, bool on)
{
    const uint8_t old = GetNodeMark(Coord(x), Coord(y));
    SetNodeMark(Coord(x), Coord(y), static_cast<uint8_t>(on ? old | territory::core_bit : old & ~territory::core_bit));
}

// The marks come back in their place in the byte, not shifted down, so they compare directly with
// 0x10, 0x20 and 0x40.
uint8_t GetNodeLayerB8Bits(int x, int y)
{
    return GetNodeMark(Coord(x), Coord(y)) & territory::border_mark_bits;
}

// Replaces all border marks, so passing 0 clears them; influence and core mark stay.
void SetBorderMarks(int x, int y, uint8_t marks)
{
    const uint8_t old = GetNodeMark(Coord(x), Coord(y));
    SetNodeMark(Coord(x), Coord(y),
                static_cast<uint8_t>((old & ~territory::border_mark_bits) | (marks & territory::border_mark_bits)));
}

// Reads the old marks and writes them back with the new ones, so several triangles can add to one
// node.
void OrBorderMarks(int x, int y, uint8_t marks)
{
    SetBorderMarks(x, y, static_cast<uint8_t>(GetNodeLayerB8Bits(x, y) | marks));
}

bool HasBorderBit(int x, int y)
{
    return (GetTerrainA(Coord(x), Coord(y)) & TERRAIN_A_BORDER) != 0;
}

// This bit is kept in the terrain byte, apart from the border marks, so clearing one does not
// clear the other.
void SetBorderBit(int x, int y, bool on)
{
    const uint8_t old = GetTerrainA(Coord(x), Coord(y));
    SetTerrainA(Coord(x), Coord(y), static_cast<uint8_t>(on ? old | TERRAIN_A_BORDER : old & ~TERRAIN_A_BORDER));
}

// Goes through SetNodeOwner, so it can also give contact in a mission.
void SetCursorOwnerAndInfluence(uint8_t owner, uint8_t influence)
{
    SetNodeOwner(MAP_CURSOR.x, MAP_CURSOR.y, owner);
    SetNodeInfluence(MAP_CURSOR.x, MAP_CURSOR.y, influence);
}
