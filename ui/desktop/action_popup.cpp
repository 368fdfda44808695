// The action popup: rows of buttons walked from the action table, a panel
// below them, a status line for the buttons' help, and the commands, each
// asked again whether it is still offered before it runs.
#include "ui/desktop/action_popup.h"

#include <cstdio>

#include "engine/core/game_values.h"
#include "engine/gfx/clip.h"
#include "engine/gui/gui_pictures.h"
#include "engine/gui/panel.h"
#include "session/game_loop_values.h"
#include "ui/desktop/game_desktop.h"
#include "ui/desktop/road_builder.h"
#include "ui/landscape/landscape_painter.h"
#include "ui/landscape/map_view.h"
#include "ui/landscape/view_window.h"
#include "world/economy/building_types.h"
#include "world/map/node_queries.h"
#include "world/pools/building_pool.h"
#include "world/pools/garrison_pool.h"
#include "world/pools/request_pool.h"
#include "world/world.h"
#include "world/world_ptrs.h"

namespace {

using namespace action_command;

// Build takes the node from the desktop's road builder and lays the popup out from the top down:
// main row, second row, panel, status line. The order matters, because the steps pass results on
// through selected_main_, selected_sub_ and panel_height_, and the last one sizes the window from
// them. A pressed button sends its command, and a table button its entry too, to Command, which
// rebuilds the rows below it, changes the soldier choice, or hands a closing command to
// StillOffered and then Run. Rows are emptied through ClearRow, which also drops the pointers kept
// to elements in them.
constexpr uint16_t DIALOG_STYLE = 11;
constexpr uint16_t STATUS_STYLE = 28;
constexpr uint16_t FRAME_PANEL_STYLE = 1;
constexpr int16_t ROW_LEFT = 11;
// The rows stack without a gap: 21 plus a tall button of 44 gives 65 for the second row, and 65
// plus 44 gives 109 for the building panel. Changing TALL_BUTTON means moving both.
constexpr int16_t MAIN_ROW_Y = 21;
constexpr int16_t SECOND_ROW_Y = 65;
constexpr int16_t PANEL_Y = 109;
constexpr int16_t BUTTON_SIDE = 36;
constexpr int16_t TALL_BUTTON = 44;
constexpr int16_t ROW_WIDTH = 180;
constexpr int16_t BUILDINGS_PER_ROW = 5;
constexpr int16_t ATTACK_ROW_Y = 69;
constexpr int16_t PRESET_ROW_Y = 103;
constexpr int16_t PRESET_ROW_WIDTH = 110;
constexpr int16_t ATTACK_HEIGHT = 80;
constexpr int16_t NO_ATTACKERS_HEIGHT = 30;
constexpr int16_t STATUS_Y_SHORT = 78;
constexpr int16_t STATUS_Y_TALL = 118;
constexpr int32_t BUILDING_NAMES = 65586;
constexpr int32_t NO_SOLDIERS_TEXT = 265;
constexpr uint16_t FIRST_PRESET_ICON = 186;
constexpr uint8_t GEOLOGIST_JOB = 21;
constexpr uint8_t SCOUT_JOB = 27;
constexpr uint16_t LABEL_FLAGS = 0x0400 | 0x0800;
constexpr int16_t TAB_EDGE = 12;
constexpr int16_t TAB_OPEN = 10;
constexpr int16_t FRAME_LINE = 2;
constexpr uint16_t NONE = 0xFFFF;

// One button of the attack panel, filled by position in BuildAttackPanel's table, so the order of
// the fields is the order of the values there.
struct PANEL_BUTTON {
    const char* picture;
    uint16_t command;
    int32_t help;
    RECT rect;
};

// The command minus first_building is the building type, so this test must pass before that
// difference is used as an index into BUILDING_TYPES.
bool IsBuildingCommand(uint16_t command)
{
    return command >= first_building && command < first_building + building_type::count;
}

// The ranges rest on the order of the command numbers. A new command outside them goes to
// DIALOG_WINDOW::Command and does not reach Run.
bool ClosesThePopup(uint16_t command)
{
    return (command >= cheat_headquarters && command <= remove_road) ||
           (command >= place_flag && command <= build_water_route) || (command >= view_window && command <= attack);
}

}  // namespace

// The selection is kept as a pointer to the popup's selected_main_ or selected_sub_, not as a
// value. The button can therefore be made before the selection is set, and the pointed-to field
// must outlive it.
ACTION_BUTTON::ACTION_BUTTON(const RECT& rect, const char* picture, uint16_t command, int32_t help, int16_t entry,
                             const int16_t* selection, uint16_t layout)
    : PICTURE_BUTTON(rect, picture, 0, command, help), entry_(entry), selection_(selection), layout_(layout)
{
}

void ACTION_BUTTON::Fire(GUI_ELEMENT* sender)
{
    // The entry travels as the last argument, where Command receives it as b and StillOffered uses
    // it to find the condition to ask again.
    if (sender != nullptr)
        sender->Command(this, command_, 0, entry_);
}

void ACTION_BUTTON::Draw(CLIP& surface, const RECT& clip)
{
    // The state is read afresh at each drawing and before the base class paints, so a new
    // selection needs a redraw but no call to the buttons of the row.
    if ((layout_ & tab) != 0)
        selected_ = selection_ != nullptr && *selection_ == entry_ ? 1 : 0;
    PICTURE_BUTTON::Draw(surface, clip);
    if ((layout_ & tab) != 0 && !WindowIconified())
        DrawTabEdge(surface, clip);
}

// The lowest 12 pixels: a selected tab stays open toward the row below, an
// unselected one is closed by a frame line; the first and the fifth button
// of a row carry the frame's outer edges.
void ACTION_BUTTON::DrawTabEdge(CLIP& surface, const RECT& clip) const
{
    const int16_t x = rect_.x;
    const int16_t w = rect_.w;
    const auto bottom = static_cast<int16_t>(rect_.y + rect_.h);
    const auto top = static_cast<int16_t>(bottom - TAB_EDGE);
    const auto last = static_cast<int16_t>(bottom - 1);
    // The area is taken by value, so clipping changes a copy; an area clipped to nothing is
    // skipped.
    auto paint = [&](RECT area, const char* picture) {
        area.Clip(clip);
        if (area.w > 0 && area.h > 0) TileGuiPicture(surface, area, picture);
    };
    auto black = [&](RECT area) {
        area.Clip(clip);
        if (area.w > 0 && area.h > 0) FillSurfaceRect(surface, area, 0);
    };
    // With a bottom at 109, the side strips cover 99 to 108 and the cross strip 106 and 107, all
    // in the background picture. No frame line is drawn across, so the tab runs into the row
    // below.
    if (selected_ != 0) {
        paint(RECT{x, static_cast<int16_t>(bottom - TAB_OPEN), FRAME_LINE, TAB_OPEN}, "back_05");
        paint(RECT{static_cast<int16_t>(x + w - FRAME_LINE), static_cast<int16_t>(bottom - TAB_OPEN), FRAME_LINE,
                   TAB_OPEN},
              "back_05");
        paint(RECT{x, static_cast<int16_t>(last - FRAME_LINE), w, FRAME_LINE}, "back_05");
    } else {
        // With the same bottom, the frame line covers 97 and 98 and the background 99 to 107,
        // which leaves 108 for the black line.
        paint(RECT{x, top, w, FRAME_LINE}, "rahm_02");
        paint(RECT{x, static_cast<int16_t>(top + FRAME_LINE), w, static_cast<int16_t>(TAB_EDGE - FRAME_LINE - 1)},
              "back_05");
    }
    black(RECT{x, last, w, 1});
    // The outer edges come last because they overlap the strips and the black line painted above.
    if ((layout_ & first_in_row) != 0) paint(RECT{x, top, FRAME_LINE, TAB_EDGE}, "rahm_02");
    if ((layout_ & fifth_in_row) != 0)
        paint(RECT{static_cast<int16_t>(x + w - FRAME_LINE), top, FRAME_LINE, TAB_EDGE}, "rahm_02");
}

ACTION_POPUP::ACTION_POPUP(GAME_DESKTOP& desktop) : desktop_(desktop)
{
    RECT rect{0, 0, width, first_height};
    // The rectangle is passed to be moved. It still has the starting height here; BuildStatusLine
    // sets the final one during Build.
    desktop_.PlaceNearPointer(rect);
    DIALOG_WINDOW::Init(rect, title_text, DIALOG_STYLE, nullptr);
    // The position has to be saved before MovePointerToTarget moves the pointer, or Close would
    // return it to the popup's own button.
    desktop_.GetPointerPosition(saved_pointer_x_, saved_pointer_y_);
    restore_pointer_ = true;
    Build();
    MovePointerToTarget();
    desktop_.AddUpdateWindow(this);
}

void ACTION_POPUP::Close()
{
    // A second call must not move the pointer again, since the player may have moved it since the
    // first.
    if (closed_) return;
    closed_ = true;
    if (restore_pointer_) desktop_.SetPointerPosition(saved_pointer_x_, saved_pointer_y_, false);
    // The desktop holds the status label as a tooltip line, so it is taken off that list while the
    // label still exists.
    if (status_ != nullptr) desktop_.RemoveTooltipLine(status_);
    desktop_.RemoveUpdateWindow(this);
}

// Made anew at each use, so a change of player or of cheat mode counts for the next condition
// asked.
ACTION_CONTEXT ACTION_POPUP::Context() const
{
    return ACTION_CONTEXT{desktop_.Player(), CHEAT_MODE != 0};
}

void ACTION_POPUP::Retarget(int16_t x, int16_t y)
{
    // The pointer's present place replaces the one saved at opening, so closing returns it to
    // where the newer choice was made.
    desktop_.GetPointerPosition(saved_pointer_x_, saved_pointer_y_);
    restore_pointer_ = true;
    ROAD_BUILDER* builder = desktop_.RoadBuilder();
    // The node is written to the road builder first because Build reads x_ and y_ back from there;
    // the builder's later commands then act on the same node.
    if (builder != nullptr) builder->Position().Set(x, y);
    Build();
    // Placed after Build, when the height for the new node is known. A copy is moved so that
    // MoveTo still sees the old position in rect_.
    RECT rect = rect_;
    desktop_.PlaceNearPointer(rect);
    MoveTo(rect.x, rect.y);
    MovePointerToTarget();
}

void ACTION_POPUP::Build()
{
    const ROAD_BUILDER* builder = desktop_.RoadBuilder();
    if (builder != nullptr) {
        x_ = builder->Position().x;
        y_ = builder->Position().y;
    }
    // Old elements go before new ones are added. The status line belongs to no row and is replaced
    // by BuildStatusLine itself.
    for (int row = 0; row < row_count; ++row) ClearRow(static_cast<ROW>(row));
    pointer_target_ = nullptr;
    BuildMainRow();
    BuildSecondRow();
    BuildPanel();
    BuildStatusLine();
}

void ACTION_POPUP::ClearRow(ROW row)
{
    for (GUI_ELEMENT* element : rows_[row]) {
        // The pointer target is forgotten before its element is deleted, so MovePointerToTarget
        // cannot read a dead one.
        if (element == pointer_target_) pointer_target_ = nullptr;
        DeleteChild(element);
    }
    rows_[row].clear();
    if (row == panel_row) {
        // These point at elements of the panel just deleted. SetSoldiers and the strength commands
        // test them for null, which lets them run when no attack panel is shown.
        count_label_ = nullptr;
        strength_buttons_[0] = strength_buttons_[1] = nullptr;
    }
}

void ACTION_POPUP::AddToRow(ROW row, GUI_ELEMENT* element)
{
    // The element is listed twice: as a child of the window, and in its row so that ClearRow can
    // remove that row alone.
    rows_[row].push_back(element);
    AddChild(element);
}

void ACTION_POPUP::BuildMainRow()
{
    const ROAD_BUILDER* builder = desktop_.RoadBuilder();
    // While a road is being built the row comes from a chain of its own, so the usual offers are
    // left out.
    const int16_t first = builder != nullptr && builder->IsActive() ? ROAD_BUILDING_CHAIN : MAIN_CHAIN;
    int16_t entries[ACTION_ROW_MAX];
    const int count = WalkActionChain(first, Context(), x_, y_, entries);
    bool any_tall = false;
    for (int i = 0; i < count; ++i) {
        const ACTION_ENTRY& entry = ACTION_TABLE[entries[i]];
        // An entry that opens something below it gets 8 more pixels, which reach down to the
        // second row.
        const bool tall = entry.sub_chain >= 0 || entry.panel != action_panel::none;
        any_tall = any_tall || tall;
        uint16_t layout = entry.style == 1 ? ACTION_BUTTON::tab : 0;
        if (i == 0) layout |= ACTION_BUTTON::first_in_row;
        if (i == ACTION_ROW_MAX - 1) layout |= ACTION_BUTTON::fifth_in_row;
        const RECT rect{static_cast<int16_t>(ROW_LEFT + BUTTON_SIDE * i), MAIN_ROW_Y, BUTTON_SIDE,
                        tall ? TALL_BUTTON : BUTTON_SIDE};
        AddToRow(main_row, new ACTION_BUTTON(rect, entry.picture, entry.command, entry.text, entries[i],
                                             &selected_main_, layout));
    }
    if (any_tall && count < ACTION_ROW_MAX) {
        // Fills the rest of a row that has tall buttons. With three entries it starts at 11 + 108
        // = 119 and is 72 wide.
        const RECT rest{static_cast<int16_t>(ROW_LEFT + BUTTON_SIDE * count), MAIN_ROW_Y,
                        static_cast<int16_t>(ROW_WIDTH - BUTTON_SIDE * count), TALL_BUTTON};
        AddToRow(main_row, new PANEL(rest, FRAME_PANEL_STYLE, 0));
    }
    // The first entry starts out selected, and BuildSecondRow and BuildPanel go on from it. With
    // an empty row, no_entry makes both stop early.
    selected_main_ = count > 0 ? entries[0] : no_entry;
    selected_sub_ = no_entry;
    pointer_target_ = count > 0 ? rows_[main_row].front() : nullptr;
}

void ACTION_POPUP::BuildSecondRow()
{
    if (selected_main_ < 0) return;
    const ACTION_ENTRY& main = ACTION_TABLE[selected_main_];
    // Such an entry has its panel directly below the main row. The own_panel mark tells BuildPanel
    // to read the main entry and BuildStatusLine to count one row.
    if (main.command == select_with_panel) {
        selected_sub_ = own_panel;
        return;
    }
    selected_sub_ = no_entry;
    if (main.sub_chain < 0) return;
    int16_t entries[ACTION_ROW_MAX];
    const int count = WalkActionChain(main.sub_chain, Context(), x_, y_, entries);
    // Leaves selected_sub_ at no_entry, and also keeps the division by count below from dividing
    // by zero.
    if (count == 0) return;
    bool any_panel = false;
    for (int i = 0; i < count; ++i) any_panel = any_panel || ACTION_TABLE[entries[i]].panel != action_panel::none;
    // Tabs with panels keep the square size, while plain commands share the full width: one takes
    // 180 pixels, four take 45 each.
    const auto step = static_cast<int16_t>(any_panel ? BUTTON_SIDE : ROW_WIDTH / count);
    for (int i = 0; i < count; ++i) {
        const ACTION_ENTRY& entry = ACTION_TABLE[entries[i]];
        uint16_t layout = entry.style == 1 ? ACTION_BUTTON::tab : 0;
        if (i == 0) layout |= ACTION_BUTTON::first_in_row;
        if (i == ACTION_ROW_MAX - 1) layout |= ACTION_BUTTON::fifth_in_row;
        const RECT rect{static_cast<int16_t>(ROW_LEFT + step * i), SECOND_ROW_Y, step,
                        entry.panel != action_panel::none ? TALL_BUTTON : BUTTON_SIDE};
        AddToRow(second_row, new ACTION_BUTTON(rect, entry.picture, entry.command, entry.text, entries[i],
                                               &selected_sub_, layout));
    }
    selected_sub_ = entries[0];
    // Removing a road is offered alone below its tab: the pointer stays on
    // the tab, away from the command that destroys.
    if (entries[0] != 7) pointer_target_ = rows_[second_row].front();
}

void ACTION_POPUP::BuildPanel()
{
    // Reset first, so that an entry without a panel leaves no height behind from the panel shown
    // before.
    panel_height_ = 0;
    const int16_t source = selected_sub_ == own_panel ? selected_main_ : selected_sub_;
    if (source < 0) return;
    const ACTION_ENTRY& entry = ACTION_TABLE[source];
    if (entry.panel == action_panel::buildings)
        panel_height_ = BuildBuildingPanel(entry.size_class);
    else if (entry.panel == action_panel::attack)
        panel_height_ = BuildAttackPanel();
}

int16_t ACTION_POPUP::BuildBuildingPanel(uint8_t size_class)
{
    uint8_t types[building_type::count];
    const int count = BuildingChoices(Context(), size_class, x_, y_, types);
    for (int i = 0; i < count; ++i) {
        char picture[16];
        // One digit for the player and two for the picture number: player 1 with picture 7 gives
        // "ho107". The remainders hold the name to that length.
        std::snprintf(picture, sizeof picture, "ho%1.1d%2.2d", desktop_.Player() % 10,
                      BUILDING_TYPES[types[i]].picture % 100);
        const RECT rect{static_cast<int16_t>(ROW_LEFT + BUTTON_SIDE * (i % BUILDINGS_PER_ROW)),
                        static_cast<int16_t>(PANEL_Y + BUTTON_SIDE * (i / BUILDINGS_PER_ROW)), BUTTON_SIDE,
                        BUTTON_SIDE};
        AddToRow(panel_row, new PICTURE_BUTTON(rect, picture, 0, static_cast<uint16_t>(first_building + types[i]),
                                               BUILDING_NAMES + types[i]));
    }
    // Rounds up to whole lines and adds 8 pixels below: nine buildings need two lines, (9 + 4) / 5
    // = 2, so 80. No buildings give no height.
    return count == 0 ? 0 : static_cast<int16_t>((count + BUILDINGS_PER_ROW - 1) / BUILDINGS_PER_ROW * BUTTON_SIDE + 8);
}

int16_t ACTION_POPUP::BuildAttackPanel()
{
    // Stays 0 when there is no garrison pool or no building at the node, which leads to the text
    // in place of the buttons.
    available_ = 0;
    const uint16_t target = GetBuildingAt(x_, y_);
    if (WORLD_PTRS.garrisons != nullptr && target != NONE)
        available_ = CountAvailableAttackers(*WORLD_PTRS.garrisons, target, desktop_.Player());
    if (available_ == 0) {
        AddToRow(panel_row, new TEXT_LABEL(RECT{ROW_LEFT, ATTACK_ROW_Y, ROW_WIDTH, 20}, NO_SOLDIERS_TEXT, 0, 0));
        return NO_ATTACKERS_HEIGHT;
    }
    preset_count_ = AttackPresets(available_, presets_);
    count_label_ = new STRING_LABEL(RECT{43, ATTACK_ROW_Y, 52, 32}, "", 0, 0);
    AddToRow(panel_row, count_label_);
    const PANEL_BUTTON buttons[] = {
        {"io121", fewer_soldiers, 270, RECT{13, ATTACK_ROW_Y, 30, 32}},
        {"io120", more_soldiers, 269, RECT{97, ATTACK_ROW_Y, 30, 32}},
        {"io012", strongest_first, 267, RECT{129, ATTACK_ROW_Y, 30, 32}},
        {"io013", weakest_first, 268, RECT{161, ATTACK_ROW_Y, 30, 32}},
        {"io007", attack, 271, RECT{129, PRESET_ROW_Y, 62, 32}},
    };
    for (const PANEL_BUTTON& b : buttons) {
        auto* button = new PICTURE_BUTTON(b.rect, b.picture, 0, b.command, b.help);
        // The two strength buttons are remembered because choosing one must also release the
        // other.
        if (b.command == strongest_first) strength_buttons_[0] = button;
        if (b.command == weakest_first) strength_buttons_[1] = button;
        AddToRow(panel_row, button);
    }
    // The division needs at least one preset for any available soldier count above zero. Four
    // presets are 27 wide, so the last ends at 121, before the attack button at 129.
    const auto preset_width = static_cast<int16_t>(PRESET_ROW_WIDTH / preset_count_);
    for (int i = 0; i < preset_count_; ++i) {
        char picture[16];
        std::snprintf(picture, sizeof picture, "io%d", FIRST_PRESET_ICON + i);
        AddToRow(panel_row, new PICTURE_BUTTON(RECT{static_cast<int16_t>(13 + preset_width * i), PRESET_ROW_Y,
                                                    preset_width, 32},
                                               picture, 0, static_cast<uint16_t>(first_preset + i), 266));
    }
    // Each new attack panel starts with the strongest first and one soldier. SetSoldiers comes
    // after the label and available_ are set, since it writes both numbers into the label.
    strongest_ = 1;
    strength_buttons_[0]->SetSelected(true, false);
    SetSoldiers(1);
    return ATTACK_HEIGHT;
}

void ACTION_POPUP::SetSoldiers(int count)
{
    // Holds the choice between 1 and the soldiers available: with 12 of them, 0 becomes 1 and 13
    // becomes 12, so the step buttons need no limits of their own.
    soldiers_ = count < 1 ? 1 : (count > available_ ? available_ : count);
    if (count_label_ == nullptr) return;
    char text[16];
    std::snprintf(text, sizeof text, "%d/%d", soldiers_, available_);
    count_label_->SetText(text);
}

void ACTION_POPUP::BuildStatusLine()
{
    // With a second row and a building panel of 80, y is 118 + 80 = 198, the window is 218 high
    // and the label starts at 187.
    const bool short_rows = selected_sub_ == no_entry || selected_sub_ == own_panel;
    const auto y = static_cast<int16_t>((short_rows ? STATUS_Y_SHORT : STATUS_Y_TALL) + panel_height_);
    if (rect_.h != y + 20) Resize(rect_.w, static_cast<int16_t>(y + 20));
    if (status_ != nullptr) {
        // Taken off the desktop's list before it is deleted, so that the list keeps no pointer to
        // a dead label.
        desktop_.RemoveTooltipLine(status_);
        DeleteChild(status_);
    }
    status_ = new TEXT_LABEL(RECT{ROW_LEFT, static_cast<int16_t>(y - 11), static_cast<int16_t>(rect_.w - 22), 14}, -1,
                             STATUS_STYLE, 0);
    AddChild(status_);
    desktop_.AddTooltipLine(status_);
}

void ACTION_POPUP::Relayout()
{
    BuildStatusLine();
    // The whole window is redrawn because the tabs that stayed in place read their new selection
    // while drawing.
    InvalidateAll();
}

void ACTION_POPUP::MovePointerToTarget()
{
    if (pointer_target_ == nullptr) return;
    const RECT& r = pointer_target_->Rect();
    // The element's rectangle is relative to the window, so the window's corner is added to reach
    // the desktop position.
    desktop_.SetPointerPosition(static_cast<int16_t>(rect_.x + r.x + r.w / 2),
                                static_cast<int16_t>(rect_.y + r.y + r.h / 2), true);
}

int ACTION_POPUP::HandleEvent(GUI_ELEMENT* sender, uint16_t type, OBJECT* data, intptr_t arg)
{
    desktop_.MakeCurrent();
    return DIALOG_WINDOW::HandleEvent(sender, type, data, arg);
}

intptr_t ACTION_POPUP::Command(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b)
{
    // Repeated from HandleEvent because Command can also be called directly, without an event
    // passing through there.
    desktop_.MakeCurrent();
    // The entry arrives as a plain number and becomes an index into ACTION_TABLE, so the select
    // commands ignore one outside the table.
    const bool known_entry = b >= 0 && b < ACTION_COUNT;
    switch (command) {
    case select_main:
    case select_with_panel:
        if (!known_entry) return 1;
        // The rows below the main row are rebuilt and the main row stays, so the button whose Fire
        // is still running is not deleted under it. The new selection must be set before
        // BuildSecondRow reads it.
        ClearRow(second_row);
        ClearRow(panel_row);
        selected_main_ = static_cast<int16_t>(b);
        BuildSecondRow();
        BuildPanel();
        Relayout();
        return 1;
    case select_sub:
        if (!known_entry) return 1;
        // The second row is kept for the same reason: the pressed tab stands in it.
        ClearRow(panel_row);
        selected_sub_ = static_cast<int16_t>(b);
        BuildPanel();
        Relayout();
        return 1;
    case fewer_soldiers:
        SetSoldiers(soldiers_ - 1);
        return 1;
    case more_soldiers:
        SetSoldiers(soldiers_ + 1);
        return 1;
    case strongest_first:
    case weakest_first:
        strongest_ = command == strongest_first ? 1 : 0;
        if (strength_buttons_[0] != nullptr) strength_buttons_[0]->SetSelected(strongest_ == 1, true);
        if (strength_buttons_[1] != nullptr) strength_buttons_[1]->SetSelected(strongest_ == 0, true);
        return 1;
    default:
        break;
    }
    if (command >= first_preset && command < first_preset + 4) {
        const int preset = command - first_preset;
        // There may be fewer than four presets, and a number past the count changes nothing.
        if (preset < preset_count_) SetSoldiers(presets_[preset]);
        return 1;
    }
    if (!ClosesThePopup(command)) return DIALOG_WINDOW::Command(sender, command, a, b);
    // A refused command still closes the popup, since what it shows no longer matches the world.
    if (StillOffered(command, b)) Run(command);
    desktop_.ClosePopup();
    return 1;
}

bool ACTION_POPUP::StillOffered(uint16_t command, intptr_t entry) const
{
    const ACTION_CONTEXT context = Context();
    // Building buttons carry no entry, so the entry argument is not looked at here. The size class
    // leads back to the table entry whose panel offers the type.
    if (IsBuildingCommand(command)) {
        const auto type = static_cast<uint8_t>(command - first_building);
        const uint8_t size_class = BUILDING_TYPES[type].size_class;
        for (int e = 0; e < ACTION_COUNT; ++e) {
            const ACTION_ENTRY& choice = ACTION_TABLE[e];
            if (choice.panel != action_panel::buildings || choice.size_class != size_class) continue;
            // Both the tab's condition and the list of choices are asked again, because the tab
            // may still hold while this one type has dropped out.
            if (!choice.condition(context, x_, y_)) return false;
            uint8_t types[building_type::count];
            const int count = BuildingChoices(context, size_class, x_, y_, types);
            for (int i = 0; i < count; ++i)
                if (types[i] == type) return true;
            return false;
        }
        return false;
    }
    if (command == attack) return AttackableBuildingHere(context, x_, y_);
    if (entry < 0 || entry >= ACTION_COUNT) return false;
    const ACTION_ENTRY& source = ACTION_TABLE[entry];
    // The entry must also be one that sends this command; otherwise another entry's condition
    // could let it through.
    return source.command == command && source.condition(context, x_, y_);
}

void ACTION_POPUP::Run(uint16_t command)
{
    WORLD* world = WORLD_PTRS.world;
    ROAD_BUILDER* builder = desktop_.RoadBuilder();
    if (world == nullptr || builder == nullptr) return;
    const uint8_t player = desktop_.Player();
    const auto x = static_cast<uint16_t>(x_);
    const auto y = static_cast<uint16_t>(y_);
    if (IsBuildingCommand(command)) {
        world->PlaceBuilding(x, y, static_cast<uint8_t>(command - first_building), player);
        return;
    }
    switch (command) {
    case cheat_headquarters:
        world->PlaceBuilding(x, y, building_type::headquarters, player);
        break;
    case demolish:
        world->DemolishBuildingAt(x, y);
        break;
    case remove_flag: {
        const uint16_t flag = GetFlagAt(x_, y_);
        const uint16_t building = world->GetFlagBuilding(flag);
        // A flag with a building in use is not removed at once: the popup makes way for the
        // demolish window. The popup object must outlive ClosePopup, as desktop_ is read here and
        // again in Command.
        if (WORLD_PTRS.buildings != nullptr && WORLD_PTRS.buildings->IsInUse(building)) {
            desktop_.ClosePopup();
            desktop_.CreateWindow(window_kind::demolish, building, 0, 0);
        } else {
            world->RemoveFlag(flag, 1, 1);
        }
        break;
    }
    case remove_road:
        // The same command ends a road still being built, or else removes the finished one at the
        // node.
        if (builder->IsActive())
            builder->Cancel();
        else
            builder->RemoveRoadHere();
        break;
    case place_flag:
        builder->PlaceOrRemoveFlag(ROAD_BUILDER::land_road);
        break;
    case place_water_flag:
        builder->PlaceOrRemoveFlag(ROAD_BUILDER::water_route);
        break;
    case build_road:
    case build_water_route: {
        const uint8_t kind = command == build_road ? ROAD_BUILDER::land_road : ROAD_BUILDER::water_route;
        builder->SetMarkerMode(kind);
        builder->ToggleRoadMode(kind);
        break;
    }
    case view_window:
        // Fixed on a building, else following the figure nearest the node.
        desktop_.OpenViewWindow(x_, y_, GetBuildingAt(x_, y_) != NONE ? view_window_mode::fixed
                                                                           : view_window_mode::follow);
        break;
    case geologist:
    case scout:
        if (WORLD_PTRS.requests != nullptr) {
            const uint8_t job = command == geologist ? GEOLOGIST_JOB : SCOUT_JOB;
            WORLD_PTRS.requests->CreateWorkerRequest(GetFlagAt(x_, y_), job, REQUEST_POOL::purpose_worker,
                                                     REQUEST_POOL::origin_player);
        }
        break;
    case labels:
        if (MAP_VIEW* view = desktop_.MainView(); view != nullptr && view->Painter() != nullptr) {
            uint16_t& flags = view->Painter()->view_flags;
            // If either bit is set both are cleared, else both are set: 0x0400 becomes 0, and 0
            // becomes 0x0C00. The two therefore cannot stay out of step.
            flags = (flags & LABEL_FLAGS) == 0 ? static_cast<uint16_t>(flags | LABEL_FLAGS)
                                               : static_cast<uint16_t>(flags & ~LABEL_FLAGS);
            view->RequestRedraw();
        }
        break;
    case headquarters:
        desktop_.GoToHeadquarters();
        break;
    case cancel_road:
        builder->Cancel();
        break;
    case attack:
        // The count and the order of strength are those chosen in the panel; the target is looked
        // up again at the node.
        if (WORLD_PTRS.garrisons != nullptr)
            WORLD_PTRS.garrisons->LaunchAttack(GetBuildingAt(x_, y_), static_cast<uint8_t>(soldiers_), player,
                                               strongest_ != 0);
        break;
    default:
        break;
    }
}
