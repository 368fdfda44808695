/*
 * Draws the world picture one band at a time, each through a temporary painter that borrows the
 * view's geometry and resources.
 */
#include "mapedit/windows/editor_band_source.h"

#include "mapedit/view/editor_object_painter.h"
#include "ui/landscape/landscape_painter.h"

uint16_t EDITOR_BAND_SOURCE::PictureWidth() const { return uint16_t(MapPixelWidth(*view_.geometry)); }

uint16_t EDITOR_BAND_SOURCE::PictureHeight() const { return uint16_t(MapPixelHeight(*view_.geometry)); }

void EDITOR_BAND_SOURCE::DrawBand(int top, CLIP& band)
{
    // The switches below belong to this local painter, so the view keeps its own.
    LANDSCAPE_PAINTER painter(&band, view_.geometry, view_.extra, view_.viewer);
    painter.fog = false;
    painter.borders = false;
    painter.view_flags = view_flag::show_everything;
    painter.object_pass = EditorPaintMapObjects;
    painter.SetPosition(0, top);
}
