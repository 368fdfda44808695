// Small routines over the machine: the vertical-retrace wait, binary-digit
// text and the speaker beep.
#pragma once

#include <cstdint>

/// Returns at the end of a vertical retrace (of the current one when called
/// during a retrace), watching bit 3 of the VGA input status port 0x3DA.
void WaitRetrace();

/// Writes the lowest `digits` bits of `value` as '0' and '1', most
/// significant first, and a terminating zero; returns the buffer.
char* BinaryText(char* buffer, uint32_t value, int digits);

/// Sounds the PC speaker at `frequency_hz` for `duration_ms` (timer channel 2)
/// and switches it off again.
void Beep(uint32_t frequency_hz, uint32_t duration_ms);
