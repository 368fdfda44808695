// The registry is a list of static records, newest first. Ids are compared
// as unsigned 16-bit numbers: ids above 32767 (the string table's 64999) are
// ordinary ids.
#include "engine/core/class_registry.h"

namespace {

CLASS_RECORD* registry_head = nullptr;

bool IsLinked(const CLASS_RECORD& record)
{
    for (const CLASS_RECORD* r = registry_head; r != nullptr; r = r->next) {
        if (r == &record) {
            return true;
        }
    }
    return false;
}

}  // namespace

void RegisterClass(CLASS_RECORD& record, uint16_t class_id, CLASS_FACTORY factory)
{
    record.class_id = class_id;
    record.factory = factory;
    if (!IsLinked(record)) {
        record.next = registry_head;
        registry_head = &record;
    }
}

CLASS_FACTORY FindClassFactory(uint16_t class_id)
{
    for (const CLASS_RECORD* r = registry_head; r != nullptr; r = r->next) {
        if (r->class_id == class_id) {
            return r->factory;
        }
    }
    return nullptr;
}
