// The nine regions of the campaign's world picture.
#include "session/campaign_progress.h"

// Gives each of the nine regions one row: up to three numbers from 0 to 8, padded at the end with
// 255, then a world file, two numbers and a picture file with the same base name.
const CAMPAIGN_REGION CAMPAIGN_TABLE[CAMPAIGN_REGIONS] = {
    {{1, 4, 6}, "europe.wld", 262, 94, "europe.lbm"},
    {{0, 7, 255}, "africa.wld", 223, 158, "africa.lbm"},
    {{4, 3, 255}, "namerica.wld", 55, 67, "namerica.lbm"},
    {{2, 255, 255}, "samerica.wld", 120, 202, "samerica.lbm"},
    {{2, 0, 255}, "green.wld", 174, 25, "green.lbm"},
    {{7, 8, 255}, "austra.wld", 460, 262, "austra.lbm"},
    {{0, 8, 7}, "nasia.wld", 403, 80, "nasia.lbm"},
    {{1, 6, 5}, "sasia.wld", 395, 142, "sasia.lbm"},
    {{6, 5, 255}, "japan.wld", 482, 125, "japan.lbm"},
};
