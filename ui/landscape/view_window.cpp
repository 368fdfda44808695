// The view window: its map view is the client area, its buttons sit in a
// row at the bottom.
#include "ui/landscape/view_window.h"

#include "engine/core/game_values.h"
#include "engine/gui/button.h"
#include "ui/landscape/map_view.h"

namespace {

constexpr uint16_t DIALOG_STYLE = 11;
constexpr uint16_t PLAIN_STYLE = 0;
constexpr int16_t BUTTON_SIDE = 36;
constexpr int16_t SIZES[VIEW_WINDOW_SIZES][2] = {{262, 192}, {302, 248}, {342, 312}};
constexpr int MAX_ZOOM = 2;

struct BUTTON_ROW {
    const char* picture;
    uint16_t command;
    int32_t help;
};
// The constructor takes the first button_count_ rows, so the order matters: a free window gets
// only zoom, and low memory drops the last row, size.
constexpr BUTTON_ROW BUTTONS[4] = {
    {"io018", view_window_command::zoom, 206},
    {"io025", view_window_command::follow, 207},
    {"io089", view_window_command::show_in_main_view, 219},
    {"io091", view_window_command::size, 200},
};

}  // namespace

// An index past the table gives the first size; the position is left at 0, 0 for the caller to
// fill in.
RECT VIEW_WINDOW::SizeOf(uint16_t size_index)
{
    const int i = size_index < VIEW_WINDOW_SIZES ? size_index : 0;
    return RECT{0, 0, SIZES[i][0], SIZES[i][1]};
}

VIEW_WINDOW::VIEW_WINDOW(const RECT& rect, int32_t title_id, uint16_t mode, uint16_t size_index)
    : mode_(mode), size_index_(size_index < VIEW_WINDOW_SIZES ? size_index : 0)
{
    // Only the position of rect is used; width and height come from the size table.
    RECT sized = SizeOf(size_index_);
    sized.x = rect.x;
    sized.y = rect.y;
    DIALOG_WINDOW::Init(sized, title_id, DIALOG_STYLE, nullptr);
    button_count_ = mode_ == view_window_mode::free ? 1 : (LOW_MEMORY_MODE != 0 ? 3 : 4);
    for (int i = 0; i < button_count_; ++i) {
        buttons_[i] = new PICTURE_BUTTON(RECT{0, 0, BUTTON_SIDE, BUTTON_SIDE}, BUTTONS[i].picture, PLAIN_STYLE,
                                         BUTTONS[i].command, BUTTONS[i].help);
        AddChild(buttons_[i]);
    }
    PlaceButtons();
}

// Reads mode_, which must therefore be set before the background is made. The view is kept in
// view_ so that Command can reach it.
GUI_ELEMENT* VIEW_WINDOW::CreateBackground(const RECT& rect)
{
    view_ = new MAP_VIEW(rect, mode_, false);
    return view_;
}

void VIEW_WINDOW::PlaceButtons()
{
    if (mode_ == view_window_mode::free) {
        buttons_[0]->MoveTo(19, static_cast<int16_t>(rect_.h - 52));
        return;
    }
    const auto y = static_cast<int16_t>(rect_.h - 50);
    // Half of four 36-pixel buttons is 72, so a full row is centred: at width 262 it starts at 131
    // - 72 = 59 and ends at 203. Three buttons keep the same first places.
    for (int i = 0; i < button_count_; ++i)
        buttons_[i]->MoveTo(static_cast<int16_t>(rect_.w / 2 - 72 + BUTTON_SIDE * i), y);
}

// Does its work only after a size change: Command resizes the window and sets rebuild_, and the
// next call moves the buttons to the new bottom edge and clears the mark.
void VIEW_WINDOW::Refresh()
{
    if (rebuild_ == 0)
        return;
    rebuild_ = 0;
    PlaceButtons();
    InvalidateAll();
}

intptr_t VIEW_WINDOW::Command(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b)
{
    switch (command) {
    case view_window_command::zoom:
        if (view_ != nullptr && view_->Painter() != nullptr) {
            LANDSCAPE_PAINTER& painter = *view_->Painter();
            // Steps through 0, 1, 2 and back to 0.
            painter.zoom = static_cast<uint16_t>(painter.zoom >= MAX_ZOOM ? 0 : painter.zoom + 1);
            view_->RequestRedraw();
        }
        return 1;
    case view_window_command::follow:
        return view_ != nullptr ? view_->Command(this, MAP_VIEW_TOGGLE_FOLLOW, a, b) : 0;
    case view_window_command::show_in_main_view: {
        // The cast gives null when the desktop is of another kind; the command then returns 0 and
        // moves nothing.
        MAP_VIEW_DESKTOP* desktop = dynamic_cast<MAP_VIEW_DESKTOP*>(GetDesktop());
        if (view_ == nullptr || view_->Painter() == nullptr || desktop == nullptr)
            return 0;
        int16_t x = 0;
        int16_t y = 0;
        view_->Painter()->CentreNode(x, y);
        desktop->GoTo(x, y);
        return 1;
    }
    case view_window_command::size: {
        // The remainder wraps the last size round to the first, so the index stays within the
        // table.
        size_index_ = static_cast<uint16_t>((size_index_ + 1) % VIEW_WINDOW_SIZES);
        const RECT size = SizeOf(size_index_);
        Resize(size.w, size.h);
        rebuild_ = 1;
        return 1;
    }
    default:
        return DIALOG_WINDOW::Command(sender, command, a, b);
    }
}
