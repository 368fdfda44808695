// The game desktop's construction, event and command routing, the work of
// every frame and the click-on-map protocol. Every handler first makes this
// desktop and its player the current ones, so that the world's operations
// act for the player whose screen was used, also in split screen.
#include "ui/desktop/game_desktop.h"

#include "engine/devices/event.h"
#include "engine/devices/mouse.h"
#include "engine/gfx/screen_size.h"
#include "engine/gui/framed_window.h"
#include "engine/gui/panel.h"
#include "session/game_loop_values.h"
#include "ui/desktop/action_popup.h"
#include "ui/desktop/counter_button.h"
#include "ui/desktop/desktop_gui_hooks.h"
#include "ui/desktop/mouse_pointer.h"
#include "ui/desktop/road_builder.h"
#include "ui/landscape/minimap.h"
#include "world/hooks/ui_hooks.h"
#include "world/messages/message_system.h"
#include "world/players/player_stats.h"
#include "world/control/game_control_block.h"
#include "world/territory/exploration.h"
#include "world/world.h"
#include "world/world_values.h"

DESKTOP_SESSION_HOOKS DESKTOP_SESSION = {};

namespace {

constexpr int16_t view_margin = 12;
constexpr int16_t button_w = 37;
constexpr int16_t button_h = 34;
constexpr uint16_t plain_style = 0;
constexpr int message_kind_30_minutes = 4;
constexpr int message_kind_60_minutes = 5;
constexpr uint32_t first_reminder_steps = 14400;
constexpr uint32_t second_reminder_steps = 28800;
constexpr uint16_t no_sound = 255;

struct BAR_BUTTON {
    const char* picture;
    uint16_t command;
    int32_t tooltip;
};
// The order is that of the buttons from left to right. AddButtonBar starts two button widths left
// of the middle, which centres exactly four entries; another count needs another start.
constexpr BAR_BUTTON bar_buttons[] = {
    {"io032", desktop_command::minimap, 208},
    {"io174", desktop_command::main_menu, 175},
    {"io065", desktop_command::build_markers, 253},
    {"io044", desktop_command::messages, 179},
};

// The player is kept apart from the desktop: it survives when no desktop is current and can be set
// without one.
GAME_DESKTOP* current_desktop = nullptr;
uint8_t current_player = 0;
// Filled from index 0 without gaps; the entries from desktop_count on are null.
GAME_DESKTOP* desktops[2] = {};
int desktop_count = 0;

// A third desktop would not be listed, and so not be found through GameDesktopAt.
void Enlist(GAME_DESKTOP* desktop)
{
    if (desktop_count < 2) desktops[desktop_count++] = desktop;
}

// Closes the gap, so when the first of two desktops goes, the second moves to index 0.
void Delist(GAME_DESKTOP* desktop)
{
    for (int i = 0; i < desktop_count; ++i) {
        if (desktops[i] != desktop) continue;
        for (int j = i + 1; j < desktop_count; ++j) desktops[j - 1] = desktops[j];
        desktops[--desktop_count] = nullptr;
        return;
    }
}

// The list keeps the position of First and Next itself, so this must not be called while the same
// list is being walked.
template <class T>
bool ListHas(LIST& list, const T* item)
{
    bool found = false;
    for (void* entry = list.First(); entry != nullptr; entry = list.Next())
        if (entry == item) found = true;
    return found;
}

}  // namespace

GAME_DESKTOP* CurrentGameDesktop()
{
    return current_desktop;
}

// Null leaves the current player as it was; a desktop brings its own player with it.
void SetCurrentGameDesktop(GAME_DESKTOP* desktop)
{
    current_desktop = desktop;
    if (desktop != nullptr) current_player = desktop->Player();
}

uint8_t CurrentPlayer()
{
    return current_player;
}

// Changes neither the current desktop nor its player, so the next MakeCurrent of any desktop
// overrides it.
void SetCurrentPlayer(uint8_t player)
{
    current_player = player;
}

int GameDesktopCount()
{
    return desktop_count;
}

// An index outside the list gives null, which the keypad hot keys use to tell whether there is a
// second desktop.
GAME_DESKTOP* GameDesktopAt(int index)
{
    return index >= 0 && index < desktop_count ? desktops[index] : nullptr;
}

bool DesktopsExist()
{
    return desktop_count > 0;
}

// Makes itself current before the road builder, the player and the map view are set up. Every
// desktop starts with player 0; whoever creates one for another player calls SetPlayer afterwards.
GAME_DESKTOP::GAME_DESKTOP(uint8_t area, uint8_t mouse, bool button_bar) : GAME_DESKTOP_BASE(area, mouse)
{
    InstallDesktopGuiHooks();
    RegisterDesktopWindowMakers();
    Enlist(this);
    TOOLTIPS_ON = 1;
    for (WINDOW_KIND_RECORD& record : kinds_) {
        record.remembered = 0;
        record.open_count = 0;
    }
    SetCurrentGameDesktop(this);
    // The callback holds a bare pointer to this desktop. That works because the desktop owns the
    // builder and deletes it in Done.
    road_builder_ = new ROAD_BUILDER(0, [this](bool on) {
        if (on)
            NotifyRoadBuildingOn();
        else
            NotifyRoadBuildingOff();
    });
    SetPlayer(0);

    RECT view_rect = rect_;
    // Leaves a border of 12 on every side: a desktop of 640 by 480 gets a view of 616 by 456.
    view_rect.Inflate(-view_margin, -view_margin);
    main_view_ = new MAP_VIEW(view_rect, follow_mode::free, true);
    AddChild(main_view_);
    if (button_bar) AddButtonBar();
    SetFocus(main_view_);
}

void GAME_DESKTOP::AddButtonBar()
{
    // For a desktop at x 0 of 640 by 480 the first button stands at 320 - 74 = 246 and the next
    // ones at 283, 320 and 357. They start at y 444 and, being 34 high, end 2 above the lower
    // edge.
    RECT button;
    button.Set(static_cast<int16_t>(rect_.x + rect_.w / 2 - 2 * button_w), static_cast<int16_t>(rect_.h - 36), button_w,
               button_h);
    for (const BAR_BUTTON& entry : bar_buttons) {
        if (entry.command == desktop_command::messages) {
            // Only this button is remembered, because UpdateMessages later changes its number and
            // picture.
            message_button_ = new COUNTER_BUTTON(button, entry.picture, plain_style, entry.command, entry.tooltip);
            AddChild(message_button_);
        } else {
            AddChild(new PICTURE_BUTTON(button, entry.picture, plain_style, entry.command, entry.tooltip));
        }
        button.x = static_cast<int16_t>(button.x + button_w);
    }
}

GAME_DESKTOP::~GAME_DESKTOP()
{
    GAME_DESKTOP::Done();
}

// A null road_builder_ marks a desktop that is already taken down, so a second call, such as the
// destructor's after an explicit Done, returns at once.
void GAME_DESKTOP::Done()
{
    if (road_builder_ == nullptr) return;
    if (current_desktop == this) current_desktop = nullptr;
    delete road_builder_;
    road_builder_ = nullptr;
    while (open_windows_.Count() > 0) delete static_cast<OPEN_WINDOW*>(open_windows_.RemoveHead());
    while (building_windows_.Count() > 0) delete static_cast<BUILDING_WINDOW_ENTRY*>(building_windows_.RemoveHead());
    // These lists only refer to elements that belong to others, so they are emptied without
    // deleting. The entries of the two lists above belong to the desktop and are deleted.
    for (LIST* list : {&tick_windows_, &refresh_elements_, &tooltip_lines_})
        while (list->Count() > 0) list->RemoveHead();
    // Only extra references to windows; the windows themselves go with RemoveAllWindows below.
    popup_ = nullptr;
    minimap_window_ = nullptr;
    message_window_ = nullptr;
    Delist(this);
    // In split screen the tooltips stay on until the last desktop is gone.
    if (desktop_count == 0) TOOLTIPS_ON = 0;
    // The windows and children go before the base lets go of the fonts and
    // pictures they draw with.
    RemoveAllWindows();
    DeleteClosedWindows();
    DeleteAllChildren();
    // The view, the message button and the pause label were children and are deleted by now, so
    // their pointers must not be used again.
    main_view_ = nullptr;
    message_button_ = nullptr;
    pause_label_ = nullptr;
    GAME_DESKTOP_BASE::Done();
}

// The road builder must act for the same player as the desktop. The current player follows only if
// this desktop is the current one, so changing the other half does not disturb it.
void GAME_DESKTOP::SetPlayer(uint8_t player)
{
    if (road_builder_ != nullptr) road_builder_->SetPlayer(player);
    player_ = player;
    if (current_desktop == this) current_player = player;
}

void GAME_DESKTOP::MakeCurrent()
{
    SetCurrentGameDesktop(this);
}

// Gives 1 only for the second of two desktops; once the first is gone, the remaining one gives 0.
uint8_t GAME_DESKTOP::DesktopIndex() const
{
    return desktop_count > 1 && desktops[1] == this ? 1 : 0;
}

bool GAME_DESKTOP::CheatMode() const
{
    return CHEAT_MODE != 0;
}

bool GAME_DESKTOP::FastSpeed() const
{
    return GAME_SPEED > 1;
}

// Only the closing of a window is handled here, and it ends here with 0; all other events go to
// the base class. Every pointer this desktop keeps to the closed window has to be dropped, or
// later frames would use a dead window.
int GAME_DESKTOP::HandleEvent(GUI_ELEMENT* sender, uint16_t type, OBJECT* data, intptr_t arg)
{
    MakeCurrent();
    if (type != gui_event_window_closed) return DESKTOP::HandleEvent(sender, type, data, arg);
    GUI_WINDOW* window = static_cast<GUI_WINDOW*>(data);
    OnWindowClosed(window);
    ForgetBuildingWindow(window);
    if (window != nullptr && window == static_cast<GUI_WINDOW*>(popup_)) {
        popup_->Close();
        popup_ = nullptr;
        // The state goes back to none along with the pointer, since a popup can also be closed
        // without ClosePopup. Otherwise MapClick would go on treating it as open.
        popup_state_ = object_class::none;
    }
    if (window != nullptr && window == static_cast<GUI_WINDOW*>(minimap_window_)) minimap_window_ = nullptr;
    if (window != nullptr && window == message_window_) message_window_ = nullptr;
    // Done for any closed window, because the tooltip shown may belong to one of its elements.
    ClearTooltip();
    return 0;
}

intptr_t GAME_DESKTOP::Command(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b)
{
    MakeCurrent();
    switch (command) {
    case MAP_VIEW_CENTRE_ON_NODE: return main_view_->Command(sender, command, a, b);
    case desktop_command::build_markers: ToggleViewFlag(0x0001); return 0;
    case desktop_command::minimap: ToggleMinimap(); return 0;
    case desktop_command::main_menu: OpenWindow(window_kind::main_menu); return 0;
    case desktop_command::messages: ToggleMessages(); return 0;
    default: return DESKTOP::Command(sender, command, a, b);
    }
}

EVENT* GAME_DESKTOP::MouseEvent(EVENT* event)
{
    MakeCurrent();
    // The view follows the pointer even under windows. While the desktop
    // itself has the focus its own routing hands the move to the view, which
    // must not get it twice (a drag would scroll double).
    if ((event->Type() & event_pointer_moved) != 0 && main_view_ != nullptr && focused_ != this) {
        // In desktop coordinates, as the desktop's routing gives it.
        POINTER_EVENT* pointer = static_cast<POINTER_EVENT*>(event);
        // The shift is undone after the call, because the same event then goes through the base
        // routing in screen coordinates. With an offset of 640, screen x 700 reaches the view as
        // 60 and is 700 again afterwards.
        pointer->MovePosition(static_cast<int16_t>(-screen_offset_), 0);
        main_view_->HandleEvent(this, gui_event_moved, event, 0);
        pointer->MovePosition(screen_offset_, 0);
    }
    return DESKTOP::MouseEvent(event);
}

void GAME_DESKTOP::ToggleViewFlag(uint16_t flag)
{
    if (main_view_ == nullptr || main_view_->Painter() == nullptr) return;
    main_view_->Painter()->view_flags ^= flag;
    main_view_->RequestRedraw();
}

void GAME_DESKTOP::ToggleZoom()
{
    if (main_view_ == nullptr || main_view_->Painter() == nullptr) return;
    main_view_->Painter()->zoom = main_view_->Painter()->zoom != 0 ? 0 : 1;
    main_view_->RequestRedraw();
}

void GAME_DESKTOP::GoToHeadquarters()
{
    MakeCurrent();
    uint16_t x = 0;
    uint16_t y = 0;
    // A player without headquarters leaves the view where it is.
    if (FindPlayerHeadquarters(player_, &x, &y)) GoTo(static_cast<int16_t>(x), static_cast<int16_t>(y));
}

// Remembers the node now in the middle before moving, which is what the B key returns to.
void GAME_DESKTOP::GoTo(int16_t x, int16_t y)
{
    if (main_view_ != nullptr && main_view_->Painter() != nullptr) {
        int16_t cx = 0;
        int16_t cy = 0;
        main_view_->Painter()->CentreNode(cx, cy);
        // Going to the node that is already in the middle keeps the older place, so the way back
        // is not lost.
        if (cx != x || cy != y) {
            previous_x_ = cx;
            previous_y_ = cy;
        }
    }
    // The node goes in both arguments: the map view reads it from the second.
    const intptr_t node = static_cast<intptr_t>(static_cast<uint16_t>(y)) * 65536 + static_cast<uint16_t>(x);
    // The row is in the upper 16 bits and the column in the lower: x 5, y 3 gives 3 * 65536 + 5 =
    // 196613. Command passes it on to the main view.
    Command(this, MAP_VIEW_CENTRE_ON_NODE, node, node);
}

void GAME_DESKTOP::CancelRoadBuilding()
{
    if (road_builder_ != nullptr && road_builder_->IsActive()) road_builder_->Cancel();
}

void GAME_DESKTOP::NotifySaveLoadBegin()
{
    if (pointer_element_ != nullptr) pointer_element_->HandleEvent(this, pointer_event::wait_on, nullptr, 0);
}

void GAME_DESKTOP::NotifySaveLoadEnd()
{
    if (pointer_element_ != nullptr) pointer_element_->HandleEvent(this, pointer_event::wait_off, nullptr, 0);
}

void GAME_DESKTOP::NotifyRoadBuildingOn()
{
    if (pointer_element_ != nullptr) pointer_element_->HandleEvent(this, pointer_event::road_building_on, nullptr, 0);
}

void GAME_DESKTOP::NotifyRoadBuildingOff()
{
    if (pointer_element_ != nullptr) pointer_element_->HandleEvent(this, pointer_event::road_building_off, nullptr, 0);
}

// Centres in screen coordinates and returns the result in those of the desktop. With an offset of
// 640 and a half 640 wide, a window of width 200 lands at screen x 860, which is 220 here. The
// last limit is the whole screen, not this half, so a window too wide for the half may reach into
// the other one.
RECT& GAME_DESKTOP::CentreRect(RECT& rect) const
{
    RECT area = rect_;
    area.x = static_cast<int16_t>(area.x + screen_offset_);
    rect.CenterIn(area);
    rect.x = static_cast<int16_t>(rect.x - screen_offset_);
    RECT screen = CurrentScreenArea();
    screen.x = static_cast<int16_t>(screen.x - screen_offset_);
    rect.KeepInside(screen);
    return rect;
}

// Puts the window 40 to the right of the pointer if it fits there, otherwise 40 to the left. On a
// desktop at x 0 of width 640 with a window of width 200, pointer x 399 gives 439 and pointer x
// 400 gives 160.
RECT& GAME_DESKTOP::PlaceNearPointer(RECT& rect) const
{
    int16_t px = 0;
    int16_t py = 0;
    GetPointerPosition(px, py);
    px = static_cast<int16_t>(px - screen_offset_);
    if (px < rect_.x + rect_.w - rect.w - 40)
        rect.x = static_cast<int16_t>(px + 40);
    else
        rect.x = static_cast<int16_t>(px - rect.w - 40);
    rect.y = static_cast<int16_t>(py - rect.h / 2 - 10);
    rect.KeepInside(rect_);
    RECT screen = CurrentScreenArea();
    screen.x = static_cast<int16_t>(screen.x - screen_offset_);
    // Comes after the limit to the desktop, so the screen has the last word.
    rect.KeepInside(screen);
    return rect;
}

// The position is in screen coordinates, so callers take off screen_offset_ themselves. Without a
// mouse both values are 0.
void GAME_DESKTOP::GetPointerPosition(int16_t& x, int16_t& y) const
{
    x = 0;
    y = 0;
    if (const MOUSE* mouse = SystemMouse(mouse_)) {
        x = MouseGetX(*mouse);
        y = MouseGetY(*mouse);
    }
}

void GAME_DESKTOP::SetPointerPosition(int16_t x, int16_t y, bool relative)
{
    MOUSE* mouse = SystemMouse(mouse_);
    if (mouse == nullptr) return;
    // A relative x counts from this desktop's left edge; y is the same in both systems.
    if (relative) x = static_cast<int16_t>(x + screen_offset_);
    // The button states are passed back unchanged, so that moving the pointer does not look like a
    // press or a release.
    mouse->Update(mouse->LeftButton(), mouse->RightButton(), x, y);
}

void GAME_DESKTOP::SetTooltipText(int32_t text_id)
{
    for (void* item = tooltip_lines_.First(); item != nullptr; item = tooltip_lines_.Next())
        static_cast<TEXT_LABEL*>(item)->SetTextId(text_id);
}

// The owner is stored so that only its own hide request clears the text. If a new element shows
// its tooltip before the old one asks to hide, the new text stays.
void GAME_DESKTOP::ShowTooltip(int32_t text_id, uint16_t owner)
{
    SetTooltipText(text_id);
    tooltip_owner_ = owner;
}

void GAME_DESKTOP::HideTooltipOf(uint16_t owner)
{
    if (owner == tooltip_owner_) ClearTooltip();
}

void GAME_DESKTOP::ClearTooltip()
{
    // Text id -1 stands for no text, and owner 0 for nobody.
    SetTooltipText(-1);
    tooltip_owner_ = 0;
}

// A label is listed once at most. The list does not own it, so it must be removed before it is
// deleted.
void GAME_DESKTOP::AddTooltipLine(TEXT_LABEL* label)
{
    if (label != nullptr && !ListHas(tooltip_lines_, label)) tooltip_lines_.AddTail(label);
}

void GAME_DESKTOP::RemoveTooltipLine(TEXT_LABEL* label)
{
    tooltip_lines_.Remove(label);
}

// A window listed twice would be refreshed twice a frame, hence the check.
void GAME_DESKTOP::AddUpdateWindow(DIALOG_WINDOW* window)
{
    if (window != nullptr && !ListHas(tick_windows_, window)) tick_windows_.AddTail(window);
}

void GAME_DESKTOP::RemoveUpdateWindow(DIALOG_WINDOW* window)
{
    tick_windows_.Remove(window);
}

void GAME_DESKTOP::AddRefreshElement(PANEL* element)
{
    if (element != nullptr && !ListHas(refresh_elements_, element)) refresh_elements_.AddTail(element);
}

void GAME_DESKTOP::RemoveRefreshElement(PANEL* element)
{
    refresh_elements_.Remove(element);
}

// Runs the work of one frame with this desktop made current first, since in split screen the other
// one may have been current last.
bool GAME_DESKTOP::Update()
{
    MakeCurrent();
    StepMinimap();
    // Each reminder is posted once, until its flag is cleared again. The flags are shared by all
    // desktops, so in split screen the first desktop to get here posts it for its player. At 28800
    // steps with both flags still 0, both messages are posted in the same call.
    const uint32_t played = GAME_TIME - LAST_SAVE_TIME;
    if (played >= first_reminder_steps && SAVE_REMINDER_1 == 0) {
        PostPlayerMessage(message_kind_30_minutes, player_, 0xFFFF, 0, 0);
        SAVE_REMINDER_1 = 1;
    }
    if (played >= second_reminder_steps && SAVE_REMINDER_2 == 0) {
        PostPlayerMessage(message_kind_60_minutes, player_, 0xFFFF, 0, 0);
        SAVE_REMINDER_2 = 1;
    }
    UpdateMessages();
    TickWindows();
    return DESKTOP::Update();
}

// Turns the marks in the player's message list into a sound, the button's picture and number, and
// a reload of the open window.
void GAME_DESKTOP::UpdateMessages()
{
    MESSAGE_LIST* list = GetMessageList(player_);
    if (list != nullptr) {
        const bool news = list->new_message != 0;
        // A dropped message also changes the list and calls for a reload, but without a sound or a
        // new picture.
        const bool changed = news || list->oldest_dropped != 0;
        if (news) {
            if (list->notice_sound != no_sound && WORLD_UI.play_sound_effect != nullptr)
                WORLD_UI.play_sound_effect(list->notice_sound);
            // The picture changes only while the messages are out of sight, with the window closed
            // or iconified; ResetMessageButton puts the usual one back.
            if (message_window_ == nullptr || message_window_->IsIconified()) message_button_->SetPicture("io041");
        }
        const uint16_t count = static_cast<uint16_t>(list->all.Count());
        if (count != message_button_->Number()) message_button_->SetNumber(count);
        if (changed && message_window_ != nullptr)
            if (DESKTOP_WINDOW_ROLE* role = dynamic_cast<DESKTOP_WINDOW_ROLE*>(message_window_)) role->ReloadList();
        // Cleared once they have been used, otherwise the sound and the reload would repeat every
        // frame.
        list->new_message = 0;
        list->oldest_dropped = 0;
    }
    // The window gets its step every frame, with or without news.
    if (message_window_ != nullptr)
        if (DESKTOP_WINDOW_ROLE* role = dynamic_cast<DESKTOP_WINDOW_ROLE*>(message_window_)) role->FrameStep();
}

void GAME_DESKTOP::TickWindows()
{
    // A refresh or tick may close a window, which takes it off the list:
    // walk copies of the lists.
    const uint32_t elements = refresh_elements_.Count();
    PANEL** panels = new PANEL*[elements + 1];
    uint32_t n = 0;
    for (void* item = refresh_elements_.First(); item != nullptr; item = refresh_elements_.Next())
        panels[n++] = static_cast<PANEL*>(item);
    // The pointer is looked up in the live list before it is used. A panel that an earlier refresh
    // removed is skipped and its address is never followed.
    for (uint32_t i = 0; i < n; ++i)
        if (ListHas(refresh_elements_, panels[i]) && !panels[i]->WindowIconified()) panels[i]->Refresh();
    delete[] panels;

    // This copy is made only after the panels were refreshed, so windows they took off the list
    // are not in it.
    const uint32_t windows = tick_windows_.Count();
    DIALOG_WINDOW** ticked = new DIALOG_WINDOW*[windows + 1];
    n = 0;
    for (void* item = tick_windows_.First(); item != nullptr; item = tick_windows_.Next())
        ticked[n++] = static_cast<DIALOG_WINDOW*>(item);
    for (uint32_t i = 0; i < n; ++i)
        if (ListHas(tick_windows_, ticked[i]) && !ticked[i]->IsIconified()) ticked[i]->Refresh();
    delete[] ticked;
}

void GAME_DESKTOP::ResetMessageButton()
{
    if (message_button_ != nullptr) message_button_->SetPicture("io044");
}

void GAME_DESKTOP::SetCursorNode(int16_t x, int16_t y)
{
    if (road_builder_ != nullptr) road_builder_->SetCursorNode(x, y);
}

// Needs the road builder, so it may not be called after Done.
void GAME_DESKTOP::LastNode(int16_t& x, int16_t& y) const
{
    x = static_cast<int16_t>(road_builder_->Position().x);
    y = static_cast<int16_t>(road_builder_->Position().y);
}

// The road builder gets every click first; what it did with it then decides whether a window
// opens, closes or follows.
void GAME_DESKTOP::MapClick(MAP_VIEW& view, int16_t x, int16_t y)
{
    MakeCurrent();
    // The position has to be taken before Click, which may move it; both tests below compare with
    // the old place.
    const int16_t end_x = static_cast<int16_t>(road_builder_->Position().x);
    const int16_t end_y = static_cast<int16_t>(road_builder_->Position().y);
    const bool was_building = road_builder_->IsActive();
    road_builder_->Click(x, y);
    if (ROAD_RESULT != road_built && view.Painter() != nullptr) view.Painter()->SetPosition(view.ScrollX(), view.ScrollY());
    const bool on_end = x == end_x && y == end_y;
    const bool end_moved = road_builder_->Position().x != end_x || road_builder_->Position().y != end_y;
    if (was_building || road_builder_->IsActive()) {
        // While a road is being built, a click opens or closes the object window only if it hit
        // the road's end or could not move it. With the end at (10, 12), a click on (14, 12) that
        // moves the end only extends the road; if the end stays, the window toggles.
        if (on_end || !end_moved) ToggleObjectWindow();
    } else if (popup_state_ != object_class::none) {
        // With a popup open, a click on the same node closes it and a click elsewhere takes it
        // along.
        if (on_end)
            ClosePopup();
        else
            TrackObjectWindow();
    } else if ((GetTriangleVisibility(x, y, player_) & 0x20) != 0 || GAME_CONTROL.view_option == 0 || CHEAT_MODE != 0) {
        // With neither road nor popup, a node opens a window only if its visibility bit 0x20 is
        // set for this player, the view option is 0 or cheat mode is on.
        OpenObjectWindow();
    }
}

void GAME_DESKTOP::ToggleObjectWindow()
{
    if (popup_state_ != object_class::none)
        ClosePopup();
    else
        OpenObjectWindow();
}

// Does nothing while a popup is open. Building and ship windows are not popups, so for them the
// state returns to none and the next click opens the next object directly; only the action popup
// keeps it set.
void GAME_DESKTOP::OpenObjectWindow()
{
    if (popup_state_ != object_class::none) return;
    uint16_t object = 0xFFFF;
    popup_state_ = ObjectUnderCursor(object);
    switch (popup_state_) {
    case object_class::building:
        OpenBuildingWindow(object);
        popup_state_ = object_class::none;
        break;
    case object_class::ship:
        // The old ship window goes first, so that the new one is made for the ship now under the
        // cursor.
        CloseWindow(window_kind::ship);
        CreateWindow(window_kind::ship, object, 0, 0);
        popup_state_ = object_class::none;
        break;
    default:
        popup_ = new ACTION_POPUP(*this);
        AddWindow(popup_);
        break;
    }
}

// Clears the state before removing the window, so that a further call returns at once. popup_ is
// left alone here; HandleEvent drops it when the closed event arrives.
void GAME_DESKTOP::ClosePopup()
{
    if (popup_state_ == object_class::none) return;
    popup_state_ = object_class::none;
    if (popup_ != nullptr) RemoveWindow(popup_);
}

// If the old and the new node both call for the action popup, the open one is kept and given the
// new position. Any other combination closes it and opens whatever fits the new node.
void GAME_DESKTOP::TrackObjectWindow()
{
    uint16_t object = 0xFFFF;
    const uint16_t now = ObjectUnderCursor(object);
    if (now == object_class::popup && popup_state_ == object_class::popup && popup_ != nullptr) {
        popup_->Retarget(static_cast<int16_t>(road_builder_->Position().x),
                         static_cast<int16_t>(road_builder_->Position().y));
        return;
    }
    ClosePopup();
    OpenObjectWindow();
}
