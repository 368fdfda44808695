// Registration of the surface classes with the class registry.
#include "engine/core/storable.h"
#include "engine/gfx/bitmap.h"
#include "engine/gfx/clip.h"

void RegisterClipClasses()
{
    static CLASS_RECORD clip_record;
    static CLASS_RECORD bitmap_record;
    RegisterClass(clip_record, class_id_clip, CreateAndLoad<CLIP>);
    RegisterClass(bitmap_record, class_id_bitmap, CreateAndLoad<BITMAP>);
}
