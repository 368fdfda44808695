/*
 * Lays out one of the picture grids from the tool window table and turns a press on a cell into
 * the tool's pick. Choice gives both the constructor and HandleEvent the same global setting to
 * work on, so the outline and caption follow the stored pick. Positions, hit tests and captions
 * come from the table's functions.
 */
#include "mapedit/windows/tool_picker_window.h"

#include "engine/devices/event.h"
#include "engine/gui/panel.h"
#include "mapedit/tools/tool_mode.h"
#include "mapedit/tools/tool_settings.h"

namespace {

constexpr uint16_t kFrameFlags = 11;
constexpr int32_t kOutlineColour = 1;

// A free function, because the base class needs the rectangle before the window's own members
// exist.
RECT WindowRect(TOOL_WINDOW which, int climate)
{
    const TOOL_WINDOW_LAYOUT& layout = ToolWindowLayout(which);
    RECT rect;
    rect.Set(layout.x, layout.y, layout.width, ToolWindowHeight(which, climate));
    return rect;
}

}  // namespace

TOOL_PICKER_WINDOW::TOOL_PICKER_WINDOW(TOOL_WINDOW which, int climate)
    : DIALOG_WINDOW(WindowRect(which, climate), ToolWindowLayout(which).title, kFrameFlags, nullptr),
      which_(which),
      climate_(climate)
{
    const TOOL_WINDOW_LAYOUT& layout = ToolWindowLayout(which);
    uint8_t& choice = Choice();
    // Choice is a reference, so the adjusted pick is stored in the tool settings before the cells
    // are compared with it.
    choice = ChoiceOnOpen(which, climate, choice);
    const int count = ToolCellCount(which, climate);
    for (int cell = 0; cell < count; ++cell) {
        // If the pick matches no cell, no outline is made and the pointer stays null, hence the
        // check in HandleEvent.
        if (cell == choice && frame_ == nullptr) {
            frame_ = new OUTLINE_BOX(ToolOutlineRect(layout.columns, cell), kOutlineColour);
            AddChild(frame_);
        }
        // Room for eight characters and the terminator.
        char picture[9];
        ToolCellPicture(which, climate, cell, picture);
        AddChild(new PICTURE_LABEL(ToolCellRect(layout.columns, cell), picture, 0, 0));
    }
    caption_ = new TEXT_LABEL(ToolCaptionRect(layout, rect_.h), ToolCellCaption(which, climate, choice), 0, 0);
    AddChild(caption_);
    SetToolMode(layout.tool_mode);
}

TOOL_PICKER_WINDOW::~TOOL_PICKER_WINDOW()
{
    if (!ToolWindowLayout(which_).mode_kept_on_close) SetToolModeHeights();
}

uint8_t& TOOL_PICKER_WINDOW::Choice() const
{
    switch (which_) {
    case TOOL_WINDOW::terrain:
        return EDITOR_TOOLS.terrainChoice;
    case TOOL_WINDOW::tree:
        return EDITOR_TOOLS.treeChoice;
    case TOOL_WINDOW::resource:
        return EDITOR_TOOLS.resourceChoice;
    case TOOL_WINDOW::decoration:
        return EDITOR_TOOLS.decorGroup;
    // Animals leave the switch for the final return, which also ensures that a reference is
    // returned on every path.
    case TOOL_WINDOW::animal:
        break;
    }
    return EDITOR_TOOLS.animalChoice;
}

int TOOL_PICKER_WINDOW::HandleEvent(GUI_ELEMENT* sender, uint16_t type, OBJECT* data, intptr_t arg)
{
    if (type != gui_event_left_pressed || data == nullptr) return DIALOG_WINDOW::HandleEvent(sender, type, data, arg);
    const TOOL_WINDOW_LAYOUT& layout = ToolWindowLayout(which_);
    // Set even when the press misses the cells.
    SetToolMode(layout.tool_mode);
    const RECT point = Pointer(data).Position();
    const int cell = HitToolCell(layout.columns, ToolCellCount(which_, climate_),
                                 static_cast<int16_t>(point.x - rect_.x), static_cast<int16_t>(point.y - rect_.y));
    // A negative cell means no picture was hit, and the pick stays as it was.
    if (cell < 0) return DIALOG_WINDOW::HandleEvent(sender, type, data, arg);
    Choice() = static_cast<uint8_t>(cell);
    if (frame_ != nullptr) frame_->SetRect(ToolOutlineRect(layout.columns, cell));
    caption_->SetTextId(ToolCellCaption(which_, climate_, cell));
    InvalidateAll();
    return 0;
}
