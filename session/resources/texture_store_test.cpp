// The texture store: aligned blocks, the files of a climate, and pictures
// or tables of the wrong size refused without touching what was loaded.
#include "session/resources/texture_store.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/core_classes.h"
#include "engine/core/file_error.h"
#include "engine/core/test_heap.h"
#include "engine/gfx/gfx_classes.h"
#include "engine/gfx/picture_file.h"
#include "engine/gfx/picture_test_support.h"
#include "session/scratch_dos_dir.h"

namespace {

// Runs the store against small files written into a scratch DOS folder. WriteTexture and
// WriteShading fill pictures and tables from a formula and a seed, and Texel and Shade compute the
// same formula again, so a test can tell by the seed which file a byte came from. The digit in a
// file name is the climate plus 5. Stores are locals of the tests and are gone before TearDown
// removes the folder.
class TextureStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseTestHeap();
        RegisterCoreClasses();
        RegisterGfxClasses();
        // One folder per test: ctest runs the tests side by side.
        const std::string test_name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        scratch_ = std::make_unique<SCRATCH_DOS_DIR>("texture_store_" + test_name);
        // A failed assertion here ends SetUp, and the test body is then skipped.
        ASSERT_TRUE(scratch_->ok());
        // An output file stream creates no folders, so both must exist before Write is called.
        std::filesystem::create_directories(scratch_->File("gfx/textures"));
        std::filesystem::create_directories(scratch_->File("data/textures"));
    }
    void TearDown() override { scratch_.reset(); }

    // A texture picture of side x side whose texel (u, v) is u + 3v + seed.
    void WriteTexture(int digit, int side, uint8_t seed)
    {
        IMAGE image(side, side);
        for (int v = 0; v < side; ++v)
            for (int u = 0; u < side; ++u) image.At(u, v) = static_cast<uint8_t>(u + 3 * v + seed);
        Write("gfx/textures/tex" + std::to_string(digit) + ".lbm", MakeIff(image, true));
    }
    void WriteShading(int digit, size_t bytes, uint8_t seed)
    {
        std::vector<uint8_t> tables(bytes);
        // i * 7 repeats every 256 bytes, so the i / 256 term is what makes one row differ from the
        // next.
        for (size_t i = 0; i < bytes; ++i) tables[i] = static_cast<uint8_t>(i / 256 + i * 7 + seed);
        Write("data/textures/gou" + std::to_string(digit) + ".dat", tables);
    }
    void Write(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        // Opening truncates, so a test can write the same name twice, and the stream closes on
        // return, before a store reads the file.
        std::ofstream out(scratch_->File(name), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    static uint8_t Texel(int u, int v, uint8_t seed) { return static_cast<uint8_t>(u + 3 * v + seed); }
    static uint8_t Shade(size_t i, uint8_t seed) { return static_cast<uint8_t>(i / 256 + i * 7 + seed); }

    std::unique_ptr<SCRATCH_DOS_DIR> scratch_;
};

TEST_F(TextureStoreTest, BothBlocksAreAlignedAndHoldTheClimatesFiles)
{
    // Only the files of digit 7 exist: climate 2 must read those.
    WriteTexture(7, 256, 11);
    WriteShading(7, 65536, 5);
    TEXTURE_STORE store(2);
    const auto page = reinterpret_cast<uintptr_t>(store.TexturePage());
    const auto tables = reinterpret_cast<uintptr_t>(store.ShadingTables());
    EXPECT_EQ(page % 65536, 0u);
    EXPECT_EQ(tables, page + 65536);
    EXPECT_EQ(CURRENT_TEXTURE_STORE, &store);
    for (int v : {0, 1, 128, 255})
        for (int u : {0, 1, 200, 255}) EXPECT_EQ(store.TexturePage()[v * 256 + u], Texel(u, v, 11)) << u << "," << v;
    // Index 257 lies in the second row: 1 + 1799 + 5 = 1805, which is 13 in a byte. Index 65535
    // proves that the last byte was read.
    for (size_t i : {size_t{0}, size_t{257}, size_t{65535}}) EXPECT_EQ(store.ShadingTables()[i], Shade(i, 5));
}

TEST_F(TextureStoreTest, ATexturePictureOfAnotherSizeIsRefusedAndThePageKept)
{
    WriteTexture(5, 256, 1);
    WriteShading(5, 65536, 0);
    TEXTURE_STORE store(0);
    for (int side : {128, 258}) {
        WriteTexture(6, side, 99);
        EXPECT_THROW(store.LoadTextures(6), PICTURE_ERROR) << side;
        // The last texel is 255 + 765 + 1 = 1021, stored as 253; the refused picture's seed 99
        // would give 95 by the same formula.
        EXPECT_EQ(store.TexturePage()[255 * 256 + 255], Texel(255, 255, 1)) << side;
        EXPECT_EQ(store.TexturePage()[10], Texel(10, 0, 1)) << side;
    }
}

TEST_F(TextureStoreTest, AShortOrLongShadingFileIsRefusedAndTheTablesKept)
{
    WriteTexture(5, 256, 1);
    WriteShading(5, 65536, 3);
    TEXTURE_STORE store(0);
    for (size_t bytes : {size_t{65535}, size_t{65537}}) {
        // One byte on either side of 65536 shows that the size must match exactly. Climate 1 reads
        // digit 6, so the good file 5 stays as it is.
        WriteShading(6, bytes, 90);
        EXPECT_THROW(store.LoadShadingTables(1), FILE_ERROR) << bytes;
        EXPECT_EQ(store.ShadingTables()[100], Shade(100, 3)) << bytes;
    }
}

TEST_F(TextureStoreTest, LoadingAnotherClimateReplacesPageAndTablesTogether)
{
    WriteTexture(5, 256, 1);
    WriteShading(5, 65536, 3);
    WriteTexture(8, 256, 40);
    WriteShading(8, 65536, 60);
    TEXTURE_STORE store(0);
    store.LoadClimate(3);
    // Texel 300 is column 44 of row 1: 44 + 3 + 40 = 87, where the old seed 1 would leave 48.
    EXPECT_EQ(store.TexturePage()[300], Texel(300 % 256, 1, 40));
    EXPECT_EQ(store.ShadingTables()[300], Shade(300, 60));
}

TEST_F(TextureStoreTest, AMissingFileLeavesNoStorePublished)
{
    // Only the picture exists, so the constructor fails at its second step, with the block made
    // and the page filled. The pointer is set after loading and so stays null.
    WriteTexture(5, 256, 1);
    EXPECT_THROW(TEXTURE_STORE store(0), FILE_ERROR);
    EXPECT_EQ(CURRENT_TEXTURE_STORE, nullptr);
}

}  // namespace
