// Drawing a pointer shape from its design.
#include "tools/mkdata/pointer_shapes.h"

PIXEL_ART DrawPointerShape(const POINTER_SHAPE& shape)
{
    PIXEL_ART art = ArtFromDesign(shape.design);
    if (shape.from != '.') art.Recolour(DesignColour(shape.from), DesignColour(shape.to));
    return art;
}
