// Registration of the drawing folder's storable classes.
#include "engine/gfx/gfx_classes.h"

#include "engine/gfx/bob.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/font.h"
#include "engine/gfx/gfx_region.h"
#include "engine/gfx/palette.h"
#include "engine/gfx/remap_table.h"
#include "engine/gfx/walker.h"

// Runs the drawing folder's seven registration functions in turn, so that stored objects of these
// classes can be made from their class ids on loading.
void RegisterGfxClasses()
{
    RegisterClipClasses();
    RegisterBobClasses();
    RegisterWalkerClasses();
    RegisterFontClass();
    RegisterPaletteClass();
    RegisterRemapTableClass();
    RegisterGfxRegionClass();
}
