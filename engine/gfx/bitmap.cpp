// BITMAP: storing and freeing a coded shape.
#include "engine/gfx/bitmap.h"

#include "engine/core/object.h"
#include "engine/gfx/stored_data.h"

void BITMAP::Init()
{
    rect_.Clear();
    shape_ = nullptr;
}

void BITMAP::Done()
{
    DeleteAndClear(shape_);
}

void BITMAP::Load(engine::FILE& stream)
{
    const RECT rect = ReadRect(stream);
    STORABLE* shape = LOADOBJECT(stream);
    Done();
    rect_ = rect;
    shape_ = shape;
}

void BITMAP::Save(engine::FILE& stream)
{
    WriteRect(stream, rect_);
    SAVEOBJECT(shape_, stream);
}
