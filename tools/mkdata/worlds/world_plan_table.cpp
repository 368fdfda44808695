// The shipped worlds: the free-game maps from the smallest to the largest
// size, the two maps of the chooser's second folder (islands for ships, a
// small one for two players side by side), the editor's sample, the ten
// mission maps and the nine regions of the campaign.
#include "tools/mkdata/worlds/world_plan.h"

const WORLD_PLAN WORLD_PLANS[] = {
    {"DATA\\MAPS3\\OMAP00.WLD", "Green Valley", "Four kingdoms", 64, 64, 0, 4, WORLD_SHAPE::continent, 1100, 12, true},
    {"DATA\\MAPS3\\OMAP01.WLD", "Dry Steppe", "Four in the dust", 96, 96, 1, 4, WORLD_SHAPE::continent, 1101, 13, true},
    {"DATA\\MAPS3\\OMAP02.WLD", "Frozen North", "Six in the snow", 128, 128, 2, 6, WORLD_SHAPE::continent, 1102, 13, true},
    {"DATA\\MAPS3\\OMAP03.WLD", "Wide World", "Seven realms", 256, 256, 0, 7, WORLD_SHAPE::continent, 1103, 14, true},
    {"DATA\\MAPS3\\OMAP04.WLD", "Little Field", "Two neighbours", 32, 32, 0, 2, WORLD_SHAPE::continent, 1104, 10, true},
    {"DATA\\MAPS4\\ISLES.WLD", "Four Isles", "Sail to win", 128, 128, 0, 4, WORLD_SHAPE::islands, 1105, 16, true},
    {"DATA\\MAPS4\\DUEL.WLD", "Duel", "Two players", 64, 64, 1, 2, WORLD_SHAPE::continent, 1106, 13, true},
    {"WORLDS\\SAMPLE.TWD", "Sample", "Three lands", 96, 96, 0, 3, WORLD_SHAPE::continent, 1107, 13, false},
    // Missions 0-9: a quiet valley to learn in alone, a second one for the
    // food chain, then hills with ores, a steppe, islands for ships, and
    // ever more neighbours up to the last stand against three.
    {"DATA\\MAPS\\MISS200.WLD", "Green Landing", "First steps", 64, 64, 0, 1, WORLD_SHAPE::continent, 1210, 14, true},
    {"DATA\\MAPS\\MISS201.WLD", "Hall of Bread", "Feed the valley", 64, 64, 0, 1, WORLD_SHAPE::continent, 1201, 14, true},
    {"DATA\\MAPS\\MISS202.WLD", "Grey Hills", "Ore and fire", 80, 80, 2, 2, WORLD_SHAPE::continent, 1202, 14, true},
    {"DATA\\MAPS\\MISS203.WLD", "Dust Road", "Tools for all", 96, 96, 1, 2, WORLD_SHAPE::continent, 1203, 14, true},
    {"DATA\\MAPS\\MISS204.WLD", "Lantern Isles", "Over the water", 96, 96, 0, 2, WORLD_SHAPE::islands, 1204, 14, true},
    {"DATA\\MAPS\\MISS205.WLD", "Stern Border", "A hard neighbour", 96, 96, 0, 2, WORLD_SHAPE::continent, 1205, 14, true},
    {"DATA\\MAPS\\MISS206.WLD", "Red Steppe", "The old fort", 112, 112, 1, 3, WORLD_SHAPE::continent, 1206, 14, true},
    {"DATA\\MAPS\\MISS207.WLD", "Winter March", "Two in the snow", 112, 112, 2, 3, WORLD_SHAPE::continent, 1207, 14, true},
    {"DATA\\MAPS\\MISS208.WLD", "Gold Road", "Coin and crown", 128, 128, 0, 3, WORLD_SHAPE::continent, 1208, 14, true},
    {"DATA\\MAPS\\MISS209.WLD", "Last Keep", "Three to face", 128, 128, 1, 4, WORLD_SHAPE::continent, 1209, 14, true},
    // Campaign regions 0-8, by the region numbers of the world map; player
    // 0, the human, is always character 0. In the small north the rival
    // lives next door, so that a young realm can take it by force.
    {"DATA\\MAPS2\\EUROPE.WLD", "Midmarch", "The heartland", 96, 96, 0, 3, WORLD_SHAPE::continent, 1300, 14, true,
     {0, 3, 5}},
    {"DATA\\MAPS2\\AFRICA.WLD", "Sunreach", "Sand and river", 112, 112, 1, 3, WORLD_SHAPE::continent, 1301, 14,
     true, {0, 6, 8}},
    {"DATA\\MAPS2\\NAMERICA.WLD", "Westfold", "Wide forests", 128, 128, 0, 4, WORLD_SHAPE::continent, 1302, 14,
     true, {0, 4, 7, 10}},
    {"DATA\\MAPS2\\SAMERICA.WLD", "Verdant Deep", "Green and wet", 112, 112, 0, 2, WORLD_SHAPE::continent, 1303,
     14, true, {0, 9}},
    {"DATA\\MAPS2\\GREEN.WLD", "Frostholm", "Ice and stone", 96, 96, 2, 2, WORLD_SHAPE::continent, 1304, 14, true,
     {0, 11}, 26},
    {"DATA\\MAPS2\\AUSTRA.WLD", "Far Shoals", "Red sand isles", 128, 128, 1, 3, WORLD_SHAPE::islands, 1305, 16,
     true, {0, 2, 10}},
    {"DATA\\MAPS2\\NASIA.WLD", "Cold Steppe", "Four khans", 144, 144, 2, 4, WORLD_SHAPE::continent, 1306, 14, true,
     {0, 1, 5, 8}},
    {"DATA\\MAPS2\\SASIA.WLD", "Jade Terraces", "Rice and rain", 128, 128, 0, 3, WORLD_SHAPE::continent, 1307, 14,
     true, {0, 3, 9}},
    {"DATA\\MAPS2\\JAPAN.WLD", "Isles of Dawn", "The last shore", 160, 160, 0, 2, WORLD_SHAPE::islands, 1308, 16,
     true, {0, 7}},
};

const size_t WORLD_PLAN_COUNT = sizeof WORLD_PLANS / sizeof WORLD_PLANS[0];

const char* const DEFAULT_WORLD_COPY = "STANDARD";
