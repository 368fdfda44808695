// A storable DLIST of storable objects (class id 13). Elements are STORABLE
// pointers (the address of each object's STORABLE part); the list never owns
// them. Stored form: 32-bit count, then the stored objects head to tail.
#pragma once

#include "engine/core/dlist.h"
#include "engine/core/storable.h"

class STORABLEDLIST : public DLIST, public STORABLE {
public:
    STORABLEDLIST() = default;

    // The list and its STORABLE part share one set of OBJECT operations: the
    // list's.
    void Delete() override { delete this; }
    void ReInit() override { DLIST::ReInit(); }
    void Done() override { DLIST::Done(); }
    void Init() override { DLIST::Init(); }

    uint16_t GetClassID() const override { return class_id_storable_dlist; }
    /// Appends every stored object of the stream; the list is not emptied
    /// first. Elements read before a failure stay in the list.
    void Load(engine::FILE& stream) override;
    /// Writes head to tail whatever the walk direction; the cursor is null
    /// afterwards.
    void Save(engine::FILE& stream) override;

    /// Factory of class id 13; a failing load deletes what it built.
    static STORABLE* Create(engine::FILE& stream);
};
