// The sprite list files of the four nations.
#include "session/resources/resource_set.h"

// Each row follows the field order of NATION_FILE_NAMES, so the icon list stands third.
const NATION_FILE_NAMES NATION_FILES[resource_nations] = {
    {"DATA\\MBOB\\ROM_Z.LST", "DATA\\MBOB\\ROM_Y.LST", "DATA\\MBOB\\ROM_ICON.LST", "DATA\\MBOB\\WROM_Z.LST",
     "DATA\\MBOB\\WROM_Y.LST"},
    {"DATA\\MBOB\\VIK_Z.LST", "DATA\\MBOB\\VIK_Y.LST", "DATA\\MBOB\\VIK_ICON.LST", "DATA\\MBOB\\WVIK_Z.LST",
     "DATA\\MBOB\\WVIK_Y.LST"},
    {"DATA\\MBOB\\JAP_Z.LST", "DATA\\MBOB\\JAP_Y.LST", "DATA\\MBOB\\JAP_ICON.LST", "DATA\\MBOB\\WJAP_Z.LST",
     "DATA\\MBOB\\WJAP_Y.LST"},
    {"DATA\\MBOB\\AFR_Z.LST", "DATA\\MBOB\\AFR_Y.LST", "DATA\\MBOB\\AFR_ICON.LST", "DATA\\MBOB\\WAFR_Z.LST",
     "DATA\\MBOB\\WAFR_Y.LST"},
};

const char* NationListName(uint8_t nation, uint8_t climate, bool low_memory)
{
    // The remainder keeps the index inside the table: nation 5 reads row 1.
    const NATION_FILE_NAMES& files = NATION_FILES[nation % resource_nations];
    // Climate 2 alone takes the winter pair; climate 3 falls through, so nation 1 with low memory
    // gets VIK_Y.LST.
    if (climate == 2) return low_memory ? files.winter_low_memory : files.winter_normal;
    return low_memory ? files.low_memory : files.normal;
}
