/*
 * Builds the player rows and keeps them in step with the map header and the global tool settings.
 * A press on a row chooses whose headquarters the tool places, while the buttons arrive as
 * commands that change the count or scroll the map. Count changes go through the method
 * SetPlayerCount, which lets the free function of the same name edit the header and then redraws
 * labels, colours and outline from the result. The chosen player lives in EDITOR_TOOLS, not in the
 * window.
 */
#include "mapedit/windows/player_window.h"

#include <cstdio>

#include "engine/devices/event.h"
#include "engine/gfx/map_layers.h"
#include "engine/gui/button.h"
#include "engine/gui/gui_texts.h"
#include "engine/gui/panel.h"
#include "mapedit/tools/tool_mode.h"
#include "mapedit/tools/tool_settings.h"
#include "mapedit/windows/player_count.h"
#include "ui/desktop/game_desktop.h"
#include "world/map/map_object_type.h"
#include "mapedit/windows/window_place.h"

namespace {

constexpr int32_t kTitle = 49;
constexpr uint16_t kFrameFlags = 11;
constexpr int16_t kFirstRowY = 44;
constexpr int16_t kRowStep = 20;
constexpr int16_t kRowHitWidth = 130;
constexpr uint8_t kFirstPlayerColour = 128;
constexpr uint16_t kActiveLabelStyle = 0;
constexpr uint16_t kGreyedLabelStyle = 4;
constexpr int32_t kPlayerText = 48;

// Top of a player's row within the window: 44 for player 0, 164 for player 6.
int RowY(int player) { return kFirstRowY + kRowStep * player; }

// Players are four palette entries apart: player 2 gets 128 + 8 = 136.
uint8_t PlayerColour(int player) { return static_cast<uint8_t>(kFirstPlayerColour + 4 * player); }

}  // namespace

PLAYER_WINDOW::PLAYER_WINDOW(MAP_HEADER& header)
    : DIALOG_WINDOW(Place(0, 142, 160, 222), kTitle, kFrameFlags, nullptr), header_(header)
{
    AddChild(new TEXT_LABEL(Place(10, 20, 140, 20), 51, 0, 0));
    AddChild(new TEXT_LABEL(Place(10, 190, 80, 20), 52, 0, 0));
    // Reset before the loop, which creates the outline on the chosen player's row; MoveFrameTo
    // relies on that outline.
    EDITOR_TOOLS.hqPlayer = 0;
    for (int player = 0; player < MAP_HEADER_PLAYERS; ++player) {
        const int y = RowY(player);
        colour_boxes_[player] = new COLOUR_BOX(Place(10, y, 20, 20), PlayerColour(player));
        AddChild(colour_boxes_[player]);
        char name[64];
        // Players count from 0 in the code and from 1 on screen.
        std::snprintf(name, sizeof name, "%s %d", GetText(kPlayerText), player + 1);
        name_labels_[player] = new STRING_LABEL(Place(35, y, 75, 20), name, 0, 0);
        AddChild(name_labels_[player]);
        AddChild(new PICTURE_BUTTON(Place(120, y, 28, 20), "io089", 0,
                                    static_cast<uint16_t>(player_go_first + player), -1));
        if (player == EDITOR_TOOLS.hqPlayer) {
            frame_ = new OUTLINE_BOX(Place(35, y, 75, 20), 1);
            AddChild(frame_);
        }
    }
    SetToolMode(TOOL_MODE_HEADQUARTERS);
    // Passes the header's own count to create the count label and grey the unused rows. It has to
    // follow the loop, because it uses every colour box and name label. The label is made only if
    // the count is 1 to 7.
    SetPlayerCount(header_.player_count);
    AddChild(new STRING_BUTTON(Place(90, 190, 18, 20), "-", 0, player_fewer, -1));
    AddChild(new STRING_BUTTON(Place(130, 190, 18, 20), "+", 0, player_more, -1));
}

PLAYER_WINDOW::~PLAYER_WINDOW() { SetToolModeHeights(); }

void PLAYER_WINDOW::MoveFrameTo(int player)
{
    frame_->SetRect(Place(35, RowY(player), 75, 20));
}

void PLAYER_WINDOW::SetPlayerCount(uint8_t count)
{
    SetToolMode(TOOL_MODE_HEADQUARTERS);
    // Remembered because the call below may change the choice through its reference.
    const uint8_t chosen_before = EDITOR_TOOLS.hqPlayer;
    // The leading colons select the free function; without them the method would be looked up. The
    // callback takes the headquarters object off the map node.
    const bool changed = ::SetPlayerCount(header_, count, EDITOR_TOOLS.hqPlayer, [](uint16_t x, uint16_t y) {
        SetNodeObject(static_cast<int16_t>(x), static_cast<int16_t>(y), map_object::NONE);
    });
    if (!changed) return;
    char text[8];
    std::snprintf(text, sizeof text, "%d", count);
    if (count_label_ == nullptr) {
        // Measured from the bottom edge: 222 - 32 = 190, level with the minus and plus buttons.
        count_label_ = new STRING_LABEL(Place(110, rect_.h - 32, 20, 20), text, 0, 0);
        AddChild(count_label_);
    } else {
        count_label_->SetText(text);
    }
    if (EDITOR_TOOLS.hqPlayer != chosen_before) MoveFrameTo(EDITOR_TOOLS.hqPlayer);
    for (int player = 0; player < MAP_HEADER_PLAYERS; ++player) {
        const bool playing = player < count;
        colour_boxes_[player]->SetColour(playing ? PlayerColour(player) : 0);
        name_labels_[player]->SetStyle(playing ? kActiveLabelStyle : kGreyedLabelStyle);
    }
    InvalidateAll();
}

int PLAYER_WINDOW::HandleEvent(GUI_ELEMENT* sender, uint16_t type, OBJECT* data, intptr_t arg)
{
    if (type != gui_event_left_pressed || data == nullptr) return DIALOG_WINDOW::HandleEvent(sender, type, data, arg);
    // Set before the hit test, so a press that misses the rows still brings the headquarters tool
    // back.
    SetToolMode(TOOL_MODE_HEADQUARTERS);
    const RECT point = Pointer(data).Position();
    const int x = point.x - rect_.x;
    const int y = point.y - rect_.y;
    for (int player = 0; player < MAP_HEADER_PLAYERS; ++player) {
        // A row is hit within its first 129 columns and 19 rows.
        if (x < 0 || x >= kRowHitWidth - 1 || y < RowY(player) || y >= RowY(player) + kRowStep - 1) continue;
        // A press on a greyed row is used up without changing the choice.
        if (player < header_.player_count) {
            EDITOR_TOOLS.hqPlayer = static_cast<uint8_t>(player);
            MoveFrameTo(player);
            InvalidateAll();
        }
        return 0;
    }
    return DIALOG_WINDOW::HandleEvent(sender, type, data, arg);
}

intptr_t PLAYER_WINDOW::Command(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b)
{
    // One command per player, 12809 to 12815 for seven players, which stays below player_fewer.
    if (command >= player_go_first && command < player_go_first + MAP_HEADER_PLAYERS) {
        const int player = command - player_go_first;
        // The count is checked as well as the position, since a header may hold a position for a
        // player beyond the count.
        if (player < header_.player_count && header_.hq_x[player] != MAP_NO_POSITION) {
            if (GAME_DESKTOP* desktop = CurrentGameDesktop()) {
                desktop->GoTo(static_cast<int16_t>(header_.hq_x[player]), static_cast<int16_t>(header_.hq_y[player]));
            }
        }
        return 0;
    }
    // No limits are needed here: 1 - 1 = 0 and 7 + 1 = 8 are both refused by SetPlayerCount.
    if (command == player_fewer) SetPlayerCount(static_cast<uint8_t>(header_.player_count - 1));
    if (command == player_more) SetPlayerCount(static_cast<uint8_t>(header_.player_count + 1));
    return FRAMED_WINDOW::Command(sender, command, a, b);
}
