// Switching the tool and the object painter's options, as the tool
// windows, the player window and the desktop's keys do.
#pragma once

#include <cstdint>

/** Sets the tool mode and refreshes the desktop's tool buttons. */
void SetToolMode(uint16_t mode);
/** SetToolMode with the height tool. */
void SetToolModeHeights();
/** Flips the view option bits and refreshes the desktop's tool buttons. */
void ToggleToolOption(uint16_t bits);
