// The object stream: class ids in front of the objects, the registry's
// factories behind them. Nesting is bounded so that a hostile stream of
// containers inside containers cannot exhaust the stack.
#include "engine/core/storable.h"

#include <cstdio>

#include "engine/core/stream_io.h"

namespace {

// Real data nests a few levels (an array of sprites, a landscape of layers
// of blocks); anything near this is a damaged or hostile stream.
constexpr int max_nesting_depth = 64;
int nesting_depth = 0;

class NESTING_GUARD {
public:
    explicit NESTING_GUARD(engine::FILE& stream)
    {
        if (nesting_depth >= max_nesting_depth) {
            ThrowBadData(stream);
        }
        ++nesting_depth;
    }
    ~NESTING_GUARD() { --nesting_depth; }
    NESTING_GUARD(const NESTING_GUARD&) = delete;
    NESTING_GUARD& operator=(const NESTING_GUARD&) = delete;
};

const char* StorableErrorText(uint8_t code)
{
    switch (code) {
    case storable_error_unregistered:
        return "LOADOBJECT: Try to load an unregistered object!";
    case storable_error_class_mismatch:
        return "LOAD: Class-ID mismatch!";
    default:
        return "";
    }
}

STORABLE* BuildObject(engine::FILE& stream, uint16_t class_id)
{
    const CLASS_FACTORY factory = FindClassFactory(class_id);
    if (factory == nullptr) {
        throw STORABLE_ERROR(class_id, storable_error_unregistered);
    }
    NESTING_GUARD guard(stream);
    return factory(stream);
}

}  // namespace

STORABLE_ERROR::STORABLE_ERROR(uint16_t class_id, uint8_t code)
    : class_id_(class_id), code_(code)
{
    std::snprintf(text_, sizeof text_, "%s (%d)", StorableErrorText(code), class_id);
}

void STORABLE::LoadChecked(engine::FILE& stream)
{
    CheckClassId(stream, GetClassID());
    Load(stream);
}

STORABLE* LOADOBJECT(engine::FILE& stream)
{
    const uint16_t class_id = ReadU16(stream);
    if (class_id == class_id_none) {
        return nullptr;
    }
    return BuildObject(stream, class_id);
}

STORABLE* LoadObjectOfClass(engine::FILE& stream, uint16_t class_id)
{
    const uint16_t read_id = ReadU16(stream);
    if (read_id == class_id_none) {
        return nullptr;
    }
    if (read_id != class_id) {
        throw STORABLE_ERROR(read_id, storable_error_class_mismatch);
    }
    return BuildObject(stream, read_id);
}

void SAVEOBJECT(STORABLE* object, engine::FILE& stream)
{
    if (object == nullptr) {
        WriteClassId(stream, class_id_none);
        return;
    }
    WriteClassId(stream, object->GetClassID());
    object->Save(stream);
}

void WriteClassId(engine::FILE& stream, uint16_t class_id)
{
    WriteU16(stream, class_id);
}

void CheckClassId(engine::FILE& stream, uint16_t expected)
{
    const uint16_t read_id = ReadU16(stream);
    if (read_id != expected) {
        throw STORABLE_ERROR(read_id, storable_error_class_mismatch);
    }
}

STORABLE* LoadObjectFile(const char* name)
{
    engine::FILE file(name);
    file.Reset(engine::file_read);
    return LOADOBJECT(file);
}
