// What the landscape holds of the territory at one node: its owner, the
// influence that holds it, the core bit that keeps it, and the border marks
// that the painter draws and the build rules read.
#pragma once

#include <cstdint>

namespace territory {
inline constexpr uint8_t nobody = 7;
inline constexpr uint8_t owner_bits = 0x07;
inline constexpr uint8_t influence_bits = 0x0F;
inline constexpr uint8_t border_mark_bits = 0x70;
inline constexpr uint8_t core_bit = 0x80;
}  // namespace territory

/** Owner 0 .. 7 (7 nobody) of the node. */
uint8_t GetNodeOwner(int x, int y);
/** Writes the owner, keeping the seen marks. In a mission, a node that
 *  player 0 can see gives player 0 contact with its new owner. */
void SetNodeOwner(int x, int y, uint8_t owner);
uint8_t GetNodeInfluence(int x, int y);
/** Writes the influence 0 .. 15, keeping the marks and the core bit. */
void SetNodeInfluence(int x, int y, uint8_t influence);
bool HasCoreMark(int x, int y);
void SetCoreMark(int x, int y, bool on);
/** The border marks (bits 4-6) in place, as the painter reads them. */
uint8_t GetNodeLayerB8Bits(int x, int y);
/** Replaces the border marks, keeping influence and core bit. */
void SetBorderMarks(int x, int y, uint8_t marks);
void OrBorderMarks(int x, int y, uint8_t marks);
/** The border bit of the node's triangle A byte. */
bool HasBorderBit(int x, int y);
void SetBorderBit(int x, int y, bool on);
/** Owner and influence of the node under MAP_CURSOR. */
void SetCursorOwnerAndInfluence(uint8_t owner, uint8_t influence);
/** Player 0 has met the owner (a player 0 .. 7); sets its contact flag. */
void NoteContact(uint8_t owner);
