// The editor's desktop window. The tool state lives in TOOL_SETTINGS; the
// window turns keys, commands and the main view's pointer into changes of
// it and shows it on the buttons.
#include "mapedit/desktop/editor_desktop_window.h"

#include <algorithm>

#include "engine/devices/event.h"
#include "engine/devices/event_bits.h"
#include "engine/gfx/map_layers.h"
#include "engine/gui/button.h"
#include "engine/gui/panel.h"
#include "mapedit/desktop/editor_window_kinds.h"
#include "mapedit/tools/refresh_countdown.h"
#include "mapedit/tools/tool_mode.h"
#include "mapedit/tools/tool_settings.h"
#include "mapedit/view/editor_object_painter.h"
#include "ui/landscape/landscape_painter.h"
#include "ui/landscape/map_view.h"

namespace {

// Set by the constructor and again by each Update. Done clears it only while it still names the
// window being ended, so ending one window never unsets another.
EDITOR_DESKTOP_WINDOW* current_editor_desktop = nullptr;

constexpr int16_t kButtonWidth = 37;
constexpr int16_t kButtonHeight = 34;
constexpr int16_t kButtonBottom = 36;
// Both offsets count from the middle of the desktop. At a width of 640 the left group starts at
// 320 - 237 = 83 and its seven buttons end at 342; the right group starts at 320 + 91 = 411.
constexpr int16_t kLeftGroupOffset = 237;
constexpr int16_t kRightGroupOffset = 91;
constexpr int kLeftGroupCount = 7;
constexpr int16_t kMarkerWidth = 14;
constexpr int16_t kMarkerHeight = 13;
constexpr uint16_t kPlainStyle = 0;
constexpr int16_t kMaxBrushSize = 3;
/// Shift state bits of a key event.
constexpr uint16_t kShiftKeys = 0x03;
constexpr uint16_t kCtrlKeys = 0x0C;
constexpr uint16_t kAltKeys = 0x30;

/// Pressed when the tool mode is `mode`; the build-quality button follows
/// the main view's markers; the others never show pressed.
constexpr int16_t kNeverPressed = -1;
constexpr int16_t kPressedWithMarkers = -2;

struct TOOL_BUTTON {
    const char* picture;
    uint16_t command;
    int16_t pressed_mode;
};

// The order is part of the layout: the first kLeftGroupCount entries form the left group, and
// kMarkers names buttons by their index here. The pressed modes do not follow the index, so an
// entry's mode cannot be worked out from its place.
constexpr TOOL_BUTTON kButtons[EDITOR_BUTTON_COUNT] = {
    {"io349", editor_command::heights, 0},
    {"io348", editor_command::terrain, 1},
    {"io346", editor_command::trees, 3},
    {"io347", editor_command::resources, 4},
    {"io351", editor_command::rocks, 6},
    {"io352", editor_command::animals, 7},
    {"io350", editor_command::headquarters, 5},
    {"io065", editor_command::build_markers, kPressedWithMarkers},
    {"io032", editor_command::minimap, kNeverPressed},
    {"io353", editor_command::new_map, kNeverPressed},
    {"io355", editor_command::map_information, kNeverPressed},
};

/// A marker over a tool button while the view hides that tool's objects.
struct HIDDEN_MARKER {
    int button;
    uint16_t option;
};

// The first value is an index into kButtons. Trees and rocks share one option, so hiding the
// object sprites marks two buttons. There must be no more entries than EDITOR_MARKER_COUNT, since
// each may need its own slot in markers_.
constexpr HIDDEN_MARKER kMarkers[] = {
    {2, VIEW_OBJECT_SPRITES}, {4, VIEW_OBJECT_SPRITES}, {5, VIEW_ANIMALS}, {3, VIEW_RESOURCE_ICONS},
};

}  // namespace

EDITOR_DESKTOP_WINDOW* CurrentEditorDesktop() { return current_editor_desktop; }

EDITOR_DESKTOP_WINDOW::EDITOR_DESKTOP_WINDOW() : GAME_DESKTOP(desktop_area::whole, 0, false)
{
    current_editor_desktop = this;
    // The main view was made by the game desktop's part of this window,
    // before the editor's drawing rules could reach its painter.
    if (MainView() != nullptr && MainView()->Painter() != nullptr) PreparePainter(*MainView()->Painter());
    SetPlayer(0);
    AddButtons();
    RefreshToolButtons();
    StatisticsSettings() = {1, 1, 1, 0};
    ShowWindow(editor_kind::new_map);
    if (MainView() != nullptr) MainView()->CentreOnNode(int16_t(MAP_LAYERS.width / 2), int16_t(MAP_LAYERS.height / 2));
}

EDITOR_DESKTOP_WINDOW::~EDITOR_DESKTOP_WINDOW() { EDITOR_DESKTOP_WINDOW::Done(); }

void EDITOR_DESKTOP_WINDOW::Done()
{
    // Done can be called by the owner and then again by the destructor; the second call must not
    // reach the base class.
    if (done_) return;
    done_ = true;
    if (current_editor_desktop == this) current_editor_desktop = nullptr;
    // The pointers are only forgotten here, before the base class ends its part; a later
    // RefreshToolButtons then skips the null buttons.
    for (PICTURE_BUTTON*& button : buttons_) button = nullptr;
    for (PICTURE_LABEL*& marker : markers_) marker = nullptr;
    GAME_DESKTOP::Done();
}

void EDITOR_DESKTOP_WINDOW::AddButtons()
{
    const int16_t bottom = int16_t(rect_.h - kButtonBottom);
    for (int i = 0; i < EDITOR_BUTTON_COUNT; ++i) {
        const int16_t first =
            i < kLeftGroupCount ? int16_t(rect_.w / 2 - kLeftGroupOffset) : int16_t(rect_.w / 2 + kRightGroupOffset);
        // Counts within the group: button 8 is place 1 of the right group, so on a desktop 640
        // wide it stands at 411 + 37 = 448.
        const int place = i < kLeftGroupCount ? i : i - kLeftGroupCount;
        RECT rect;
        rect.Set(int16_t(first + place * kButtonWidth), bottom, kButtonWidth, kButtonHeight);
        buttons_[i] = new PICTURE_BUTTON(rect, kButtons[i].picture, kPlainStyle, kButtons[i].command, 0);
        AddChild(buttons_[i]);
    }
}

void EDITOR_DESKTOP_WINDOW::RemoveMarkers()
{
    for (PICTURE_LABEL*& marker : markers_) {
        if (marker == nullptr) continue;
        DeleteChild(marker);
        marker = nullptr;
    }
}

void EDITOR_DESKTOP_WINDOW::RefreshToolButtons()
{
    // Read from the painter's own flags, so the button shows what the view really draws. Without a
    // view or painter it counts as off.
    const bool markers_shown =
        MainView() != nullptr && MainView()->Painter() != nullptr &&
        (MainView()->Painter()->view_flags & view_flag::quality_markers) != 0;
    for (int i = 0; i < EDITOR_BUTTON_COUNT; ++i) {
        const int16_t mode = kButtons[i].pressed_mode;
        if (buttons_[i] == nullptr || mode == kNeverPressed) continue;
        const bool pressed = mode == kPressedWithMarkers ? markers_shown : EDITOR_TOOLS.toolMode == uint16_t(mode);
        buttons_[i]->SetSelected(pressed, true);
    }
    // Markers are made anew at each refresh and fill the slots from the front, so the slots after
    // the last one are null. With only VIEW_ANIMALS cleared, slot 0 holds the marker of button 5.
    RemoveMarkers();
    int next = 0;
    for (const HIDDEN_MARKER& marker : kMarkers) {
        // A set option bit means the objects are shown, so only a cleared bit gives a marker.
        if ((EDITOR_TOOLS.viewOptions & marker.option) != 0 || buttons_[marker.button] == nullptr) continue;
        RECT rect;
        const RECT& button = buttons_[marker.button]->Rect();
        rect.Set(button.x, button.y, kMarkerWidth, kMarkerHeight);
        markers_[next] = new PICTURE_LABEL(rect, "io354", kPlainStyle, 0);
        AddChild(markers_[next++]);
    }
    InvalidateAll();
}

void EDITOR_DESKTOP_WINDOW::Perform(const EDITOR_STEP& step, intptr_t argument)
{
    MAP_VIEW* view = MainView();
    switch (step.action) {
    case EDITOR_DO::nothing:
    case EDITOR_DO::pass_on: return;
    // Taken over without a range check; the step tables must supply 0 to kMaxBrushSize. The two
    // stepping cases below stop at the ends themselves.
    case EDITOR_DO::brush_size: EDITOR_TOOLS.brushSize = uint8_t(step.value); return;
    case EDITOR_DO::brush_smaller:
        if (EDITOR_TOOLS.brushSize > 0) --EDITOR_TOOLS.brushSize;
        return;
    case EDITOR_DO::brush_larger:
        if (EDITOR_TOOLS.brushSize < kMaxBrushSize) ++EDITOR_TOOLS.brushSize;
        return;
    case EDITOR_DO::zoom: ToggleZoom(); return;
    case EDITOR_DO::toggle_minimap: ToggleMinimap(); return;
    case EDITOR_DO::open_minimap:
        // Toggling would close a minimap that is already open, hence the test.
        if (FindWindow(editor_kind::minimap) == nullptr) ToggleMinimap();
        return;
    case EDITOR_DO::build_markers:
        ToggleViewFlag(view_flag::quality_markers);
        RefreshToolButtons();
        return;
    case EDITOR_DO::save_window: OpenSaveWindow(); return;
    case EDITOR_DO::load_window: OpenLoadWindow(); return;
    case EDITOR_DO::tool_mode:
        SetToolMode(uint16_t(step.value));
        // A negative kind stands for a tool without a window of its own.
        if (step.kind >= 0) ShowWindow(uint16_t(step.kind));
        return;
    case EDITOR_DO::show_kind: ShowWindow(uint16_t(step.kind)); return;
    case EDITOR_DO::toggle_option: ToggleToolOption(uint16_t(step.value)); return;
    case EDITOR_DO::scroll:
        if (view != nullptr) view->ScrollBy(step.dx, step.dy);
        return;
    case EDITOR_DO::centre_view:
        if (view != nullptr) view->Command(this, MAP_VIEW_CENTRE_ON_NODE, 0, argument);
        return;
    }
}

// A command with a step of its own is carried out here and answered with 1. The others go straight
// to DESKTOP, past GAME_DESKTOP's handling. Only b reaches Perform, where centring the view uses
// it.
intptr_t EDITOR_DESKTOP_WINDOW::Command(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b)
{
    MakeCurrent();
    const EDITOR_STEP step = EditorCommandStep(command);
    if (step.action == EDITOR_DO::pass_on) return DESKTOP::Command(sender, command, a, b);
    Perform(step, b);
    return 1;
}

EVENT* EDITOR_DESKTOP_WINDOW::KeyEvent(EVENT* event)
{
    MakeCurrent();
    // The focused element has the first say. If it takes the key, the tool flags below stay as
    // they were, and null tells the caller that the event is used up.
    if (focused_->HandleEvent(this, gui_event_key, event, 0) != 0) {
        DeleteClosedWindows();
        return nullptr;
    }
    const KEY_EVENT& key = *static_cast<KEY_EVENT*>(event);
    const uint8_t code = key.ScanCode();
    // Releases and codes from 128 up go to the base class before the flags are touched, so letting
    // go of a key does not change them here.
    if ((event->Type() & event_key_pressed) == 0 || code >= 128) return GAME_DESKTOP_BASE::KeyEvent(event);
    const uint16_t shift = uint16_t(key.ShiftState());
    // The flags are masked bits, to be tested against zero: a shift state of 0x05 sets reverse and
    // eraseMode and clears overwrite. They are set before the step is looked up, so a key without
    // a step updates them too.
    EDITOR_TOOLS.reverse = shift & kShiftKeys;
    EDITOR_TOOLS.eraseMode = shift & kCtrlKeys;
    EDITOR_TOOLS.overwrite = shift & kAltKeys;
    const EDITOR_STEP step = EditorKeyStep(code, (shift & kAltKeys) != 0);
    if (step.action == EDITOR_DO::pass_on) return GAME_DESKTOP_BASE::KeyEvent(event);
    Perform(step);
    DeleteClosedWindows();
    return nullptr;
}

bool EDITOR_DESKTOP_WINDOW::Update()
{
    MakeCurrent();
    current_editor_desktop = this;
    StepMinimap();
    TickWindows();
    // Calls DESKTOP's update directly, which is why the minimap and the windows are stepped here
    // by hand.
    return DESKTOP::Update();
}

void EDITOR_DESKTOP_WINDOW::ShowWindow(uint16_t kind)
{
    EDITOR_TOOLS.toolActive = 0;
    GAME_DESKTOP::ShowWindow(kind);
}

// Keeps the node both for the editor's shared cursor and for CursorNode. Nothing in this class
// makes it unknown again, so the last node stays valid after the pointer leaves the map.
void EDITOR_DESKTOP_WINDOW::SetCursorNode(int16_t x, int16_t y)
{
    SetEditorCursorNode(x, y);
    cursor_x_ = x;
    cursor_y_ = y;
    cursor_known_ = true;
}

void EDITOR_DESKTOP_WINDOW::MapClick(MAP_VIEW& /*view*/, int16_t x, int16_t y)
{
    // The node is set before the tool becomes active, so that the tool starts where the click fell
    // and not at the former node.
    SetCursorNode(x, y);
    EDITOR_TOOLS.toolActive = 1;
}

void EDITOR_DESKTOP_WINDOW::MapRelease(MAP_VIEW& /*view*/) { ReleaseTool(); }

void EDITOR_DESKTOP_WINDOW::PreparePainter(LANDSCAPE_PAINTER& painter) const
{
    painter.fog = false;
    painter.borders = false;
    painter.object_pass = EditorPaintObjects;
}

// Writes x and y even when it returns false; they are then 0, 0 and must not be used as a node.
bool EDITOR_DESKTOP_WINDOW::CursorNode(int16_t& x, int16_t& y) const
{
    x = cursor_x_;
    y = cursor_y_;
    return cursor_known_;
}

void EDITOR_DESKTOP_WINDOW::PlaceOpenedWindow(GUI_WINDOW& window)
{
    const RECT& place = window.Rect();
    // The lower bound is applied last, so a window wider than the desktop keeps its left edge
    // visible. On a desktop 640 wide, a window of 151 at 513 moves to 489, and one of 700 gives
    // -60 and ends at 0.
    const int16_t x = std::max<int16_t>(0, std::min<int16_t>(place.x, int16_t(Rect().w - place.w)));
    const int16_t y = std::max<int16_t>(0, std::min<int16_t>(place.y, int16_t(Rect().h - place.h)));
    if (x != place.x || y != place.y) window.MoveTo(x, y);
}

uint16_t EDITOR_DESKTOP_WINDOW::KindCount() const { return EDITOR_WINDOW_KIND_COUNT; }

WINDOW_MAKER EDITOR_DESKTOP_WINDOW::MakerOfKind(uint16_t kind, bool& known) const
{
    // Reported apart from the maker, so the caller can tell a kind foreign to the editor from one
    // of its kinds that has no maker registered.
    known = EditorKindHasWindow(kind);
    return EditorWindowMakerOf(kind);
}
