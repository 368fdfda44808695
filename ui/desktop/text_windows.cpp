// Text files in viewers: the read-me, the key list and the help pages, and
// the makers of the window kinds whose classes sit at or below the desktop.
#include <cstdio>
#include <memory>

#include "engine/core/file.h"
#include "engine/core/game_values.h"
#include "engine/gui/text_view.h"
#include "ui/desktop/game_desktop.h"
#include "ui/desktop/help_page_table.h"
#include "ui/landscape/landscape_painter.h"
#include "ui/landscape/map_view.h"
#include "ui/landscape/minimap.h"
#include "ui/landscape/view_window.h"

namespace {

// Builds viewer windows from text files and hands the window factory the functions that make
// minimap, view, read-me, key list and help windows. The makers share one signature, and the three
// numbers mean whatever the kind needs: node and mode for a view, page for help. The text makers
// forward to desktop methods that end in OpenTextFile, while the other two build their windows
// themselves. A maker returns a window not yet added to the desktop; CreateWindow does that.
constexpr int16_t viewer_w = 440;
constexpr int16_t viewer_h = 400;
constexpr int32_t readme_title = 172;
constexpr int32_t key_list_title = 182;
constexpr int16_t text_style = 1;
constexpr int16_t help_w = 280;
constexpr int16_t help_h = 164;
constexpr int32_t help_title = 183;
constexpr int16_t help_style = 5;
constexpr int16_t help_style_bit = 0x100;
constexpr uint16_t view_window_size = 1;  // 302 x 248

GUI_WINDOW* MakeMinimap(GAME_DESKTOP& desktop, int32_t, int32_t, int32_t)
{
    // The minimap hides unseen land only while the main view does.
    const LANDSCAPE_PAINTER* main = desktop.MainView() != nullptr ? desktop.MainView()->Painter() : nullptr;
    // With no main view, or one without a painter, fog stays on.
    const bool fog = main == nullptr || (main->view_flags & view_flag::show_everything) == 0;
    MINIMAP_WINDOW* window = new MINIMAP_WINDOW(0, 0, fog);
    // The window is made at (0, 0) first because its size is read back from it, and centring needs
    // that size.
    RECT rect = window->Rect();
    window->SetRect(desktop.CentreRect(rect));
    return window;
}

// A view window on node (x, y) in the view mode; a following one follows
// the figure nearest to the node.
GUI_WINDOW* MakeViewWindow(GAME_DESKTOP& desktop, int32_t x, int32_t y, int32_t mode)
{
    RECT rect = VIEW_WINDOW::SizeOf(view_window_size);
    desktop.CentreRect(rect);
    VIEW_WINDOW* window =
        new VIEW_WINDOW(rect, VIEW_WINDOW_TITLE, static_cast<uint16_t>(mode), view_window_size);
    if (MAP_VIEW* view = window->View()) {
        if (view->Painter() != nullptr) view->Painter()->zoom = 1;
        view->CentreOnNode(static_cast<int16_t>(x), static_cast<int16_t>(y));
        // FollowNearest is given no coordinates, so the view has to be centred on the node before
        // it is called.
        if (mode == view_window_mode::follow) view->FollowNearest();
    }
    desktop.AddUpdateWindow(window);
    return window;
}

GUI_WINDOW* MakeReadme(GAME_DESKTOP& desktop, int32_t, int32_t, int32_t)
{
    return desktop.OpenReadme(readme_title, "README.TXT", text_style, false);
}

GUI_WINDOW* MakeKeyList(GAME_DESKTOP& desktop, int32_t, int32_t, int32_t)
{
    // Any language other than German gets the English file.
    return desktop.OpenReadme(key_list_title, IsLanguageGerman() ? "DATA\\TXT2\\KEYS.GER" : "DATA\\TXT2\\KEYS.ENG",
                              text_style, false);
}

GUI_WINDOW* MakeHelpPage(GAME_DESKTOP& desktop, int32_t page, int32_t, int32_t)
{
    return desktop.OpenHelpPage(page);
}

}  // namespace

void RegisterDesktopWindowMakers()
{
    RegisterWindowMaker(window_kind::minimap, &MakeMinimap);
    RegisterWindowMaker(window_kind::first_view, &MakeViewWindow);
    // Each kind allows one open window, so registering one maker under two kinds is what permits
    // two views.
    RegisterWindowMaker(window_kind::second_view, &MakeViewWindow);
    RegisterWindowMaker(window_kind::readme, &MakeReadme);
    RegisterWindowMaker(window_kind::key_list, &MakeKeyList);
    RegisterWindowMaker(window_kind::help, &MakeHelpPage);
}

GUI_WINDOW* GAME_DESKTOP::OpenTextFile(int32_t title, const char* file_name, int16_t style, int16_t w, int16_t h,
                                       bool fit)
{
    // The file is read before the viewer is made, so that a missing file
    // leaves no half-made window behind.
    engine::FILE file(file_name);
    file.Reset(0);
    const int32_t size = file.Size();
    // One byte more than the file holds, for the closing zero: 25 bytes of text need 26, with the
    // zero at text[25]. An empty file gives a one-byte buffer and an empty string.
    std::unique_ptr<char[]> text(new char[static_cast<size_t>(size > 0 ? size : 0) + 1]);
    if (size > 0) file.ReadExact(text.get(), static_cast<size_t>(size));
    text[size > 0 ? size : 0] = 0;
    file.Close();

    TEXT_VIEWER_WINDOW* viewer = new TEXT_VIEWER_WINDOW(RECT{0, 0, w, h}, title, style);
    viewer->AddText(text.get());
    // Fitting replaces the height given in h, which then serves only as a starting size.
    if (fit) viewer->FitHeight();
    return viewer;
}

GUI_WINDOW* GAME_DESKTOP::OpenReadme(int32_t title, const char* file_name, int16_t style, bool fit)
{
    return OpenTextFile(title, file_name, style, viewer_w, viewer_h, fit);
}

GUI_WINDOW* GAME_DESKTOP::OpenHelpPage(int32_t page)
{
    int16_t w = help_w;
    int16_t h = help_h;
    int32_t title = help_title;
    int16_t style = help_style;
    int32_t file_number = page;
    // The defaults above stand for a page without a row. The loop does not stop at a match, so the
    // last of several equal rows would win.
    for (const HELP_PAGE_ROW& row : HELP_PAGES) {
        if (row.page != page) continue;
        w = row.width;
        h = row.height;
        title = row.title;
        style = row.style;
        file_number = row.page;
    }
    // The number is padded with zeros to four digits: page 7 gives HELP0007. Even an
    // eleven-character number makes 31 characters and the closing zero, which fits in 40.
    char name[40];
    std::snprintf(name, sizeof name, "DATA\\ONLINE\\HELP%4.4d.%s", static_cast<int>(file_number),
                  IsLanguageGerman() ? "GER" : "ENG");
    return OpenTextFile(title, name, static_cast<int16_t>(style | help_style_bit), w, h, true);
}
