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
    // Only a memory block is a shape: any other class (a list above all,
    // whose elements Done could not free) is refused before it is read.
    MEMORY* shape = LoadMemoryObject(stream);
    Done();
    rect_ = rect;
    shape_ = shape;
}

void BITMAP::Save(engine::FILE& stream)
{
    WriteRect(stream, rect_);
    SAVEOBJECT(shape_, stream);
}
