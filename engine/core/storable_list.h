// A storable LIST of storable objects (class id 12). Elements are STORABLE
// pointers (the address of each object's STORABLE part); the list never owns
// them. Stored form: 32-bit count, then the stored objects head to tail.
#pragma once

#include "engine/core/list.h"
#include "engine/core/storable.h"

class STORABLELIST : public LIST, public STORABLE {
public:
    STORABLELIST() = default;

    // The list and its STORABLE part share one set of OBJECT operations: the
    // list's.
    void Delete() override { delete this; }
    void ReInit() override { LIST::ReInit(); }
    void Done() override { LIST::Done(); }
    void Init() override { LIST::Init(); }

    uint16_t GetClassID() const override { return class_id_storable_list; }
    /// Appends every stored object of the stream; the list is not emptied
    /// first. Elements read before a failure stay in the list.
    void Load(engine::FILE& stream) override;
    void Save(engine::FILE& stream) override;

    /// Factory of class id 12; a failing load deletes what it built.
    static STORABLE* Create(engine::FILE& stream);
};
