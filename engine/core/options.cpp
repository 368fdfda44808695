// Option queries on the command tail that the platform keeps for the program.
#include "engine/core/options.h"

#include "platform/pc.h"

bool HasOption(const char* text)
{
    return HasOptionIn(PlatformCommandTail(), text);
}

int32_t GetOptionValue(const char* text)
{
    return GetOptionValueIn(PlatformCommandTail(), text);
}
