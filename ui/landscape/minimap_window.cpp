// The minimap window: the minimap with its three option buttons and the
// button that toggles an enlarged size.
#include "engine/core/game_values.h"
#include "engine/gfx/painter.h"
#include "engine/gui/button.h"
#include "ui/landscape/minimap.h"

namespace {

// Builds a dialog around a minimap and turns button commands into changes of the minimap's flags
// or of the window's size. The constructor measures the minimap picture, sizes the frame from it,
// adds the children and then places the buttons. Commands for the main view and for closing go to
// the parent, unknown ones to the base dialog. PlaceButtons works from the current rect_, so it
// has to run again after a change of size.
constexpr int32_t TITLE_TEXT = 157;
constexpr uint16_t DIALOG_STYLE = 11;
constexpr uint16_t TOGGLE_STYLE = 1;
constexpr uint16_t PLAIN_STYLE = 0;
constexpr int16_t MINIMAP_X = 19;
constexpr int16_t MINIMAP_Y = 29;
constexpr int16_t BUTTON_SIDE = 36;
constexpr int16_t BUTTON_FROM_BOTTOM = 52;
constexpr int16_t SIZE_BUTTON_FROM_RIGHT = 55;
constexpr int16_t ENLARGED_W = 262;
constexpr int16_t ENLARGED_H = 312;
constexpr const char* OPTION_PICTURES[3] = {"io067", "io068", "io069"};
constexpr const char* SIZE_PICTURE = "io090";
constexpr int32_t NO_TOOLTIP = -1;

}  // namespace

MINIMAP_WINDOW::MINIMAP_WINDOW(int16_t x, int16_t y, bool fog)
{
    int16_t w = 0;
    int16_t h = 0;
    MinimapPictureSize(w, h);
    const RECT rect{x, y, static_cast<int16_t>(w + MINIMAP_FRAME_WIDTH), static_cast<int16_t>(h + MINIMAP_FRAME_HEIGHT)};
    DIALOG_WINDOW::Init(rect, TITLE_TEXT, DIALOG_STYLE, nullptr);
    SetMinimap(new MINIMAP(RECT{MINIMAP_X, MINIMAP_Y, w, h}, fog));
    for (int i = 0; i < 3; ++i) {
        // The position stays at 0, 0 until PlaceButtons runs at the end. The command ids count up
        // from toggle_territory in the order of OPTION_PICTURES.
        options_[i] = new PICTURE_BUTTON(RECT{0, 0, BUTTON_SIDE, BUTTON_SIDE}, OPTION_PICTURES[i], TOGGLE_STYLE,
                                         static_cast<uint16_t>(minimap_command::toggle_territory + i), NO_TOOLTIP);
        AddChild(options_[i]);
    }
    if (LOW_MEMORY_MODE == 0) {
        size_button_ = new PICTURE_BUTTON(RECT{0, 0, BUTTON_SIDE, BUTTON_SIDE}, SIZE_PICTURE, PLAIN_STYLE,
                                          minimap_command::toggle_size, NO_TOOLTIP);
        AddChild(size_button_);
    }
    PlaceButtons();
}

void MINIMAP_WINDOW::SetMinimap(MINIMAP* minimap)
{
    minimap_ = minimap;
    AddChild(minimap_);
}

void MINIMAP_WINDOW::PlaceButtons()
{
    const auto row = static_cast<int16_t>(rect_.h - BUTTON_FROM_BOTTOM);
    for (int i = 0; i < 3; ++i)
        if (options_[i] != nullptr)
            options_[i]->MoveTo(static_cast<int16_t>(MINIMAP_X + BUTTON_SIDE * i), row);
    if (size_button_ != nullptr)
        size_button_->MoveTo(static_cast<int16_t>(rect_.w - SIZE_BUTTON_FROM_RIGHT), row);
}

intptr_t MINIMAP_WINDOW::Command(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b)
{
    switch (command) {
    case minimap_command::toggle_territory:
    case minimap_command::toggle_buildings:
    case minimap_command::toggle_roads:
        // The distance from toggle_territory picks the bit: 0, 1 and 2 give the flags 1, 2 and 4,
        // so the three ids must stay consecutive.
        minimap_->ToggleFlags(static_cast<uint16_t>(1 << (command - minimap_command::toggle_territory)), true);
        return 1;
    case minimap_command::centre_main_view:
        return parent_ != nullptr ? parent_->Command(this, command, a, b) : 0;
    case minimap_command::toggle_size:
        if (enlarged_) {
            Resize(saved_w_, saved_h_);
        } else {
            // The old size must be stored before Resize, because the next toggle returns to it.
            saved_w_ = rect_.w;
            saved_h_ = rect_.h;
            Resize(ENLARGED_W, ENLARGED_H);
        }
        enlarged_ = !enlarged_;
        // The buttons hang on the right and bottom edges: at 262 by 312 the row lies at 312 - 52 =
        // 260 and the size button at 262 - 55 = 207.
        PlaceButtons();
        InvalidateAll();
        return 1;
    case minimap_command::close:
        return parent_ != nullptr ? parent_->Command(this, gui_command_remove_window, 0, 0) : 0;
    case minimap_command::iconify:
        return FRAMED_WINDOW::Command(sender, gui_command_iconify, a, b);
    default:
        return DIALOG_WINDOW::Command(sender, command, a, b);
    }
}

void MINIMAP_WINDOW::Draw(CLIP& surface, const RECT& clip)
{
    RECT area;
    // The background goes down before the base class draws, or it would cover what the base class
    // paints.
    if (area.Intersect(clip, rect_)) {
        PAINTER painter(&surface);
        painter.FillRect(area, minimap_colour::window_back);
    }
    DIALOG_WINDOW::Draw(surface, clip);
}
