// The view never writes into the text it is given: it splits a copy. A
// narrow view still wraps after at least one character, so adding text
// always ends.
#include "engine/gui/text_view.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/core/heap_alloc.h"
#include "engine/devices/event.h"
#include "engine/devices/keyboard.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/font.h"
#include "engine/gfx/text_writer.h"
#include "engine/gui/button.h"
#include "engine/gui/desktop.h"
#include "engine/gui/gui_hooks.h"
#include "engine/gui/gui_pictures.h"
#include "engine/gui/gui_style.h"
#include "engine/gui/gui_texts.h"

namespace {

// Shows wrapped text with scrolling, and puts it into a framed window with buttons and keys.
// AddText splits a text at its line breaks, AddPiece wraps each part to WrapWidth, and AddLine
// stores a heap copy in lines_, which Draw writes out from top_ on. The view owns these copies and
// frees them in Done. The window makes the view its background and hands it its own flags; button
// commands reach it through Command and keys through HandleEvent, and both scroll the view.
constexpr int16_t wide_line_gap = 3;
constexpr uint16_t viewer_frame_flags = 11;
constexpr int16_t button_size = 30;
constexpr int16_t button_right = 44;
constexpr int16_t first_button_y = 24;
constexpr int16_t button_step = 32;
constexpr int16_t window_extra_height = 33;
constexpr uint8_t scan_escape = 1;
constexpr uint8_t scan_w = 17;

}  // namespace

TEXT_VIEW::TEXT_VIEW(const RECT& rect, int16_t flags)
{
    PATTERN_ELEMENT::Init(rect, GUI_PICTURE_ARCHIVE, "back_01");
    flags_ = flags;
}

void TEXT_VIEW::Done()
{
    for (int i = 0; i < count_; ++i) {
        Free(lines_[i]);
        lines_[i] = nullptr;
    }
    count_ = 0;
}

// Empties the table without freeing anything, so it may only run on a view that holds no lines.
void TEXT_VIEW::Init()
{
    PATTERN_ELEMENT::Init();
    count_ = 0;
    top_ = 0;
    std::memset(lines_, 0, sizeof lines_);
}

int TEXT_VIEW::WrapWidth() const
{
    const int cells = rect_.w / cell_width;
    // A view beside buttons gives up 4 cells; one that is not plain gives up 6 more, as many as
    // the "000 >" before and the "<" behind a numbered line take.
    int width = (flags_ & text_view_no_buttons) != 0 ? cells : (flags_ & text_view_plain) != 0 ? cells - 4 : cells - 10;
    return width < 1 ? 1 : width;
}

void TEXT_VIEW::AddText(const char* text)
{
    std::string copy(text);
    // Both marks are two characters long, so the replacement keeps every offset: a@@b becomes a,
    // CR, LF, b.
    for (size_t at = copy.find("@@"); at != std::string::npos; at = copy.find("@@", at + 2)) {
        copy[at] = '\r';
        copy[at + 1] = '\n';
    }
    size_t start = 0;
    for (size_t at = copy.find("\r\n"); at != std::string::npos; at = copy.find("\r\n", start)) {
        AddPiece(copy.c_str() + start, static_cast<int>(at - start));
        start = at + 2;
    }
    // The rest after the last break is added even when empty, so a text ending in a break leaves
    // an empty line, and an empty text adds one.
    AddPiece(copy.c_str() + start, static_cast<int>(copy.size() - start));
}

void TEXT_VIEW::AddPiece(const char* text, int length)
{
    const int wrap = WrapWidth();
    while (length > wrap) {
        int cut = 0;
        // Starts at index wrap, since a blank there still lets wrap characters fit, and stops at 1
        // so that a piece is never empty. With wrap 5, "hello big" gives hello and big; "abcdefgh"
        // gives abcde and fgh.
        for (int i = wrap; i >= 1; --i) {
            if (text[i] == ' ') {
                cut = i;
                break;
            }
        }
        const int piece = cut > 0 ? cut : wrap;
        AddLine(text, piece);
        text += piece;
        length -= piece;
        while (length > 0 && *text == ' ') {
            ++text;
            --length;
        }
    }
    AddLine(text, length);
}

void TEXT_VIEW::AddLine(const char* text, int length)
{
    char* line = static_cast<char*>(Malloc(static_cast<size_t>(length) + 1));
    std::memcpy(line, text, static_cast<size_t>(length));
    line[length] = 0;
    // A full table drops its oldest line, and count_ stays at the limit.
    if (count_ == line_limit_) {
        Free(lines_[0]);
        std::memmove(lines_, lines_ + 1, sizeof(char*) * (line_limit_ - 1));
        lines_[line_limit_ - 1] = line;
    } else {
        lines_[count_++] = line;
    }
    // Unless plain, the view jumps to its end with a new line, even after scrolling up: 25 lines
    // with 20 visible give top 5.
    if ((flags_ & text_view_plain) == 0 && top_ < count_ - VisibleLines()) {
        const int top = count_ - VisibleLines();
        top_ = static_cast<int16_t>(top < 0 ? 0 : top);
    }
    InvalidateAll();
}

void TEXT_VIEW::ScrollDown(int n)
{
    int top = top_ + n;
    // Falls below 0 when all lines fit, as 5 - 20 = -15; SetTop raises that to 0 but checks no
    // upper end itself.
    if (top > count_ - VisibleLines()) top = count_ - VisibleLines();
    SetTop(top);
}

void TEXT_VIEW::SetTop(int top)
{
    if (top < 0) top = 0;
    if (top == top_) return;
    top_ = static_cast<int16_t>(top);
    InvalidateAll();
}

void TEXT_VIEW::Clear()
{
    // Only the lines go: the view keeps its place, parent and pattern.
    Done();
    top_ = 0;
    InvalidateAll();
}

int TEXT_VIEW::HandleEvent(GUI_ELEMENT* sender, uint16_t type, OBJECT* data, intptr_t arg)
{
    if (type == gui_event_resized && parent_ != nullptr) {
        iconified_ = parent_->GetState() == gui_state_iconified ? 1 : 0;
    }
    return PATTERN_ELEMENT::HandleEvent(sender, type, data, arg);
}

void TEXT_VIEW::Draw(CLIP& surface, const RECT& clip)
{
    if (iconified_) return;
    if ((flags_ & text_view_no_background) == 0) PATTERN_ELEMENT::Draw(surface, clip);
    FONT* font = GetDesktopFont();
    if (font == nullptr) return;
    CLIP area(&surface, PixelRect(surface, clip));
    if (!area.HasPixels()) return;
    // The writer draws into an area cut to the clip, so the view's corner is converted to a place
    // relative to it.
    const RECT r = RelativeTo(rect_, clip);
    TEXT_WRITER writer(&area, font);
    writer.SetFixedWidth(cell_width);
    if ((flags_ & text_view_wide_lines) != 0) writer.SetLineGap(wide_line_gap);
    font->SetColour(text_colour_);
    writer.SetLeftMargin(r.x);
    writer.SetPos(r.x, r.y);
    for (int i = top_; i < count_; ++i) {
        if ((flags_ & text_view_plain) != 0 || !line_numbers_) {
            writer.Write(lines_[i]);
        } else {
            char number[16];
            // The number is the line's index in the table, 7 as 007, so it shifts once old lines
            // are dropped.
            std::snprintf(number, sizeof number, "%3.3d >", i);
            writer.Write(number);
            writer.Write(lines_[i]);
            writer.Write("<");
        }
        writer.Write("\r\n");
    }
}

// flags_ is set before the body runs, so CreateBackground finds it whenever the frame asks for its
// background.
TEXT_VIEWER_WINDOW::TEXT_VIEWER_WINDOW(const RECT& rect, int32_t title_id, int16_t flags) : flags_(flags)
{
    RECT placed = rect;
    GUI_UI.centre_rect(GUI_UI.current_desktop(), placed);
    FRAMED_WINDOW::Init(placed, GetText(title_id), viewer_frame_flags);
    if ((flags & text_view_no_buttons) != 0) return;
    struct VIEWER_BUTTON {
        const char* picture;
        uint16_t command;
    };
    const VIEWER_BUTTON buttons[] = {{"io015", viewer_page_up},   {"io015", viewer_line_up},
                                     {"io017", viewer_clear},     {"io016", viewer_line_down},
                                     {"io016", viewer_page_down}};
    int16_t y = first_button_y;
    for (const VIEWER_BUTTON& button : buttons) {
        // Skipped before y moves on, so the buttons below close up: a plain window has them at y
        // 24, 56, 88 and 120.
        if (button.command == viewer_clear && (flags & text_view_plain) != 0) continue;
        RECT place;
        place.Set(placed.w - button_right, y, button_size, button_size);
        AddChild(new PICTURE_BUTTON(place, button.picture, kStyleSolid, button.command, -1));
        y = static_cast<int16_t>(y + button_step);
    }
}

GUI_ELEMENT* TEXT_VIEWER_WINDOW::CreateBackground(const RECT& rect)
{
    return new TEXT_VIEW(rect, flags_);
}

// Call it after the text is added: 10 lines of height 12 give a view of 120 and a window of 153.
void TEXT_VIEWER_WINDOW::FitHeight()
{
    TEXT_VIEW* view = View();
    const int height = view->Count() * view->LineHeight();
    RECT sized = view->Rect();
    sized.h = static_cast<int16_t>(height);
    view->SetRect(sized);
    rect_.h = static_cast<int16_t>(height + window_extra_height);
    InvalidateAll();
}

// Runs first in Command and HandleEvent, so whatever they call finds this window's desktop as the
// current one.
void TEXT_VIEWER_WINDOW::BecomeCurrent()
{
    GUI_UI.set_current_desktop(dynamic_cast<DESKTOP*>(GetDesktop()));
}

intptr_t TEXT_VIEWER_WINDOW::Command(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b)
{
    BecomeCurrent();
    switch (command) {
    case viewer_clear:
        View()->Clear();
        return 0;
    case viewer_page_up:
        View()->ScrollUp(12);
        return 0;
    case viewer_line_up:
        View()->ScrollUp(2);
        return 0;
    case viewer_line_down:
        View()->ScrollDown(2);
        return 0;
    case viewer_page_down:
        View()->ScrollDown(12);
        return 0;
    default:
        return FRAMED_WINDOW::Command(sender, command, a, b);
    }
}

int TEXT_VIEWER_WINDOW::HandleEvent(GUI_ELEMENT* sender, uint16_t type, OBJECT* data, intptr_t arg)
{
    BecomeCurrent();
    if (type == gui_event_right_pressed) {
        // Nothing touches the window after this call, which matters if the parent deletes it at
        // once.
        if (parent_ != nullptr) parent_->Command(this, gui_command_remove_window, 0, 0);
        return 0;
    }
    // Keys stop here: those without a case return 0 and do not reach the frame.
    if (type != gui_event_key) return FRAMED_WINDOW::HandleEvent(sender, type, data, arg);
    const KEY_EVENT& key = Key(data);
    const bool alt = (key.ShiftState() & (shift_left_alt | shift_alt_gr)) != 0;
    switch (key.ScanCode()) {
    case key_cursor_up:
        View()->ScrollUp(1);
        return 1;
    case key_page_up:
        View()->ScrollUp(10);
        return 1;
    case key_cursor_down:
        View()->ScrollDown(1);
        return 1;
    case key_page_down:
        View()->ScrollDown(10);
        return 1;
    case scan_escape:
        if (parent_ != nullptr) parent_->Command(this, gui_command_remove_window, 0, 0);
        return 1;
    case scan_w:
        if (!alt) return 0;
        if (parent_ != nullptr) parent_->Command(this, gui_command_remove_window, 0, 0);
        return 1;
    default:
        return 0;
    }
}
