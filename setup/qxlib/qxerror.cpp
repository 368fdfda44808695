// The error stack: 20 entries filled from the bottom, each a formatter, a
// library name and up to 16 bytes of data.
#include "setup/qxlib/qxerror.h"

#include <cstring>

namespace {

// Keeps a fixed stack of error records and turns them into text only when they are printed. A push
// copies the caller's data into the entry, so that data may be gone by the time the formatter
// reads it. Pushes that don't fit leave an internal error in their place. Printing goes from the
// oldest entry to the newest and then empties the stack.
constexpr const char* kLibrary = "QXERROR Library";

struct ErrorEntry {
  ErrorFormatter formatter;
  const char* library;
  uint32_t size;
  alignas(8) uint8_t data[kErrorHostDataBytes];
};

struct ErrorStack {
  ErrorEntry entries[kErrorStackEntries];
  int count;
  QxOutput output;
};

ErrorStack stack;

std::string FormatInternal(const void* data) {
  return std::string("INTERNAL ERROR: ") + static_cast<const QxErrorData*>(data)->text;
}

// Checks nothing: the caller must have made sure of a free entry and of host_size fitting the data
// array.
void Store(ErrorFormatter formatter, const char* library, uint32_t size, const void* data,
           size_t host_size) {
  ErrorEntry& entry = stack.entries[stack.count++];
  entry.formatter = formatter;
  entry.library = library;
  entry.size = size;
  // Clears what an earlier error left, so a formatter finds zeros beyond the new data.
  std::memset(entry.data, 0, sizeof(entry.data));
  if (data != nullptr) std::memcpy(entry.data, data, host_size);
}

void StoreInternal(const char* text) {
  QxErrorData record{text};
  Store(FormatInternal, kLibrary, QxErrorData::kCountedBytes, &record, sizeof(record));
}

void Send(const std::string& text) {
  if (stack.output != nullptr) stack.output(text.c_str());
}

}  // namespace

void ERROR_Init(QxOutput output) {
  // Drops the entries but not the output, which is set separately.
  ERROR_Reset();
  stack.output = output;
}

void ERROR_Reset() { stack.count = 0; }

void ERROR_SetOutput(QxOutput output) { stack.output = output; }

void ERROR_PushHost(ErrorFormatter formatter, const char* library, uint32_t counted_size,
                    const void* data, size_t host_size) {
  if (stack.count == kErrorStackEntries) {
    // The newest entry gives way to the message, so the older ones survive and the count stays at
    // the limit however many pushes follow.
    --stack.count;
    StoreInternal("STACK FULL");
    return;
  }
  // counted_size is the size recorded in the entry and host_size the bytes really copied; each has
  // its own limit.
  if (counted_size > kErrorDataBytes || host_size > kErrorHostDataBytes) {
    StoreInternal("TOO MUCH DATA");
    return;
  }
  Store(formatter, library, counted_size, data, host_size);
}

void ERROR_Push(ErrorFormatter formatter, const char* library, uint32_t size, const void* data) {
  ERROR_PushHost(formatter, library, size, data, size);
}

void ERROR_Pop() {
  if (stack.count > 0) --stack.count;
}

bool ERROR_IsEmpty() { return stack.count == 0; }

int ERROR_Count() { return stack.count; }

// The index isn't checked, so it must lie between 0 and ERROR_Count() - 1.
std::string ERROR_EntryText(int index, uint32_t flags) {
  const ErrorEntry& entry = stack.entries[index];
  std::string line;
  if ((flags & kErrorPrintLibrary) != 0 && entry.library != nullptr) {
    line += entry.library;
    line += ": ";
  }
  if ((flags & kErrorPrintText) != 0 && entry.formatter != nullptr) line += entry.formatter(entry.data);
  return line;
}

void ERROR_PrintStack(uint32_t flags) {
  if (stack.count == 0) return;
  bool send = (flags & kErrorPrintOutput) != 0;
  if (send && (flags & kErrorPrintHeader) != 0) Send("QXERROR: ERRORSTACK START:--------------\n");
  for (int i = 0; i < stack.count; ++i) {
    std::string line = ERROR_EntryText(i, flags);
    if ((flags & kErrorPrintNewline) != 0) line += '\n';
    if (send) Send(line);
  }
  if (send && (flags & kErrorPrintFooter) != 0) Send("QXERROR: ERRORSTACK END-----------------\n");
  // Empties the stack even without kErrorPrintOutput, when the lines are built but sent nowhere.
  stack.count = 0;
}
