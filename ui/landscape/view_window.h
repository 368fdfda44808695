// A small movable window with a map view of its own: a second look at
// another part of the map that can follow a figure, be zoomed, take three
// sizes and send the main view to the place it shows.
#pragma once

#include <cstdint>

#include "engine/gui/framed_window.h"

class MAP_VIEW;
class PICTURE_BUTTON;

namespace view_window_command {
inline constexpr uint16_t zoom = 10200;
inline constexpr uint16_t follow = 10201;
inline constexpr uint16_t show_in_main_view = 10202;
inline constexpr uint16_t size = 10203;
}  // namespace view_window_command

/// View modes: a free view with only the zoom button, a view following the
/// figure nearest to its centre, a fixed view.
namespace view_window_mode {
inline constexpr uint16_t free = 0;
inline constexpr uint16_t follow = 1;
inline constexpr uint16_t fixed = 2;
}  // namespace view_window_mode

inline constexpr int VIEW_WINDOW_SIZES = 3;
inline constexpr int32_t VIEW_WINDOW_TITLE = 158;

class VIEW_WINDOW : public DIALOG_WINDOW {
public:
    /// A window at the rectangle's place in the size of `size_index`.
    VIEW_WINDOW(const RECT& rect, int32_t title_id, uint16_t mode, uint16_t size_index);

    GUI_ELEMENT* CreateBackground(const RECT& rect) override;
    intptr_t Command(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b) override;
    /// The periodic update: lays the buttons out again after a resize.
    void Refresh() override;

    MAP_VIEW* View() const { return view_; }
    uint16_t SizeIndex() const { return size_index_; }
    bool RebuildPending() const { return rebuild_ != 0; }
    /// The window size of a size index.
    static RECT SizeOf(uint16_t size_index);

private:
    void PlaceButtons();

    uint16_t mode_;
    uint16_t size_index_;
    uint16_t rebuild_ = 0;
    MAP_VIEW* view_ = nullptr;
    PICTURE_BUTTON* buttons_[4] = {};
    int button_count_ = 0;
};
