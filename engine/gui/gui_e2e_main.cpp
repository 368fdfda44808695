// The program behind the toolkit's end-to-end test: in a game tree made by
// the data tool it opens the engine and GUI archives and the 640x480 VESA
// screen, and shows a desktop with a coloured background and a dialog
// (close, iconify and zoom icons) holding a 20-item list with its scroll
// bar, an input field and two buttons, one of which opens a text viewer
// with a long text. It prints every command it gets and ends with exit
// code 0 once the dialog is closed.
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/core/core_classes.h"
#include "engine/core/heap_init.h"
#include "engine/core/string_table.h"
#include "engine/devices/engine_devices.h"
#include "engine/devices/event_manager.h"
#include "engine/devices/keyboard.h"
#include "engine/devices/mouse.h"
#include "engine/devices/mouse_driver.h"
#include "engine/devices/timer.h"
#include "engine/gfx/engine_resources.h"
#include "engine/gfx/gfx_classes.h"
#include "engine/gfx/resource_archive.h"
#include "engine/gfx/system_fonts.h"
#include "engine/gfx/vesa_screen.h"
#include "engine/gui/button.h"
#include "engine/gui/desktop.h"
#include "engine/gui/framed_window.h"
#include "engine/gui/gui_pictures.h"
#include "engine/gui/gui_texts.h"
#include "engine/gui/input_field.h"
#include "engine/gui/list_box.h"
#include "engine/gui/panel.h"
#include "engine/gui/scroll_bar.h"
#include "engine/gui/text_view.h"
#include "platform/console.h"
#include "platform/pc.h"
#include "platform/process_exit.h"

namespace {

constexpr uint16_t mode_640x480 = 0x101;
constexpr uint32_t heap_granularity = 16;
constexpr int exit_code_closed = 0;
constexpr int exit_code_failed = 2;
constexpr uint8_t background_colour = 40;

// The program's own texts.
enum TEXT_ID : int32_t { text_dialog_title, text_viewer_title, text_open, text_press, text_count };
// The id is the index, so the strings keep the order of TEXT_ID. An id added before text_count
// without a string here would leave a null pointer at the end.
constexpr const char* texts[text_count] = {"Toolkit dialog", "A long text", "Open text", "Press me"};

// These two reach TEST_DIALOG::Command together with the toolkit's own numbers, so they must
// differ from those of the window (1, 2 and 5) and of the controls.
constexpr uint16_t command_open_viewer = 200;
constexpr uint16_t command_press = 201;
constexpr int item_count = 20;

RECT Box(int x, int y, int w, int h)
{
    RECT r;
    r.Set(x, y, w, h);
    return r;
}

/// The dialog: a list with its scroll bar, an input field and two buttons.
class TEST_DIALOG : public DIALOG_WINDOW {
public:
    // The boxes of the controls are relative to the dialog: with the dialog at (40, 40), the
    // button at (250, 60) appears at (290, 100).
    TEST_DIALOG() : DIALOG_WINDOW(Box(40, 40, 360, 300), text_dialog_title, 7, nullptr)
    {
        list_ = new LIST_BOX(Box(20, 30, 200, 150));
        for (int i = 0; i < item_count; ++i) {
            char item[16];
            std::snprintf(item, sizeof item, "Item %02d", i);
            list_->AddItem(item, false);
        }
        AddChild(list_);
        // Only whole rows count, as the integer division drops the rest: with a font 11 pixels
        // high, 146 / 11 gives 13 rows.
        const int rows = (150 - 4) / SYSTEM_FONTS[0]->GetHeight();
        // The bar gets the address of the list's first visible row and not a copy, so both work on
        // one value and the list must exist before the bar.
        AddChild(new SCROLL_BAR(Box(222, 30, 16, 150), 0, item_count, rows, list_->GetFirstVisibleAddress()));
        field_ = new INPUT_FIELD(Box(20, 190, 200, 20), "name", 0, 20, false);
        AddChild(field_);
        AddChild(new TEXT_BUTTON(Box(250, 30, 90, 24), text_open, 0, command_open_viewer, -1));
        AddChild(new TEXT_BUTTON(Box(250, 60, 90, 24), text_press, 1, command_press, -1));
    }

    intptr_t Command(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b) override
    {
        // Closing and iconifying belong to the base class. They leave before the print below, so
        // neither shows up in the output.
        if (command == gui_command_close || command == gui_command_iconify) {
            return DIALOG_WINDOW::Command(sender, command, a, b);
        }
        // Only with kInputFinished does b hold a pointer to the text. For other commands it must
        // not be read as one, so the text comes from the field.
        const char* text = command == kInputFinished ? reinterpret_cast<const char*>(b) : field_->GetText();
        ConsolePrintf("Command %d: item %d, value %d, text \"%s\".\n", command, list_->Selected(),
                      *list_->GetFirstVisibleAddress(), text);
        // The bar has already changed the shared first row, so the list only needs a redraw.
        if (command == kScrollBarChanged) list_->InvalidateAll();
        if (command == command_open_viewer) OpenViewer();
        return 0;
    }

private:
    void OpenViewer()
    {
        TEXT_VIEWER_WINDOW* viewer = new TEXT_VIEWER_WINDOW(Box(0, 0, 400, 300), text_viewer_title, 0);
        for (int i = 0; i < 40; ++i) {
            // The longest line, with a two-digit number, has 47 characters and its terminator, so
            // it fits.
            char line[64];
            std::snprintf(line, sizeof line, "Line %d of the long text that the viewer shows.", i);
            viewer->AddText(line);
        }
        // The cast is unchecked: it relies on the dialog having been added straight to a desktop,
        // as RunDesktop does.
        static_cast<DESKTOP*>(parent_)->AddWindow(viewer);
    }

    LIST_BOX* list_ = nullptr;
    INPUT_FIELD* field_ = nullptr;
};

/// The desktop notes when its dialog is closed.
class TEST_DESKTOP : public DESKTOP {
public:
    TEST_DESKTOP() : DESKTOP(Box(0, 0, 640, 480), "desktop", SYSTEM_FONTS[0], 0) {}
    using DESKTOP::HandleEvent;
    int HandleEvent(GUI_ELEMENT* sender, uint16_t type, OBJECT* data, intptr_t arg) override
    {
        // Comparing with the dialog keeps the closing of a text viewer from ending the program.
        // The pointer is cleared before the base class handles the event, and data is only
        // compared here.
        if (type == gui_event_window_closed && data == dialog) {
            ConsolePrintf("Dialog closed.\n");
            dialog = nullptr;
        }
        return DESKTOP::HandleEvent(sender, type, data, arg);
    }
    // The window that RunDesktop waits for; null ends its loop.
    GUI_WINDOW* dialog = nullptr;
};

void RunDesktop()
{
    TEST_DESKTOP desktop;
    desktop.AddChild(new COLOUR_BOX(Box(0, 0, 640, 480), background_colour));
    // The pointer is set before the window is added, so the loop below has something to wait for
    // and the close event can be recognised.
    desktop.dialog = new TEST_DIALOG();
    desktop.AddWindow(desktop.dialog);
    // Each round draws what has been invalidated, waits a tick and then delivers input. Only an
    // event handled in Pump can clear the pointer.
    while (desktop.dialog != nullptr) {
        desktop.Update();
        WaitTicks(1);
        EventManager()->Pump();
    }
    // The loop ends right after the Pump that closed the dialog, so this draws the desktop once
    // more without it.
    desktop.Update();
}

int RunToolkit()
{
    // Locals are destroyed in reverse order, so the heap set up here outlives the devices and the
    // mouse hook.
    HEAP_INIT heap(heap_granularity);
    ENGINE_DEVICES devices;
    MOUSE_DRIVER_HOOK driver_hook;
    if (!driver_hook.Hooked()) {
        ConsolePrintf("No mouse driver.\n");
        return exit_code_failed;
    }
    RegisterCoreClasses();
    RegisterGfxClasses();
    try {
        STRINGTABLE table(text_count);
        for (int i = 0; i < text_count; ++i) table.SetString(static_cast<uint32_t>(i), texts[i]);
        // The dialog and its buttons name their texts by id, so the table must be in place before
        // RunDesktop creates them.
        GUI_TEXT_TABLES[0] = &table;
        VESA_SCREEN screen(mode_640x480);
        OpenEngineResources(false);
        ApplyDefaultPalette();
        FONT* fonts[kSystemFontCount];
        GetSystemFonts(fonts);
        RESOURCE_ARCHIVE* pictures = new RESOURCE_ARCHIVE("data\\io\\io", false);
        GUI_PICTURE_ARCHIVE = pictures;
        // The desktop is a local of RunDesktop and is gone on return, so the pictures and fonts
        // are given back only after the last drawing.
        RunDesktop();
        // Cleared before the archive is deleted, so that GetGuiPicture finds no archive instead of
        // a deleted one.
        GUI_PICTURE_ARCHIVE = nullptr;
        pictures->Delete();
        ReleaseSystemFonts(fonts);
        CloseEngineResources();
        GUI_TEXT_TABLES[0] = nullptr;
    } catch (const BASE_ERROR& error) {
        ConsolePrintf("Toolkit error: %s\n", error.what());
        return exit_code_failed;
    }
    return exit_code_closed;
}

}  // namespace

int main(int argc, char** argv)
{
    PlatformStart(PlatformSettingsFromEnvironment(argc, argv, nullptr));
    // RunToolkit has returned by the time PlatformExit is called, so its devices, hook and heap
    // have already been torn down.
    PlatformExit(RunToolkit());
}
