// The bands of the exported picture, drawn as the editor's views draw the
// world: the land with every triangle shown and what stands on it, but
// without the brush of the current tool.
#pragma once

#include "mapedit/windows/map_picture_export.h"

class LANDSCAPE_PAINTER;

class EDITOR_BAND_SOURCE : public MAP_BAND_SOURCE {
public:
    /// Bands of a painter like `view` (its geometry and resources).
    explicit EDITOR_BAND_SOURCE(const LANDSCAPE_PAINTER& view) : view_(view) {}

    uint16_t PictureWidth() const override;
    uint16_t PictureHeight() const override;
    void DrawBand(int top, CLIP& band) override;

private:
    const LANDSCAPE_PAINTER& view_;
};
