// The map view: a VIEW whose surface is the painter's target. Its scroll
// position is kept apart from the painter's, so that scrolls of a frame
// add up and the painter moves once, when the view is drawn.
#include "ui/landscape/map_view.h"

#include "engine/core/wrap_coordinate.h"
#include "engine/devices/event.h"
#include "engine/gfx/bob.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/gfx_region.h"
#include "engine/gfx/map_layers.h"
#include "engine/gui/gui_pictures.h"
#include "session/resources/resource_set.h"
#include "ui/landscape/object_painters.h"
#include "world/data_layout.h"
#include "world/figures/figure_pool.h"
#include "world/figures/screen_positions.h"
#include "world/control/game_control_block.h"
#include "world/hooks/ui_hooks.h"
#include "world/world_ptrs.h"

namespace {

// Keeps the wished scroll position of a view, and changes it by dragging, by a step per frame, by
// following a figure or by command. SetScrollPosition wraps each new position, RequestRedraw marks
// it, and Draw then moves the painter and puts the icons on top. The painter depends on the
// surface, so it is built after VIEW::Init and again when a resize brings another surface. Without
// pixels there is no painter, which is why the methods test for null. The follow mode and the
// followed figure together decide what ScrollStep does.
constexpr int16_t ICON_Y = 20;
// Distance of the first shown icon from the right edge. In a view 300 wide, three icons stand at
// 256, 220 and 184.
constexpr int16_t ICON_FIRST_FROM_RIGHT = 44;
constexpr int16_t ICON_SPACING = 36;
constexpr const char* ICON_NAMES[3] = {"io057", "io146", "io018"};  // cheat mode, fast speed, zoom
// Compared with squared distances, so a figure about 31,600 pixels away or more is not found.
constexpr int64_t FAR_AWAY = 1000000000;

}  // namespace

MAP_VIEW::MAP_VIEW(const RECT& rect, uint16_t follow, bool status_icons)
    : status_icons_(status_icons ? 1 : 0), follow_(follow)
{
    VIEW::Init(rect, nullptr);
    // Needs the surface that Init prepares, and must precede WrapScroll, which takes the world
    // size from the painter.
    BuildPainter(0);
    if (painter_ != nullptr && GAME_CONTROL.view_option == 0)
        painter_->view_flags = view_flag::show_everything;
    int16_t x = 0;
    int16_t y = 0;
    if (MAP_VIEW_DESKTOP* desktop = Desktop())
        desktop->LastNode(x, y);
    int32_t sx = 0;
    int32_t sy = 0;
    LandscapeNodeToScreen(GameGeometry(), x, y, sx, sy);
    // Puts the node in the middle: for a 300 by 200 view and a node at (500, 400), the position is
    // (350, 300).
    scroll_x_ = sx - rect.w / 2;
    scroll_y_ = sy - rect.h / 2;
    WrapScroll();
    // No figure is followed yet, so the toggle looks for the nearest one. That search measures
    // from the view's centre and so needs the scroll position set above; if it finds nothing, the
    // mode becomes free.
    if (follow_ == follow_mode::figure)
        ToggleFollow();
    RequestRedraw();
    if (painter_ != nullptr)
        painter_->SetPosition(scroll_x_, scroll_y_);
    listed_ = true;
    AddMapView(this);
}

MAP_VIEW::~MAP_VIEW()
{
    Close();
}

// May run more than once, as the destructor calls it again: the list flag, painter and icons are
// each cleared after use. The view leaves the list first, so no broadcast meets it half closed.
void MAP_VIEW::Close()
{
    if (listed_)
        RemoveMapView(this);
    listed_ = false;
    delete painter_;
    painter_ = nullptr;
    for (BOB*& icon : icons_) {
        if (icon != nullptr)
            ReleaseGuiPicture(icon);
        icon = nullptr;
    }
}

void MAP_VIEW::BuildPainter(uint16_t zoom)
{
    // Saved before the old painter goes, so that a rebuild keeps the drawing rules.
    const uint16_t flags = painter_ != nullptr ? painter_->view_flags : 0;
    delete painter_;
    painter_ = nullptr;
    if (Surface() == nullptr || !Surface()->HasPixels())
        return;
    void* extra = CURRENT_RESOURCES;
    painter_ = new LANDSCAPE_PAINTER(Surface(), &GameGeometry(), extra, Player());
    painter_->zoom = zoom;
    painter_->view_flags = flags;
    painter_->object_pass = PaintObjects;
    // Comes last, so that the desktop can replace the defaults set above.
    if (const MAP_VIEW_DESKTOP* desktop = Desktop())
        desktop->PreparePainter(*painter_);
}

MAP_VIEW_DESKTOP* MAP_VIEW::Desktop() const
{
    // The cast gives null both for no desktop and for one that lacks the interface.
    return dynamic_cast<MAP_VIEW_DESKTOP*>(GetDesktop());
}

uint8_t MAP_VIEW::Player() const
{
    const MAP_VIEW_DESKTOP* desktop = Desktop();
    return desktop != nullptr ? desktop->ViewPlayer() : WORLD_UI.current_player();
}

void MAP_VIEW::WrapScroll()
{
    // The world size is known only to the painter; without one the position stays unwrapped.
    if (painter_ == nullptr)
        return;
    scroll_x_ = WrapCoordinate(scroll_x_, painter_->WorldWidth());
    scroll_y_ = WrapCoordinate(scroll_y_, painter_->WorldHeight());
}

void MAP_VIEW::SetScrollPosition(int32_t x, int32_t y)
{
    scroll_x_ = x;
    scroll_y_ = y;
    WrapScroll();
}

void MAP_VIEW::ScrollBy(int32_t dx, int32_t dy)
{
    // The step is added to every move: with a step of 5, a drag by 3 moves the view by 8.
    // ScrollBy(0, 0) is therefore the plain step of a frame.
    SetScrollPosition(scroll_x_ + dx + step_x_, scroll_y_ + dy + step_y_);
}

void MAP_VIEW::SetScrollStep(int32_t dx, int32_t dy)
{
    step_x_ = dx;
    step_y_ = dy;
}

void MAP_VIEW::RequestRedraw()
{
    // The flag makes the next Draw move the painter; a Draw without it shows the surface as it is.
    redraw_ = 1;
    InvalidateAll();
}

void MAP_VIEW::Draw(CLIP& surface, const RECT& clip)
{
    if (Hidden() || painter_ == nullptr)
        return;
    if (redraw_ != 0) {
        painter_->ScrollTo(scroll_x_, scroll_y_);
        redraw_ = 0;
        // The icons share the painter's surface, so they must follow ScrollTo or the landscape
        // would cover them.
        DrawStatus();
    }
    VIEW::Draw(surface, clip);
}

// Icons of the main view over the finished picture; the cross of a free
// extra view at its centre.
void MAP_VIEW::DrawStatus()
{
    // Draw comes here only with a painter, and a painter is built only on a surface with pixels.
    CLIP& target = *Surface();
    if (status_icons_ != 0) {
        const MAP_VIEW_DESKTOP* desktop = Desktop();
        // In the order of ICON_NAMES. Without a desktop only the zoom icon can appear.
        const bool shown[3] = {desktop != nullptr && desktop->CheatMode(), desktop != nullptr && desktop->FastSpeed(),
                               painter_->zoom != 0};
        auto x = static_cast<int16_t>(target.Width() - ICON_FIRST_FROM_RIGHT);
        for (int i = 0; i < 3; ++i) {
            if (!shown[i])
                continue;
            if (icons_[i] == nullptr)
                icons_[i] = GetIconPicture(ICON_NAMES[i]);
            if (icons_[i] != nullptr)
                icons_[i]->DrawAt(target, x, ICON_Y);
            // Reached only for a state that is on, so hidden icons leave no gap, while one whose
            // picture could not be fetched keeps its place.
            x = static_cast<int16_t>(x - ICON_SPACING);
        }
    } else if (follow_ == follow_mode::free && CURRENT_RESOURCES != nullptr) {
        if (BOB* cross = CURRENT_RESOURCES->ClimateSprite(data_layout::view_cross))
            cross->DrawAt(target, static_cast<int16_t>(target.Width() / 2), static_cast<int16_t>(target.Height() / 2));
    }
}

void DesktopToElement(const GUI_ELEMENT& element, int32_t& x, int32_t& y)
{
    const GUI_ELEMENT* desktop = element.GetDesktop();
    // Takes off the offset of each parent below the desktop. For an element at (10, 20) in a
    // window at (100, 50), the point (130, 90) becomes (20, 20).
    for (const GUI_ELEMENT* e = &element; e != nullptr && e != desktop; e = e->GetParent()) {
        x -= e->Rect().x;
        y -= e->Rect().y;
    }
}

void MAP_VIEW::ScreenToWorld(int32_t& x, int32_t& y) const
{
    DesktopToElement(*this, x, y);
    const int32_t w = rect_.w;
    const int32_t h = rect_.h;
    const int zoom = painter_ != nullptr ? painter_->zoom : 0;
    // Zoom enlarges around the centre, so only the distance from it is halved per level. With
    // width 300 and zoom 1, x = 250 becomes 150 + 50 = 200.
    x = w / 2 + ((x - w / 2) >> zoom);
    y = h / 2 + ((y - h / 2) >> zoom);
    if (painter_ != nullptr) {
        // Uses the painter's origin and not the scroll position, which may already be ahead of the
        // picture on screen.
        x = WrapCoordinate(x + painter_->OriginX(), painter_->WorldWidth());
        y = WrapCoordinate(y + painter_->OriginY(), painter_->WorldHeight());
    }
}

void MAP_VIEW::CentreOnNode(int16_t x, int16_t y)
{
    if (painter_ == nullptr || MAP_LAYERS.width == 0 || MAP_LAYERS.height == 0)
        return;
    // The node's own drawing position (odd rows half a node to the right,
    // raised by its height) goes to the centre, so that the centre node read
    // back afterwards is this node: jumping back and forth does not drift.
    int32_t sx = 0;
    int32_t sy = 0;
    LandscapeNodeToScreen(*painter_->geometry, x, y, sx, sy);
    SetScrollPosition(sx - rect_.w / 2, sy - rect_.h / 2);
    RequestRedraw();
}

void MAP_VIEW::Follow(uint16_t figure)
{
    // Only records the choice; the view moves to the figure at the next ScrollStep.
    follow_ = follow_mode::figure;
    followed_ = figure;
}

void MAP_VIEW::StopFollowing()
{
    follow_ = follow_mode::free;
    followed_ = NO_FIGURE;
}

void MAP_VIEW::ToggleFollow()
{
    // Tests the figure, not the mode, which lets the constructor set the follow mode first and
    // still start a search.
    if (followed_ != NO_FIGURE)
        StopFollowing();
    else
        FollowNearest();
}

void MAP_VIEW::FollowNearest()
{
    const FIGURE_POOL* figures = WORLD_PTRS.figures;
    if (figures == nullptr || painter_ == nullptr) {
        StopFollowing();
        return;
    }
    const int32_t cx = scroll_x_ + rect_.w / 2;
    const int32_t cy = scroll_y_ + rect_.h / 2;
    int64_t best = FAR_AWAY;
    uint16_t nearest = NO_FIGURE;
    // The highest number is included. The 32-bit counter can pass 65535, where a 16-bit one would
    // wrap and never end.
    for (uint32_t f = 0; f <= figures->GetHighest() && f < figures->GetCapacity(); ++f) {
        int32_t sx = 0;
        int32_t sy = 0;
        if (!GetFigureScreenPos(*figures, static_cast<uint16_t>(f), sx, sy))
            continue;
        const int64_t dx = WrapDelta(cx, sx, painter_->WorldWidth());
        const int64_t dy = WrapDelta(cy, sy, painter_->WorldHeight());
        // Strictly less, so of two figures equally far away the lower number wins. The 64-bit
        // deltas keep the squares from overflowing.
        if (dx * dx + dy * dy < best) {
            best = dx * dx + dy * dy;
            nearest = static_cast<uint16_t>(f);
        }
    }
    if (nearest == NO_FIGURE)
        StopFollowing();
    else
        Follow(nearest);
}

bool MAP_VIEW::FollowsFigures() const
{
    const MAP_VIEW_DESKTOP* desktop = Desktop();
    return desktop == nullptr || desktop->FollowsFigures();
}

void MAP_VIEW::ScrollStep()
{
    if (follow_ == follow_mode::figure) {
        // Leaves mode and figure unchanged, so the view rests without even its scroll step.
        if (!FollowsFigures()) return;
        int32_t sx = 0;
        int32_t sy = 0;
        if (WORLD_PTRS.figures != nullptr && followed_ != NO_FIGURE &&
            GetFigureScreenPos(*WORLD_PTRS.figures, followed_, sx, sy)) {
            SetScrollPosition(sx - rect_.w / 2, sy - rect_.h / 2);
        } else {
            // The position is kept in this frame; the scroll step applies again from the next one.
            StopFollowing();
        }
        return;
    }
    ScrollBy(0, 0);
}

bool MAP_VIEW::NodeUnderPointer(const POINTER_EVENT& pointer, int16_t& x, int16_t& y) const
{
    if (painter_ == nullptr)
        return false;
    int32_t wx = pointer.Position().x;
    int32_t wy = pointer.Position().y;
    ScreenToWorld(wx, wy);
    painter_->ScreenToNode(wx, wy, x, y);
    return true;
}

int MAP_VIEW::HandleEvent(GUI_ELEMENT* sender, uint16_t type, OBJECT* data, intptr_t arg)
{
    // Done for every event, so that whatever follows acts for this desktop and its player.
    if (MAP_VIEW_DESKTOP* desktop = Desktop())
        desktop->MakeCurrent();
    switch (type) {
    case gui_event_moved: {
        const POINTER_EVENT& pointer = Pointer(data);
        // A release outside the view may not arrive here, so a move with no button down also ends
        // the drag.
        if (dragging_ != 0 && !pointer.LeftButton() && !pointer.RightButton())
            dragging_ = 0;
        int16_t nx = 0;
        int16_t ny = 0;
        if (follow_ == follow_mode::free && NodeUnderPointer(pointer, nx, ny))
            if (MAP_VIEW_DESKTOP* desktop = Desktop())
                desktop->SetCursorNode(nx, ny);
        if (dragging_ != 0)
            ScrollBy(pointer.Dx(), pointer.Dy());
        return 0;
    }
    case gui_event_left_pressed:
    case gui_event_double_click: {
        // Extra views do not take left clicks.
        if (status_icons_ == 0 || painter_ == nullptr)
            return 0;
        dragging_ = 0;
        int16_t nx = 0;
        int16_t ny = 0;
        if (NodeUnderPointer(Pointer(data), nx, ny))
            if (MAP_VIEW_DESKTOP* desktop = Desktop())
                desktop->MapClick(*this, nx, ny);
        return 0;
    }
    case gui_event_left_released:
        if (status_icons_ != 0)
            if (MAP_VIEW_DESKTOP* desktop = Desktop())
                desktop->MapRelease(*this);
        return VIEW::HandleEvent(sender, type, data, arg);
    case gui_event_right_pressed:
        // Must end the following, or the next ScrollStep would pull the view back to the figure. A
        // fixed view becomes free as well.
        StopFollowing();
        dragging_ = 1;
        return 1;
    case gui_event_right_released:
        dragging_ = 0;
        return 0;
    case gui_event_resized: {
        const CLIP* before = Surface();
        const int16_t old_h = rect_.h;
        VIEW::HandleEvent(sender, type, data, arg);
        // The painter draws on the surface it was built with, so another surface needs a new
        // painter. Zoom is passed on here, and the position is set again below.
        if (Surface() != before && old_h != 0) {
            BuildPainter(painter_ != nullptr ? painter_->zoom : 0);
            if (painter_ != nullptr)
                painter_->SetPosition(scroll_x_, scroll_y_);
        }
        return 0;
    }
    default:
        return VIEW::HandleEvent(sender, type, data, arg);
    }
}

intptr_t MAP_VIEW::Command(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b)
{
    switch (command) {
    case MAP_VIEW_CENTRE_ON_NODE:
        // One argument carries the node, x in the low 16 bits and y in the next: 0x00050003 is
        // node (3, 5).
        CentreOnNode(static_cast<int16_t>(b & 0xFFFF), static_cast<int16_t>((b >> 16) & 0xFFFF));
        return 1;
    case MAP_VIEW_TOGGLE_FOLLOW:
        if (!FollowsFigures()) return VIEW::Command(sender, command, a, b);
        ToggleFollow();
        return 1;
    default:
        return VIEW::Command(sender, command, a, b);
    }
}
