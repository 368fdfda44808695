/*
 * Checks the option queries on tails passed in directly, so no real command line is needed. A
 * table covers the number parsing, and two further tests cover substring matches and the length
 * limit.
 */
#include "engine/core/options.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Options, ValuesBehindTheirOwnKey)
{
    struct Case {
        const char* tail;
        const char* key;
        int32_t value;
    };
    // The rows cover lower-case tails, blanks and signs before the number, text behind it, no
    // digits (0), a number too large (INT32_MAX), a missing key (-1) and a repeated key, where the
    // first one counts.
    const Case cases[] = {
        {" heap_max_size=9000000", "HEAP_MAX_SIZE=", 9000000},
        {" LEAVE_AVAILABLE=1000 HEAP_MAX_SIZE=9000000", "HEAP_MAX_SIZE=", 9000000},
        {" LEAVE_AVAILABLE=1000 HEAP_MAX_SIZE=9000000", "LEAVE_AVAILABLE=", 1000},
        {" HEAP_MIN_SIZE=  -42x", "HEAP_MIN_SIZE=", -42},
        {" HEAP_MIN_SIZE=+7", "HEAP_MIN_SIZE=", 7},
        {" HEAP_MIN_SIZE=abc", "HEAP_MIN_SIZE=", 0},
        {" HEAP_MIN_SIZE=", "HEAP_MIN_SIZE=", 0},
        {" HEAP_MIN_SIZE=99999999999999", "HEAP_MIN_SIZE=", INT32_MAX},
        {" HEAP_MIN_SIZE=5", "HEAP_MAX_SIZE=", -1},
        {"", "HEAP_MAX_SIZE=", -1},
        {" HEAP_MAX_SIZE=1 HEAP_MAX_SIZE=2", "HEAP_MAX_SIZE=", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetOptionValueIn(c.tail, c.key), c.value) << c.tail << " / " << c.key;
    }
}

TEST(Options, SubstringsInsideLongerWordsMatch)
{
    EXPECT_TRUE(HasOptionIn(" /xsyslogonx", "SYSLOGON"));
    EXPECT_TRUE(HasOptionIn(" sys_log_on", "SYS_LOG_ON"));
    EXPECT_FALSE(HasOptionIn(" sys log on", "SYSLOGON"));
    EXPECT_FALSE(HasOptionIn("", "SYSLOGON"));
}

TEST(Options, OnlyTheFirst198CharactersCount)
{
    std::string tail(190, ' ');
    tail += "SYSLOGON";  // ends at character 198
    EXPECT_TRUE(HasOptionIn(tail, "SYSLOGON"));
    // One more blank moves the final N to character 199, so the word no longer fits.
    tail.insert(0, " ");
    EXPECT_FALSE(HasOptionIn(tail, "SYSLOGON"));

    std::string value_tail(185, ' ');
    // The key ends at character 197, which leaves room for the digit 1 alone.
    value_tail += "HEAPMAXSIZE=12345678";  // the digits past 198 are cut off
    EXPECT_EQ(GetOptionValueIn(value_tail, "HEAPMAXSIZE="), 1);
}

}  // namespace
