// What the start menu decides about the players of the next game and how it
// fills the control block for a free game, a numbered mission and a campaign
// region. Everything here works on GAME_CONTROL only, so it is tested without
// a screen.
#pragma once

#include <cstdint>

/// The first character, counting from `character` itself and wrapping from
/// 11 to 0, that no active slot holds (the asking slot's own counts as held).
uint8_t NextFreeCharacter(uint8_t character);
/// Slots 1 to 6, in order, that are active take NextFreeCharacter of their
/// own character.
void AssignCharacters();
/// The control type slot `n` takes next on its row: first mouse, second
/// mouse, computer in turn, passing over a mouse that another active slot
/// plays with, so that no mouse ever has two players.
uint8_t NextControlType(int n);
/// Switches slot `n` on or off; switched on, it keeps its control type unless
/// another active slot plays with the same mouse, and then it is a computer.
void ToggleSlot(int n);
/// One of slots 0 to 6 takes part.
bool AnyPlayerActive();
/// An active slot among 0 to 6 has this control type.
bool HasControlType(uint8_t type);
/// False without an active slot; true with a human on the first mouse;
/// false without a human on the second mouse; otherwise true, and with
/// `convert` every second-mouse human becomes a first-mouse one.
bool ValidatePlayers(bool convert);
/// The first second-mouse human moves to slot 1, then the first active
/// first-mouse human to slot 0 (whole slots are swapped).
void OrderHumanSlots();
/// Slots 0 to 6 that take part.
int ActivePlayerCount();
/// How many of the map's first seven headquarters positions are defined.
int DefinedPositionCount();

/// The memory lines of the free-game page, in bytes; `available` and the
/// margin are signed, so a map too large shows a negative margin.
struct MEMORY_ESTIMATE {
    int32_t available;
    int32_t map_bytes;
    int32_t nation_bytes;
    int32_t needed;
    int32_t Margin() const { return available - needed; }
};
/// The estimate for the control block's map and players with a heap of
/// `heap_bytes`, the memory-saving data and sound switched off as given.
MEMORY_ESTIMATE EstimateMemory(int32_t heap_bytes, bool low_memory, bool quiet, uint16_t resolution);

/// The start button of the free-game page is offered: the map fits, a valid
/// human plays, and no more players take part than the map has positions.
bool FreeGameStartable(const MEMORY_ESTIMATE& estimate);

/// The control block of a free game with the players as chosen (false, and
/// nothing changed, when ValidatePlayers refuses them).
bool PrepareFreeGame();
/// The control block of numbered mission `GAME_CONTROL.mission_number`
/// before its script runs: its map header is read.
void PrepareMissionMap();
/// The player of a mission after its script's global settings.
void PrepareMissionPlayers();
/// The control block of the current campaign region.
void PrepareCampaignRegion();
