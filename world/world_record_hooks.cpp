// "No such record" answers of the record lookups.
#include "world/world_record_hooks.h"

namespace {

// Supplies fixed answers for lookups that find no record, and makes the table of them the starting
// value of WORLD_RECORDS.
uint8_t NoFlagKind(uint16_t) { return 0; }
bool NoFlagNode(uint16_t, MAP_NODE*) { return false; }
uint8_t NoBuildingType(uint16_t) { return 255; }
uint8_t NoCategory(uint16_t) { return 0; }
uint8_t NoOwner(uint16_t) { return 7; }
uint16_t NoState(uint16_t) { return 0; }
uint16_t NoFlag(uint16_t) { return 0xFFFF; }
uint8_t NoRoadType(uint16_t) { return 0; }
uint16_t NoRoadNodes(uint16_t) { return 0; }
// Writes nothing through the node pointer, so a caller must check the result before reading the
// node.
bool NoRoadNode(uint16_t, uint16_t, MAP_NODE*) { return false; }

// Entries are matched by position, so their order must follow the fields of WORLD_RECORD_HOOKS.
constexpr WORLD_RECORD_HOOKS DEFAULT_RECORD_HOOKS = {
    NoFlagKind, NoFlagNode, NoBuildingType, NoCategory, NoOwner,
    NoState,    NoFlag,     NoRoadType,     NoRoadNodes, NoRoadNode,
};

}  // namespace

WORLD_RECORD_HOOKS WORLD_RECORDS = DEFAULT_RECORD_HOOKS;

void ResetWorldRecordHooks()
{
    WORLD_RECORDS = DEFAULT_RECORD_HOOKS;
}
