/*
 * Draws the editor's view of each visible node: objects, resources, animals, build-quality markers
 * and the tool cursor. A paint pass first brings the marks layer up to date from the cursor node
 * and brush size, then walks the visible nodes, and PaintEditorNode turns each node's layers into
 * draw requests for a sink. CLIP_SINK resolves those requests to pictures and draws them, so the
 * choice of pictures stays apart from the drawing. Cursor node, icon cache and sprite list are
 * shared by all views, and the cursor must be set before the pass that is to show it.
 */
#include "mapedit/view/editor_object_painter.h"

#include <cstring>

#include "engine/gfx/bob.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/map_layers.h"
#include "engine/gui/gui_pictures.h"
#include "mapedit/tools/tool_settings.h"
#include "session/resources/resource_set.h"
#include "ui/landscape/landscape_painter.h"
#include "ui/landscape/object_drawing.h"
#include "ui/landscape/object_painters.h"
#include "world/map/build_predicates.h"
#include "world/map/headquarters_rule.h"
#include "world/map/map_object_type.h"
#include "world/map/map_pos.h"

STORABLEARRAY* EDITOR_SPRITE_LIST = nullptr;

namespace {

int16_t cursor_x = 0;
int16_t cursor_y = 0;

constexpr uint16_t kPlayerMarks = 7;
// Compared with the top three bits of the resources byte; other values there draw no resource
// icons.
constexpr uint8_t kMiningGround = 2;
constexpr uint16_t kTreeIcon = 356;
constexpr uint16_t kObjectIcon = 357;
/// Resource kinds 0-3 as icons.
constexpr uint16_t kResourceIcons[4] = {342, 341, 340, 343};
constexpr uint8_t kLargestBrush = 3;
// The terrain tool's largest brush reaches one ring further than its number says; MarkBrush uses
// this to show the true area.
constexpr uint8_t kLargestTerrainRing = 4;

/// The cursor sprites of the editor's list.
namespace cursor {
constexpr uint16_t erase = 1;
constexpr uint16_t tree = 2;
constexpr uint16_t raise = 3;
constexpr uint16_t lower = 4;
constexpr uint16_t terrain = 5;
constexpr uint16_t rock = 6;
constexpr uint16_t headquarters = 7;
constexpr uint16_t resource_remove = 8;
constexpr uint16_t resource_add = 9;
constexpr uint16_t animal = 10;
}  // namespace cursor

// Headquarters marks are handled first and are drawn whatever the view options say. Other codes
// below map_object::LANDSCAPE draw nothing; the rest appear as sprites or, with
// VIEW_OBJECT_SPRITES clear, as one icon for trees and one for everything else.
void PaintObjectCode(EDITOR_SPRITE_SINK& sink, uint16_t code, int u, int v)
{
    if (code >= HEADQUARTERS_MARK && code < HEADQUARTERS_MARK + kPlayerMarks) {
        const uint8_t player = uint8_t(code - HEADQUARTERS_MARK);
        sink.Draw({EDITOR_PICTURE::editor_sprite, uint16_t(EDITOR_HEADQUARTERS_SPRITE + player), u, v,
                   PlayerColour(player)});
        return;
    }
    if (code < map_object::LANDSCAPE) return;
    const bool tree = (code & map_object::KIND_MASK) == map_object::TREE;
    if ((EDITOR_TOOLS.viewOptions & VIEW_OBJECT_SPRITES) != 0) {
        // A tree in the editor never falls.
        const uint16_t shown = tree ? uint16_t(code & ~map_object::TREE_BEING_FELLED) : code;
        sink.Draw({EDITOR_PICTURE::map_object, shown, u, v});
    } else {
        sink.Draw({EDITOR_PICTURE::gui_icon, tree ? kTreeIcon : kObjectIcon, u, v});
    }
}

void PaintResources(EDITOR_SPRITE_SINK& sink, uint8_t resources, int u, int v)
{
    // For 0x52 the ground is 2, the kind (bits 3-4) is 2 and the amount 2, so icon 340 is drawn
    // twice, the second EDITOR_RESOURCE_ICON_RISE higher. An amount of 0 draws nothing.
    if ((EDITOR_TOOLS.viewOptions & VIEW_RESOURCE_ICONS) == 0 || (resources >> 5) != kMiningGround) return;
    const int amount = resources & 0x07;
    const uint16_t icon = kResourceIcons[(resources >> 3) & 0x03];
    for (int i = 0; i < amount; ++i) sink.Draw({EDITOR_PICTURE::gui_icon, icon, u, v - i * EDITOR_RESOURCE_ICON_RISE});
}

/// Draws into a CLIP: the editor's and the climate's sprites, the GUI
/// icons (each fetched once and kept) and map objects by their code.
class CLIP_SINK : public EDITOR_SPRITE_SINK {
public:
    CLIP_SINK(CLIP& target, int16_t node_x, int16_t node_y) : target_(target), node_x_(node_x), node_y_(node_y) {}
    void Draw(const EDITOR_DRAW& picture) override
    {
        switch (picture.kind) {
        case EDITOR_PICTURE::editor_sprite:
            DrawPicture(SpriteAt(EDITOR_SPRITE_LIST, picture.number), target_, picture.x, picture.y, picture.colour);
            return;
        case EDITOR_PICTURE::map_sprite:
            // Climate sprites and map objects need the loaded resource set; without one they are
            // left out, while editor sprites and icons are still drawn.
            if (CURRENT_RESOURCES != nullptr)
                DrawPicture(CURRENT_RESOURCES->ClimateSprite(picture.number), target_, picture.x, picture.y);
            return;
        case EDITOR_PICTURE::gui_icon: DrawPicture(Icon(picture.number), target_, picture.x, picture.y); return;
        case EDITOR_PICTURE::map_object:
            if (CURRENT_RESOURCES != nullptr)
                DrawPicture(MapObjectBob(picture.number, node_x_, node_y_), target_, picture.x, picture.y);
            return;
        }
    }

private:
    static BOB* Icon(uint16_t number);
    CLIP& target_;
    int16_t node_x_;
    int16_t node_y_;
};

// Number 0 marks a free slot, so 0 cannot serve as an icon number.
struct KEPT_ICON {
    uint16_t number;
    BOB* picture;
};
// Slots fill from the front and are freed only all together. The painter uses six different icons;
// more than eight would find no slot and get no picture.
KEPT_ICON kept_icons[8] = {};

BOB* CLIP_SINK::Icon(uint16_t number)
{
    // Returns before a slot is taken, so the icon can still be fetched once the archive is there.
    if (GUI_PICTURE_ARCHIVE == nullptr) return nullptr;
    for (KEPT_ICON& kept : kept_icons) {
        if (kept.number == number) return kept.picture;
        if (kept.number == 0) {
            // Builds a name of three digits, 356 becoming "io356". The rest of the array is zero
            // and ends the string, and numbers must stay below 1000.
            char name[8] = "io";
            name[2] = char('0' + number / 100);
            name[3] = char('0' + number / 10 % 10);
            name[4] = char('0' + number % 10);
            // The result is kept even when it is null, so a failed fetch is not repeated until
            // ReleaseEditorIcons clears the slots.
            kept = {number, GetIconPicture(name)};
            return kept.picture;
        }
    }
    return nullptr;
}

// Callback for PaintNodeRows. The sink is made anew for each node because MapObjectBob needs the
// node's coordinates besides the code.
void PaintNodeIntoClip(const LANDSCAPE_PAINTER& painter, CLIP& target, int16_t x, int16_t y, int u, int v)
{
    CLIP_SINK sink(target, x, y);
    PaintEditorNode(sink, painter.view_flags, x, y, u, v);
}

}  // namespace

void ReleaseEditorIcons()
{
    for (KEPT_ICON& kept : kept_icons) {
        if (kept.picture != nullptr) ReleaseGuiPicture(kept.picture);
        // Frees the slot as well; otherwise Icon would go on handing out the released picture.
        kept = {};
    }
}

void SetEditorCursorNode(int16_t x, int16_t y)
{
    cursor_x = x;
    cursor_y = y;
}

void EditorCursorNode(int16_t& x, int16_t& y)
{
    x = cursor_x;
    y = cursor_y;
}

// Rebuilds the marks from nothing: the cursor node plus the rings the current tool would reach.
// PaintEditorNode later draws the tool cursor on each marked node.
void MarkBrush()
{
    if (MAP_LAYERS.width == 0 || MAP_LAYERS.height == 0) return;
    // The whole layer is cleared because the cursor or brush may have changed since the last pass
    // and old marks would stay visible.
    std::memset(MapLayerBase(MapLayer::Marks), 0, size_t(MAP_LAYERS.width) * MAP_LAYERS.height);
    SetNodeMark(cursor_x, cursor_y, 1);
    // Headquarters are placed on a single node, so the brush size does not count.
    if (EDITOR_TOOLS.toolMode == TOOL_MODE_HEADQUARTERS) return;
    int rings = EDITOR_TOOLS.brushSize;
    // Brush 3 marks 4 rings when painting terrain, but 3 rings for other tools and when erasing.
    if (EDITOR_TOOLS.toolMode == TOOL_MODE_TERRAIN && EDITOR_TOOLS.eraseMode == 0 &&
        EDITOR_TOOLS.brushSize == kLargestBrush)
        rings = kLargestTerrainRing;
    const MAPPOS centre(cursor_x, cursor_y, uint16_t(MAP_LAYERS.width), uint16_t(MAP_LAYERS.height));
    for (int ring = 1; ring <= rings; ++ring)
        WalkRing(centre, ring, [](const MAPPOS& node) {
            SetNodeMark(node.x, node.y, 1);
            return true;
        });
}

// Follows the same precedence as ApplyToolToCell: erasing first, then the mode with its reverse
// flag. A change in one needs the same change in the other, or the cursor shows a different action
// from the one applied.
uint16_t ToolCursorSprite()
{
    const bool reverse = EDITOR_TOOLS.reverse != 0;
    if (EDITOR_TOOLS.eraseMode != 0) return cursor::erase;
    switch (EDITOR_TOOLS.toolMode) {
    case TOOL_MODE_HEIGHTS: return reverse ? cursor::lower : cursor::raise;
    case TOOL_MODE_TERRAIN: return cursor::terrain;
    case TOOL_MODE_TREES: return reverse ? cursor::erase : cursor::tree;
    case TOOL_MODE_RESOURCES: return reverse ? cursor::resource_remove : cursor::resource_add;
    case TOOL_MODE_HEADQUARTERS: return cursor::headquarters;
    case TOOL_MODE_ROCKS: return reverse ? cursor::erase : cursor::rock;
    case TOOL_MODE_ANIMALS: return reverse ? cursor::erase : cursor::animal;
    default: return cursor::resource_remove;
    }
}

// The order of the calls is the stacking order: what is drawn later covers what came before, so
// the tool cursor stays on top.
void PaintEditorNode(EDITOR_SPRITE_SINK& sink, uint16_t view_flags, int16_t x, int16_t y, int u, int v)
{
    PaintObjectCode(sink, GetNodeObject(x, y), u, v);
    PaintResources(sink, GetNodeResources(x, y), u, v);
    // The low byte of the figure is the animal kind, counted from 1; 0 means no animal, so the
    // first animal picture is at EDITOR_ANIMAL_SPRITE + 1.
    const uint8_t animal = uint8_t(GetNodeFigure(x, y) & 0xFF);
    if ((EDITOR_TOOLS.viewOptions & VIEW_ANIMALS) != 0 && animal != 0)
        sink.Draw({EDITOR_PICTURE::editor_sprite, uint16_t(EDITOR_ANIMAL_SPRITE + animal), u, v});
    if ((view_flags & view_flag::quality_markers) != 0) {
        const uint16_t marker = QualityMarkerPicture(GetBuildQualityLevel(x, y), x, y);
        if (marker != 0) sink.Draw({EDITOR_PICTURE::map_sprite, marker, u, v});
    }
    if (GetNodeMark(x, y) != 0) sink.Draw({EDITOR_PICTURE::editor_sprite, ToolCursorSprite(), u, v});
}

namespace {

void PaintVisibleNodes(LANDSCAPE_PAINTER& painter)
{
    const VISIBLE_NODES block = VisibleNodes(painter);
    PaintNodeRows(painter, PaintNodeIntoClip, block.columns, block.rows, block.first_column, block.first_row,
                  *painter.TargetClip(), block.x0, block.y0);
}

}  // namespace

void EditorPaintObjects(LANDSCAPE_PAINTER& painter)
{
    if (painter.TargetClip() == nullptr || painter.geometry == nullptr) return;
    // Must come before the painting, which reads the marks to decide where the tool cursor
    // appears.
    MarkBrush();
    PaintVisibleNodes(painter);
}

// Paints the same nodes without tool cursors, since no mark is left when they are drawn. The width
// is checked here because the layer is cleared directly, without the size check in MarkBrush.
void EditorPaintMapObjects(LANDSCAPE_PAINTER& painter)
{
    if (painter.TargetClip() == nullptr || painter.geometry == nullptr || MAP_LAYERS.width == 0) return;
    // The next pass of a view marks the brush again.
    std::memset(MapLayerBase(MapLayer::Marks), 0, size_t(MAP_LAYERS.width) * MAP_LAYERS.height);
    PaintVisibleNodes(painter);
}
