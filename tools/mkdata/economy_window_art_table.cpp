#include "tools/mkdata/economy_window_art.h"

const LABEL_ICON ECONOMY_WINDOW_ICONS[] = {
    // Message categories (002 and 012 are the action popup's): geology,
    // general, all. The mission text again (061), the inventory's mode
    // (066) and help (207) are the other game windows' icons.
    {10, "G", 'o'}, {171, "?", 'c'}, {172, "*", 'W'},
    // Distribution tabs, each the first letter of its page's ware, in the
    // window's page order: food, grain, iron, coal, boards, water.
    {62, "F", 'g'}, {72, "G", 'y'}, {63, "I", 'c'}, {73, "C", 'd'}, {64, "B", 'o'}, {74, "W", 'b'},
    // List navigation, delete, the tools' ware group.
    {84, "|<", 'W'}, {85, "<", 'W'}, {86, ">", 'W'}, {87, ">|", 'W'}, {88, "X", 'r'},
    {93, "T", 'c'},
    // Player parameters: lower and raise per row.
    {101, "-", 'r'}, {102, "+", 'g'}, {103, "-", 'r'}, {104, "+", 'g'}, {105, "-", 'r'}, {106, "+", 'g'},
    {107, "-", 'r'}, {108, "+", 'g'}, {109, "-", 'r'}, {110, "+", 'g'}, {111, "-", 'r'}, {112, "+", 'g'},
    {191, "-", 'r'}, {192, "+", 'g'},
    // The twelve tools (the distribution rows' 120 and 121 are the
    // popup's): raise even, lower odd.
    {122, "+", 'g'}, {123, "-", 'r'}, {124, "+", 'g'}, {125, "-", 'r'},
    {126, "+", 'g'}, {127, "-", 'r'}, {128, "+", 'g'}, {129, "-", 'r'}, {130, "+", 'g'}, {131, "-", 'r'},
    {132, "+", 'g'}, {133, "-", 'r'}, {134, "+", 'g'}, {135, "-", 'r'}, {136, "+", 'g'}, {137, "-", 'r'},
    {138, "+", 'g'}, {139, "-", 'r'}, {140, "+", 'g'}, {141, "-", 'r'}, {142, "+", 'g'}, {143, "-", 'r'},
    {144, "+", 'g'}, {145, "-", 'r'},
    // The eight statistics of the player comparison.
    {149, "L", 'g'}, {150, "B", 'y'}, {151, "P", 'o'}, {152, "W", 'c'}, {153, "S", 'r'}, {154, "G", 'y'},
    {155, "%", 'W'}, {199, "D", 'r'},
    // Save, the ship's harbour, the expedition's six directions, found a
    // harbour, a type not yet allowed, reset, stop, to the top and bottom.
    {156, "S", 'c'}, {160, "H", 'y'}, {167, "^", 'W'}, {168, "/", 'W'}, {163, "\\", 'W'}, {164, "v", 'W'},
    {165, ",", 'W'}, {166, "`", 'W'}, {169, "F", 'g'}, {170, "?", 'd'}, {173, "R", 'o'}, {195, "X", 'y'},
    {197, "^^", 'W'}, {198, "vv", 'W'},
};
const size_t ECONOMY_WINDOW_ICONS_COUNT = sizeof ECONOMY_WINDOW_ICONS / sizeof ECONOMY_WINDOW_ICONS[0];

const uint8_t PORTRAIT_NUMBERS[] = {1, 14, 18, 19, 20, 21, 22, 23, 24, 25, 27, 28, 29, 30};
const size_t PORTRAIT_COUNT = sizeof PORTRAIT_NUMBERS;
