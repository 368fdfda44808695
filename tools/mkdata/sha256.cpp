// SHA-256 over 64-byte blocks, big-endian words, with the usual padding: a
// 1 bit, zeros, and the message length in bits as 64 bits.
#include "tools/mkdata/sha256.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "tools/mkdata/sha256_table.h"

namespace {

// Hashes a stream of bytes in blocks of 64. Update gathers bytes in block_ and has Compress fold
// each full block into state_; Finish sends the padding through the same path, reads the digest
// out of state_ and resets the object. LoadBigEndian builds words by shifting, so the result does
// not depend on the byte order of the machine.
uint32_t LoadBigEndian(const uint8_t* bytes)
{
    return (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) | bytes[3];
}

}  // namespace

SHA256::SHA256() { Reset(); }

void SHA256::Reset()
{
    for (size_t i = 0; i < state_.size(); ++i)
        state_[i] = SHA256_INITIAL_STATE[i];
    // The old bytes in block_ may stay, as they are overwritten before Compress reads the block
    // again.
    block_fill_ = 0;
    message_bytes_ = 0;
}

void SHA256::Compress(const uint8_t* block)
{
    uint32_t w[64];
    for (int i = 0; i < 16; ++i)
        w[i] = LoadBigEndian(block + 4 * i);
    // Word 16, for example, mixes words 0, 1, 9 and 14. The sums wrap at 32 bits, as the algorithm
    // requires.
    for (int i = 16; i < 64; ++i) {
        const uint32_t s0 = std::rotr(w[i - 15], 7) ^ std::rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const uint32_t s1 = std::rotr(w[i - 2], 17) ^ std::rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    uint32_t a = state_[0], b = state_[1], c = state_[2], d = state_[3];
    uint32_t e = state_[4], f = state_[5], g = state_[6], h = state_[7];
    for (int i = 0; i < 64; ++i) {
        const uint32_t s1 = std::rotr(e, 6) ^ std::rotr(e, 11) ^ std::rotr(e, 25);
        const uint32_t choice = (e & f) ^ (~e & g);
        const uint32_t t1 = h + s1 + choice + SHA256_ROUND_CONSTANTS[i] + w[i];
        const uint32_t s0 = std::rotr(a, 2) ^ std::rotr(a, 13) ^ std::rotr(a, 22);
        const uint32_t majority = (a & b) ^ (a & c) ^ (b & c);
        const uint32_t t2 = s0 + majority;
        // Moved from h backwards so that each variable takes its neighbour's old value; e needs d
        // before d is replaced.
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    // Added to the old state, not stored over it, which chains each block to those before it.
    state_[0] += a;
    state_[1] += b;
    state_[2] += c;
    state_[3] += d;
    state_[4] += e;
    state_[5] += f;
    state_[6] += g;
    state_[7] += h;
}

void SHA256::Update(const void* data, size_t count)
{
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    message_bytes_ += count;
    while (count > 0) {
        // With 60 bytes waiting and 10 arriving, 4 complete the block and 6 start the next.
        const size_t take = std::min(count, block_.size() - block_fill_);
        std::memcpy(block_.data() + block_fill_, bytes, take);
        block_fill_ += take;
        bytes += take;
        count -= take;
        if (block_fill_ == block_.size()) {
            Compress(block_.data());
            block_fill_ = 0;
        }
    }
}

SHA256::DIGEST SHA256::Finish()
{
    // Taken before the padding, because Update counts the padding bytes too.
    const uint64_t message_bits = message_bytes_ * 8;
    const uint8_t one_bit = 0x80;
    Update(&one_bit, 1);
    const uint8_t zero = 0;
    // Leaves 8 bytes for the length. A 56-byte message stands at 57 after the 0x80, so the zeros
    // finish that block and fill the next up to 56.
    while (block_fill_ != 56)
        Update(&zero, 1);
    uint8_t length[8];
    for (int i = 0; i < 8; ++i)
        length[i] = static_cast<uint8_t>(message_bits >> (56 - 8 * i));
    Update(length, sizeof length);

    DIGEST digest{};
    for (size_t i = 0; i < state_.size(); ++i) {
        for (int k = 0; k < 4; ++k)
            digest[4 * i + k] = static_cast<uint8_t>(state_[i] >> (24 - 8 * k));
    }
    Reset();
    return digest;
}

std::string SHA256::Hex(const DIGEST& digest)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(2 * digest.size());
    for (uint8_t byte : digest) {
        text.push_back(digits[byte >> 4]);
        text.push_back(digits[byte & 15]);
    }
    return text;
}
