// Captions of the editor's picking windows, one per cell and climate
// (temperate, steppe, winter): terrains, trees, rocks and decorations,
// animals.
#include "tools/mkdata/game_text_rows.h"

#include <iterator>

namespace {

// The widest of the four captions, carried by every terrain row of all three climates. The longest
// terrain text is the German "Gefrorener Sumpf" with 16 characters, which leaves about 13 units
// for each, so a terrain name has more room to grow than the names in the other windows.
constexpr uint16_t kTerrainCaption = 209;  ///< the terrain window's caption
// The longest tree text is "Beliebiger Baum" with 15 characters, about 10 units for each. The
// climates share this width although they differ in their number of rows: eleven for temperate,
// four for steppe and five for winter.
constexpr uint16_t kTreeCaption = 151;  ///< the tree window's caption
// The tightest of the four. "Gefrorener Busch" has 16 characters and so less than 6.7 units for
// each, which makes this the first place to check when a text or the font changes. The German text
// is often the longer one, so a short English name says little about whether the row fits.
constexpr uint16_t kDecorationCaption = 107;  ///< the rock and decoration window's caption
// Animals have a single set of six rows with no division by climate. The longest text,
// "Wildschwein", has 11 characters, a little over 10 units for each. Only slightly wider than the
// decoration caption, so a long name needs the same care here.
constexpr uint16_t kAnimalCaption = 117;  ///< the animal window's caption

// Every row of this table is shown as a label; none is a title. The alias is local to this file
// through the unnamed namespace, so the equal name in the desktop's text table does not collide
// with it.
constexpr TEXT_SHOWN kLabel = TEXT_SHOWN::label;
// All captions share this one font, and the four widths above are meant together with it: a larger
// font here would need every row checked again, beginning with the decorations.
constexpr TEXT_FONT kFont0 = TEXT_FONT::font11;

}  // namespace

// Numbers run on from climate to climate, and a terrain keeps its place: the three sets start at
// 80, 97 and 114, 17 apart. Type 5 is fifteenth in the order, so water is 80 + 14 = 94, then 111
// and 128. Steppe has no row for the random mix, which leaves 113 unused. Trees and decorations
// keep no such step: 131 is the temperate oak, but the steppe trees begin with the pine at 142.
// Equal names are repeated under their own numbers, since each cell has its own caption.
const TEXT_ROW EDITOR_CAPTION_ROWS[] = {
    // Terrain, in the order of the editor's terrain table (terrain types 2,
    // 4, 3, 15, 1, 11, 12, 13, 0, 8, 9, 10, 14, 18, 5, 16, then the random
    // mix of 8, 9 and 10), the ground named as each climate shows it.
    // Terrain, temperate.
    {80, "Snow", "Schnee", kLabel, kFont0, kTerrainCaption, ""},
    {81, "Desert", "W\x81ste", kLabel, kFont0, kTerrainCaption, ""},
    {82, "Swamp", "Sumpf", kLabel, kFont0, kTerrainCaption, ""},
    {83, "Flower meadow", "Blumenwiese", kLabel, kFont0, kTerrainCaption, ""},
    {84, "Mountain", "Berg", kLabel, kFont0, kTerrainCaption, ""},
    {85, "Veined mountain", "Geaderter Berg", kLabel, kFont0, kTerrainCaption, ""},
    {86, "Scree", "Ger\x94ll", kLabel, kFont0, kTerrainCaption, ""},
    {87, "Rock slabs", "Felsplatten", kLabel, kFont0, kTerrainCaption, ""},
    {88, "Steppe", "Steppenboden", kLabel, kFont0, kTerrainCaption, ""},
    {89, "Meadow", "Wiese", kLabel, kFont0, kTerrainCaption, ""},
    {90, "Patchy meadow", "Fleckige Wiese", kLabel, kFont0, kTerrainCaption, ""},
    {91, "Lush meadow", "Saftige Wiese", kLabel, kFont0, kTerrainCaption, ""},
    {92, "Mountain meadow", "Bergwiese", kLabel, kFont0, kTerrainCaption, ""},
    {93, "Dry meadow", "Trockene Wiese", kLabel, kFont0, kTerrainCaption, ""},
    {94, "Water", "Wasser", kLabel, kFont0, kTerrainCaption, ""},
    {95, "Lava", "Lavastrom", kLabel, kFont0, kTerrainCaption, ""},
    {96, "Mixed meadow", "Gemischte Wiese", kLabel, kFont0, kTerrainCaption, ""},
    // Terrain, steppe.
    {97, "Salt flat", "Salzebene", kLabel, kFont0, kTerrainCaption, ""},
    {98, "Desert", "W\x81ste", kLabel, kFont0, kTerrainCaption, ""},
    {99, "Salt marsh", "Salzsumpf", kLabel, kFont0, kTerrainCaption, ""},
    {100, "Flower meadow", "Blumenwiese", kLabel, kFont0, kTerrainCaption, ""},
    {101, "Mountain", "Berg", kLabel, kFont0, kTerrainCaption, ""},
    {102, "Veined mountain", "Geaderter Berg", kLabel, kFont0, kTerrainCaption, ""},
    {103, "Scree", "Ger\x94ll", kLabel, kFont0, kTerrainCaption, ""},
    {104, "Rock slabs", "Felsplatten", kLabel, kFont0, kTerrainCaption, ""},
    {105, "Steppe grass", "Steppengras", kLabel, kFont0, kTerrainCaption, ""},
    {106, "Meadow", "Wiese", kLabel, kFont0, kTerrainCaption, ""},
    {107, "Patchy meadow", "Fleckige Wiese", kLabel, kFont0, kTerrainCaption, ""},
    {108, "Lush meadow", "Saftige Wiese", kLabel, kFont0, kTerrainCaption, ""},
    {109, "Mountain meadow", "Bergwiese", kLabel, kFont0, kTerrainCaption, ""},
    {110, "Dry meadow", "Trockene Wiese", kLabel, kFont0, kTerrainCaption, ""},
    {111, "Water", "Wasser", kLabel, kFont0, kTerrainCaption, ""},
    {112, "Lava", "Lavastrom", kLabel, kFont0, kTerrainCaption, ""},
    // Terrain, winter.
    {114, "Snow", "Schnee", kLabel, kFont0, kTerrainCaption, ""},
    {115, "Frozen sand", "Gefrorener Sand", kLabel, kFont0, kTerrainCaption, ""},
    {116, "Frozen swamp", "Gefrorener Sumpf", kLabel, kFont0, kTerrainCaption, ""},
    {117, "Flower meadow", "Blumenwiese", kLabel, kFont0, kTerrainCaption, ""},
    {118, "Mountain", "Berg", kLabel, kFont0, kTerrainCaption, ""},
    {119, "Veined mountain", "Geaderter Berg", kLabel, kFont0, kTerrainCaption, ""},
    {120, "Scree", "Ger\x94ll", kLabel, kFont0, kTerrainCaption, ""},
    {121, "Rock slabs", "Felsplatten", kLabel, kFont0, kTerrainCaption, ""},
    {122, "Tundra", "Tundra-Gras", kLabel, kFont0, kTerrainCaption, ""},
    {123, "Meadow", "Wiese", kLabel, kFont0, kTerrainCaption, ""},
    {124, "Patchy meadow", "Fleckige Wiese", kLabel, kFont0, kTerrainCaption, ""},
    {125, "Lush meadow", "Saftige Wiese", kLabel, kFont0, kTerrainCaption, ""},
    {126, "Mountain meadow", "Bergwiese", kLabel, kFont0, kTerrainCaption, ""},
    {127, "Dry meadow", "Trockene Wiese", kLabel, kFont0, kTerrainCaption, ""},
    {128, "Water", "Wasser", kLabel, kFont0, kTerrainCaption, ""},
    {129, "Lava", "Lavastrom", kLabel, kFont0, kTerrainCaption, ""},
    {130, "Mixed meadow", "Gemischte Wiese", kLabel, kFont0, kTerrainCaption, ""},
    // Trees, temperate.
    {131, "Oak", "Eiche", kLabel, kFont0, kTreeCaption, ""},
    {132, "Pine", "Kiefer", kLabel, kFont0, kTreeCaption, ""},
    {133, "Birch", "Birke", kLabel, kFont0, kTreeCaption, ""},
    {134, "Palm", "Palme", kLabel, kFont0, kTreeCaption, ""},
    {135, "Cypress", "Zypresse", kLabel, kFont0, kTreeCaption, ""},
    {136, "Fruit tree", "Obstbaum", kLabel, kFont0, kTreeCaption, ""},
    {137, "Fir", "Tanne", kLabel, kFont0, kTreeCaption, ""},
    {138, "Beech", "Buche", kLabel, kFont0, kTreeCaption, ""},
    {139, "Maple", "Ahorn", kLabel, kFont0, kTreeCaption, ""},
    {140, "Mixed forest", "Mischwald", kLabel, kFont0, kTreeCaption, ""},
    {141, "Any tree", "Beliebiger Baum", kLabel, kFont0, kTreeCaption, ""},
    // Trees, steppe.
    {142, "Pine", "Kiefer", kLabel, kFont0, kTreeCaption, ""},
    {143, "Oak", "Eiche", kLabel, kFont0, kTreeCaption, ""},
    {144, "Fruit tree", "Obstbaum", kLabel, kFont0, kTreeCaption, ""},
    {145, "Beech", "Buche", kLabel, kFont0, kTreeCaption, ""},
    // Trees, winter.
    {153, "Oak", "Eiche", kLabel, kFont0, kTreeCaption, ""},
    {154, "Pine", "Kiefer", kLabel, kFont0, kTreeCaption, ""},
    {155, "Fir", "Tanne", kLabel, kFont0, kTreeCaption, ""},
    {156, "Maple", "Ahorn", kLabel, kFont0, kTreeCaption, ""},
    {157, "Mixed forest", "Mischwald", kLabel, kFont0, kTreeCaption, ""},
    // Rocks and decorations, temperate.
    {164, "Small rock", "Kleiner Fels", kLabel, kFont0, kDecorationCaption, ""},
    {165, "Rock", "Fels", kLabel, kFont0, kDecorationCaption, ""},
    {166, "Large rock", "Gro\xE1" "er Fels", kLabel, kFont0, kDecorationCaption, ""},
    {167, "Rock field", "Felsfeld", kLabel, kFont0, kDecorationCaption, ""},
    {168, "Bush", "Busch", kLabel, kFont0, kDecorationCaption, ""},
    {169, "Flowers", "Blumen", kLabel, kFont0, kDecorationCaption, ""},
    {170, "Mushrooms", "Pilze", kLabel, kFont0, kDecorationCaption, ""},
    {171, "Tree stump", "Baumstumpf", kLabel, kFont0, kDecorationCaption, ""},
    {172, "Ruin", "Ruine", kLabel, kFont0, kDecorationCaption, ""},
    // Rocks and decorations, steppe.
    {173, "Small rock", "Kleiner Fels", kLabel, kFont0, kDecorationCaption, ""},
    {174, "Rock", "Fels", kLabel, kFont0, kDecorationCaption, ""},
    {175, "Large rock", "Gro\xE1" "er Fels", kLabel, kFont0, kDecorationCaption, ""},
    {176, "Cactus", "Kaktus", kLabel, kFont0, kDecorationCaption, ""},
    {177, "Bush", "Busch", kLabel, kFont0, kDecorationCaption, ""},
    {178, "Flowers", "Blumen", kLabel, kFont0, kDecorationCaption, ""},
    {179, "Mushrooms", "Pilze", kLabel, kFont0, kDecorationCaption, ""},
    {180, "Tree stump", "Baumstumpf", kLabel, kFont0, kDecorationCaption, ""},
    {181, "Ruin", "Ruine", kLabel, kFont0, kDecorationCaption, ""},
    // Rocks and decorations, winter.
    {182, "Ice rock", "Eisfels", kLabel, kFont0, kDecorationCaption, ""},
    {183, "Snowy rock", "Schneefels", kLabel, kFont0, kDecorationCaption, ""},
    {184, "Large ice rock", "Gro\xE1" "er Eisfels", kLabel, kFont0, kDecorationCaption, ""},
    {185, "Frozen bush", "Gefrorener Busch", kLabel, kFont0, kDecorationCaption, ""},
    {186, "Snow drift", "Schneewehe", kLabel, kFont0, kDecorationCaption, ""},
    {187, "Ruin", "Ruine", kLabel, kFont0, kDecorationCaption, ""},
    // Animals.
    {191, "Hare", "Hase", kLabel, kFont0, kAnimalCaption, ""},
    {192, "Fox", "Fuchs", kLabel, kFont0, kAnimalCaption, ""},
    {193, "Boar", "Wildschwein", kLabel, kFont0, kAnimalCaption, ""},
    {194, "Deer", "Reh", kLabel, kFont0, kAnimalCaption, ""},
    {195, "Stag", "Hirsch", kLabel, kFont0, kAnimalCaption, ""},
    {196, "Duck", "Ente", kLabel, kFont0, kAnimalCaption, ""},
};
// The count covers the rows that exist, 100 of them, and not the range of numbers, which runs from
// 80 to 196 with gaps such as 146 to 152 and 188 to 190. A row is therefore found by its number
// and not by its position. Numbers also overlap with the desktop's table, where 156 is "Actions"
// while here it is "Maple", so a number has a meaning only together with its table.
const size_t EDITOR_CAPTION_ROW_COUNT = std::size(EDITOR_CAPTION_ROWS);
