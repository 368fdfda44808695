// SHA-256 against the published test vectors, and split updates against one
// whole update.
#include "tools/mkdata/sha256.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks digests against known values, then that neither the slicing of a message nor an earlier
// message on the same object changes the result. HexOf hashes a message in one Update and also
// supplies the reference for the sliced runs.
std::string HexOf(const std::string& message)
{
    SHA256 hash;
    hash.Update(message.data(), message.size());
    return SHA256::Hex(hash.Finish());
}

struct VECTOR {
    std::string message;
    const char* digest;
};

TEST(Sha256, MatchesTheStandardVectors)
{
    // The lengths reach different padding cases: 56 bytes push the length into a second block, and
    // a million bytes are exactly 15625 blocks, so the padding gets a block of its own.
    const VECTOR vectors[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopqrstu",
         "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const VECTOR& vector : vectors)
        EXPECT_EQ(HexOf(vector.message), vector.digest) << "length " << vector.message.size();
}

TEST(Sha256, PiecewiseUpdatesAcrossBlockEndsGiveTheWholeDigest)
{
    std::string message;
    for (int i = 0; i < 300; ++i)
        message.push_back(static_cast<char>(i * 7));
    const std::string whole = HexOf(message);
    // Pieces of 64 match the blocks, while 65 crosses a block end within one call.
    for (size_t piece : {1u, 55u, 56u, 63u, 64u, 65u}) {
        SHA256 hash;
        for (size_t at = 0; at < message.size(); at += piece)
            hash.Update(message.data() + at, std::min(piece, message.size() - at));
        EXPECT_EQ(SHA256::Hex(hash.Finish()), whole) << "pieces of " << piece;
    }
}

TEST(Sha256, FinishStartsANewMessage)
{
    SHA256 hash;
    hash.Update("xyz", 3);
    // The digest is dropped; only the reset matters here.
    hash.Finish();
    hash.Update("abc", 3);
    EXPECT_EQ(SHA256::Hex(hash.Finish()), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

}  // namespace
