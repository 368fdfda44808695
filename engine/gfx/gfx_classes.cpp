// Registration of the drawing folder's storable classes.
#include "engine/gfx/gfx_classes.h"

#include "engine/gfx/bob.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/walker.h"

void RegisterGfxClasses()
{
    RegisterClipClasses();
    RegisterBobClasses();
    RegisterWalkerClasses();
}
