// SHA-256 of a byte stream, for the data set's manifests: a file's digest
// shows at a glance whether two runs wrote the same bytes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

class SHA256 {
public:
    using DIGEST = std::array<uint8_t, 32>;

    SHA256();

    /// Adds `count` bytes to the message.
    void Update(const void* data, size_t count);
    /// Pads the message and gives its digest; the object then starts a new
    /// message.
    DIGEST Finish();

    /// The digest as 64 lower-case hexadecimal digits.
    static std::string Hex(const DIGEST& digest);

private:
    void Reset();
    void Compress(const uint8_t* block);

    std::array<uint32_t, 8> state_{};
    std::array<uint8_t, 64> block_{};
    size_t block_fill_ = 0;
    uint64_t message_bytes_ = 0;
};
