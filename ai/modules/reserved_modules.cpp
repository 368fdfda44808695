/*
 * Both directions copy the 40 bytes whole, and Load accepts any values.
 */
#include "ai/modules/reserved_modules.h"

#include "ai/modules/module_support.h"

void AI_RESERVED_MODULE::Load(engine::FILE& stream)
{
    ReadRecord(stream, data);
}

void AI_RESERVED_MODULE::Save(engine::FILE& stream)
{
    WriteRecord(stream, data);
}
