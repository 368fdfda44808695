// Pixel runs of every length from 0 to past several blocks: exactly the run
// is written, nothing before or after it.
#include "engine/gfx/pixel_runs.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(PixelRuns, CopyAndFillWriteExactlyTheRun)
{
    for (int count = 0; count <= 70; ++count) {
        for (int start = 0; start < 8; ++start) {
            SCOPED_TRACE(::testing::Message() << count << " pixels from " << start);
            std::vector<uint8_t> source(100);
            for (size_t i = 0; i < source.size(); ++i) source[i] = uint8_t(i * 7 + 1);
            std::vector<uint8_t> copied(100, 0xEE);
            std::vector<uint8_t> filled(100, 0xEE);
            CopyPixelRun(copied.data() + start, source.data() + 3, count);
            FillPixelRun(filled.data() + start, 0x5A, count);
            for (int i = 0; i < 100; ++i) {
                const bool inside = i >= start && i < start + count;
                ASSERT_EQ(copied[i], inside ? source[i - start + 3] : 0xEE) << i;
                ASSERT_EQ(filled[i], inside ? 0x5A : 0xEE) << i;
            }
        }
    }
}

}  // namespace
