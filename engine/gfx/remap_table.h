// REMAP_TABLE: a storable colour-index map (class id 6): entry i is the
// colour that colour i becomes. Built from a palette by transforming each
// colour and taking the nearest palette colour, it greys out disabled
// buttons, tints dialogs and shades the map view.
#pragma once

#include <cstdint>

#include "engine/core/base_error.h"
#include "engine/core/file.h"
#include "engine/core/storable.h"

class CLIP;
class PALETTE;

/// Thrown when the entries of a remap table cannot be allocated.
class REMAP_TABLE_ERROR : public BASE_ERROR {
public:
    /// "No memory for remap table!".
    const char* what() const override;
};

class REMAP_TABLE : public STORABLE {
public:
    static constexpr uint16_t class_id = class_id_remap_table;
    /// The largest count a table can hold.
    static constexpr int32_t max_count = 32767;

    /// A table without entries.
    REMAP_TABLE() { Init(); }
    /// `count` entries, all 0.
    explicit REMAP_TABLE(int16_t count);
    /// As many entries as the palette has colours, all 0.
    explicit REMAP_TABLE(const PALETTE& palette);
    /// Each colour of the palette, transformed (flags: 1 scale by the
    /// factors in 1/256, 2 grey, 4 invert), mapped to its nearest colour of
    /// the untransformed palette.
    REMAP_TABLE(const PALETTE& palette, uint16_t flags, int16_t red, int16_t green, int16_t blue);
    /// The same, where every colour whose byte in `excluded` (one per
    /// palette colour) is not 0 counts as black in the search.
    REMAP_TABLE(const PALETTE& palette, uint16_t flags, int16_t red, int16_t green, int16_t blue,
                const uint8_t* excluded);
    /// Each colour of `source` mapped to its nearest colour in `target`.
    REMAP_TABLE(const PALETTE& source, const PALETTE& target);
    /// A table read from a stream (the class registry's factory for id 6).
    explicit REMAP_TABLE(engine::FILE& stream);
    /// A table of the other's count that maps every colour as the other
    /// does (a zeroed table of that count is REMAP_TABLE(other.Count())).
    REMAP_TABLE(const REMAP_TABLE& other);
    ~REMAP_TABLE() override { Done(); }
    REMAP_TABLE& operator=(const REMAP_TABLE&) = delete;

    /// Frees the entries.
    void Done() override;
    /// Count 0, no entries; releases nothing.
    void Init() override;
    uint16_t GetClassID() const override { return class_id; }
    /// u16 count, then count bytes; a count the stream cannot hold throws the
    /// file error before anything is allocated.
    void Load(engine::FILE& stream) override;
    void Save(engine::FILE& stream) override;

    /// Replaces every pixel p of the CLIP by entry p; colours beyond the
    /// table's count stay as they are. Nothing for a CLIP without pixels.
    void Apply(CLIP& clip) const;

    int16_t Count() const { return count_; }
    uint8_t* Entries() const { return entries_; }

private:
    void Allocate(int32_t count);
    void Build(const PALETTE& palette, uint16_t flags, int16_t red, int16_t green, int16_t blue,
               const uint8_t* excluded);

    int16_t count_ = 0;
    uint8_t* entries_ = nullptr;
};

/// Registers REMAP_TABLE (class id 6) with the class registry.
void RegisterRemapTableClass();
