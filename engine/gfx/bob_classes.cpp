// Registration of the three sprite kinds with the class registry.
#include "engine/core/storable.h"
#include "engine/gfx/bob.h"
#include "engine/gfx/packed_bob.h"
#include "engine/gfx/shadow_bob.h"
#include "engine/gfx/simple_bob.h"

void RegisterBobClasses()
{
    // Static storage keeps the records alive after the function returns. Each registration pairs
    // one record and one class number with the CreateAndLoad of that same class, so the three must
    // stay matched.
    static CLASS_RECORD simple_record;
    static CLASS_RECORD packed_record;
    static CLASS_RECORD shadow_record;
    RegisterClass(simple_record, class_id_simple_bob, CreateAndLoad<SIMPLE_BOB>);
    RegisterClass(packed_record, class_id_packed_bob, CreateAndLoad<PACKED_BOB>);
    RegisterClass(shadow_record, class_id_shadow_bob, CreateAndLoad<SHADOW_BOB>);
}
