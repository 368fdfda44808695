#include "mapedit/tools/tool_pace.h"

#include <gtest/gtest.h>

#include <iterator>

namespace {

TEST(ToolPace, TheToolRunsOncePerTickHoweverManyPassesFallIntoIt)
{
    // Ticks seen by successive passes of the loop: several passes per tick,
    // a jump of three ticks, and the counter's wrap.
    const struct {
        uint32_t tick;
        bool due;
    } passes[] = {{0, true},  {0, false}, {0, false},          {1, true},  {1, false}, {4, true},
                  {4, false}, {5, true},  {0xFFFFFFFFu, true}, {0, true},  {0, false}};
    TOOL_PACE pace;
    for (size_t i = 0; i < std::size(passes); ++i)
        EXPECT_EQ(pace.Due(passes[i].tick), passes[i].due) << "pass " << i;
}

}  // namespace
