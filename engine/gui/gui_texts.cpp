// A missing text is never an error for the user interface: it shows a fixed
// placeholder instead.
#include "engine/gui/gui_texts.h"

#include <cstring>

#include "engine/core/string_table.h"

STRINGTABLE* GUI_TEXT_TABLES[kGuiTextTableCount] = {};

const char* const kNoTextForId = "NO STRING WITH THIS ID";

const char* GetText(int32_t id)
{
    const uint32_t table = static_cast<uint32_t>(id) >> 16;
    if (table >= kGuiTextTableCount || GUI_TEXT_TABLES[table] == nullptr) {
        return kNoTextForId;
    }
    const char* text = GUI_TEXT_TABLES[table]->GetString(static_cast<uint32_t>(id) & 0xFFFF);
    return text == nullptr || text[0] == 0 ? kNoTextForId : text;
}

void CopyName(char* dst, const char* src, size_t size)
{
    if (size == 0) return;
    std::memset(dst, 0, size);
    std::strncpy(dst, src, size - 1);
}
