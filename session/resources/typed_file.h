// Loading the one stored object of a data file as the class it must be.
#pragma once

#include "engine/core/file_error.h"
#include "engine/core/storable.h"
#include "engine/core/stream_io.h"

/// The object of a data file, which must be of class T; another class is
/// refused with the file error "invalid data", a missing file throws the
/// file error of the file layer.
template <class T>
T* LoadFileAs(const char* name)
{
    STORABLE* object = LoadObjectFile(name);
    T* typed = dynamic_cast<T*>(object);
    if (typed == nullptr) {
        if (object != nullptr) object->Delete();
        throw FILE_ERROR(dos_invalid_data, name);
    }
    return typed;
}
