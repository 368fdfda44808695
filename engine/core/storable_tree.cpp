// Deleting a loaded tree: containers are emptied before they go, so no
// element outlives the tree unseen.
#include "engine/core/storable_tree.h"

#include "engine/core/storable_array.h"
#include "engine/core/storable_dlist.h"
#include "engine/core/storable_list.h"

void DeleteObjectTree(STORABLE* object)
{
    if (object == nullptr) {
        return;
    }
    if (auto* list = dynamic_cast<STORABLELIST*>(object)) {
        // The loop tests the count, not the removed pointer, because a null element is legal and
        // must not end it.
        while (list->Count() != 0) {
            DeleteObjectTree(static_cast<STORABLE*>(list->RemoveHead()));
        }
    } else if (auto* dlist = dynamic_cast<STORABLEDLIST*>(object)) {
        while (dlist->Count() != 0) {
            DeleteObjectTree(static_cast<STORABLE*>(dlist->RemoveHead()));
        }
    } else if (auto* array = dynamic_cast<STORABLEARRAY*>(object)) {
        // Array slots are cleared, not removed, so the count holds still while the index runs.
        for (uint32_t id = 0; id < array->Count(); ++id) {
            STORABLE** slot = array->GetPtrPtr(id);
            STORABLE* element = *slot;
            *slot = nullptr;
            DeleteObjectTree(element);
        }
    }
    // The container goes last, once it no longer points to a deleted element.
    object->Delete();
}
