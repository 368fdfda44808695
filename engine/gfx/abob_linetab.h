// ABOB_LINETAB (class id 501): a block of coded sprite lines in the
// control-byte format, each distinct line stored once, that the frames of
// the walking figures point into.
#pragma once

#include <cstdint>

#include "engine/core/file.h"
#include "engine/core/storable.h"

class ABOB_LINETAB : public STORABLE {
public:
    ABOB_LINETAB() { Init(); }
    /// A table read from a stream (the class registry's factory for id 501).
    explicit ABOB_LINETAB(engine::FILE& stream);
    ~ABOB_LINETAB() override { Done(); }
    ABOB_LINETAB(const ABOB_LINETAB&) = delete;
    ABOB_LINETAB& operator=(const ABOB_LINETAB&) = delete;

    /// Releases the data.
    void Done() override;
    void Init() override;
    uint16_t GetClassID() const override { return class_id_abob_linetab; }
    /// Replaces the data by the stored bytes (u16 size, then the bytes); a
    /// short stream throws and leaves the table unchanged.
    void Load(engine::FILE& stream) override;
    void Save(engine::FILE& stream) override;

    /// The coded lines (null for an empty table); ABOB::Draw takes it.
    const uint8_t* Data() const { return data_; }
    uint16_t Size() const { return size_; }
    /// True when a line of `width` pixels starting at `offset` decodes
    /// inside the table.
    bool LineFits(uint16_t offset, int width) const;

private:
    uint8_t* data_ = nullptr;
    uint16_t size_ = 0;
};
