#include "ui/windows/building_window.h"

// Carriers and builders first, then the trades roughly by the chain of
// goods, the soldiers by rank last.
const uint8_t BUILDING_PEOPLE_ORDER[STOREHOUSE_JOB_CELLS] = {
    0, 19, 20, 1, 3, 5, 2, 6, 4, 7, 13, 14, 8, 9, 10, 12, 11, 15, 18, 16, 17, 28, 21, 27, 29, 22, 23, 24, 25, 26,
};
