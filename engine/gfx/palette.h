// PALETTE: a storable list of RGB colours with 8-bit components (class id 5).
// Pictures, fonts' source art and the engine archive's "roemerpal" hold one.
#pragma once

#include <cstdint>

#include "engine/core/base_error.h"
#include "engine/core/file.h"
#include "engine/core/storable.h"

/// One colour: red, green and blue, each 0-255.
struct RGB_COLOUR {
    uint8_t red;
    uint8_t green;
    uint8_t blue;
};
static_assert(sizeof(RGB_COLOUR) == 3);

struct COLOUR_TRANSFORM;

/// Thrown when the colours of a palette cannot be allocated.
class PALETTE_ERROR : public BASE_ERROR {
public:
    /// "No memory for colors!".
    const char* what() const override;
};

class PALETTE : public STORABLE {
public:
    static constexpr uint16_t class_id = class_id_palette;
    /// The largest count a palette can hold.
    static constexpr int32_t max_count = 32767;

    /// A palette without colours.
    PALETTE() { Init(); }
    /// `count` black colours.
    explicit PALETTE(int16_t count);
    /// A copy of another palette's colours.
    PALETTE(const PALETTE& other);
    /// A palette read from a stream (the class registry's factory for id 5).
    explicit PALETTE(engine::FILE& stream);
    ~PALETTE() override { Done(); }
    PALETTE& operator=(const PALETTE&) = delete;

    /// Frees the colours.
    void Done() override;
    /// Count 0, no colours; releases nothing.
    void Init() override;
    uint16_t GetClassID() const override { return class_id; }
    /// u16 count, then count x (R, G, B); a count the stream cannot hold
    /// throws the file error before anything is allocated.
    void Load(engine::FILE& stream) override;
    void Save(engine::FILE& stream) override;

    int16_t Count() const { return count_; }
    RGB_COLOUR* Colours() const { return colours_; }

    /// Copies n colours from src[0] to dst[dst_start], n the smallest of
    /// `count`, the source's count and the room behind dst_start.
    static void CopyRange(const PALETTE& src, PALETTE& dst, int32_t dst_start, int32_t count);

    /// Writes `count` colours from palette[first] on to the DAC registers
    /// from `first_register` on (components shifted right by 2), after the
    /// vertical retrace when `wait`, and mirrors them in DAC_PALETTE. The
    /// count is cut to the palette's end and to register 255; returns it
    /// (0 or less: nothing written). Defined in palette_dac.cpp.
    static int16_t SetDAC(const PALETTE& palette, int32_t first, int32_t first_register, int32_t count, bool wait);
    /// Applies the colour transform to every colour in place.
    void Transform(const COLOUR_TRANSFORM& transform);
    /// The index of the colour nearest to `colour` (weighted RGB distance;
    /// the lowest index among equals; 0 for an empty palette).
    int16_t Nearest(const RGB_COLOUR& colour) const;

private:
    void Allocate(int32_t count);

    int16_t count_ = 0;
    RGB_COLOUR* colours_ = nullptr;
};

/// Registers PALETTE (class id 5) with the class registry.
void RegisterPaletteClass();
