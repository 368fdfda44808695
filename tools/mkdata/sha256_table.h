// The constants of SHA-256.
#pragma once

#include <cstdint>

/// K[0..63], added in the 64 rounds.
extern const uint32_t SHA256_ROUND_CONSTANTS[64];
/// H[0..7] at the start of every message.
extern const uint32_t SHA256_INITIAL_STATE[8];
