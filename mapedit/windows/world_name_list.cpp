#include "mapedit/windows/world_name_list.h"

#include "platform/dos/dos_services.h"

std::vector<std::string> ListWorldNames(const char* pattern)
{
    std::vector<std::string> names;
    if (DosListLongNames(kWorldsFolder, pattern, &names) != kDosOk) return {};
    // Only the extension goes: a name with dots of its own ("isle.v2.twd")
    // must come back to the same file when the extension is added again.
    for (std::string& name : names) {
        const size_t dot = name.rfind('.');
        if (dot != std::string::npos) name.erase(dot);
    }
    return names;
}
