// Texts by numeric id from three string tables: ids 0x0000-0xFFFF from the
// first, 0x10000-0x1FFFF from the second, 0x20000-0x2FFFF from the third.
#pragma once

#include <cstddef>
#include <cstdint>

class STRINGTABLE;

constexpr int kGuiTextTableCount = 3;

/// The three tables (null while one is not loaded); the game fills them.
extern STRINGTABLE* GUI_TEXT_TABLES[kGuiTextTableCount];

/// What a text id without a text shows.
extern const char* const kNoTextForId;

/// The text of `id`; "NO STRING WITH THIS ID" for an id of another range,
/// a table that is not loaded, an index out of range or an empty entry.
/// Never null.
const char* GetText(int32_t id);

/// Fills `size` bytes of `dst` with 0 and copies at most size - 1
/// characters of `src`, so the result is always terminated.
void CopyName(char* dst, const char* src, size_t size);
