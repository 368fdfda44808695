// Storage and derived values of the landscape geometry record.
#include "engine/gfx/gfx_region.h"

#include "engine/core/stream_io.h"

// Keeps the two derived values in step with the four description values and moves the record to
// and from a stream as five 16-bit numbers. The constructor and Load both go through Set, the one
// place that works out half_spacing and row_height; writing to description directly leaves those
// two stale.
GFX_REGION::GFX_REGION(uint16_t number, const REGION_DESC& desc) : number(number)
{
    Set(desc.slope_limit, desc.node_spacing, desc.height_scale, desc.row_margin);
}

void GFX_REGION::Set(uint16_t slope_limit, uint16_t node_spacing, uint16_t height_scale, uint16_t row_margin)
{
    description.slope_limit = slope_limit;
    description.node_spacing = node_spacing;
    description.height_scale = height_scale;
    description.row_margin = row_margin;
    // An odd spacing rounds down: 57 gives 28.
    half_spacing = static_cast<uint16_t>(node_spacing >> 1);
    // Worked out in 32 bits, where no stored values can overflow, and kept
    // to the field's 16 bits as it always was.
    row_height = static_cast<uint16_t>(uint32_t{row_margin} + uint32_t{slope_limit} * height_scale);
}

void GFX_REGION::Load(engine::FILE& stream)
{
    const uint16_t stored_number = ReadU16(stream);
    const uint16_t slope_limit = ReadU16(stream);
    const uint16_t node_spacing = ReadU16(stream);
    const uint16_t height_scale = ReadU16(stream);
    const uint16_t row_margin = ReadU16(stream);
    // Members change only after all five reads have succeeded, so a stream that ends early leaves
    // the record untouched.
    number = stored_number;
    Set(slope_limit, node_spacing, height_scale, row_margin);
}

void GFX_REGION::Save(engine::FILE& stream)
{
    WriteU16(stream, number);
    WriteU16(stream, description.slope_limit);
    WriteU16(stream, description.node_spacing);
    WriteU16(stream, description.height_scale);
    WriteU16(stream, description.row_margin);
}

void RegisterGfxRegionClass()
{
    static CLASS_RECORD record;
    RegisterClass(record, class_id_gfx_region, CreateAndLoad<GFX_REGION>);
}
