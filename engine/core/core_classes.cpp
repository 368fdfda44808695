// The core folder's registration records live here, in static storage that
// needs no initialiser to run.
#include "engine/core/core_classes.h"

#include "engine/core/class_registry.h"
#include "engine/core/memory.h"
#include "engine/core/storable_array.h"
#include "engine/core/storable_dlist.h"
#include "engine/core/storable_list.h"
#include "engine/core/string_table.h"

namespace {

// The registry links these records by address, so they must outlive every lookup. Each class needs
// its own record, because registering a linked record again overwrites its id and factory.
constinit CLASS_RECORD memory_record;
constinit CLASS_RECORD storable_list_record;
constinit CLASS_RECORD storable_dlist_record;
constinit CLASS_RECORD storable_array_record;
constinit CLASS_RECORD string_table_record;

// Gives MEMORY a plain function of the CLASS_FACTORY type; the other classes pass their own
// Create.
STORABLE* CreateMemory(engine::FILE& stream)
{
    return CreateAndLoad<MEMORY>(stream);
}

}  // namespace

void RegisterCoreClasses()
{
    // On a repeated call the records are already linked, so the same values are written again and
    // the list order stays.
    RegisterClass(memory_record, class_id_memory, CreateMemory);
    RegisterClass(storable_list_record, class_id_storable_list, STORABLELIST::Create);
    RegisterClass(storable_dlist_record, class_id_storable_dlist, STORABLEDLIST::Create);
    RegisterClass(storable_array_record, class_id_storable_array, STORABLEARRAY::Create);
    RegisterClass(string_table_record, class_id_string_table, STRINGTABLE::Create);
}
