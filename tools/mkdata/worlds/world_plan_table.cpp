// The shipped worlds: the free-game maps from the smallest to the largest
// size, the two maps of the chooser's second folder (islands for ships, a
// small one for two players side by side) and the editor's sample.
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
};

const size_t WORLD_PLAN_COUNT = sizeof WORLD_PLANS / sizeof WORLD_PLANS[0];

const char* const DEFAULT_WORLD_COPY = "STANDARD";
