// The landscape geometry record: the numbers that tie the node grid to
// screen pixels and limit its slopes, with the two values derived from them.
#pragma once

#include <cstdint>

#include "engine/core/storable.h"

// The four values from which a geometry is made.
class REGION_DESC {
public:
    static constexpr uint16_t default_slope_limit = 5;
    static constexpr uint16_t default_node_spacing = 56;
    static constexpr uint16_t default_height_scale = 5;
    static constexpr uint16_t default_row_margin = 3;

    REGION_DESC() = default;
    REGION_DESC(uint16_t slope_limit, uint16_t node_spacing, uint16_t height_scale, uint16_t row_margin)
        : slope_limit(slope_limit), node_spacing(node_spacing), height_scale(height_scale), row_margin(row_margin)
    {
    }
    virtual ~REGION_DESC() = default;

    uint16_t slope_limit = default_slope_limit;    // largest height difference between neighbours
    uint16_t node_spacing = default_node_spacing;  // pixels from a node to its east neighbour
    uint16_t height_scale = default_height_scale;  // pixels per height unit
    uint16_t row_margin = default_row_margin;      // pixels a row keeps at the steepest slope
};

class GFX_REGION : public STORABLE {
public:
    /// An empty geometry with the default description and number 0.
    GFX_REGION() { Set(description.slope_limit, description.node_spacing, description.height_scale, description.row_margin); }
    GFX_REGION(uint16_t number, const REGION_DESC& desc);

    /// Stores the four values and recomputes half spacing and row height.
    void Set(uint16_t slope_limit, uint16_t node_spacing, uint16_t height_scale, uint16_t row_margin);

    uint16_t GetClassID() const override { return class_id_gfx_region; }
    /// Number, then the four values (u16 each); the derived values follow.
    void Load(engine::FILE& stream) override;
    void Save(engine::FILE& stream) override;

    REGION_DESC description;
    uint16_t number = 0;
    uint16_t half_spacing = 0;  // node spacing / 2: offset of a diagonal neighbour
    uint16_t row_height = 0;    // row margin + slope limit x height scale
};

/** Registers GFX_REGION with the class registry. */
void RegisterGfxRegionClass();
