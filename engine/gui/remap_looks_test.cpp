// The looks drawn through remap tables: how often and in which order the
// disabled, selected and darkened looks pass a picture through which table,
// shown with marker tables that add to or double every colour.
#include <gtest/gtest.h>

#include "engine/gfx/remap_table.h"
#include "engine/gui/button.h"
#include "engine/gui/gui_look.h"
#include "engine/gui/gui_style.h"
#include "engine/gui/gui_test_support.h"
#include "engine/gui/panel.h"

namespace {

// Finds out how often and in what order looks remap a pixel, by putting marker tables behind the
// GUI hooks and reading one colour back. Adding and doubling give different results when swapped,
// so one number shows both count and order. SetUp builds the tables, each test points the hooks at
// them, and the drawing code picks them up. The hooks are lambdas without captures, which is why
// the tables are shared by the whole file.
REMAP_TABLE* adding_one = nullptr;
REMAP_TABLE* doubling = nullptr;
REMAP_TABLE* adding_ten = nullptr;

REMAP_TABLE* Marker(int (*map)(int))
{
    REMAP_TABLE* table = new REMAP_TABLE(int16_t(256));
    // The mask wraps results to a byte: 228 doubled is 456, stored as 200.
    for (int i = 0; i < 256; ++i) table->Entries()[i] = static_cast<uint8_t>(map(i) & 0xFF);
    return table;
}

class RemapLooksTest : public GUI_TEST {
protected:
    void SetUp() override
    {
        GUI_TEST::SetUp();
        adding_one = Marker([](int c) { return c + 1; });
        doubling = Marker([](int c) { return c * 2; });
        adding_ten = Marker([](int c) { return c + 10; });
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the tables go first, the base fixture last.
        DeleteAndClear(adding_one);
        DeleteAndClear(doubling);
        DeleteAndClear(adding_ten);
        GUI_TEST::TearDown();
    }
    static void WithResourceSet()
    {
        // Number 2 doubles and every other number adds one, so the result tells which table a pass
        // used.
        GUI_UI.resource_remap = [](int number) { return number == 2 ? doubling : adding_one; };
    }
    /// The colour at the middle of a solid-style button drawn on its own.
    static int FaceColour(BUTTON& button)
    {
        CLIP surface(40, 20);
        surface.Clear(0);
        button.Draw(surface, Rect(0, 0, 40, 20));
        // Row 10, column 20 of a 40 x 20 surface. Rows are stepped by the pitch, which need not
        // equal the width.
        return surface.Pixels()[10 * surface.Pitch() + 20];
    }
};

// The middle colour of a solid-style button that no table has changed; the tests below check it
// before they install their hooks.
constexpr int solid_face = 228;

TEST_F(RemapLooksTest, ADisabledButtonPassesTwiceThroughTheFirstTableThenOnceThroughTheSecond)
{
    TEXT_BUTTON button(Rect(0, 0, 40, 20), -1, kStyleSolid, 1, -1);
    EXPECT_EQ(FaceColour(button), solid_face);
    button.SetDisabled(true, false);
    WithResourceSet();
    // (228 + 2) * 2 = 460, which wraps to 204. Doubling first and then adding 2 would give 202, so
    // the order is tested too.
    EXPECT_EQ(FaceColour(button), ((solid_face + 2) * 2) & 0xFF);
}

TEST_F(RemapLooksTest, WithoutAResourceSetTheDisabledLookUsesTheMenuTableTwice)
{
    TEXT_BUTTON button(Rect(0, 0, 40, 20), -1, kStyleSolid, 1, -1);
    button.SetDisabled(true, false);
    // With neither a resource set nor a menu table, the disabled look changes nothing.
    EXPECT_EQ(FaceColour(button), solid_face);
    GUI_UI.start_menu_remap = [] { return adding_ten; };
    EXPECT_EQ(FaceColour(button), solid_face + 20);
}

TEST_F(RemapLooksTest, ASelectedButtonDarkensItsFaceFourTimesThroughTheThirdTable)
{
    TEXT_BUTTON button(Rect(0, 0, 40, 20), -1, kStyleSolid, 1, -1);
    button.SetSelected(true, false);
    EXPECT_EQ(FaceColour(button), solid_face);
    // Every number but 3 doubles here, so a pass through a wrong table could not look like four
    // additions.
    GUI_UI.resource_remap = [](int number) { return number == 3 ? adding_one : doubling; };
    EXPECT_EQ(FaceColour(button), solid_face + 4);
}

TEST_F(RemapLooksTest, APanelsDarkeningStepsRunInTheOrderOfTheirFlags)
{
    GUI_UI.shading_table = [] { return adding_one; };
    GUI_UI.resource_remap = [](int) { return doubling; };
    GUI_UI.start_menu_remap = [] { return adding_ten; };
    struct CASE {
        uint16_t flags;
        int colour;
    };
    // Starting from 5, flags 0x2E combine all four steps: three additions give 8, doubling gives
    // 16, and adding ten gives 26. No case sets the background flag, which would cover the
    // starting colour.
    const CASE cases[] = {
        {0x02, 6}, {0x04, 7}, {0x08, 10}, {0x20, 15}, {0x2E, ((5 + 3) * 2) + 10}, {0x28, 5 * 2 + 10},
    };
    for (const CASE& c : cases) {
        CLIP surface(20, 10);
        surface.Clear(5);
        PANEL panel(Rect(0, 0, 20, 10), 0, c.flags);
        panel.Draw(surface, Rect(0, 0, 20, 10));
        EXPECT_EQ(surface.Pixels()[5 * surface.Pitch() + 10], c.colour) << c.flags;
    }
}

// A look may darken a picture button's whole area, picture included, while
// it is selected, and press a flat one darker; the game's leaves a selected
// button's picture alone and presses flat buttons twice.
TEST_F(RemapLooksTest, ALookSetsHowOftenPressedAndSelectedPictureButtonsAreDarkened)
{
    GUI_UI.resource_remap = [](int number) { return number == 3 ? adding_one : doubling; };
    struct CASE {
        GUI_LOOK look;
        uint16_t style;
        bool selected;
        bool pressed;
        int darker_by;
    };
    // The sixth case is both pressed and selected yet expects 4, not 8: the two darkenings do not
    // add up.
    const CASE cases[] = {
        {GAME_GUI_LOOK, kStyleFlat, false, true, 2},
        {GAME_GUI_LOOK, kStyleSolid, true, false, 0},
        {GAME_GUI_LOOK, kStyleSolid, false, true, 0},
        {GUI_LOOK{false, false, 4, 4}, kStyleFlat, false, true, 4},
        {GUI_LOOK{false, false, 4, 4}, kStyleSolid, true, false, 4},
        {GUI_LOOK{false, false, 4, 4}, kStyleFlatHover, true, true, 4},
        {GUI_LOOK{false, false, 4, 4}, kStyleFlat, false, false, 0},
    };
    // Zero passes for both counts, so a button drawn in this look shows its colour before any
    // darkening.
    const GUI_LOOK undarkened{true, true, 0, 0};
    for (const CASE& c : cases) {
        PICTURE_BUTTON button(Rect(0, 0, 40, 20), "", c.style, 1, -1);
        button.SetSelected(c.selected, false);
        if (c.pressed) button.SetState(gui_state_pressed);
        int bare = 0;
        {
            // The reference is taken from the same button in the same state, so only the passes
            // can make a difference. The block ends this look before the next one is put in place.
            const GUI_LOOK_SCOPE look(undarkened);
            bare = FaceColour(button);
        }
        const GUI_LOOK_SCOPE look(c.look);
        EXPECT_EQ(FaceColour(button), (bare + c.darker_by) & 0xFF)
            << "style " << c.style << " selected " << c.selected << " pressed " << c.pressed;
    }
    EXPECT_EQ(GUI_LOOK_IN_USE.pressed_flat_passes, GAME_GUI_LOOK.pressed_flat_passes) << "the scope put it back";
}

}  // namespace
