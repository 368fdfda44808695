/*
 * Checks the drawn icons and portraits against the tables that use them. Icon numbers are compared
 * with the other icon tables, tab letters with the window's page titles, and portrait names with
 * the character table. The pictures are drawn directly and examined by pixel, and names come from
 * EconomyWindowArtNames, so no archive is built here.
 */
#include "tools/mkdata/economy_window_art.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "tools/mkdata/art_colours.h"
#include "tools/mkdata/game_text_rows.h"
#include "tools/mkdata/gui_archive.h"
#include "tools/mkdata/gui_icons.h"
#include "ui/windows/economy_settings_tables.h"
#include "world/control/game_control_block.h"

namespace {

int CountColour(const PIXEL_ART& art, uint8_t colour)
{
    int n = 0;
    for (uint8_t pixel : art.Pixels()) n += pixel == colour ? 1 : 0;
    return n;
}

TEST(EconomyWindowArtTest, EveryIconIsANewNumberWhoseLabelIsDrawnOutlinedInItsColour)
{
    // Filled with the other two tables' numbers first, so the insert below fails both for a number
    // they already use and for one repeated within this table.
    std::set<uint16_t> taken;
    for (size_t i = 0; i < GUI_ICONS_COUNT; ++i) taken.insert(GUI_ICONS[i].number);
    for (size_t i = 0; i < GAME_WINDOW_ICONS_COUNT; ++i) taken.insert(GAME_WINDOW_ICONS[i].number);
    for (size_t i = 0; i < ECONOMY_WINDOW_ICONS_COUNT; ++i) {
        const LABEL_ICON& icon = ECONOMY_WINDOW_ICONS[i];
        SCOPED_TRACE(icon.number);
        EXPECT_TRUE(taken.insert(icon.number).second) << "drawn twice";
        const PIXEL_ART art = DrawLabelIcon(icon);
        EXPECT_EQ(art.Width(), LABEL_ICON_WIDTH);
        EXPECT_EQ(art.Height(), LABEL_ICON_HEIGHT);
        // The sparsest glyph, '-', sets 3 cells of 4 pixels each, 12 in all, so 8 leaves a margin
        // while still catching a label that was hardly drawn.
        EXPECT_GE(CountColour(art, DesignColour(icon.colour)), 8);
        EXPECT_GT(CountColour(art, art_colour::black), 0);
        // The label keeps off the edge, so its black outline closes round it.
        const uint8_t colour = DesignColour(icon.colour);
        for (int y = 0; y < art.Height(); ++y) {
            EXPECT_NE(art.At(0, y), colour);
            EXPECT_NE(art.At(LABEL_ICON_WIDTH - 1, y), colour);
        }
        for (int x = 0; x < art.Width(); ++x) {
            EXPECT_NE(art.At(x, 0), colour);
            EXPECT_NE(art.At(x, LABEL_ICON_HEIGHT - 1), colour);
        }
    }
}

const LABEL_ICON* IconNamed(const char* picture)
{
    // Drops the first two characters of the picture's name and puts "iocon_" before the rest, so
    // the name must have at least two characters.
    for (size_t i = 0; i < ECONOMY_WINDOW_ICONS_COUNT; ++i)
        if (GuiIconName(ECONOMY_WINDOW_ICONS[i].number) == "iocon_" + std::string(picture + 2))
            return &ECONOMY_WINDOW_ICONS[i];
    return nullptr;
}

const char* EnglishWindowText(int32_t id)
{
    for (size_t i = 0; i < WINDOW_TEXT_ROW_COUNT; ++i)
        if (WINDOW_TEXT_ROWS[i].index == id) return WINDOW_TEXT_ROWS[i].english;
    // An empty text stands for a missing row, because the caller builds a std::string from the
    // result, which a null pointer would not allow. The caller then asserts that the title is not
    // empty.
    return "";
}

// Each tab of the distribution window shows the letter its page's ware
// begins with: the picture its button names in the window's page table is
// drawn with the first letter of that page's title.
TEST(EconomyWindowArtTest, EachDistributionTabShowsTheLetterOfItsOwnPage)
{
    std::set<std::string> letters;
    for (const DISTRIBUTION_TAB& tab : DISTRIBUTION_TABS_TABLE) {
        const std::string title = EnglishWindowText(tab.title);
        // The brackets make the inner sum a std::string first; two plain character pointers cannot
        // be added.
        SCOPED_TRACE(tab.picture + (" " + title));
        ASSERT_FALSE(title.empty());
        const LABEL_ICON* icon = IconNamed(tab.picture);
        // Has to be an ASSERT, since the next line reads through the pointer.
        ASSERT_NE(icon, nullptr) << "the data set draws no picture of that name";
        EXPECT_EQ(std::string(icon->label), title.substr(0, 1));
        letters.insert(icon->label);
    }
    // Equal labels collapse into one set entry, so a shared letter makes the set smaller than the
    // number of tabs.
    EXPECT_EQ(letters.size(), size_t(DISTRIBUTION_TABS)) << "two tabs look alike";
}

TEST(EconomyWindowArtTest, LowerAndRaiseAndTheArrowsDiffer)
{
    const PIXEL_ART minus = DrawLabelIcon(LABEL_ICON{0, "-", 'W'});
    const PIXEL_ART plus = DrawLabelIcon(LABEL_ICON{0, "+", 'W'});
    const PIXEL_ART up = DrawLabelIcon(LABEL_ICON{0, "^", 'W'});
    const PIXEL_ART down = DrawLabelIcon(LABEL_ICON{0, "v", 'W'});
    EXPECT_NE(minus.Pixels(), plus.Pixels());
    EXPECT_NE(up.Pixels(), down.Pixels());
    // Holds pixel for pixel because the two glyphs are each other's rows in reverse and the icon
    // leaves two rows free both above and below.
    EXPECT_EQ(up.MirroredY().Pixels(), down.Pixels());
}

TEST(EconomyWindowArtTest, ALabelOfALetterTheFontLacksOrOfThreeLettersIsRefused)
{
    // "Q" passes the length check and fails in the font lookup; the other two are stopped by their
    // length of 3 and 0.
    EXPECT_ANY_THROW(DrawLabelIcon(LABEL_ICON{0, "Q", 'W'}));
    EXPECT_ANY_THROW(DrawLabelIcon(LABEL_ICON{0, "ABC", 'W'}));
    EXPECT_ANY_THROW(DrawLabelIcon(LABEL_ICON{0, "", 'W'}));
}

TEST(EconomyWindowArtTest, EveryCharacterHasAPortraitOfThePanelSize)
{
    const std::vector<std::string> names = EconomyWindowArtNames();
    const std::set<std::string> present(names.begin(), names.end());
    // Names that occur twice would make the set smaller than the list.
    EXPECT_EQ(present.size(), names.size());
    for (const CHARACTER_RECORD& character : CHARACTER_TABLE) {
        // One byte more than ten and zeroed, so a portrait field of up to ten bytes stays
        // terminated after the memcpy even if it fills its whole length.
        char name[11] = {};
        std::memcpy(name, character.portrait, sizeof character.portrait);
        EXPECT_EQ(present.count(name), 1u) << name;
    }
    for (const char* name : {"cast_01", "cast_14", "iobob_00"}) EXPECT_EQ(present.count(name), 1u) << name;
    const PIXEL_ART first = DrawPortrait(18);
    EXPECT_EQ(first.Width(), PORTRAIT_WIDTH);
    EXPECT_EQ(first.Height(), PORTRAIT_HEIGHT);
    // Neighbouring numbers differ in every remainder the portrait uses, and only the even one has
    // a beard.
    EXPECT_NE(first.Pixels(), DrawPortrait(19).Pixels());
}

}  // namespace
