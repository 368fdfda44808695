// One byte layer of the landscape: a width x height grid of bytes held in
// a MEMORY block, row after row.
#pragma once

#include <cstdint>

#include "engine/core/memory.h"
#include "engine/core/rect.h"
#include "engine/core/storable.h"

class BYTEMAP : public STORABLE {
public:
    /// An empty layer (no bytes), as the class registry makes it.
    BYTEMAP() { Init(); }
    /// A layer of width x height bytes, all 0.
    BYTEMAP(uint16_t width, uint16_t height);
    ~BYTEMAP() override { Done(); }
    BYTEMAP(const BYTEMAP&) = delete;
    BYTEMAP& operator=(const BYTEMAP&) = delete;

    /// Deletes the bytes.
    void Done() override;
    /// Rectangle all 0, no bytes; releases nothing.
    void Init() override;

    uint16_t GetClassID() const override { return class_id_bytemap; }
    /// The rectangle (0, 0, w, h), then the bytes as a stored MEMORY of
    /// exactly w x h bytes; anything else is refused and leaves the layer
    /// as it was.
    void Load(engine::FILE& stream) override;
    void Save(engine::FILE& stream) override;
    /// Load for a layer of a known map size: a stored layer of any other
    /// size is refused.
    void LoadExpecting(engine::FILE& stream, uint16_t width, uint16_t height);

    /// Byte of (x, y); no wrapping, no check.
    uint8_t Get(int x, int y) const { return Bytes()[y * rectangle.w + x]; }
    void Set(int x, int y, uint8_t value) { Bytes()[y * rectangle.w + x] = value; }

    uint8_t* Bytes() const { return data ? data->GetPtr() : nullptr; }
    uint16_t Width() const { return static_cast<uint16_t>(rectangle.w); }
    uint16_t Height() const { return static_cast<uint16_t>(rectangle.h); }
    uint32_t SizeBytes() const { return data ? data->GetSize() : 0; }

    RECT rectangle;           // always (0, 0, width, height)
    MEMORY* data = nullptr;   // owned
};
