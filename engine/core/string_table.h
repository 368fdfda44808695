// A storable table of texts by index (class id 64999), kept in one MEMORY
// block: count 32-bit offsets, then the zero-terminated texts. Offset i is
// where text i starts in the block; 0 means index i has no text. Stored
// form: 16-bit count, then the block as a stored MEMORY object.
#pragma once

#include <cstdint>

#include "engine/core/memory.h"
#include "engine/core/storable.h"

class STRINGTABLE : public STORABLE {
public:
    /// An empty table without a block.
    STRINGTABLE() { Init(); }
    /// A table of `count` indexes, none with a text.
    explicit STRINGTABLE(uint16_t count);
    ~STRINGTABLE() override { Done(); }
    STRINGTABLE(const STRINGTABLE&) = delete;
    STRINGTABLE& operator=(const STRINGTABLE&) = delete;

    /// Deletes the block.
    void Done() override;
    /// Count 0, no block; releases nothing.
    void Init() override;

    uint16_t GetClassID() const override { return class_id_string_table; }
    /// Deletes the block, then reads the count and the block. A block whose
    /// offsets or texts do not fit it throws the file error.
    void Load(engine::FILE& stream) override;
    void Save(engine::FILE& stream) override;

    /// The text of `index`; null when the index is out of range or has none.
    const char* GetString(uint32_t index) const;
    /// Stores a copy of the text at an index without one and returns 1; 0
    /// when the index is out of range or has a text already (texts are never
    /// replaced).
    int SetString(uint32_t index, const char* text);
    uint16_t Count() const { return count_; }
    /// The block (null when the table has none).
    const MEMORY* Block() const { return block_; }

    /// Factory of class id 64999; a failing load deletes what it built.
    static STORABLE* Create(engine::FILE& stream);

private:
    uint32_t OffsetOf(uint32_t index) const;
    bool BlockIsSound() const;

    uint16_t count_ = 0;
    MEMORY* block_ = nullptr;
};
