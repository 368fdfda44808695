// The map of a game: fifteen byte layers of width x height nodes (height,
// terrain, road marks, objects, figures, build quality, owner, territory
// marks, resources, shading, search scratch, region), published for the
// map-layer accessors, and stored in a plain or a packed form.
#pragma once

#include <cstdint>

#include "engine/core/rect.h"
#include "engine/core/storable.h"
#include "engine/gfx/map_layers.h"
#include "world/map/bytemap.h"

class LANDSCAPE : public STORABLE {
public:
    /// An empty landscape (no layers), as the class registry makes it.
    LANDSCAPE() { Init(); }
    /// A landscape of width x height nodes, every layer 0, published.
    LANDSCAPE(uint16_t width, uint16_t height);
    ~LANDSCAPE() override { Done(); }
    LANDSCAPE(const LANDSCAPE&) = delete;
    LANDSCAPE& operator=(const LANDSCAPE&) = delete;

    /// Deletes the layers from 14 down to 0 and, when they are the
    /// published ones, clears the published table.
    void Done() override;
    /// Rectangle 0, no layers; releases nothing.
    void Init() override;

    /// Replaces every layer by fifteen zeroed layers of the size, published.
    void CreateLayers(uint16_t width, uint16_t height);
    /// Makes the accessors reach this landscape's layers.
    void PublishLayers() const;
    /// True while the accessors reach this landscape's layers.
    bool IsPublished() const;
    /// Folds x into 0 .. width - 1 and y into 0 .. height - 1.
    void WrapCoords(int& x, int& y) const;

    uint16_t GetClassID() const override { return class_id_landscape; }
    /// Reads either form and publishes the new layers. A damaged stream is
    /// refused with the file error and leaves the landscape as it was.
    void Load(engine::FILE& stream) override;
    /// Writes the packed form while packed saving is switched on, else the
    /// plain form.
    void Save(engine::FILE& stream) override;
    /// The plain form: rectangle, then the stored layers (13 left out).
    void SavePlain(engine::FILE& stream);
    /// The packed form: mark, rectangle, then each layer (13 left out) as
    /// its length and its run-length packed bytes, or raw when packing does
    /// not make it shorter.
    void SavePacked(engine::FILE& stream);

    /// The save-game writer switches the packed form on around its "WORLD"
    /// file; every other writer gets the plain form.
    static void SetPackedSaving(bool on) { packed_saving_ = on; }
    static bool PackedSaving() { return packed_saving_; }

    BYTEMAP* Layer(MapLayer layer) const { return layers[static_cast<int>(layer)]; }
    uint8_t* LayerBytes(MapLayer layer) const { return Layer(layer) ? Layer(layer)->Bytes() : nullptr; }
    uint16_t Width() const { return static_cast<uint16_t>(rectangle.w); }
    uint16_t Height() const { return static_cast<uint16_t>(rectangle.h); }

    RECT rectangle;                                  // (0, 0, width, height)
    BYTEMAP* layers[MAP_LAYER_COUNT] = {};           // owned

private:
    static bool packed_saving_;
};

/** Registers BYTEMAP and LANDSCAPE with the class registry. */
void RegisterLandscapeClasses();
