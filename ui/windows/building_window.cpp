// The building window's layouts and commands.
#include "ui/windows/building_window.h"

#include "engine/devices/event.h"
#include "engine/gui/button.h"
#include "engine/gui/value_controls.h"
#include "ui/desktop/game_desktop.h"
#include "ui/desktop/window_registry.h"
#include "ui/windows/demolish_window.h"
#include "ui/windows/ware_cell_position.h"
#include "ui/windows/window_desktop.h"
#include "world/control/game_control_block.h"
#include "world/economy/building_types.h"
#include "world/pools/building_pool.h"
#include "world/pools/harbour_pool.h"
#include "world/pools/store_pool.h"
#include "world/world_ptrs.h"

namespace {

constexpr uint16_t DIALOG_STYLE = 11;
// This base and the next three are text numbers to which a building type, ware, job or rank is
// added.
constexpr int32_t BUILDING_NAMES = 65586;
constexpr int32_t WARE_NAMES = 65536;
constexpr int32_t JOB_NAMES = 65656;
constexpr int32_t RANK_TIPS = 65678;
constexpr uint8_t MISSION_MODE_TYPE = 16;
constexpr uint8_t SOLDIER_JOB = 22;
constexpr uint8_t MODE_ONE = 1;
constexpr uint8_t MODE_TWO = 2;
constexpr uint16_t TOOLTIP_LINE_STYLE = 92;
// Offset from the position that WareCellPosition returns to window coordinates.
constexpr int16_t CELL_X = 15;
constexpr int16_t CELL_Y = 21;
constexpr int16_t CELL_W = 28;
constexpr int16_t CELL_H = 40;

}  // namespace

// Looks the record up afresh and returns null when there is no pool or the number is not in use.
// The window keeps the building's number instead of a pointer, because the building can disappear
// while the window is open.
BUILDING* BuildingInUse(uint16_t building)
{
    BUILDING_POOL* buildings = WORLD_PTRS.buildings;
    if (buildings == nullptr || !buildings->IsInUse(building)) return nullptr;
    return buildings->GetRecord(building);
}

// Null when the pool is absent or the store number in the record is not in use, so callers have to
// test the result.
STORE* StoreOfBuilding(const BUILDING& record)
{
    STORE_POOL* stores = WORLD_PTRS.stores;
    const uint16_t store = record.GetStore();
    return stores != nullptr && stores->IsInUse(store) ? stores->GetRecord(store) : nullptr;
}

HARBOUR* HarbourOfBuilding(const BUILDING& record)
{
    HARBOUR_POOL* harbours = WORLD_PTRS.harbours;
    const uint16_t harbour = record.GetHarbour();
    return harbours != nullptr && harbours->IsInUse(harbour) ? harbours->GetRecord(harbour) : nullptr;
}

// A building that is missing or not complete gets the site layout. For a complete one the category
// number is used directly as the window class, and a category above military falls back to site.
uint16_t BuildingWindowClass(uint16_t building)
{
    const BUILDING* record = BuildingInUse(building);
    if (record == nullptr || record->TestState(building_state::complete) == 0) return building_window_class::site;
    const uint8_t category = record->GetCategory();
    return category <= building_window_class::military ? category : building_window_class::site;
}

// The cell in window coordinates. Drawing, tooltip areas and the hit test in HandleEvent all go
// through this function, so they agree on where a cell is.
RECT StorehouseCellRect(int n)
{
    const WARE_CELL cell = WareCellPosition(n);
    return RECT{static_cast<int16_t>(cell.x + CELL_X), static_cast<int16_t>(cell.y + CELL_Y), CELL_W, CELL_H};
}

RECT BUILDING_WINDOW::SizeOf(uint16_t window_class)
{
    return window_class == building_window_class::storehouse ? RECT{0, 0, 167, 416} : RECT{0, 0, 226, 194};
}

// The steps depend on each other: the class decides the size, the size is needed to place and
// initialise the window, and the panel must exist before BuildControls, because BuildPage asks it
// for the current page. A missing building gives a window with title text -1.
BUILDING_WINDOW::BUILDING_WINDOW(GAME_DESKTOP& desktop, uint16_t building) : desktop_(&desktop), building_(building)
{
    window_class_ = BuildingWindowClass(building);
    const BUILDING* record = BuildingInUse(building);
    RECT rect = SizeOf(window_class_);
    desktop.PlaceNearPointer(rect);
    DIALOG_WINDOW::Init(rect, record != nullptr ? BUILDING_NAMES + record->type : -1, DIALOG_STYLE, nullptr);
    // The panel is 21 pixels narrower and 30 lower than the window: 205 by 164 in a 226 by 194
    // window. OnBuildingChanged repeats these margins when it resizes.
    info_ = new BUILDING_INFO(RECT{11, 22, static_cast<int16_t>(rect.w - 21), static_cast<int16_t>(rect.h - 30)},
                              *this, building);
    AddChild(info_);
    // Has the desktop refresh the panel, whose Refresh calls back into OnBuildingChanged; Done
    // ends the registration.
    desktop.AddRefreshElement(info_);
    BuildControls();
}

// Unregisters the tooltip line and the panel while both still exist, then lets the base class
// finish. The desktop may already be gone, hence the test before it is used. Clearing the pointers
// keeps a second call from unregistering them again.
void BUILDING_WINDOW::Done()
{
    if (GameDesktopAlive(desktop_)) {
        if (tooltip_line_ != nullptr) desktop_->RemoveTooltipLine(tooltip_line_);
        if (info_ != nullptr) desktop_->RemoveRefreshElement(info_);
    }
    tooltip_line_ = nullptr;
    info_ = nullptr;
    desktop_ = nullptr;
    DIALOG_WINDOW::Done();
}

// Remembers the element so that DeleteControls can remove it. The info panel is added with
// AddChild directly and therefore survives a change of layout.
void BUILDING_WINDOW::AddControl(GUI_ELEMENT* element)
{
    controls_.push_back(element);
    AddChild(element);
}

PICTURE_BUTTON* BUILDING_WINDOW::AddButton(int16_t x, int16_t y, int16_t w, int16_t h, const char* picture,
                                           uint16_t command, int32_t tooltip)
{
    auto* button = new PICTURE_BUTTON(RECT{x, y, w, h}, picture, 0, command, tooltip);
    AddControl(button);
    return button;
}

// Creates the controls for the current class, reading rect_, window_class_ and the panel's page.
// On a change of layout these must be updated and the old controls deleted first, since this
// method only adds.
void BUILDING_WINDOW::BuildControls()
{
    const BUILDING* record = BuildingInUse(building_);
    const int16_t width = rect_.w;
    const int16_t height = rect_.h;
    const int16_t row_y = static_cast<int16_t>(height - 47);
    is_headquarters_ = record != nullptr && record->type == building_type::headquarters;
    is_harbour_ = record != nullptr && record->type == building_type::harbour;
    AddButton(static_cast<int16_t>(width - 47), row_y, 30, 32, "io089", building_command::go_to, 219);
    AddButton(16, row_y, 30, 32, "io207", building_command::help, 504);
    int16_t x = 50;
    // The headquarters gets no demolish button, so the next free place in the row stays at x 50
    // instead of moving to 84.
    if (!is_headquarters_) {
        demolish_button_ = AddButton(50, row_y, 34, 32, "io005", building_command::demolish, 503);
        x = 84;
    }
    // Without a record the window keeps just the buttons made so far; the layouts below need the
    // building's type.
    if (record == nullptr) return;
    const BUILDING_TYPE& type = BUILDING_TYPES[record->type];
    switch (window_class_) {
    case building_window_class::production:
        if (record->type == MISSION_MODE_TYPE && GAME_CONTROL.game_mode == game_mode_mission) {
            // The picture shows the current mode, and the Command case for this button swaps the
            // same two pictures.
            mission_mode_button_ = AddButton(x, row_y, 48, 32, record->mode == MODE_TWO ? "io200" : "io201",
                                             building_command::mission_mode, 519);
            x = static_cast<int16_t>(x + 48);
        }
        // Types without an output get neither stop button nor productivity bar, type 1 excepted.
        // Both pointers then stay null, which ToggleStop and OnBuildingChanged check for. After a
        // demolish and a mode button the stop button starts at x 84 + 48 = 132.
        if (type.output != BUILDING_TYPE::none || record->type == 1) {
            const bool stopped = record->TestState(building_state::stopped) != 0;
            stop_button_ = AddButton(x, row_y, 32, 32, stopped ? "io179" : "io178", building_command::stop, 545);
            production_bar_ = new PERCENT_BAR(RECT{59, 31, 106, 16}, false);
            production_bar_->SetValue(record->level, false);
            AddControl(production_bar_);
        }
        break;
    case building_window_class::storehouse: {
        AddButton(x, row_y, static_cast<int16_t>(is_headquarters_ ? 70 : 66), 32, "io066", building_command::next_page,
                  502);
        // Shares the row among three buttons, or four in a harbour. At width 167 the unit is 135 /
        // 3 = 45, giving buttons 43 wide at x 16, 63 and 110. In a harbour it is 135 / 4 = 33,
        // giving 31 wide at 16, 51, 86 and 121.
        const int16_t u = static_cast<int16_t>((width - 32) / (is_harbour_ ? 4 : 3));
        const int16_t flags_y = static_cast<int16_t>(height - 81);
        const int16_t bw = static_cast<int16_t>(u - 2);
        flag_set_buttons_[0] = AddButton(16, flags_y, bw, 32, "io193", building_command::send_out_flags, 547);
        flag_set_buttons_[1] = AddButton(static_cast<int16_t>(16 + (u + 2)), flags_y, bw, 32, "io194",
                                         building_command::stop_flags, 548);
        all_flags_button_ = AddButton(static_cast<int16_t>(16 + 2 * (u + 2)), flags_y, bw, 32, "io205",
                                      building_command::all_flags, 553);
        if (is_harbour_) {
            expedition_button_ = AddButton(static_cast<int16_t>(16 + 3 * (u + 2)), flags_y, bw, 32, "io158",
                                           building_command::expedition, 535);
            const HARBOUR* harbour = HarbourOfBuilding(*record);
            // Once an expedition is set, the button stays disabled; OnBuildingChanged applies the
            // same rule later.
            expedition_button_->SetDisabled(harbour != nullptr && harbour->expedition != 0, false);
        }
        // flag_set_ is the index of the chosen button: 0 for sending out, 1 for stopping.
        // DeleteControls leaves it alone, so rebuilt controls show the earlier choice.
        flag_set_buttons_[flag_set_]->SetSelected(true, false);
        tooltip_line_ = new TEXT_LABEL(RECT{12, 305, static_cast<int16_t>(width - 24), 24}, -1, TOOLTIP_LINE_STYLE, 0);
        AddControl(tooltip_line_);
        if (desktop_ != nullptr) desktop_->AddTooltipLine(tooltip_line_);
        // Comes after the flag buttons because BuildPage also sets whether they are disabled.
        BuildPage();
        break;
    }
    case building_window_class::military: {
        const bool stopped = record->TestState(building_state::stopped) != 0;
        // ToggleStop has to use the same pictures for the same states: "io300" while stopped and
        // "io301" otherwise.
        stop_button_ = AddButton(x, row_y, 32, 32, stopped ? "io300" : "io301", building_command::stop, 273);
        break;
    }
    default:
        break;
    }
}

// Removes the page and all controls but leaves the info panel. The tooltip line is one of the
// controls, so it is unregistered from the desktop before the loop deletes it. The pointers are
// cleared because the next layout sets only some of them, and other methods take a null pointer to
// mean that the control is absent.
void BUILDING_WINDOW::DeleteControls()
{
    DeletePage();
    if (tooltip_line_ != nullptr && GameDesktopAlive(desktop_)) desktop_->RemoveTooltipLine(tooltip_line_);
    for (GUI_ELEMENT* element : controls_) DeleteChild(element);
    controls_.clear();
    production_bar_ = nullptr;
    expedition_button_ = nullptr;
    flag_set_buttons_[0] = flag_set_buttons_[1] = nullptr;
    mission_mode_button_ = nullptr;
    all_flags_button_ = nullptr;
    stop_button_ = nullptr;
    demolish_button_ = nullptr;
    tooltip_line_ = nullptr;
}

// Adds the elements of the storehouse's current page to the lists. It appends, so DeletePage must
// have emptied them first.
void BUILDING_WINDOW::BuildPage()
{
    if (window_class_ != building_window_class::storehouse) return;
    const uint8_t page = info_->Page();
    if (page == building_page::wares) {
        // These areas supply the names of the cells; the clicks on them are evaluated in
        // HandleEvent.
        for (int w = 0; w < STOREHOUSE_WARE_CELLS; ++w) cells_.push_back(new HOT_AREA(StorehouseCellRect(w), WARE_NAMES + w));
    } else if (page == building_page::people) {
        for (int n = 0; n < STOREHOUSE_JOB_CELLS; ++n)
            cells_.push_back(new HOT_AREA(StorehouseCellRect(n), JOB_NAMES + BUILDING_PEOPLE_ORDER[n]));
    } else {
        for (int r = 0; r < SOLDIER_RANKS; ++r) {
            // One row per rank, 30 pixels apart, so rank 2 is at y 169. The rank is added to the
            // command of each button, and Command subtracts it out again.
            const int16_t y = static_cast<int16_t>(109 + 30 * r);
            reserve_buttons_.push_back(new STRING_BUTTON(RECT{52, y, 24, 24}, "-", 0,
                                                       static_cast<uint16_t>(building_command::first_reserve_down + r),
                                                       RANK_TIPS + r));
            reserve_buttons_.push_back(new STRING_BUTTON(RECT{116, y, 24, 24}, "+", 0,
                                                       static_cast<uint16_t>(building_command::first_reserve_up + r),
                                                       RANK_TIPS + r));
        }
    }
    for (HOT_AREA* cell : cells_) AddChild(cell);
    for (BUTTON* button : reserve_buttons_) AddChild(button);
    // The reserve page has no cells with flags, so the flag buttons are disabled there. The null
    // test covers a layout that lacks them.
    for (PICTURE_BUTTON* button : {flag_set_buttons_[0], flag_set_buttons_[1], all_flags_button_})
        if (button != nullptr) button->SetDisabled(page == building_page::reserve, true);
}

// Page elements have lists of their own, apart from controls_, so turning the page leaves the
// buttons around it in place.
void BUILDING_WINDOW::DeletePage()
{
    for (HOT_AREA* cell : cells_) DeleteChild(cell);
    for (BUTTON* button : reserve_buttons_) DeleteChild(button);
    cells_.clear();
    reserve_buttons_.clear();
}

// Called by the panel when its hash changes. It switches the layout if the building's class is a
// different one, then updates the controls that show values and has the whole window redrawn.
void BUILDING_WINDOW::OnBuildingChanged()
{
    const BUILDING* record = BuildingInUse(building_);
    if (record == nullptr) return;
    const uint16_t now = BuildingWindowClass(building_);
    if (now != window_class_) {
        // The site was finished: the window takes the building's layout.
        DeleteControls();
        window_class_ = now;
        info_->SetPage(building_page::wares);
        const RECT size = SizeOf(now);
        // The new size must be in place before BuildControls, which lays out the buttons from
        // rect_. A site that becomes a storehouse goes from 226 by 194 to 167 by 416.
        Resize(size.w, size.h);
        info_->Resize(static_cast<int16_t>(size.w - 21), static_cast<int16_t>(size.h - 30));
        BuildControls();
    }
    // Each control is tested because it exists in some layouts only.
    if (production_bar_ != nullptr) production_bar_->SetValue(record->level, true);
    if (expedition_button_ != nullptr) {
        const HARBOUR* harbour = HarbourOfBuilding(*record);
        expedition_button_->SetDisabled(harbour != nullptr && harbour->expedition != 0, true);
    }
    InvalidateAll();
}

void BUILDING_WINDOW::ToggleStop()
{
    BUILDING* record = BuildingInUse(building_);
    // Layouts without a stop button ignore the command.
    if (record == nullptr || stop_button_ == nullptr) return;
    const bool military = window_class_ == building_window_class::military;
    if (record->TestState(building_state::stopped) != 0) {
        record->ClearState(building_state::stopped);
        stop_button_->SetPicture(military ? "io301" : "io178");
    } else {
        record->SetState(building_state::stopped);
        stop_button_->SetPicture(military ? "io300" : "io179");
        // Stopping a military building also withdraws its coin requests. Clearing the state above
        // makes no new request itself.
        if (military) record->CancelCoinRequests();
    }
    stop_button_->InvalidateAll();
}

void BUILDING_WINDOW::SetAllFlags()
{
    // One switch serves both flag sets and both pages. It alternates with each press and does not
    // look at the cells: the first press sets all flags, the next clears them, even if the set or
    // page was changed in between.
    all_flags_ = all_flags_ != 0 ? 0 : 1;
    const BUILDING* record = BuildingInUse(building_);
    STORE* store = record != nullptr ? StoreOfBuilding(*record) : nullptr;
    if (store == nullptr) return;
    const bool on = all_flags_ != 0;
    if (info_->Page() == building_page::wares) {
        // Nothing is redrawn here. The store record is part of the panel's hash, so the next
        // Refresh sees the change and updates the window.
        if (flag_set_ == 1)
            store->SetAllWareStop(on);
        else
            store->SetAllWareSendOut(on);
    } else if (info_->Page() == building_page::people) {
        if (flag_set_ == 1)
            store->SetAllJobStop(on);
        else
            store->SetAllJobSendOut(on);
    }
}

// `cell` is a cell number of the current page, found by HandleEvent. The chosen flag set decides
// which of the item's two flags is flipped.
void BUILDING_WINDOW::ToggleCellFlag(int cell)
{
    const BUILDING* record = BuildingInUse(building_);
    STORE* store = record != nullptr ? StoreOfBuilding(*record) : nullptr;
    if (store == nullptr) return;
    if (info_->Page() == building_page::wares) {
        const auto ware = static_cast<uint8_t>(cell);
        if (flag_set_ == 1)
            store->ToggleWareStop(ware);
        else
            store->ToggleWareSendOut(ware);
    } else if (info_->Page() == building_page::people) {
        const uint8_t job = BUILDING_PEOPLE_ORDER[cell];
        if (flag_set_ == 1)
            store->ToggleJobStop(job);
        else
            store->ToggleJobSendOut(job);
    }
}

int BUILDING_WINDOW::HandleEvent(GUI_ELEMENT* sender, uint16_t type, OBJECT* data, intptr_t arg)
{
    if (type == gui_event_left_pressed && data != nullptr && window_class_ == building_window_class::storehouse &&
        info_->Page() != building_page::reserve) {
        MakeWindowDesktopCurrent(*this);
        const BUILDING* record = BuildingInUse(building_);
        RECT point = Pointer(data).Position();
        // Makes the pointer position relative to the window, as the cell rectangles are. A press
        // at (230, 150) on a window at (200, 100) becomes (30, 50).
        point.x = static_cast<int16_t>(point.x - rect_.x);
        point.y = static_cast<int16_t>(point.y - rect_.y);
        if (record != nullptr && record->TestState(building_state::levelling | building_state::site) == 0) {
            const int cells = info_->Page() == building_page::wares ? STOREHOUSE_WARE_CELLS : STOREHOUSE_JOB_CELLS;
            for (int n = 0; n < cells; ++n) {
                const RECT cell = StorehouseCellRect(n);
                // The right and bottom edges do not belong to the cell, so a press on the border
                // of two adjoining cells counts for one of them.
                if (point.x >= cell.x && point.x < cell.x + cell.w && point.y >= cell.y && point.y < cell.y + cell.h) {
                    ToggleCellFlag(n);
                    break;
                }
            }
        }
    }
    // The base class gets the event even after a flag was flipped, so its own handling of presses
    // still runs.
    return DIALOG_WINDOW::HandleEvent(sender, type, data, arg);
}

intptr_t BUILDING_WINDOW::Command(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b)
{
    GAME_DESKTOP* desktop = MakeWindowDesktopCurrent(*this);
    BUILDING* record = BuildingInUse(building_);
    // Covers the window's own commands. If the building is gone, one of them closes the window
    // instead, and the code below can use `record` and `desktop` without further tests. A new
    // command outside this range would miss that protection.
    const bool own = command >= building_command::go_to && command <= building_command::first_reserve_up + 4;
    if (own && (record == nullptr || desktop == nullptr)) {
        CloseWindow(*this);
        return 1;
    }
    switch (command) {
    case building_command::go_to:
        GoToBuildingFlag(*desktop, building_);
        return 1;
    case building_command::next_page: {
        if (window_class_ != building_window_class::storehouse) return 1;
        // The headquarters has the reserve as a third page. The page number wraps round: from 2 to
        // 0 with three pages, from 1 to 0 with two.
        const uint8_t pages = is_headquarters_ ? 3 : 2;
        info_->SetPage(static_cast<uint8_t>((info_->Page() + 1) % pages));
        // The old page has to go before BuildPage adds the new one to the same lists.
        DeletePage();
        BuildPage();
        info_->InvalidateAll();
        InvalidateAll();
        return 1;
    }
    case building_command::help:
        desktop->OpenHelp(record->type);
        return 1;
    case building_command::demolish:
        // An open demolish window is closed first, so the new one is for this building. This
        // window closes last, and the method returns without touching its members again.
        desktop->CloseWindow(window_kind::demolish);
        desktop->CreateWindow(window_kind::demolish, building_, 0, 0);
        CloseWindow(*this);
        return 1;
    case building_command::mission_mode:
        if (mission_mode_button_ != nullptr) {
            // Any mode other than two becomes two, so the button alternates between the two modes
            // after the first press.
            record->mode = record->mode == MODE_TWO ? MODE_ONE : MODE_TWO;
            mission_mode_button_->SetPicture(record->mode == MODE_TWO ? "io200" : "io201");
            mission_mode_button_->InvalidateAll();
        }
        return 1;
    case building_command::expedition:
        if (is_harbour_ && expedition_button_ != nullptr && WORLD_PTRS.harbours != nullptr) {
            const HARBOUR* harbour = HarbourOfBuilding(*record);
            // Prepares an expedition only if none is set, and disables the button at once rather
            // than waiting for the panel's next refresh.
            if (harbour != nullptr && harbour->expedition == 0) {
                WORLD_PTRS.harbours->PrepareExpedition(record->GetHarbour());
                expedition_button_->SetDisabled(true, true);
            }
        }
        return 1;
    case building_command::stop:
        ToggleStop();
        return 1;
    case building_command::send_out_flags:
    case building_command::stop_flags:
        if (window_class_ == building_window_class::storehouse) {
            flag_set_ = command == building_command::stop_flags ? 1 : 0;
            // The two buttons act as a pair with one of them selected. Only the choice changes
            // here; flags change on a cell press or through the all-flags button.
            flag_set_buttons_[0]->SetSelected(flag_set_ == 0, true);
            flag_set_buttons_[1]->SetSelected(flag_set_ == 1, true);
            InvalidateAll();
        }
        return 1;
    case building_command::all_flags:
        if (window_class_ == building_window_class::storehouse) SetAllFlags();
        return 1;
    default:
        break;
    }
    if (is_headquarters_ && command >= building_command::first_reserve_down &&
        command < building_command::first_reserve_down + SOLDIER_RANKS) {
        // Turns the command back into a soldier job: an offset of 2 gives job 22 + 2 = 24. The
        // range test above keeps the offset below SOLDIER_RANKS.
        record->DecReserveWanted(static_cast<uint8_t>(SOLDIER_JOB + command - building_command::first_reserve_down));
        return 1;
    }
    if (is_headquarters_ && command >= building_command::first_reserve_up &&
        command < building_command::first_reserve_up + SOLDIER_RANKS) {
        record->IncReserveWanted(static_cast<uint8_t>(SOLDIER_JOB + command - building_command::first_reserve_up));
        // Raising the wanted number is followed by an attempt to fill the reserve; lowering it
        // above makes no such call.
        record->FillReserve();
        return 1;
    }
    return FRAMED_WINDOW::Command(sender, command, a, b);
}
