// The layouts of the main menu and the options window.
#include "engine/gui/button.h"
#include "engine/gui/panel.h"
#include "ui/windows/menu_windows.h"

// The last two values of a row are the command it sends and its tooltip text. Each command needs a
// row in MAIN_MENU_ENTRIES; the lookup goes by command, so the order of the rows there is free.
const BUTTON_RECORD MAIN_MENU_BUTTONS[MAIN_MENU_BUTTON_COUNT] = {
    {12, 22, 54, 44, -1, "io116", 0, 11900, 139},  {68, 22, 54, 44, -1, "io180", 0, 11911, 260},
    {124, 22, 54, 44, -1, "io119", 0, 11908, 184}, {12, 70, 40, 44, -1, "io148", 0, 11909, 185},
    {54, 70, 40, 44, -1, "io117", 0, 11906, 143},  {96, 70, 40, 44, -1, "io114", 0, 11904, 142},
    {138, 70, 40, 44, -1, "io196", 0, 11905, 148}, {12, 118, 54, 44, -1, "io118", 0, 11907, 147},
    {68, 118, 54, 44, -1, "io115", 0, 11901, 140}, {124, 118, 54, 44, -1, "io157", 0, 11910, 187},
    {12, 183, 166, 32, -1, "io019", 0, 11903, 205},
};

// Distribution, transport order, tool shares, player statistics, ware
// statistics, building count, inventory, productivity, player parameters,
// the ship window (of no ship yet) and the options.
const MAIN_MENU_ENTRY MAIN_MENU_ENTRIES[MAIN_MENU_BUTTON_COUNT] = {
    {11900, 1, 0},  {11911, 24, 0}, {11908, 21, 0}, {11909, 22, 0}, {11906, 14, 0},  {11904, 12, 0},
    {11905, 28, 0}, {11907, 13, 0}, {11901, 2, 0},  {11910, 23, -1}, {11903, 3, 0},
};

// In the rows from y 108 to 232 a label starts at x 55, two pixels right of its 36 wide button at
// x 17.
const LABEL_RECORD OPTIONS_LABELS[OPTIONS_LABEL_COUNT] = {
    {12, 46, 222, 16, 0, 0, 0},     {12, 58, 222, 16, 1, 0, 0},     {12, 70, 222, 16, 2, 0, 0},
    {12, 82, 222, 16, 3, 4, 0},     {55, 108, 162, 36, 182, 0, 0},  {55, 148, 162, 36, 251, 0, 0},
    {55, 192, 134, 36, 129, 0, 0},  {55, 232, 134, 36, 128, 0, 0},  {17, 330, 120, 20, 223, 0, 0},
    {17, 352, 120, 20, 221, 0, 0},
};

// The commands are options_command values. In the volume rows the softer button covers x 137 to
// 157 and the louder one starts at 207; the constructor puts a 50 wide bar exactly into the gap,
// so these numbers must change together.
const BUTTON_RECORD OPTIONS_PICTURE_BUTTONS[OPTIONS_PICTURE_BUTTON_COUNT] = {
    {17, 108, 36, 36, -1, "io061", 0, 10108, 182}, {17, 148, 36, 36, -1, "io061", 0, 10105, 251},
    {17, 192, 36, 36, -1, "io030", 0, 10102, 129}, {17, 232, 36, 36, -1, "io029", 0, 10101, 128},
    {137, 330, 20, 20, -1, "io020", 0, 10112, 200}, {207, 330, 20, 20, -1, "io021", 0, 10111, 200},
    {137, 352, 20, 20, -1, "io020", 0, 10114, 200}, {207, 352, 20, 20, -1, "io021", 0, 10113, 200},
};
