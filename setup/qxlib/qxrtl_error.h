// The last DOS error of the run-time calls.
#pragma once

#include <cstdint>

/// Keeps the error and gives -1.
int RtlFail(uint16_t error);
/// 0 for success, else RtlFail(error).
int RtlResult(uint16_t error);
