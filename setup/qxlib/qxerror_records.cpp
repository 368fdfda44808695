// Formatters of the libraries' error records.
#include "setup/qxlib/qxerror_records.h"

#include <cstdio>

#include "setup/qxlib/qxerror.h"

namespace {

// Turns the libraries' error records into the text that the error stack prints. A push helper
// packs its arguments into a record and hands it over with the matching formatter. The formatter
// later gets the bytes back untyped and casts them, so record and formatter must stay paired.
// Records hold pointers to their texts, which must stay alive until the stack is printed.
template <typename... Args>
std::string Format(const char* format, Args... args) {
  char buffer[512];
  // Text past 511 characters is cut, so an overlong file name shortens the line instead of running
  // past the buffer.
  std::snprintf(buffer, sizeof(buffer), format, args...);
  return buffer;
}

}  // namespace

std::string FormatDosError(const void* data) {
  const auto* record = static_cast<const QxDosErrorData*>(data);
  return Format(" %s - FILENAME: %s - DATA: %ld - OSERROR: %d", record->text, record->file_name,
                static_cast<long>(record->data), static_cast<int>(record->os_error));
}

std::string FormatValuesError(const void* data) {
  const auto* record = static_cast<const QxValuesErrorData*>(data);
  return Format("ERROR!: %s  %ld, %ld", record->text, static_cast<long>(record->first),
                static_cast<long>(record->second));
}

std::string FormatEventError(const void* data) {
  const auto* record = static_cast<const QxEventErrorData*>(data);
  return Format("ERROR! %s %ld ", record->text, static_cast<long>(record->value));
}

void QxPushValuesError(const char* library, const char* text, int32_t first, int32_t second) {
  ERROR_PushRecord(FormatValuesError, library, QxValuesErrorData{text, first, second});
}

void QxPushEventError(const char* text, int32_t value) {
  ERROR_PushRecord(FormatEventError, "QXEVENT Library", QxEventErrorData{text, value});
}
