// The minimap's picture, rendered row by row, and the element that shows it
// wrapped at its origin.
#include "ui/landscape/minimap.h"

#include "engine/core/wrap_coordinate.h"
#include "engine/devices/event.h"
#include "engine/gfx/bob.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/map_layers.h"
#include "session/resources/resource_set.h"
#include "session/resources/texture_store.h"
#include "ui/landscape/map_view.h"
#include "ui/landscape/terrain_tables.h"
#include "world/data_layout.h"
#include "world/control/game_control_block.h"
#include "world/map/map_objects.h"
#include "world/hooks/ui_hooks.h"

namespace {

// These masks split a node's ownership byte: two seen bits for each of the first two players and
// the owner in the low three. 0x47 is land without an owner that the first player has seen.
constexpr uint8_t SEEN_BY_FIRST = 0xC0;
constexpr uint8_t SEEN_BY_SECOND = 0x30;
constexpr uint8_t OWNER_BITS = 0x07;
constexpr uint8_t NOBODY = 7;
constexpr uint16_t BUILDING_FIRST = 0x4000;
constexpr uint16_t BUILDING_END = 0x8000;
constexpr uint16_t NO_TREE = 0xFFFF;

}  // namespace

// The record's minimap value selects the source: 0 takes a texel from the texture page, 255 the
// flat colour, and other values are the colour itself. Shading follows for all three unless the
// record is marked unshaded.
uint8_t MinimapTerrainColour(int16_t x, int16_t y)
{
    const TERRAIN_TEXTURE_RECORD& t = TerrainTextureOf(GetTerrainA(x, y));
    uint8_t colour = t.minimap;
    if (colour == 255)
        colour = minimap_colour::flat_texture;
    // Both the texture page and the shading tables belong to the store, so without one the colour
    // is returned unshaded, and a record marked 0 gives colour 0.
    const TEXTURE_STORE* store = CURRENT_TEXTURE_STORE;
    if (store == nullptr)
        return colour;
    // Texture coordinates keep their whole part in the high byte: v = 0x6000 and u = 0x3000
    // address row 0x60, column 0x30.
    if (t.minimap == 0)
        colour = store->TexturePage()[(t.lower[0].v >> 8) * TEXTURE_PAGE_SIDE + (t.lower[0].u >> 8)];
    // The tables hold 256 entries for each shading level, so level 10 and colour 99 read entry
    // 2659.
    if (t.unshaded == 0)
        colour = store->ShadingTables()[GetNodeShading(x, y) * 256 + colour];
    return colour;
}

void MinimapPictureSize(int16_t& width, int16_t& height)
{
    width = static_cast<int16_t>(MAP_LAYERS.width);
    height = static_cast<int16_t>(MAP_LAYERS.height);
    // The width alone decides: a map 96 nodes wide gets the 144 square whatever its height. An
    // empty map gets it too, so the picture never has a zero width to divide by.
    if (width < MINIMAP_MIN_SIDE) {
        width = MINIMAP_MIN_SIDE;
        height = MINIMAP_MIN_SIDE;
    }
}

// The layers are tried in a fixed order. Region colours bypass everything, fog included; fog hides
// all that follows; territory replaces tree or terrain; a road covers these and a building covers
// the road.
uint8_t MinimapColour(int16_t x, int16_t y, uint16_t flags, uint8_t player, bool odd_pixel)
{
    if ((flags & minimap_flag::regions) != 0)
        return GetNodeRegion(x, y);
    // Either of a player's two bits counts as seen. Players from 2 on get an empty mask, which
    // switches the fog test off.
    const uint8_t seen_mask = player == 0 ? SEEN_BY_FIRST : player == 1 ? SEEN_BY_SECOND : 0;
    const uint8_t ownership = GetNodeOwnership(x, y);
    if ((flags & minimap_flag::fog) != 0 && seen_mask != 0 && (ownership & seen_mask) == 0)
        return minimap_colour::unseen;
    uint8_t colour = 0;
    const uint8_t owner = ownership & OWNER_BITS;
    // Owners are four palette entries apart, so owner 3 gives 128 + 12 = 140. Even pixels fall
    // through to the ground colour, which makes the checkerboard.
    if ((flags & minimap_flag::territory) != 0 && odd_pixel && owner != NOBODY) {
        colour = static_cast<uint8_t>(minimap_colour::player_first + 4 * owner);
    } else {
        // The kind must be checked against the species count before the table is read, since
        // NO_TREE is far beyond its end. A species with colour 0 leaves the terrain showing.
        const uint16_t tree = GetGrownTreeKind(x, y);
        const uint8_t tree_colour =
            tree < data_layout::tree_species_count ? data_layout::TREE_SPECIES[tree].minimap_colour : 0;
        colour = tree != NO_TREE && tree_colour != 0 ? tree_colour : MinimapTerrainColour(x, y);
    }
    if ((flags & minimap_flag::roads) != 0 && GetNodeRoadMarks(x, y) != 0)
        colour = minimap_colour::road;
    const uint16_t object = GetNodeObject(x, y);
    if ((flags & minimap_flag::buildings) != 0 && object >= BUILDING_FIRST && object < BUILDING_END)
        colour = minimap_colour::building;
    return colour;
}

namespace {

RECT PictureInPlay()
{
    RECT picture{0, 0, 0, 0};
    MinimapPictureSize(picture.w, picture.h);
    return picture;
}

}  // namespace

// The flags must be settled before RefreshAll, which renders by them. Virtual calls made here
// reach MINIMAP's own NodeColour, not an override, so a derived class uses the other constructor
// and renders once it is built.
MINIMAP::MINIMAP(const RECT& rect, bool fog) : MINIMAP(rect, PictureInPlay().w, PictureInPlay().h)
{
    if (!fog) flags_ &= static_cast<uint16_t>(~minimap_flag::fog);
    RefreshAll();
}

MINIMAP::MINIMAP(const RECT& rect, int16_t picture_width, int16_t picture_height)
{
    VIEW::Init(rect, nullptr);
    picture_ = new CLIP(picture_width, picture_height);
    picture_->Clear(minimap_colour::unseen);
}

MINIMAP::~MINIMAP()
{
    delete picture_;
}

uint8_t MINIMAP::NodeColour(int16_t x, int16_t y, uint8_t player, bool odd_pixel) const
{
    return MinimapColour(x, y, flags_, player, odd_pixel);
}

// A window of 182 x 232 leaves 144 x 144 for the element.
bool MINIMAP::SizeInWindow(const RECT& window, int16_t& w, int16_t& h) const
{
    // The window is the picture's size plus the same frame it was made
    // with, in both directions.
    w = static_cast<int16_t>(window.w - MINIMAP_FRAME_WIDTH);
    h = static_cast<int16_t>(window.h - MINIMAP_FRAME_HEIGHT);
    return true;
}

// The division rounds down, so pixels inside the picture stay inside the map: with 32 nodes on 144
// pixels, pixel 5 gives node 1 and pixel 143 node 31. The map's size is read at each call, while
// the picture keeps the size it was made with.
void MINIMAP::PictureToNode(int px, int py, int16_t& x, int16_t& y) const
{
    x = static_cast<int16_t>(px * MAP_LAYERS.width / picture_->Width());
    y = static_cast<int16_t>(py * MAP_LAYERS.height / picture_->Height());
}

// Only the picture's pixels change here; callers invalidate the element themselves. A count past
// the end is cut: 4 rows from row 142 of 144 become 2.
void MINIMAP::Render(int first, int count)
{
    if (MAP_LAYERS.width == 0 || MAP_LAYERS.height == 0)
        return;
    const int height = picture_->Height();
    if (first < 0 || first >= height)
        return;
    if (first + count > height)
        count = height - first;
    const uint8_t player = WORLD_UI.current_player();
    for (int r = first; r < first + count; ++r) {
        uint8_t* row = picture_->Pixels() + r * picture_->Pitch();
        for (int i = 0; i < picture_->Width(); ++i) {
            int16_t x = 0;
            int16_t y = 0;
            PictureToNode(i, r, x, y);
            // The parity comes from the pixel, not the node, so the checkerboard stays one pixel
            // fine when several pixels share a node, and rows rendered in separate steps still fit
            // together.
            row[i] = NodeColour(x, y, player, ((i + r) & 1) != 0);
        }
    }
}

void MINIMAP::RefreshAll()
{
    Render(0, picture_->Height());
    next_row_ = 0;
    InvalidateAll();
}

// A picture of 144 rows takes 36 steps of 4, after which the sweep starts again at the top and
// picks up later changes of the map.
void MINIMAP::RenderStep()
{
    Render(next_row_, RowsPerStep());
    next_row_ += RowsPerStep();
    if (next_row_ >= picture_->Height())
        next_row_ = 0;
    InvalidateAll();
}

// The picture is rendered again even without redraw; that argument only decides whether the
// element is invalidated.
void MINIMAP::ToggleFlags(uint16_t bits, bool redraw)
{
    flags_ ^= bits;
    Render(0, picture_->Height());
    next_row_ = 0;
    if (redraw)
        InvalidateAll();
}

// The origin is in picture pixels. Draw relies on it being wrapped, because it corrects the cross
// by at most one picture size.
void MINIMAP::SetOrigin(int16_t x, int16_t y, bool redraw)
{
    origin_x_ = static_cast<int16_t>(WrapCoordinate(x, picture_->Width()));
    origin_y_ = static_cast<int16_t>(WrapCoordinate(y, picture_->Height()));
    if (redraw)
        InvalidateAll();
}

void MINIMAP::Draw(CLIP& surface, const RECT& clip)
{
    CLIP* own = Surface();
    if (WindowIconified() || own == nullptr || !own->HasPixels())
        return;
    // The order matters: the tiles cover the whole surface, so the cross has to follow them, and
    // VIEW::Draw comes last, when the surface is complete.
    own->Tile(*picture_, static_cast<int16_t>(-origin_x_), static_cast<int16_t>(-origin_y_));
    const MAP_VIEW* main = MainViewOnDesktop(*this);
    BOB* cross = CURRENT_RESOURCES != nullptr ? CURRENT_RESOURCES->ClimateSprite(data_layout::view_cross) : nullptr;
    if (main != nullptr && cross != nullptr && MAP_LAYERS.width != 0 && MAP_LAYERS.height != 0) {
        int16_t nx = 0;
        int16_t ny = 0;
        main->Painter()->CentreNode(nx, ny);
        // The node is scaled to picture pixels and moved by the origin. Node 16 of 32 lies at
        // pixel 72 of 144; with origin 100 that is -28, which wraps to 116.
        int cx = nx * picture_->Width() / MAP_LAYERS.width - origin_x_;
        int cy = ny * picture_->Height() / MAP_LAYERS.height - origin_y_;
        if (cx < 0)
            cx += picture_->Width();
        if (cy < 0)
            cy += picture_->Height();
        cross->DrawAt(*own, static_cast<int16_t>(cx), static_cast<int16_t>(cy));
    }
    VIEW::Draw(surface, clip);
}

int MINIMAP::HandleEvent(GUI_ELEMENT* sender, uint16_t type, OBJECT* data, intptr_t arg)
{
    if (MAP_VIEW_DESKTOP* desktop = dynamic_cast<MAP_VIEW_DESKTOP*>(GetDesktop()))
        desktop->MakeCurrent();
    switch (type) {
    case gui_event_moved: {
        const POINTER_EVENT& pointer = Pointer(data);
        // In a mission a right press still sets dragging_, but moves leave the origin alone.
        if (dragging_ != 0 && Drags() && GAME_CONTROL.game_mode != game_mode_mission)
            SetOrigin(static_cast<int16_t>(origin_x_ + pointer.Dx()), static_cast<int16_t>(origin_y_ + pointer.Dy()),
                      true);
        return 0;
    }
    case gui_event_left_pressed: {
        const POINTER_EVENT& pointer = Pointer(data);
        int32_t px = pointer.Position().x;
        int32_t py = pointer.Position().y;
        // The click goes from desktop to element to picture to node. With origin 100 on a 144
        // pixel picture, element pixel 60 is picture pixel 160, wrapped to 16, which shows node 3
        // of 32.
        DesktopToElement(*this, px, py);
        px = WrapCoordinate(px + origin_x_, picture_->Width());
        py = WrapCoordinate(py + origin_y_, picture_->Height());
        int16_t x = 0;
        int16_t y = 0;
        PictureToNode(px, py, x, y);
        // The window gets x in the low 16 bits and y in the high 16, so node (2, 3) is sent as
        // 0x30002. The casts to unsigned keep a sign from spreading into the other half.
        if (GUI_ELEMENT* window = GetWindow())
            window->Command(this, minimap_command::centre_main_view, 0,
                            static_cast<intptr_t>(static_cast<uint16_t>(x)) |
                                (static_cast<intptr_t>(static_cast<uint16_t>(y)) << 16));
        return 0;
    }
    case gui_event_right_pressed:
        dragging_ = Drags() ? 1 : 0;
        return 0;
    case gui_event_right_released:
        dragging_ = 0;
        return 0;
    // The new size comes from the parent's rectangle, not from the event. Only the element is
    // resized; picture_ keeps its dimensions and Draw tiles it over the new area.
    case gui_event_resized:
        if (parent_ != nullptr) {
            int16_t w = 0;
            int16_t h = 0;
            if (!SizeInWindow(parent_->Rect(), w, h))
                return 0;
            VIEW::Resize(w, h);
            Render(0, picture_->Height());
            next_row_ = 0;
        }
        return 0;
    default:
        return VIEW::HandleEvent(sender, type, data, arg);
    }
}
