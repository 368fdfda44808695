// Layers, publication and coordinate folding of the landscape.
#include "world/map/landscape.h"

// Owns the byte layers of a map and keeps the shared MAP_LAYERS table in step with them.
// CreateLayers makes new layers, lets Done drop the old ones and then publishes, so the accessors
// reach the landscape that published last.
bool LANDSCAPE::packed_saving_ = false;

LANDSCAPE::LANDSCAPE(uint16_t width, uint16_t height)
{
    Init();
    CreateLayers(width, height);
}

void LANDSCAPE::Done()
{
    // Asked before the deletion, because IsPublished compares the address of layer 0, which is
    // gone afterwards.
    const bool published = IsPublished();
    for (int i = MAP_LAYER_COUNT - 1; i >= 0; --i)
        DeleteAndClear(layers[i]);
    if (published)
        ClearMapLayers();
}

void LANDSCAPE::Init()
{
    rectangle.Clear();
    for (BYTEMAP*& layer : layers)
        layer = nullptr;
}

void LANDSCAPE::CreateLayers(uint16_t width, uint16_t height)
{
    // Built aside, so that a failed allocation leaves the present layers in place.
    BYTEMAP* created[MAP_LAYER_COUNT] = {};
    try {
        for (BYTEMAP*& layer : created)
            layer = new BYTEMAP(width, height);
    } catch (...) {
        for (BYTEMAP*& layer : created)
            DeleteAndClear(layer);
        throw;
    }
    Done();
    Init();
    rectangle.Set(0, 0, width, height);
    for (int i = 0; i < MAP_LAYER_COUNT; ++i)
        layers[i] = created[i];
    PublishLayers();
}

void LANDSCAPE::PublishLayers() const
{
    uint8_t* bases[MAP_LAYER_COUNT];
    for (int i = 0; i < MAP_LAYER_COUNT; ++i)
        bases[i] = layers[i] ? layers[i]->Bytes() : nullptr;
    PublishMapLayers(Width(), Height(), bases);
}

bool LANDSCAPE::IsPublished() const
{
    // Publishing another landscape makes this false, so ending the older one does not clear the
    // newer one's table.
    return layers[0] != nullptr && MAP_LAYERS.base[0] == layers[0]->Bytes();
}

void LANDSCAPE::WrapCoords(int& x, int& y) const
{
    const int w = rectangle.w;
    const int h = rectangle.h;
    if (w > 0) {
        x %= w;
        // The remainder keeps the sign of x: -1 % 16 is -1, which becomes 15.
        if (x < 0)
            x += w;
    }
    if (h > 0) {
        y %= h;
        if (y < 0)
            y += h;
    }
}

void RegisterLandscapeClasses()
{
    static CLASS_RECORD bytemap_record;
    static CLASS_RECORD landscape_record;
    RegisterClass(bytemap_record, class_id_bytemap, CreateAndLoad<BYTEMAP>);
    RegisterClass(landscape_record, class_id_landscape, CreateAndLoad<LANDSCAPE>);
}
