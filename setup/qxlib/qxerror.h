// The error stack shared by the installer's libraries: a failing library
// function pushes one entry and returns its failure value; the program
// prints the stack later as readable lines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

/// Turns an entry's data into its text.
using ErrorFormatter = std::string (*)(const void* data);

/// Where printed lines go.
using QxOutput = void (*)(const char* text);

/// Entries the stack holds.
inline constexpr int kErrorStackEntries = 20;
/// Bytes of data an entry holds, counted as the 32-bit build laid them out.
inline constexpr uint32_t kErrorDataBytes = 16;
/// Room for the host form of an entry's data (pointers are 8 bytes here).
inline constexpr size_t kErrorHostDataBytes = 32;

/// Flag bits of ERROR_PrintStack.
enum ErrorPrintFlags : uint32_t {
  kErrorPrintText = 1,       // the formatter's text
  kErrorPrintLibrary = 2,    // the library name and ": " first
  kErrorPrintNewline = 4,    // a line feed after each line
  kErrorPrintHeader = 8,     // a start line before the entries
  kErrorPrintFooter = 16,    // an end line after them
  kErrorPrintOutput = 32,    // send anything to the output function at all
};

/// The data of the error stack's own entries: the text itself.
struct QxErrorData {
  static constexpr uint32_t kCountedBytes = 4;
  const char* text;
};

/// Empties the stack and sets the output function.
void ERROR_Init(QxOutput output);
/// Empties the stack.
void ERROR_Reset();
void ERROR_SetOutput(QxOutput output);
/// Pushes an entry with size bytes of raw data. A full stack drops its top
/// entry for "STACK FULL"; more than 16 bytes push "TOO MUCH DATA" instead.
void ERROR_Push(ErrorFormatter formatter, const char* library, uint32_t size, const void* data);
/// Drops the top entry.
void ERROR_Pop();
bool ERROR_IsEmpty();
/// Entries held now.
int ERROR_Count();
/// Prints the entries oldest first as the flags ask, then empties the stack.
void ERROR_PrintStack(uint32_t flags);
/// The text of entry i (0 = oldest) as flags 1 and 2 would print it.
std::string ERROR_EntryText(int index, uint32_t flags);

/// Pushes a typed record: the limit counts its 32-bit size
/// (Record::kCountedBytes), the stack keeps its host form.
void ERROR_PushHost(ErrorFormatter formatter, const char* library, uint32_t counted_size,
                    const void* data, size_t host_size);

template <typename Record>
void ERROR_PushRecord(ErrorFormatter formatter, const char* library, const Record& record) {
  static_assert(sizeof(Record) <= kErrorHostDataBytes);
  ERROR_PushHost(formatter, library, Record::kCountedBytes, &record, sizeof(Record));
}
