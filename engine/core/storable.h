// Storable objects: an object is stored as its class id (unsigned 16-bit,
// little-endian; 0 stands for no object) followed by its class's own data,
// and read back through the factory that the class registry holds for the
// id. Objects nest: a class's data may hold further stored objects.
#pragma once

#include <cstdint>

#include "engine/core/base_error.h"
#include "engine/core/class_registry.h"
#include "engine/core/file.h"
#include "engine/core/object.h"
#include "engine/core/stream_io.h"

/// Class ids of the system's storable classes.
enum STORABLE_CLASS_ID : uint16_t {
    class_id_none = 0,
    class_id_memory = 1,
    class_id_simple_bob = 2,
    class_id_font = 3,
    class_id_packed_bob = 4,
    class_id_palette = 5,
    class_id_remap_table = 6,
    class_id_shadow_bob = 7,
    class_id_storable_list = 12,
    class_id_storable_dlist = 13,
    class_id_clip = 14,
    class_id_bitmap = 15,
    class_id_abob = 500,
    class_id_abob_linetab = 501,
    class_id_walker = 502,
    class_id_bytemap = 10000,
    class_id_landscape = 10001,
    class_id_gfx_region = 10100,
    class_id_world = 11100,
    class_id_storable_array = 20000,
    class_id_animprogram = 21111,
    class_id_string_table = 64999,
};

class STORABLE : public OBJECT {
public:
    /// The class id written in front of the object's data.
    virtual uint16_t GetClassID() const = 0;
    /// Replaces the object's contents by what the stream holds (the lists
    /// append instead). Throws FILE_ERROR or STORABLE_ERROR on bad data.
    virtual void Load(engine::FILE& stream) = 0;
    /// Writes the object's data, without the class id.
    virtual void Save(engine::FILE& stream) = 0;

    /// Loads a stored object into this object of a known class: the stream's
    /// class id must be this object's, else STORABLE_ERROR code 2 is thrown
    /// and the object stays untouched.
    void LoadChecked(engine::FILE& stream);
};

enum STORABLE_ERROR_CODE : uint8_t {
    storable_error_unregistered = 1,
    storable_error_class_mismatch = 2,
};

/// Thrown (without a console line) for an unregistered class id or a class
/// id that differs from the one expected.
class STORABLE_ERROR : public BASE_ERROR {
public:
    STORABLE_ERROR(uint16_t class_id, uint8_t code);

    /// The code's text, a blank and the class id in parentheses.
    const char* what() const override { return text_; }
    uint16_t ClassId() const { return class_id_; }
    uint8_t Code() const { return code_; }

private:
    uint16_t class_id_;
    uint8_t code_;
    char text_[80];
};

/// Reads one stored object of any registered class; null for class id 0.
/// The caller owns the object and deletes it with OBJECT::Delete.
STORABLE* LOADOBJECT(engine::FILE& stream);

/// Reads one stored object that must be of class `class_id` (or class id 0,
/// which gives null); any other id throws STORABLE_ERROR code 2 before
/// anything else is read.
STORABLE* LoadObjectOfClass(engine::FILE& stream, uint16_t class_id);

/// LoadObjectOfClass for a member object of class T: null for class id 0; an
/// object of another type throws the file error "invalid data".
template <class T>
T* LoadObjectAs(engine::FILE& stream, uint16_t class_id)
{
    STORABLE* object = LoadObjectOfClass(stream, class_id);
    T* typed = dynamic_cast<T*>(object);
    if (object != nullptr && typed == nullptr) {
        object->Delete();
        ThrowBadData(stream);
    }
    return typed;
}

/// Writes the object's class id and then its data; a null object is stored
/// as class id 0, which loads back as null.
void SAVEOBJECT(STORABLE* object, engine::FILE& stream);

/// Writes a class id as 2 bytes.
void WriteClassId(engine::FILE& stream, uint16_t class_id);

/// Reads 2 bytes and throws STORABLE_ERROR code 2 when they differ from
/// `expected`.
void CheckClassId(engine::FILE& stream, uint16_t expected);

/// Opens the named file read-only (the search directories apply), reads one
/// stored object and closes the file again, also when the load throws.
STORABLE* LoadObjectFile(const char* name);

/// The usual factory body: a new empty T loaded from the stream; when the
/// load throws, the half-built object is deleted before the error goes on.
template <class T>
STORABLE* CreateAndLoad(engine::FILE& stream)
{
    T* object = new T();
    try {
        object->Load(stream);
    } catch (...) {
        object->Delete();
        throw;
    }
    return object;
}
