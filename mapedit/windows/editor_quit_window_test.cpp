/*
 * Checks how the quit window reacts to keys and button commands, and which remap table it is drawn
 * through. Each test sets a recording screen and makes a desktop that counts Quit calls the
 * current one before it builds the window. Keys travel through the desktop's Dispatch, while
 * button presses are imitated by calling Command directly. The current desktop is global state, so
 * each test clears it before its local desktop is destroyed.
 */
#include "mapedit/windows/editor_quit_window.h"

#include <gtest/gtest.h>

#include "engine/devices/keyboard.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/remap_table.h"
#include "engine/gui/desktop.h"
#include "engine/gui/gui_data_test_support.h"
#include "engine/gui/gui_hooks.h"

namespace {

class QUIT_RECORDING_DESKTOP : public DESKTOP {
public:
    QUIT_RECORDING_DESKTOP() : DESKTOP(::Rect(0, 0, 640, 480), "desk", SYSTEM_FONTS[0], 0) {}
    // Counts the request instead of passing it on, so a test can go on to check that the window
    // has closed.
    void Quit() override { ++quits; }
    int quits = 0;
};

class EditorQuitWindow : public GUI_DATA_TEST {};

TEST_F(EditorQuitWindow, EnterEndsTheEditorEscKeepsItRunning)
{
    RECORDING_SCREEN screen(640, 480);
    SetCurrentScreenTarget(&screen);
    struct CASE {
        uint8_t key;
        int quits;
    };
    // Scan codes 28 and 1 are the main Enter key and Esc; either Enter must quit exactly once, Esc
    // not at all.
    const CASE cases[] = {{28, 1}, {key_keypad_enter, 1}, {1, 0}};
    for (const CASE& c : cases) {
        QUIT_RECORDING_DESKTOP desktop;
        GUI_UI.set_current_desktop(&desktop);
        auto* window = new EDITOR_QUIT_WINDOW;
        desktop.AddWindow(window);
        KEY_EVENT key(event_key_pressed, c.key, 0);
        desktop.Dispatch(&key);
        EXPECT_EQ(desktop.quits, c.quits) << int(c.key);
        EXPECT_EQ(desktop.Windows().Count(), 0u) << "the window closes on " << int(c.key);
        GUI_UI.set_current_desktop(nullptr);
    }
}

TEST_F(EditorQuitWindow, ButtonsQuitOrCloseAndAnyOtherKeyDoesNothing)
{
    RECORDING_SCREEN screen(640, 480);
    SetCurrentScreenTarget(&screen);
    QUIT_RECORDING_DESKTOP desktop;
    GUI_UI.set_current_desktop(&desktop);
    auto* window = new EDITOR_QUIT_WINDOW;
    EXPECT_EQ(window->Rect().w, 165);
    EXPECT_EQ(window->Rect().h, 95);
    desktop.AddWindow(window);
    // 0x1E is the A key, standing for the keys without a meaning here.
    KEY_EVENT letter(event_key_pressed, 0x1E, 0);
    desktop.Dispatch(&letter);
    EXPECT_EQ(desktop.quits, 0);
    EXPECT_EQ(desktop.Windows().Count(), 1u);
    window->Command(nullptr, quit_cancel, 0, 0);
    EXPECT_EQ(desktop.quits, 0);
    EXPECT_EQ(desktop.Windows().Count(), 0u);

    auto* again = new EDITOR_QUIT_WINDOW;
    desktop.AddWindow(again);
    again->Command(nullptr, quit_confirm, 0, 0);
    EXPECT_EQ(desktop.quits, 1);
    EXPECT_EQ(desktop.Windows().Count(), 0u);
    GUI_UI.set_current_desktop(nullptr);
}

TEST_F(EditorQuitWindow, IsTintedThroughRemapTable3)
{
    RECORDING_SCREEN screen(640, 480);
    SetCurrentScreenTarget(&screen);
    QUIT_RECORDING_DESKTOP desktop;
    GUI_UI.set_current_desktop(&desktop);
    // Table 3 turns every colour into 0x55, the others into 0x66.
    static REMAP_TABLE* tables[2] = {};
    for (int t = 0; t < 2; ++t) {
        tables[t] = new REMAP_TABLE(int16_t(256));
        for (int i = 0; i < 256; ++i) tables[t]->Entries()[i] = t == 0 ? 0x55 : 0x66;
    }
    REMAP_TABLE* (*const old_remap)(int) = GUI_UI.resource_remap;
    // A lambda converts to a plain function pointer only if it captures nothing, which is why the
    // tables are static.
    GUI_UI.resource_remap = [](int number) { return number == 3 ? tables[0] : tables[1]; };
    EDITOR_QUIT_WINDOW window;
    CLIP surface(640, 480);
    window.Draw(surface, window.Rect());
    const RECT r = window.Rect();
    // Samples the edges and the inside: for a height of 95 the rows are 0, 47 and 94 from the top.
    // A pixel drawn through another table would read 0x66.
    for (int y : {int{r.y}, r.y + r.h / 2, r.y + r.h - 1})
        for (int x : {int{r.x}, r.x + 20, r.x + r.w / 2, r.x + r.w - 1})
            EXPECT_EQ(surface.Pixels()[y * surface.Pitch() + x], 0x55) << x << "," << y;
    GUI_UI.set_current_desktop(nullptr);
    // The old hook goes back before the tables are freed, so the hook never hands out a deleted
    // table.
    GUI_UI.resource_remap = old_remap;
    for (REMAP_TABLE*& table : tables) DeleteAndClear(table);
}

}  // namespace
