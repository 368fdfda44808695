// FRAMED_WINDOW: the window every player sees: a picture frame, a title
// bar that drags it, four corner icons (close, iconify, zoom or blank), a
// tiled background, and an iconified state in which only the title bar
// shows. DIALOG_WINDOW takes a text id as its title, closes on Esc, Alt+W
// or a right click outside its controls, and may tint what it draws.
#pragma once

#include <cstdint>

#include "engine/gui/gui_window.h"

class FRAME_ICON;
class REMAP_TABLE;

/// Flags of FRAMED_WINDOW::Init; other bits are ignored.
enum FRAME_FLAGS : uint16_t {
    frame_close_icon = 0x01,
    frame_iconify_icon = 0x02,
    frame_zoom_icon = 0x04,
};

/// Where a frame sets the corner icons its flags leave out. The game fills
/// every corner, a blank icon standing in for a missing close or iconify
/// icon; the editor leaves those two corners bare and keeps its bottom-right
/// icon one pixel further in from the right edge.
struct FRAME_CORNERS {
    bool blank_top_corners = true;
    /// Pixels between the bottom-right icon and the window's right edge.
    int16_t bottom_right_gap = 1;
};
/// The layout every framed window made from now on follows.
extern FRAME_CORNERS FRAME_CORNER_LAYOUT;

class FRAMED_WINDOW : public GUI_WINDOW {
public:
    static constexpr int16_t min_width = 100;
    static constexpr int16_t min_height = 32;

    FRAMED_WINDOW() = default;
    FRAMED_WINDOW(const RECT& rect, const char* title, uint16_t flags) { FRAMED_WINDOW::Init(rect, title, flags); }
    ~FRAMED_WINDOW() override { FRAMED_WINDOW::Done(); }

    /// Releases the frame pictures.
    void Done() override;
    using GUI_WINDOW::Init;
    void Init(const RECT& rect, const char* title, uint16_t flags);

    void Draw(CLIP& surface, const RECT& clip) override;
    /// The window's routing; on event 9 also the frame's layout.
    int HandleEvent(GUI_ELEMENT* sender, uint16_t type, OBJECT* data, intptr_t arg) override;
    /// Command 5 iconifies or restores.
    intptr_t Command(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b) override;
    bool IsIconified() const override { return iconified_ != 0; }
    GUI_ELEMENT* CreateTitleBar(const char* title, const RECT& rect) override;
    /// The background of the client area.
    virtual GUI_ELEMENT* CreateBackground(const RECT& rect);

    /// The title bar's rectangle for a window at `window` (in the window's
    /// parent's coordinates).
    RECT TitleBarRect(const RECT& window) const;
    GUI_ELEMENT* Background() const { return background_; }

protected:
    void FetchFramePictures();

    enum { left_border, right_border, left_frame, right_frame, bottom_frame, pattern, title_passive, picture_count };
    CLIP* pictures_[picture_count] = {};
    FRAME_ICON* top_right_ = nullptr;
    FRAME_ICON* bottom_left_ = nullptr;
    FRAME_ICON* bottom_right_ = nullptr;
    int16_t saved_height_ = 0;
    uint8_t iconified_ = 0;
    GUI_ELEMENT* background_ = nullptr;
};

class DIALOG_WINDOW : public FRAMED_WINDOW {
public:
    DIALOG_WINDOW() = default;
    DIALOG_WINDOW(const RECT& rect, int32_t title_id, uint16_t flags, const REMAP_TABLE* remap)
    {
        DIALOG_WINDOW::Init(rect, title_id, flags, remap);
    }

    using FRAMED_WINDOW::Init;
    void Init(const RECT& rect, int32_t title_id, uint16_t flags, const REMAP_TABLE* remap);
    /// Init with no flags and no remap table.
    void InitSimple(const RECT& rect, int32_t title_id);

    void Draw(CLIP& surface, const RECT& clip) override;
    int HandleEvent(GUI_ELEMENT* sender, uint16_t type, OBJECT* data, intptr_t arg) override;
    GUI_ELEMENT* CreateTitleBar(const char* title, const RECT& rect) override;
    /// Game windows update their contents here.
    virtual void Refresh() {}

    int32_t TitleId() const { return title_id_; }

private:
    int32_t title_id_ = -1;
    const REMAP_TABLE* remap_ = nullptr;
};

/// The dialog part of the game's text pages.
class TEXTPAGE_WINDOW : public DIALOG_WINDOW {
public:
    TEXTPAGE_WINDOW(const RECT& rect, int32_t title_id) { InitSimple(rect, title_id); }
};
