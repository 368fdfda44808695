// The saved screen resolution: the heap's limit and the reading of
// "SAVE\RES.DAT" with its digit, a digit above the limit, a byte below '0',
// an empty file and no file.
#include "session/saved_resolution.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/core/game_values.h"
#include "engine/core/heap.h"
#include "engine/core/test_heap.h"
#include "session/scratch_dos_dir.h"

namespace {

TEST(SavedResolution, TheHeapLimitsTheResolution)
{
    const struct {
        uint32_t heap_bytes;
        uint16_t max_index;
    } cases[] = {{0, 0}, {6000000, 0}, {6000001, 1}, {6500000, 1}, {6500001, 2}, {64000000, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(MaxResolutionIndexForHeap(c.heap_bytes), c.max_index) << c.heap_bytes;
}

class SavedResolutionFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseTestHeap();
        // One folder per test: ctest runs the tests of this fixture side by side.
        const std::string test_name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        scratch_ = std::make_unique<SCRATCH_DOS_DIR>("saved_resolution_" + test_name);
        ASSERT_TRUE(scratch_->ok());
        std::filesystem::create_directory(scratch_->File("SAVE"));
        SCREEN_RESOLUTION = 0;
    }
    void TearDown() override
    {
        SCREEN_RESOLUTION = 0;
        scratch_.reset();
    }

    void WriteResFile(const std::string& bytes)
    {
        std::ofstream(scratch_->File("SAVE/RES.DAT"), std::ios::binary) << bytes;
    }

    std::unique_ptr<SCRATCH_DOS_DIR> scratch_;
};

TEST_F(SavedResolutionFile, TheDigitBecomesTheResolutionCutToTheHeapsLimit)
{
    // The test heap is far above 6,500,000 bytes: the limit is 2.
    ASSERT_EQ(MaxResolutionIndex(), 2);
    const struct {
        const char* bytes;
        uint16_t resolution;
    } cases[] = {{"0", 0}, {"1", 1}, {"2", 2}, {"3", 2}, {"9", 2}, {"/", 2}, {"1junk", 1}};
    for (const auto& c : cases) {
        SCREEN_RESOLUTION = 0;
        WriteResFile(c.bytes);
        ReadSavedResolution();
        EXPECT_EQ(SCREEN_RESOLUTION, c.resolution) << c.bytes;
    }
}

TEST_F(SavedResolutionFile, NoFileOrAnEmptyOneKeepsTheResolution)
{
    SCREEN_RESOLUTION = 1;
    ReadSavedResolution();
    EXPECT_EQ(SCREEN_RESOLUTION, 1);
    WriteResFile("");
    ReadSavedResolution();
    EXPECT_EQ(SCREEN_RESOLUTION, 1);
}

}  // namespace
