// The editor's icons share the GUI archive with the game's: their numbers
// must not collide, or the archive would hold one name twice.
#include "tools/mkdata/editor_icons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tools/mkdata/gui_icons.h"

namespace {

TEST(EditorIcons, NumbersAreTheirOwnAndCoverWhatTheEditorDraws)
{
    std::set<uint16_t> game;
    for (size_t i = 0; i < GUI_ICONS_COUNT; ++i) game.insert(GUI_ICONS[i].number);
    for (size_t i = 0; i < GAME_WINDOW_ICONS_COUNT; ++i) game.insert(GAME_WINDOW_ICONS[i].number);
    const std::vector<uint16_t> editor = EditorIconNumbers();
    const std::set<uint16_t> unique(editor.begin(), editor.end());
    EXPECT_EQ(unique.size(), editor.size()) << "an editor icon stands twice";
    for (uint16_t number : editor) EXPECT_EQ(game.count(number), 0u) << number << " is a game icon";
    // The tool buttons, the hidden marker, the view's icons and the cell
    // ranges' ends.
    for (uint16_t number : {251, 266, 271, 286, 302, 308, 320, 325, 330, 337, 340, 343, 346, 354, 355, 356, 357})
        EXPECT_EQ(unique.count(uint16_t(number)), 1u) << number;
}

}  // namespace
