/*
 * Checks that LanguageFileName appends .GER for language 1 alone: 0, 2 and the negative -1 must
 * all give .ENG.
 */
#include "session/resources/held_gui_archive.h"

#include <gtest/gtest.h>

namespace {

TEST(LanguageFileName, GermanHasItsOwnSuffixEveryOtherLanguageTheEnglish)
{
    struct CASE {
        int16_t language;
        const char* name;
    };
    const CASE cases[] = {{0, "DATA\\TXT3\\ONGAME.ENG"}, {1, "DATA\\TXT3\\ONGAME.GER"}, {2, "DATA\\TXT3\\ONGAME.ENG"},
                          {-1, "DATA\\TXT3\\ONGAME.ENG"}};
    for (const CASE& c : cases) EXPECT_EQ(LanguageFileName("DATA\\TXT3\\ONGAME", c.language), c.name) << c.language;
}

}  // namespace
