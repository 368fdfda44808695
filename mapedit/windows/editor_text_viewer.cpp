/*
 * Builds the editor's text viewer and turns its input into scrolling or closing. The constructor
 * places the frame and, unless the flags forbid it, adds two picture buttons that send line
 * commands. Keys are handled here and move the view directly; closing is asked of the parent
 * window.
 */
#include "mapedit/windows/editor_text_viewer.h"

#include "engine/devices/event.h"
#include "engine/devices/keyboard.h"
#include "engine/gui/button.h"
#include "engine/gui/gui_style.h"
#include "engine/gui/gui_texts.h"

namespace {

constexpr uint16_t kViewerFrameFlags = 11;
constexpr int16_t kButtonSize = 30;
constexpr int16_t kButtonRight = 44;
constexpr int16_t kLineUpButtonY = 24;
constexpr int16_t kLineDownButtonY = 56;
constexpr uint8_t kScanEscape = 1;
constexpr int32_t kReportTitle = 71;

}  // namespace

EDITOR_TEXT_VIEWER_WINDOW::EDITOR_TEXT_VIEWER_WINDOW(const RECT& rect, int32_t title_id, int16_t flags)
    : TEXT_VIEWER_WINDOW(flags)
{
    // The qualified call runs the frame's own Init, so the rectangle is used as given.
    FRAMED_WINDOW::Init(rect, GetText(title_id), kViewerFrameFlags);
    // Without buttons the viewer still scrolls by keys.
    if ((flags & text_view_no_buttons) != 0) return;
    RECT place;
    // For a width of 420 the buttons start at x = 376 and end at 406, 14 short of the right edge.
    place.Set(rect.w - kButtonRight, kLineUpButtonY, kButtonSize, kButtonSize);
    AddChild(new PICTURE_BUTTON(place, "io015", kStyleSolid, viewer_line_up, -1));
    place.Set(rect.w - kButtonRight, kLineDownButtonY, kButtonSize, kButtonSize);
    AddChild(new PICTURE_BUTTON(place, "io016", kStyleSolid, viewer_line_down, -1));
}

GUI_ELEMENT* EDITOR_TEXT_VIEWER_WINDOW::CreateBackground(const RECT& rect)
{
    return new EDITOR_TEXT_VIEW(rect, Flags());
}

int EDITOR_TEXT_VIEWER_WINDOW::HandleEvent(GUI_ELEMENT* sender, uint16_t type, OBJECT* data, intptr_t arg)
{
    if (type == gui_event_right_pressed) {
        // The parent may drop this window here, so no member is used afterwards.
        if (parent_ != nullptr) parent_->Command(this, gui_command_remove_window, 0, 0);
        return 1;
    }
    if (type != gui_event_key) return FRAMED_WINDOW::HandleEvent(sender, type, data, arg);
    switch (Key(data).ScanCode()) {
    case kScanEscape:
        if (parent_ != nullptr) parent_->Command(this, gui_command_remove_window, 0, 0);
        break;
    case key_cursor_up:
        View()->ScrollUp(1);
        break;
    case key_page_up:
        View()->ScrollUp(10);
        break;
    case key_cursor_down:
        View()->ScrollDown(1);
        break;
    case key_page_down:
        View()->ScrollDown(10);
        break;
    default:
        break;
    }
    // Reports unknown keys as handled too, so the frame's handler does not see them.
    return 1;
}

EDITOR_TEXT_VIEWER_WINDOW* CreateWorldCheckReportWindow()
{
    RECT rect;
    rect.Set(100, 100, 420, 180);
    return new EDITOR_TEXT_VIEWER_WINDOW(rect, kReportTitle, 0);
}
