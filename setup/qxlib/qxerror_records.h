// The error records the libraries push, with their formatters: QXDOS,
// the three libraries that report a text and two values, and QXEVENT.
#pragma once

#include <cstdint>
#include <string>

/// QXDOS: a text, the file's name, a number and the system's error code
/// (14 bytes in the 32-bit layout).
struct QxDosErrorData {
  static constexpr uint32_t kCountedBytes = 14;
  const char* text;
  const char* file_name;
  int32_t data;
  int16_t os_error;
};

/// QXDSA, QXOPM and QXSYS: a text and two values (12 bytes).
struct QxValuesErrorData {
  static constexpr uint32_t kCountedBytes = 12;
  const char* text;
  int32_t first;
  int32_t second;
};

/// QXEVENT: a text and one value (8 bytes).
struct QxEventErrorData {
  static constexpr uint32_t kCountedBytes = 8;
  const char* text;
  int32_t value;
};

std::string FormatDosError(const void* data);
std::string FormatValuesError(const void* data);
std::string FormatEventError(const void* data);

/// Pushes a text with two values under the library's name.
void QxPushValuesError(const char* library, const char* text, int32_t first, int32_t second);
/// Pushes a text with one value under QXEVENT's name.
void QxPushEventError(const char* text, int32_t value);
