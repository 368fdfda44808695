// Wild animals: ownerless figures (subtype 1) that roam the land or the
// water, rest now and then, and wait bound to the hunter that has chosen
// them until it shoots.
#pragma once

#include <cstdint>

class FIGURE_POOL;
struct FIGURE;

// Where an animal keeps its fields in the FIGURE record.
namespace animal_figure {
inline constexpr int type = 12;
inline constexpr int state = 13;
inline constexpr int rest = 14;
inline constexpr int hunter = 16;  // the hunter that has chosen it, 0xFFFF none
inline constexpr uint8_t hit = 1;
inline constexpr uint8_t killed = 2;
inline constexpr uint8_t resting = 4;
inline constexpr uint8_t last_type = 9;
inline constexpr uint8_t hunter_job = 6;
inline constexpr int hunted_animal = 9;  // the hunter's word naming its animal
}  // namespace animal_figure

/// A new animal of the type on the node; 0xFFFF when the pool is full or
/// the type is left out in memory-saving mode (0 and 3; 2 becomes 1, 4 and
/// 5 become 9 there).
uint16_t CreateAnimal(FIGURE_POOL& pool, int16_t x, int16_t y, uint8_t type);
/// CreateAnimal in the world's figure pool; 0xFFFF without a world.
uint16_t CreateAnimalAt(int16_t x, int16_t y, uint8_t type);

/// The animal type counts as game for hunters and the spawner.
bool IsHuntableAnimal(const FIGURE& figure);

/// Binds the hunter to the first animal on the node (first to last in the
/// node's chain) of a huntable type that no hunter has chosen yet: each
/// names the other. The animal's index, or 0xFFFF when none qualifies.
uint16_t AssignHuntedAnimal(uint16_t hunter, int16_t x, int16_t y);
/// The hunter starts shooting: the animal stands still, no longer resting.
void HitAnimal(FIGURE& animal);
/// The shot has ended the animal (an index of the world's figures): it lies
/// until its hunter, walking to it, takes it.
void MarkAnimalHunted(uint16_t animal);
/// A hunter (job 6) leaves its role: the animal bound to it is no longer
/// named by it. A merely hit animal roams again; a killed one, which only
/// its hunter would have taken, is removed.
void ReleaseHuntedAnimal(const FIGURE& hunter);

/// The behaviour of the animal in CURRENT_FIGURE: walk on, rest, take up
/// its bound hunter's shot, or choose the next step (boxed in: it is
/// removed).
void AnimalStep(uint16_t passes);

/// The spawner looks at one block every this many world steps.
inline constexpr uint32_t WILDLIFE_PERIOD = 8;

/// The top-left corner of a 16 x 16 block of the spawner's walk.
struct WILDLIFE_WINDOW_VALUE {
    uint16_t x = 0;
    uint16_t y = 0;
};

/// The block the spawner looks at on the map's size at the game time: the
/// blocks of a square at least 256 nodes a side, row by row, one more every
/// WILDLIFE_PERIOD steps. The game time alone names it, so that a loaded
/// game looks where the saved one would have looked.
WILDLIFE_WINDOW_VALUE WildlifeWindowAt(uint32_t game_time, uint16_t width, uint16_t height);

/// In the block of WildlifeWindowAt for GAME_TIME, when it lies on the map
/// and holds more than 64 grown trees and at most 3 huntable animals, a new
/// animal appears on the first grown tree.
void SpawnWildlife();
