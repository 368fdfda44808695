// The player window (window kind 48): how many players the world has, whose
// headquarters the tool places next, and a button per player that scrolls
// the map to its headquarters.
#pragma once

#include <cstdint>

#include "engine/gui/framed_window.h"
#include "world/map/map_header.h"

class COLOUR_BOX;
class OUTLINE_BOX;
class STRING_LABEL;

enum PLAYER_WINDOW_COMMAND : uint16_t {
    player_go_first = 12809,  ///< + player
    player_fewer = 12820,
    player_more = 12821,
};

class PLAYER_WINDOW : public DIALOG_WINDOW {
public:
    /// Edits `header`, which outlives the window; sets the headquarters
    /// tool with player 0 chosen.
    explicit PLAYER_WINDOW(MAP_HEADER& header);
    /// Gives the tool back to heights.
    ~PLAYER_WINDOW() override;

    /// The count (1 to 7; others do nothing but set the tool); players
    /// beyond it lose their headquarters and are greyed.
    void SetPlayerCount(uint8_t count);
    int HandleEvent(GUI_ELEMENT* sender, uint16_t type, OBJECT* data, intptr_t arg) override;
    intptr_t Command(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b) override;

    const OUTLINE_BOX* Frame() const { return frame_; }
    const COLOUR_BOX* ColourBox(int player) const { return colour_boxes_[player]; }
    const STRING_LABEL* CountLabel() const { return count_label_; }

private:
    void MoveFrameTo(int player);

    MAP_HEADER& header_;
    OUTLINE_BOX* frame_ = nullptr;
    STRING_LABEL* count_label_ = nullptr;
    COLOUR_BOX* colour_boxes_[MAP_HEADER_PLAYERS] = {};
    STRING_LABEL* name_labels_[MAP_HEADER_PLAYERS] = {};
};
