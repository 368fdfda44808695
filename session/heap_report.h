// The start-up line that tells the player how large the game's heap is.
#pragma once

/// Prints the size of the global heap, in German or English.
void ReportHeapSize(bool german);
