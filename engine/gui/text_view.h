// TEXT_VIEW: a scrolling element of up to 600 lines that splits incoming
// text at line breaks, wraps it at spaces and draws it in fixed 8-pixel
// cells; TEXT_VIEWER_WINDOW is the framed window around one, with scroll
// buttons and keyboard scrolling.
#pragma once

#include <cstdint>

#include "engine/gui/frame_parts.h"
#include "engine/gui/framed_window.h"

/// Flags of a text view and its viewer window.
enum TEXT_VIEW_FLAGS : int16_t {
    text_view_plain = 1,        ///< no line numbers, no scrolling to the end
    text_view_no_background = 2,
    text_view_no_buttons = 4,
    text_view_wide_lines = 8,   ///< line height 14 with 3 pixels between lines
};

class TEXT_VIEW : public PATTERN_ELEMENT {
public:
    static constexpr int max_lines = 600;
    static constexpr int cell_width = 8;

    explicit TEXT_VIEW(const RECT& rect, int16_t flags = 0);
    ~TEXT_VIEW() override { TEXT_VIEW::Done(); }

    /// Frees every line.
    void Done() override;
    /// No lines, top line 0.
    void Init() override;

    void Draw(CLIP& surface, const RECT& clip) override;
    int HandleEvent(GUI_ELEMENT* sender, uint16_t type, OBJECT* data, intptr_t arg) override;
    bool IsIconified() const override { return iconified_ != 0; }

    /// Splits the text (a copy of it) at "@@" and CR LF, wraps it and adds
    /// the lines; the oldest line goes when 600 are held.
    void AddText(const char* text);
    void ScrollUp(int n) { SetTop(top_ - n); }
    void ScrollDown(int n);
    void SetTop(int top);
    /// Frees all lines and redraws.
    void Clear();
    /// The colour the lines are written in (1 unless set).
    void SetTextColour(uint8_t colour) { text_colour_ = colour; }
    uint8_t TextColour() const { return text_colour_; }

    int16_t Count() const { return count_; }
    int16_t Top() const { return top_; }
    const char* Line(int index) const { return index >= 0 && index < count_ ? lines_[index] : nullptr; }
    int LineHeight() const { return (flags_ & text_view_wide_lines) != 0 ? 14 : 11; }
    int VisibleLines() const { return rect_.h / LineHeight() - 1; }
    /// Characters a line may hold before it is wrapped; at least 1.
    int WrapWidth() const;

protected:
    /// Builds that keep fewer lines set their limit (at most max_lines).
    void SetLineLimit(int limit) { line_limit_ = static_cast<int16_t>(limit < max_lines ? limit : max_lines); }
    /// Builds that write the lines as they are, whatever the flags.
    void SetLineNumbers(bool shown) { line_numbers_ = shown; }

private:
    void AddPiece(const char* text, int length);
    void AddLine(const char* text, int length);

    int16_t line_limit_ = max_lines;
    bool line_numbers_ = true;
    int16_t count_ = 0;
    int16_t top_ = 0;
    char* lines_[max_lines] = {};
    uint8_t iconified_ = 0;
    int16_t flags_ = 0;
    uint8_t text_colour_ = 1;
};

/// The commands of the viewer's buttons.
enum TEXT_VIEWER_COMMAND : uint16_t {
    viewer_clear = 30000,
    viewer_page_up = 30001,
    viewer_line_up = 30002,
    viewer_line_down = 30003,
    viewer_page_down = 30004,
};

class TEXT_VIEWER_WINDOW : public FRAMED_WINDOW {
public:
    /// Centred on the current game desktop and kept on the screen.
    TEXT_VIEWER_WINDOW(const RECT& rect, int32_t title_id, int16_t flags);

    GUI_ELEMENT* CreateBackground(const RECT& rect) override;
    intptr_t Command(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b) override;
    int HandleEvent(GUI_ELEMENT* sender, uint16_t type, OBJECT* data, intptr_t arg) override;

    void AddText(const char* text) { View()->AddText(text); }
    /// The view as high as its lines, the window 33 pixels more.
    void FitHeight();
    TEXT_VIEW* View() const { return static_cast<TEXT_VIEW*>(background_); }

protected:
    /// For builds that place the window and add its buttons themselves; the
    /// framed window is not set up yet.
    explicit TEXT_VIEWER_WINDOW(int16_t flags) : flags_(flags) {}
    int16_t Flags() const { return flags_; }

private:
    void BecomeCurrent();

    int16_t flags_ = 0;
};
