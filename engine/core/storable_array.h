// A storable array of object pointers addressed by id (class id 20000):
// sprite lists are stored as one array of sprites, sprite n in slot n. The
// array does not own its objects; DeleteAll deletes them explicitly.
// Stored form: 32-bit slot count, then per slot a 16-bit present flag
// (0 empty, 1 present) followed, when present, by the stored object.
#pragma once

#include <cstdint>

#include "engine/core/base_error.h"
#include "engine/core/storable.h"

enum STORABLEARRAY_ERROR_CODE : uint8_t {
    storable_array_error_out_of_range = 0,
    storable_array_error_not_set = 1,
    storable_array_error_in_use = 2,
};

/// Thrown (without a console line) for a bad id, an empty slot or an
/// occupied slot.
class STORABLEARRAY_ERROR : public BASE_ERROR {
public:
    explicit STORABLEARRAY_ERROR(uint8_t code) : code_(code) {}

    const char* what() const override;
    uint8_t Code() const { return code_; }

private:
    uint8_t code_;
};

class STORABLEARRAY : public STORABLE {
public:
    /// An empty array without slots.
    STORABLEARRAY() { Init(); }
    /// An array of `count` empty slots.
    explicit STORABLEARRAY(uint32_t count);
    ~STORABLEARRAY() override { Done(); }
    STORABLEARRAY(const STORABLEARRAY&) = delete;
    STORABLEARRAY& operator=(const STORABLEARRAY&) = delete;

    /// Frees the slot array without deleting the objects.
    void Done() override;
    /// No slots; releases nothing.
    void Init() override;

    uint16_t GetClassID() const override { return class_id_storable_array; }
    /// Frees the slots, then reads the count and every slot. Objects read
    /// before a failure stay in their slots.
    void Load(engine::FILE& stream) override;
    void Save(engine::FILE& stream) override;

    /// Takes `count` empty slots; an existing slot array is freed first
    /// (its objects are not deleted).
    void Alloc(uint32_t count);
    /// Address of slot `id`; throws code 0 when id >= count.
    STORABLE** GetPtrPtr(uint32_t id);
    /// The object in slot `id`; throws code 1 for an empty slot, 0 for a bad id.
    STORABLE* GetPtr(uint32_t id);
    /// Puts the object into an empty slot; an occupied slot throws code 2
    /// and stays as it was.
    void SetPtr(uint32_t id, STORABLE* object);
    /// Deletes every object and empties its slot; the count stays.
    void DeleteAll();
    uint32_t Count() const { return count_; }

    /// Factory of class id 20000; a failing load deletes what it built.
    static STORABLE* Create(engine::FILE& stream);

private:
    uint32_t count_ = 0;
    STORABLE** slots_ = nullptr;
};
