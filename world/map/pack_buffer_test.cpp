// The pack wrapper reports a packed form longer than its source to the
// message sink, and only then.
#include "world/map/pack_buffer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/memory_stream.h"
#include "engine/core/storable_test_support.h"
#include "world/map/landscape.h"
#include "world/hooks/ui_hooks.h"

namespace {

std::vector<std::string> DISCARDED;

void Collect(const char* text)
{
    DISCARDED.emplace_back(text);
}

class PackBufferTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseStorableClasses();
        DISCARDED.clear();
        WORLD_UI.discard_message = Collect;
    }
    void TearDown() override { ResetWorldUiHooks(); }

    static size_t Pack(const std::vector<uint8_t>& source)
    {
        std::vector<uint8_t> packed(RleWorstCase(source.size()));
        return PackBuffer(source.data(), source.size(), packed.data(), packed.size());
    }
};

TEST_F(PackBufferTest, APackedFormLongerThanTheSourceIsReported)
{
    // No byte repeats its neighbour, so nothing packs and the escape mark
    // in front makes the packed form one byte longer.
    std::vector<uint8_t> noise(1024);
    for (size_t i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<uint8_t>(i * 7 + 3);
    const size_t packed = Pack(noise);
    ASSERT_GT(packed, noise.size());
    EXPECT_EQ(DISCARDED, std::vector<std::string>{"ERROR: PackBuffer overflow!"});
}

TEST_F(PackBufferTest, APackedFormNoLongerThanTheSourceIsNot)
{
    EXPECT_LT(Pack(std::vector<uint8_t>(1024, 9)), size_t{1024});
    // One run of four saves exactly the byte that the escape mark costs.
    std::vector<uint8_t> even(4, 200);
    for (uint8_t value = 1; value <= 60; ++value)
        even.push_back(value);
    EXPECT_EQ(Pack(even), even.size());
    EXPECT_TRUE(DISCARDED.empty());
}

TEST_F(PackBufferTest, ALandscapeWithANoisyLayerSavesItRawAndReportsTheOverflowOnce)
{
    LANDSCAPE landscape(16, 16);
    uint8_t* heights = landscape.LayerBytes(MapLayer::Height);
    for (int i = 0; i < 16 * 16; ++i)
        heights[i] = static_cast<uint8_t>(i * 7 + 3);
    MEMORY_STREAM stream("WORLD", nullptr, 0);
    landscape.SavePacked(stream);
    EXPECT_EQ(DISCARDED, std::vector<std::string>{"ERROR: PackBuffer overflow!"})
        << "the even layers pack, the noisy one does not";
}

}  // namespace
