// The five picture-grid windows of the terrain tool (terrain, trees,
// resources, decorations, animals): a click on a picture picks it for the
// tool, outlines it and names it in the caption. The pick lives in the
// tool settings, so it outlives the window.
#pragma once

#include <cstdint>

#include "engine/gui/framed_window.h"
#include "mapedit/windows/tool_window_table.h"

class OUTLINE_BOX;
class TEXT_LABEL;

class TOOL_PICKER_WINDOW : public DIALOG_WINDOW {
public:
    /// The window of `which` with the pictures of `climate`; sets the tool
    /// mode of the window.
    TOOL_PICKER_WINDOW(TOOL_WINDOW which, int climate);
    /// Every window but the resource window gives the tool back to heights.
    ~TOOL_PICKER_WINDOW() override;

    int HandleEvent(GUI_ELEMENT* sender, uint16_t type, OBJECT* data, intptr_t arg) override;

    TOOL_WINDOW Which() const { return which_; }
    const OUTLINE_BOX* Frame() const { return frame_; }
    const TEXT_LABEL* Caption() const { return caption_; }

private:
    uint8_t& Choice() const;

    TOOL_WINDOW which_;
    int climate_;
    OUTLINE_BOX* frame_ = nullptr;
    TEXT_LABEL* caption_ = nullptr;
};
