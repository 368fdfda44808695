// A GUI element that shows part of the landscape through its own painter:
// the main view of a game desktop or the view of a view window. It scrolls
// by right-dragging or a step per frame, can follow a figure, and passes
// the node under the pointer and left clicks to the desktop it lies on.
// Every map view is in one list, through which the frame loop updates them
// and the world asks them to repaint nodes.
#pragma once

#include <cstdint>

#include "engine/gui/frame_parts.h"
#include "ui/landscape/landscape_painter.h"

class BOB;
class GFX_REGION;
class MAP_VIEW;
class POINTER_EVENT;

/// What a map view asks of the desktop it lies on; the game desktop
/// implements it. A view on another kind of desktop (or on none) works
/// alone: the current player's view, no clicks, no status.
class MAP_VIEW_DESKTOP {
public:
    virtual ~MAP_VIEW_DESKTOP() = default;
    /// 0 for the first game desktop, 1 for the second.
    virtual uint8_t DesktopIndex() const = 0;
    /// The desktop's player (whose seen land the views show).
    virtual uint8_t ViewPlayer() const = 0;
    /// Makes the desktop and its player the current ones.
    virtual void MakeCurrent() = 0;
    /// The node under the pointer of a free view (the cursor marker).
    virtual void SetCursorNode(int16_t x, int16_t y) = 0;
    /// A left press or double click on a node of the desktop's main view:
    /// road building, or the window of the node.
    virtual void MapClick(MAP_VIEW& view, int16_t x, int16_t y) = 0;
    /// The left button let go over the desktop's main view.
    virtual void MapRelease(MAP_VIEW& /*view*/) {}
    /// A painter the view has just built for this desktop: the desktop may
    /// give it its own object pass and drawing rules.
    virtual void PreparePainter(LANDSCAPE_PAINTER& /*painter*/) const {}
    /// Centres the main view on the node and remembers where it looked
    /// before, so that the player can jump back.
    virtual void GoTo(int16_t x, int16_t y) = 0;
    /// The node a new view first shows (the last node clicked).
    virtual void LastNode(int16_t& x, int16_t& y) const = 0;
    /// Status the main view shows with icons.
    virtual bool CheatMode() const = 0;
    virtual bool FastSpeed() const = 0;
    /// False for a desktop whose views never follow a figure: there the
    /// follow command does nothing and a view set to follow stays put.
    virtual bool FollowsFigures() const { return true; }
};

namespace follow_mode {
inline constexpr uint16_t free = 0;
inline constexpr uint16_t figure = 1;
inline constexpr uint16_t fixed = 2;
}  // namespace follow_mode

/// Commands of a map view.
inline constexpr uint16_t MAP_VIEW_CENTRE_ON_NODE = 10000;
inline constexpr uint16_t MAP_VIEW_TOGGLE_FOLLOW = 10201;
inline constexpr uint16_t NO_FIGURE = 0xFFFF;

class MAP_VIEW : public VIEW {
public:
    /// A view of the rectangle (in its parent's coordinates) that joins the
    /// map-view list; a main view (status icons) takes left clicks.
    MAP_VIEW(const RECT& rect, uint16_t follow, bool status_icons);
    ~MAP_VIEW() override;

    /// Leaves the list and deletes the painter.
    void Close();
    void Draw(CLIP& surface, const RECT& clip) override;
    int HandleEvent(GUI_ELEMENT* sender, uint16_t type, OBJECT* data, intptr_t arg) override;
    intptr_t Command(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b) override;
    /// Follows the figure, or adds the scroll step.
    void ScrollStep();

    void SetScrollPosition(int32_t x, int32_t y);
    /// Position += (dx, dy) + step.
    void ScrollBy(int32_t dx, int32_t dy);
    void SetScrollStep(int32_t dx, int32_t dy);
    /// The next draw scrolls the painter to the position.
    void RequestRedraw();
    /// A point in desktop pixels to world pixels (zoom undone).
    void ScreenToWorld(int32_t& x, int32_t& y) const;
    void CentreOnNode(int16_t x, int16_t y);
    /// Follows the figure nearest to the view's centre, or stops following.
    void ToggleFollow();
    /// Follows the figure nearest to the view's centre; without one the
    /// view stays free.
    void FollowNearest();

    /// The desktop interface of the view's desktop, or null.
    MAP_VIEW_DESKTOP* Desktop() const;
    /// The view's player: its desktop's, else the current player.
    uint8_t Player() const;
    bool Hidden() const { return WindowIconified(); }

    LANDSCAPE_PAINTER* Painter() const { return painter_; }
    int32_t ScrollX() const { return scroll_x_; }
    int32_t ScrollY() const { return scroll_y_; }
    uint16_t FollowMode() const { return follow_; }
    uint16_t FollowedFigure() const { return followed_; }
    bool Dragging() const { return dragging_ != 0; }
    bool IsMainView() const { return status_icons_ != 0; }
    bool RedrawRequested() const { return redraw_ != 0; }

private:
    void BuildPainter(uint16_t zoom);
    bool NodeUnderPointer(const POINTER_EVENT& pointer, int16_t& x, int16_t& y) const;
    /// Whether the view's desktop lets views follow figures (a view on no
    /// desktop does).
    bool FollowsFigures() const;
    void WrapScroll();
    void DrawStatus();
    void Follow(uint16_t figure);
    void StopFollowing();

    LANDSCAPE_PAINTER* painter_ = nullptr;
    uint16_t dragging_ = 0;
    uint16_t status_icons_ = 0;
    uint16_t follow_ = follow_mode::free;
    int32_t scroll_x_ = 0;
    int32_t scroll_y_ = 0;
    int32_t step_x_ = 0;
    int32_t step_y_ = 0;
    uint16_t redraw_ = 0;
    uint16_t followed_ = NO_FIGURE;
    /// The status icons, fetched once: taking them each frame would count
    /// the archive's references up without end.
    BOB* icons_[3] = {};
    bool listed_ = false;
};

/** The landscape geometry of the game's resource set, or the standard one
 *  while there is none. */
const GFX_REGION& GameGeometry();

/** A point in desktop pixels made relative to the element's top left. */
void DesktopToElement(const GUI_ELEMENT& element, int32_t& x, int32_t& y);
/** The main view on the desktop of an element, or null. */
MAP_VIEW* MainViewOnDesktop(const GUI_ELEMENT& element);

/// A view joins the list when it is made and leaves it when it closes.
void AddMapView(MAP_VIEW* view);
void RemoveMapView(MAP_VIEW* view);
/// Every map view, oldest first.
int MapViewCount();
MAP_VIEW* MapViewAt(int index);

/** Once a frame: every view that is not hidden takes its desktop's player,
 *  scrolls a step and asks for a redraw. */
void MapViewsUpdate();
/** Repaints at once, in every view, the terrain within `radius` nodes of
 *  the node's raised vertex. */
void MapViewsRedrawNode(int16_t x, int16_t y, uint8_t radius);
/** A road mark changed: radius 1. */
void MapViewsRefreshNode(int16_t x, int16_t y);
/** A height changed: radius 2. */
void MapViewsRefreshArea(int16_t x, int16_t y);
/** Repaints the whole visible area of every view. */
void MapViewsRedrawAll();
/** After a load: every painter takes the new world size, position (0, 0). */
void MapViewsReset();

/** Points the world's hooks of the views at the views: node redraws, the
 *  area the main views show and the node positions. */
void InstallMapViewHooks();
