// The fights' stand-ins: nobody fights yet.
#include "world/military/fight_seams.h"

uint16_t CreateAttackerFight(uint8_t /*job*/, uint16_t /*figure*/, uint16_t /*target*/)
{
    return 0xFFFF;
}
