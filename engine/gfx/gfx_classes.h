// Registration of the storable classes of the drawing folder. The programs
// call it in their start-up sequence; tests call it when they load objects.
#pragma once

/// Registers the surface classes (CLIP 14, BITMAP 15), the sprite kinds
/// (SIMPLE_BOB 2, PACKED_BOB 4, SHADOW_BOB 7) and the walker classes
/// (ABOB 500, ABOB_LINETAB 501, WALKER 502), FONT 3, PALETTE 5, REMAP_TABLE 6
/// and GFX_REGION 10100. Calling it again changes nothing.
void RegisterGfxClasses();
