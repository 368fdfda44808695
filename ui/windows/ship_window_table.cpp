/*
 * Lays out the six direction buttons around (60, 81); entry d sends first_direction + d.
 */
#include "ui/windows/ship_window.h"

const EXPEDITION_BUTTON EXPEDITION_BUTTONS[6] = {
    {12807, 536, 60, 61, "io167"}, {12808, 538, 80, 70, "io168"}, {12809, 539, 80, 90, "io163"},
    {12810, 541, 60, 100, "io164"}, {12811, 540, 40, 90, "io165"}, {12812, 537, 40, 70, "io166"},
};
