// The editor's text viewer: the toolkit's viewer with a 400-line view that
// writes its lines as they are, placed where it is asked, with only the
// two line-scrolling buttons. The world check report is one.
#pragma once

#include <cstdint>

#include "engine/gui/text_view.h"

class EDITOR_TEXT_VIEW : public TEXT_VIEW {
public:
    static constexpr int line_limit = 400;

    EDITOR_TEXT_VIEW(const RECT& rect, int16_t flags) : TEXT_VIEW(rect, flags)
    {
        SetLineLimit(line_limit);
        SetLineNumbers(false);
    }
};

class EDITOR_TEXT_VIEWER_WINDOW : public TEXT_VIEWER_WINDOW {
public:
    EDITOR_TEXT_VIEWER_WINDOW(const RECT& rect, int32_t title_id, int16_t flags);

    GUI_ELEMENT* CreateBackground(const RECT& rect) override;
    /// Right press and Esc close; the four scrolling keys scroll; every
    /// other key is taken and does nothing.
    int HandleEvent(GUI_ELEMENT* sender, uint16_t type, OBJECT* data, intptr_t arg) override;
};

/// The world check report (window kind 52): a viewer at (100, 100) of
/// 420 x 180 with title text 71; the caller adds the report's lines.
EDITOR_TEXT_VIEWER_WINDOW* CreateWorldCheckReportWindow();
