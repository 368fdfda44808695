// The list of every map view and the broadcasts through which the frame
// loop and the world reach all of them.
#include <algorithm>
#include <vector>

#include "engine/gfx/gfx_region.h"
#include "session/resources/resource_set.h"
#include "ui/landscape/map_view.h"
#include "world/hooks/ui_hooks.h"

namespace {

// Keeps the map views in the order they joined and passes frame updates, repaints and resets on to
// each of them. A view enters in its constructor and leaves in Close, and the loops skip views
// without a painter. InstallMapViewHooks connects the world to these functions, so the world needs
// no view at hand. The loops walk the vector directly, so no view may join or leave while one
// runs. The vector is made on first use, which keeps it independent of the start-up order of other
// files.
std::vector<MAP_VIEW*>& Views()
{
    static std::vector<MAP_VIEW*> views;
    return views;
}

// The main view of game desktop 0 or 1; a main view on no game desktop
// stands for the first.
MAP_VIEW* MainViewOf(uint8_t desktop)
{
    // The first match in joining order wins. Views without a painter are passed over, so callers
    // may use the painter unchecked.
    for (MAP_VIEW* view : Views()) {
        if (!view->IsMainView() || view->Painter() == nullptr)
            continue;
        const MAP_VIEW_DESKTOP* owner = view->Desktop();
        if ((owner != nullptr && owner->DesktopIndex() == desktop) || (owner == nullptr && desktop == 0))
            return view;
    }
    return nullptr;
}

bool VisibleArea(uint8_t desktop, VIEW_AREA* area)
{
    const MAP_VIEW* view = MainViewOf(desktop);
    // The area is left untouched when there is no main view.
    if (view == nullptr)
        return false;
    const LANDSCAPE_PAINTER& p = *view->Painter();
    area->x = p.OriginX();
    area->y = p.OriginY();
    area->width = p.ViewWidth();
    area->height = p.ViewHeight();
    area->world_width = p.WorldWidth();
    area->world_height = p.WorldHeight();
    return true;
}

void NodeToScreenHook(int16_t x, int16_t y, int32_t* sx, int32_t* sy)
{
    // Works from the game's geometry alone, so it needs no view.
    LandscapeNodeToScreen(GameGeometry(), x, y, *sx, *sy);
}

}  // namespace

const GFX_REGION& GameGeometry()
{
    // Made once and kept, so the reference stays valid. The resource set's region lasts only as
    // long as the set.
    static const GFX_REGION standard(7, REGION_DESC());
    return CURRENT_RESOURCES != nullptr && CURRENT_RESOURCES->region != nullptr ? *CURRENT_RESOURCES->region
                                                                                 : standard;
}

MAP_VIEW* MainViewOnDesktop(const GUI_ELEMENT& element)
{
    const GUI_ELEMENT* desktop = element.GetDesktop();
    for (MAP_VIEW* view : Views())
        if (view->IsMainView() && view->GetDesktop() == desktop && view->Painter() != nullptr)
            return view;
    return nullptr;
}

void AddMapView(MAP_VIEW* view)
{
    Views().push_back(view);
}

void RemoveMapView(MAP_VIEW* view)
{
    auto& views = Views();
    // Removes every entry of the view, and does nothing if it is not listed.
    views.erase(std::remove(views.begin(), views.end(), view), views.end());
}

int MapViewCount()
{
    return static_cast<int>(Views().size());
}

MAP_VIEW* MapViewAt(int index)
{
    return index >= 0 && index < MapViewCount() ? Views()[static_cast<size_t>(index)] : nullptr;
}

void MapViewsUpdate()
{
    for (MAP_VIEW* view : Views()) {
        if (view->Hidden() || view->Painter() == nullptr)
            continue;
        // Set each frame, as the desktop's player may have changed.
        view->Painter()->viewer = view->Player();
        // Precedes the redraw request, so that the coming draw shows the new position.
        view->ScrollStep();
        view->RequestRedraw();
    }
}

void MapViewsRedrawNode(int16_t x, int16_t y, uint8_t radius)
{
    for (MAP_VIEW* view : Views()) {
        LANDSCAPE_PAINTER* painter = view->Painter();
        if (painter == nullptr)
            continue;
        const GFX_REGION& g = *painter->geometry;
        // A node's triangles reach a row height and the greatest height
        // step below and above its vertex.
        const int32_t reach = g.row_height + g.description.slope_limit * g.description.height_scale;
        // Fresh copies for each view, so that every painter starts from the node asked for.
        int16_t nx = x;
        int16_t ny = y;
        int32_t sx = 0;
        int32_t sy = 0;
        painter->NodeToScreen(nx, ny, sx, sy);
        const int32_t width = g.description.node_spacing;
        // With a spacing of 56, a reach of 40 and radius 1, the rectangle starts 62 left of and 44
        // above the vertex and is 124 by 88. The 6 and 4 are a margin on each side.
        painter->InvalidateWorldRect(sx - width * radius - 6, sy - reach * radius - 4, 2 * width * radius + 12,
                                     2 * reach * radius + 8);
    }
}

void MapViewsRefreshNode(int16_t x, int16_t y)
{
    MapViewsRedrawNode(x, y, 1);
}

void MapViewsRefreshArea(int16_t x, int16_t y)
{
    MapViewsRedrawNode(x, y, 2);
}

void MapViewsRedrawAll()
{
    for (MAP_VIEW* view : Views()) {
        LANDSCAPE_PAINTER* painter = view->Painter();
        if (painter != nullptr)
            painter->InvalidateWorldRect(painter->OriginX(), painter->OriginY(), painter->ViewWidth(),
                                         painter->ViewHeight());
    }
}

void MapViewsReset()
{
    for (MAP_VIEW* view : Views()) {
        if (view->Painter() == nullptr)
            continue;
        // The painter must know the new world size first, since SetScrollPosition wraps by it.
        view->Painter()->ResetToMap();
        view->SetScrollPosition(0, 0);
        view->RequestRedraw();
    }
}

void InstallMapViewHooks()
{
    // Can run before any view exists: the broadcasts then loop over an empty list, and the area
    // hook returns false.
    WORLD_UI.refresh_node = MapViewsRefreshNode;
    WORLD_UI.refresh_area = MapViewsRefreshArea;
    WORLD_UI.redraw_node = MapViewsRedrawNode;
    WORLD_UI.redraw_all = MapViewsRedrawAll;
    WORLD_UI.visible_area = VisibleArea;
    WORLD_UI.node_to_screen = NodeToScreenHook;
}
