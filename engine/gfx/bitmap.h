// BITMAP (class id 15): a rectangle and a shape coded row by row (per row a
// 16-bit offset, then pairs of transparent and opaque counts ended by 255).
// The engine only loads, stores and frees bitmaps.
#pragma once

#include <cstdint>

#include "engine/core/file.h"
#include "engine/core/memory.h"
#include "engine/core/rect.h"
#include "engine/core/storable.h"

class BITMAP : public STORABLE {
public:
    BITMAP() { Init(); }
    ~BITMAP() override { Done(); }
    BITMAP(const BITMAP&) = delete;
    BITMAP& operator=(const BITMAP&) = delete;

    /// Frees the shape object.
    void Done() override;
    /// Rectangle 0, 0, 0, 0, no shape.
    void Init() override;
    uint16_t GetClassID() const override { return class_id_bitmap; }
    /// Reads the rectangle and the shape object, which must be a MEMORY block
    /// or no object: a shape of another class throws STORABLE_ERROR (class
    /// mismatch), a short stream the file error; either leaves the bitmap
    /// unchanged.
    void Load(engine::FILE& stream) override;
    void Save(engine::FILE& stream) override;

    const RECT& Rect() const { return rect_; }
    const MEMORY* Shape() const { return shape_; }

private:
    RECT rect_;
    MEMORY* shape_ = nullptr;
};
