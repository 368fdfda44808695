// The passes that a world generator and the map editor run over a map after
// its terrain and heights: harbour sites, ground categories, scattered
// decorative objects and the mountain deposits of the four resource kinds.
#pragma once

#include <array>
#include <cstdint>

// Resource kinds of mountain deposits (bits 3-4 of the resources byte).
namespace deposit_kind {
inline constexpr uint8_t COAL = 0;
inline constexpr uint8_t IRON = 1;
inline constexpr uint8_t GOLD = 2;
inline constexpr uint8_t GRANITE = 3;
inline constexpr int COUNT = 4;
}  // namespace deposit_kind

/** Marks, in a rectangle of nodes (folded), the nodes where a harbour may
 *  stand: room for a large building and open water two rings away. */
void MarkHarbourSitesRect(int x, int y, int width, int height);
void MarkHarbourSites();

/// How the ground categories are judged. A game's world generator writes
/// every category in one pass; the map editor writes them in two, with
/// water and class 6 ground each in one pass, and counts any water around
/// building land as enclosing it.
struct GROUND_CATEGORY_RULES {
    uint32_t enclosing_props;  // ring nodes with any of these count 10 against building land
    bool class_6_ground;       // class 6 land gets its category, else nothing
    bool water_ground;         // water gets shore or nothing, else keeps its byte
};
extern const GROUND_CATEGORY_RULES GAME_GROUND_RULES;

/** Writes the ground category of each node of the rectangle into its
 *  resources byte: mountain (keeping its deposit), building land (with
 *  a mark where it is surrounded mostly by land), class 6 land, shore water
 *  (with fish) or nothing. */
void SetGroundCategoriesRect(int x, int y, int width, int height,
                             const GROUND_CATEGORY_RULES& rules = GAME_GROUND_RULES);
void SetGroundCategories();

/** Scatters decorative objects over the free nodes of the map, away from its
 *  outermost rows and columns, by each node's ground. */
void ScatterDecorObjects();

/** Fills the mountains with coal of amount 0, then spreads deposits of gold,
 *  iron, coal and granite over them. Returns the sum of the amounts painted
 *  per kind. */
std::array<uint32_t, deposit_kind::COUNT> SpreadMountainDeposits();
/** Spreads deposits of one kind until their amounts add up to `total` or a
 *  million places have been tried; a deposit's radius is 2 .. max_radius_bound
 *  + 2. Returns the sum of the amounts painted. */
uint32_t SpreadDeposits(uint8_t kind, uint32_t total, uint16_t max_radius_bound);
/** The radius a deposit of the kind may take at (x, y), at most n: the first
 *  ring that reaches an unpainted node of another kind stops it. */
int DepositRadius(int x, int y, uint8_t kind, int n);
/** Paints a deposit of radius r: the centre and every unpainted mountain
 *  node of rings 1 .. r - 1 get the kind, with amounts falling outwards from
 *  r (never above 7). Returns the sum of the amounts written. */
uint32_t PaintDeposit(int x, int y, uint8_t kind, int r);
/** One unit more of the kind at a mountain node (up to 7); a node of another
 *  kind starts again from 0. */
void AddResourceUnit(int x, int y, uint8_t kind);
