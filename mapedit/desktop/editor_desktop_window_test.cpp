// The editor's desktop window on the data set's archives over a small
// world: its factory, its buttons and keys acting on the tool settings,
// the markers of hidden objects, and the world windows made anew.
#include "mapedit/desktop/editor_desktop_window.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/devices/event_bits.h"
#include "engine/gfx/remap_table.h"
#include "engine/gfx/resource_archive.h"
#include "engine/gui/button.h"
#include "engine/gui/framed_window.h"
#include "engine/gui/gui_hooks.h"
#include "engine/gui/gui_pictures.h"
#include "engine/gui/panel.h"
#include "mapedit/desktop/editor_desktop_hooks.h"
#include "mapedit/desktop/editor_gui_look.h"
#include "mapedit/desktop/editor_window_kinds.h"
#include "mapedit/tools/tool_hooks.h"
#include "mapedit/tools/tool_settings.h"
#include "platform/console.h"
#include "ui/desktop/desktop_test_support.h"

namespace {

// Scan codes, as KeyEvent hands them to the key table, not characters.
constexpr uint8_t kKeypadPlus = 78;
constexpr uint8_t kKeypadMinus = 74;
constexpr uint8_t kF7 = 65;
constexpr int16_t kAlt = 0x10;

GUI_WINDOW* MakeSmallWindow(GAME_DESKTOP& desktop, int32_t, int32_t, int32_t)
{
    RECT rect{0, 0, 150, 100};
    return new DIALOG_WINDOW(desktop.CentreRect(rect), 100, 0, nullptr);
}

/// Where the next MakePlacedWindow puts its window.
RECT placed_window_rect{0, 0, 10, 10};

GUI_WINDOW* MakePlacedWindow(GAME_DESKTOP&, int32_t, int32_t, int32_t)
{
    return new DIALOG_WINDOW(placed_window_rect, 100, 0, nullptr);
}

// Gives each test a fresh desktop window over a small game, with default tool settings and no
// window makers. A test registers the makers it needs; a kind without one is refused.
class EditorDesktopWindowTest : public DESKTOP_TEST {
protected:
    void SetUp() override
    {
        DESKTOP_TEST::SetUp();
        // The tool settings are global, so they are reset before and after each test to keep one
        // test's mode or brush out of the next.
        EDITOR_TOOLS = TOOL_SETTINGS{};
        ClearEditorWindowMakers();
        ClearWindowMakers();
        MakeGame();
        InstallEditorDesktopHooks();
        // Cleared just before the window is made, so that the first test reads only what the
        // constructor printed.
        ConsoleClearRawOutput();
        window_ = std::make_unique<EDITOR_DESKTOP_WINDOW>();
    }
    void TearDown() override
    {
        // The window goes first, while the hooks, the settings and the base fixture's world it
        // relies on still stand.
        window_.reset();
        ResetEditorToolHooks();
        ClearEditorWindowMakers();
        EDITOR_TOOLS = TOOL_SETTINGS{};
        DESKTOP_TEST::TearDown();
    }

    int OpenCount(uint16_t kind) const { return window_->KindRecord(kind).open_count; }

    std::unique_ptr<EDITOR_DESKTOP_WINDOW> window_;
};

TEST_F(EditorDesktopWindowTest, AtStartTheNewMapKindIsAskedForAndTheViewCentresTheMap)
{
    // No window library registered the new-map window: refused with the
    // factory's line, and the editor runs on.
    EXPECT_EQ(ConsoleRawOutput(), "GUI WINDOW ERROR: window kind 49 has no window!\n");
    EXPECT_EQ(window_->OpenWindowCount(), 0u);
    ASSERT_NE(window_->MainView(), nullptr);
    ASSERT_NE(window_->MainView()->Painter(), nullptr);
    MAP_VIEW& view = *window_->MainView();
    const int32_t x = view.ScrollX();
    const int32_t y = view.ScrollY();
    // Centring again on the middle must change nothing if the constructor has already done it. The
    // move to node 0, 0 below then shows that the view can scroll at all, so the first check
    // cannot pass on a view that is stuck.
    view.CentreOnNode(16, 16);
    EXPECT_EQ(view.ScrollX(), x);
    EXPECT_EQ(view.ScrollY(), y);
    view.CentreOnNode(0, 0);
    EXPECT_NE(view.ScrollX(), x) << "a view that stayed at the origin";
    EXPECT_EQ(CurrentEditorDesktop(), window_.get());
}

TEST_F(EditorDesktopWindowTest, TheFactoryMakesOnlyTheEditorsKinds)
{
    RegisterWindowMaker(0, &MakeSmallWindow);  // the game's main menu
    RegisterEditorWindowMaker(editor_kind::trees, &MakeSmallWindow);
    ConsoleClearRawOutput();
    EXPECT_EQ(window_->CreateWindow(0, 0, 0, 0), 0) << "the game's makers do not serve the editor";
    EXPECT_EQ(window_->CreateWindow(56, 0, 0, 0), 0);
    // Kinds 0 and 56 are not the editor's and are refused without a word. World_check below is one
    // of its kinds but has no maker, and that prints the error line.
    EXPECT_EQ(ConsoleRawOutput(), "");
    EXPECT_EQ(window_->CreateWindow(editor_kind::trees, 0, 0, 0), 1);
    EXPECT_EQ(window_->CreateWindow(editor_kind::trees, 0, 0, 0), 0) << "one window of a kind";
    EXPECT_EQ(OpenCount(editor_kind::trees), 1);
    EXPECT_EQ(window_->CreateWindow(editor_kind::world_check, 0, 0, 0), 0);
    EXPECT_EQ(ConsoleRawOutput(), "GUI WINDOW ERROR: window kind 52 has no window!\n");
}

TEST_F(EditorDesktopWindowTest, TheTreeButtonTwiceLeavesOneWindowAndTheTreeTool)
{
    RegisterEditorWindowMaker(editor_kind::trees, &MakeSmallWindow);
    window_->Command(nullptr, 10804, 0, 0);
    GUI_WINDOW* first = window_->FindWindow(editor_kind::trees);
    ASSERT_NE(first, nullptr);
    // The second command finds the window open and brings it to the front, so the pointer must be
    // the same as before.
    window_->Command(nullptr, 10804, 0, 0);
    EXPECT_EQ(window_->FindWindow(editor_kind::trees), first);
    EXPECT_EQ(window_->OpenWindowCount(), 1u);
    EXPECT_EQ(EDITOR_TOOLS.toolMode, TOOL_MODE_TREES);
    EXPECT_TRUE(window_->Button(2)->IsSelected());
    EXPECT_FALSE(window_->Button(0)->IsSelected());
}

// In the editor's look the tool button of the current tool is darkened
// over its picture four times through remap table 3; its neighbours are
// drawn as they are.
TEST_F(EditorDesktopWindowTest, TheCurrentToolsButtonIsDrawnDarkenedFourTimes)
{
    // Static, so that the lambda below can use it without a capture.
    static REMAP_TABLE* adding_one = nullptr;
    adding_one = new REMAP_TABLE(int16_t(256));
    // Each pass through this table raises a colour by one, so the number of passes can be read off
    // as a difference. Entry 255 wraps to 0, which is why the comparison below masks with 0xFF.
    for (int i = 0; i < 256; ++i) adding_one->Entries()[i] = uint8_t(i + 1);
    GUI_UI.resource_remap = [](int number) { return number == 3 ? adding_one : nullptr; };
    // The buttons' pictures are the editor's icons.
    DeleteAndClear(GUI_PICTURE_ARCHIVE);
    GUI_PICTURE_ARCHIVE = new RESOURCE_ARCHIVE("data\\io\\editio", false);
    // The mode is written directly, without SetToolMode, so the buttons must be refreshed by hand
    // for button 2 to become selected.
    EDITOR_TOOLS.toolMode = 3;
    window_->RefreshToolButtons();
    // Each button drawn on its own; the colour of a point of its picture.
    auto colour_of = [](PICTURE_BUTTON& button, const GUI_LOOK& look) {
        const GUI_LOOK_SCOPE in_use(look);
        const RECT& r = button.Rect();
        // The button draws at its place on the desktop, so the surface reaches from the origin to
        // the button's far corner.
        CLIP surface(int16_t(r.x + r.w), int16_t(r.y + r.h));
        surface.Clear(0);
        button.Draw(surface, r);
        return int(surface.Pixels()[(r.y + r.h / 2) * surface.Pitch() + r.x + r.w / 2]);
    };
    // The same look without darkening passes gives the bare colour to compare with, whatever the
    // icon's picture holds.
    const GUI_LOOK undarkened{false, false, 0, 0};
    for (int i : {1, 2, 3}) {
        PICTURE_BUTTON& button = *window_->Button(i);
        const int bare = colour_of(button, undarkened);
        const int darker_by = i == 2 ? 4 : 0;
        EXPECT_EQ(colour_of(button, EDITOR_GUI_LOOK), (bare + darker_by) & 0xFF) << "button " << i;
    }
    // The hook is replaced before the table is deleted, so that no later drawing can reach a freed
    // table.
    GUI_UI.resource_remap = [](int) -> REMAP_TABLE* { return nullptr; };
    DeleteAndClear(adding_one);
}

TEST_F(EditorDesktopWindowTest, KeypadKeysStepTheBrushWithinItsRange)
{
    EDITOR_TOOLS.brushSize = 0;
    // One step more than the range holds: 1, 2, 3, and the fourth press leaves 3.
    for (int i = 0; i < 4; ++i) PressKey(kKeypadPlus);
    EXPECT_EQ(EDITOR_TOOLS.brushSize, 3);
    EDITOR_TOOLS.brushSize = 0;
    PressKey(kKeypadMinus);
    EXPECT_EQ(EDITOR_TOOLS.brushSize, 0);
    PressKey(4);  // the digit 3
    // Brush sizes count from 0, so the digit 3 selects size 2.
    EXPECT_EQ(EDITOR_TOOLS.brushSize, 2);
}

TEST_F(EditorDesktopWindowTest, AltF7TogglesTheObjectSpritesAndMarksTheButtons)
{
    const uint16_t mode = EDITOR_TOOLS.toolMode;
    PressKey(kF7, kAlt);
    EXPECT_EQ(EDITOR_TOOLS.viewOptions & VIEW_OBJECT_SPRITES, 0);
    // With Alt the key only switches an option: neither the tool nor the open windows may change.
    EXPECT_EQ(EDITOR_TOOLS.toolMode, mode);
    EXPECT_EQ(window_->OpenWindowCount(), 0u);
    // Markers over the tree and the rock buttons.
    ASSERT_NE(window_->Marker(0), nullptr);
    // Slots follow the order of kMarkers, trees before rocks, and the third stays empty because
    // the other options are still on.
    ASSERT_NE(window_->Marker(1), nullptr);
    EXPECT_EQ(window_->Marker(2), nullptr);
    EXPECT_EQ(window_->Marker(0)->Rect().x, window_->Button(2)->Rect().x);
    EXPECT_EQ(window_->Marker(1)->Rect().x, window_->Button(4)->Rect().x);
    PressKey(kF7, kAlt);
    EXPECT_NE(EDITOR_TOOLS.viewOptions & VIEW_OBJECT_SPRITES, 0);
    EXPECT_EQ(window_->Marker(0), nullptr);
}

TEST_F(EditorDesktopWindowTest, ShiftCtrlAndAltOfAKeySetTheToolFlags)
{
    // 0x01 lies in the Shift mask and 0x04 in the Ctrl mask, while no Alt bit is set. The same key
    // without shift bits must then clear both flags.
    PressKey(2, 0x01 | 0x04);
    EXPECT_NE(EDITOR_TOOLS.reverse, 0);
    EXPECT_NE(EDITOR_TOOLS.eraseMode, 0);
    EXPECT_EQ(EDITOR_TOOLS.overwrite, 0);
    PressKey(2, 0);
    EXPECT_EQ(EDITOR_TOOLS.reverse, 0);
    EXPECT_EQ(EDITOR_TOOLS.eraseMode, 0);
}

TEST_F(EditorDesktopWindowTest, WorldWindowsAreClosedAtOnceAndMadeAnewTwiceInARow)
{
    RegisterEditorWindowMaker(editor_kind::trees, &MakeSmallWindow);
    RegisterEditorWindowMaker(editor_kind::terrain, &MakeSmallWindow);
    window_->ShowWindow(editor_kind::trees);
    // The second round closes a window that the first one made; an open count that was not lowered
    // on closing would show here as more than 1.
    for (int round = 0; round < 2; ++round) {
        ReopenWorldWindows(*window_);
        EXPECT_NE(window_->FindWindow(editor_kind::trees), nullptr) << round;
        EXPECT_EQ(OpenCount(editor_kind::trees), 1) << round;
        // Terrain has a maker but was never open, so its absence shows that only open windows are
        // made again.
        EXPECT_EQ(window_->FindWindow(editor_kind::terrain), nullptr) << "a closed window stays closed";
        EXPECT_EQ(window_->OpenWindowCount(), 1u) << round;
    }
}

TEST_F(EditorDesktopWindowTest, AWindowOpensWhollyOnTheDesktop)
{
    struct CASE {
        const char* what;
        RECT asked;
        int16_t x, y;
    };
    // The expected places belong to a desktop of 640 by 480: a window 100 by 50 can stand at 540,
    // 430 at the furthest, and one 151 wide at 489. Places below zero become 0.
    const CASE cases[] = {
        {"the resource window's place", {513, 110, 151, 89}, 489, 110},
        {"beyond the right and the bottom edge", {600, 450, 100, 50}, 540, 430},
        {"left of and above the desktop", {-20, -5, 100, 50}, 0, 0},
        {"on the desktop: left where it is", {513, 0, 117, 123}, 513, 0},
        {"touching the bottom right corner", {540, 430, 100, 50}, 540, 430},
    };
    RegisterEditorWindowMaker(editor_kind::animals, &MakePlacedWindow);
    for (const CASE& c : cases) {
        placed_window_rect = c.asked;
        window_->ShowWindow(editor_kind::animals);
        GUI_WINDOW* shown = window_->FindWindow(editor_kind::animals);
        ASSERT_NE(shown, nullptr) << c.what;
        EXPECT_EQ(shown->Rect().x, c.x) << c.what;
        EXPECT_EQ(shown->Rect().y, c.y) << c.what;
        EXPECT_EQ(shown->Rect().w, c.asked.w) << c.what;
        // The window must be gone before the next case, or ShowWindow would bring the old one
        // forward and the maker would not use the new rectangle.
        window_->CloseWindow(editor_kind::animals);
        window_->DeleteClosedWindows();
        window_->KindRecord(editor_kind::animals).remembered = 0;  // each case from its own place
    }
}

TEST_F(EditorDesktopWindowTest, ShowingAWindowStopsTheTool)
{
    RegisterEditorWindowMaker(editor_kind::trees, &MakeSmallWindow);
    for (int round = 0; round < 2; ++round) {  // made, then brought to the front
        // Set again in each round, since the first ShowWindow has already cleared it.
        EDITOR_TOOLS.toolActive = 1;
        window_->ShowWindow(editor_kind::trees);
        EXPECT_EQ(EDITOR_TOOLS.toolActive, 0) << round;
    }
}

TEST_F(EditorDesktopWindowTest, EachHiddenKindOfObjectMarksItsOwnButton)
{
    struct CASE {
        uint16_t option;
        std::vector<int> buttons;
    };
    const CASE cases[] = {
        {VIEW_RESOURCE_ICONS, {3}},
        {VIEW_ANIMALS, {5}},
        {VIEW_OBJECT_SPRITES, {2, 4}},
    };
    for (const CASE& c : cases) {
        // Every option is on but the one of this case, so the markers found can only come from
        // that option.
        EDITOR_TOOLS.viewOptions = uint16_t(0xFFFF & ~c.option);
        window_->RefreshToolButtons();
        for (size_t i = 0; i < c.buttons.size(); ++i) {
            ASSERT_NE(window_->Marker(int(i)), nullptr) << c.option;
            EXPECT_EQ(window_->Marker(int(i))->Rect().x, window_->Button(c.buttons[i])->Rect().x) << c.option;
            EXPECT_EQ(window_->Marker(int(i))->Rect().y, window_->Button(c.buttons[i])->Rect().y) << c.option;
        }
        // Markers fill the slots from the front, so an empty slot after the expected ones means
        // that no other button is marked. For the object sprites that is slot 2.
        EXPECT_EQ(window_->Marker(int(c.buttons.size())), nullptr) << c.option;
    }
}

}  // namespace
