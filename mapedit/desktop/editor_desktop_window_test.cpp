// The editor's desktop window on the data set's archives over a small
// world: its factory, its buttons and keys acting on the tool settings,
// the markers of hidden objects, and the world windows made anew.
#include "mapedit/desktop/editor_desktop_window.h"

#include <gtest/gtest.h>

#include <memory>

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

constexpr uint8_t kKeypadPlus = 78;
constexpr uint8_t kKeypadMinus = 74;
constexpr uint8_t kF7 = 65;
constexpr int16_t kAlt = 0x10;

GUI_WINDOW* MakeSmallWindow(GAME_DESKTOP& desktop, int32_t, int32_t, int32_t)
{
    RECT rect{0, 0, 150, 100};
    return new DIALOG_WINDOW(desktop.CentreRect(rect), 100, 0, nullptr);
}

class EditorDesktopWindowTest : public DESKTOP_TEST {
protected:
    void SetUp() override
    {
        DESKTOP_TEST::SetUp();
        EDITOR_TOOLS = TOOL_SETTINGS{};
        ClearEditorWindowMakers();
        ClearWindowMakers();
        MakeGame();
        InstallEditorDesktopHooks();
        ConsoleClearRawOutput();
        window_ = std::make_unique<EDITOR_DESKTOP_WINDOW>();
    }
    void TearDown() override
    {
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
    static REMAP_TABLE* adding_one = nullptr;
    adding_one = new REMAP_TABLE(int16_t(256));
    for (int i = 0; i < 256; ++i) adding_one->Entries()[i] = uint8_t(i + 1);
    GUI_UI.resource_remap = [](int number) { return number == 3 ? adding_one : nullptr; };
    // The buttons' pictures are the editor's icons.
    DeleteAndClear(GUI_PICTURE_ARCHIVE);
    GUI_PICTURE_ARCHIVE = new RESOURCE_ARCHIVE("data\\io\\editio", false);
    EDITOR_TOOLS.toolMode = 3;
    window_->RefreshToolButtons();
    // Each button drawn on its own; the colour of a point of its picture.
    auto colour_of = [](PICTURE_BUTTON& button, const GUI_LOOK& look) {
        const GUI_LOOK_SCOPE in_use(look);
        const RECT& r = button.Rect();
        CLIP surface(int16_t(r.x + r.w), int16_t(r.y + r.h));
        surface.Clear(0);
        button.Draw(surface, r);
        return int(surface.Pixels()[(r.y + r.h / 2) * surface.Pitch() + r.x + r.w / 2]);
    };
    const GUI_LOOK undarkened{false, false, 0, 0};
    for (int i : {1, 2, 3}) {
        PICTURE_BUTTON& button = *window_->Button(i);
        const int bare = colour_of(button, undarkened);
        const int darker_by = i == 2 ? 4 : 0;
        EXPECT_EQ(colour_of(button, EDITOR_GUI_LOOK), (bare + darker_by) & 0xFF) << "button " << i;
    }
    GUI_UI.resource_remap = [](int) -> REMAP_TABLE* { return nullptr; };
    DeleteAndClear(adding_one);
}

TEST_F(EditorDesktopWindowTest, KeypadKeysStepTheBrushWithinItsRange)
{
    EDITOR_TOOLS.brushSize = 0;
    for (int i = 0; i < 4; ++i) PressKey(kKeypadPlus);
    EXPECT_EQ(EDITOR_TOOLS.brushSize, 3);
    EDITOR_TOOLS.brushSize = 0;
    PressKey(kKeypadMinus);
    EXPECT_EQ(EDITOR_TOOLS.brushSize, 0);
    PressKey(4);  // the digit 3
    EXPECT_EQ(EDITOR_TOOLS.brushSize, 2);
}

TEST_F(EditorDesktopWindowTest, AltF7TogglesTheObjectSpritesAndMarksTheButtons)
{
    const uint16_t mode = EDITOR_TOOLS.toolMode;
    PressKey(kF7, kAlt);
    EXPECT_EQ(EDITOR_TOOLS.viewOptions & VIEW_OBJECT_SPRITES, 0);
    EXPECT_EQ(EDITOR_TOOLS.toolMode, mode);
    EXPECT_EQ(window_->OpenWindowCount(), 0u);
    // Markers over the tree and the rock buttons.
    ASSERT_NE(window_->Marker(0), nullptr);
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
    for (int round = 0; round < 2; ++round) {
        ReopenWorldWindows(*window_);
        EXPECT_NE(window_->FindWindow(editor_kind::trees), nullptr) << round;
        EXPECT_EQ(OpenCount(editor_kind::trees), 1) << round;
        EXPECT_EQ(window_->FindWindow(editor_kind::terrain), nullptr) << "a closed window stays closed";
        EXPECT_EQ(window_->OpenWindowCount(), 1u) << round;
    }
}

}  // namespace
