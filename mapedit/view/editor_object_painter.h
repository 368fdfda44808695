// The editor's object pass over its landscape view: what the editor works
// on instead of the economy. Headquarters marks, map objects as sprites or
// as icons, resource and animal icons, build-quality markers and the brush
// of the current tool under the pointer. What a node shows is decided here
// and handed to a sink as a picture and a place, so that the decisions can
// be watched without drawing.
#pragma once

#include <cstdint>

class LANDSCAPE_PAINTER;
class STORABLEARRAY;

/// Where a picture comes from.
enum class EDITOR_PICTURE : uint8_t {
    editor_sprite,  ///< entry of the editor's sprite list "DATA\EDITBOB.LST"
    map_sprite,     ///< entry of the climate's landscape list
    gui_icon,       ///< GUI icon "io" + the number
    map_object,     ///< the sprite of a map-object code (number = code)
};

struct EDITOR_DRAW {
    EDITOR_PICTURE kind;
    uint16_t number;
    int x;
    int y;
    uint8_t colour = 0;  ///< the colour parameter of a player-coloured picture

    friend bool operator==(const EDITOR_DRAW&, const EDITOR_DRAW&) = default;
};

class EDITOR_SPRITE_SINK {
public:
    virtual ~EDITOR_SPRITE_SINK() = default;
    virtual void Draw(const EDITOR_DRAW& picture) = 0;
};

/// Entries of the editor's sprite list.
inline constexpr uint16_t EDITOR_HEADQUARTERS_SPRITE = 11;  ///< + player 0-6
inline constexpr uint16_t EDITOR_ANIMAL_SPRITE = 18;        ///< + map animal kind
/// Resource icons stand this many pixels above one another.
inline constexpr int EDITOR_RESOURCE_ICON_RISE = 4;

/// The editor's sprite list while the editor's resources are loaded.
extern STORABLEARRAY* EDITOR_SPRITE_LIST;

/// The node under the pointer in the main view (where the brush stands).
void SetEditorCursorNode(int16_t x, int16_t y);
void EditorCursorNode(int16_t& x, int16_t& y);

/// The mark layer: 1 on the cursor node and, except for the headquarters
/// tool, on every node of the brush's rings (ring 4 for the largest
/// terrain brush), 0 elsewhere.
void MarkBrush();
/// The tool cursor's entry of the editor's sprite list for the tool state.
uint16_t ToolCursorSprite();
/// What one node shows, with its raised vertex at (u, v).
void PaintEditorNode(EDITOR_SPRITE_SINK& sink, uint16_t view_flags, int16_t x, int16_t y, int u, int v);

/// Gives back the GUI icons the view fetched and kept (before the GUI
/// picture archive closes).
void ReleaseEditorIcons();

/// The painter's object pass in the editor: the brush marked, then every
/// visible node painted into the painter's target.
void EditorPaintObjects(LANDSCAPE_PAINTER& painter);
/// The object pass of a picture of the world: what stands on the land as
/// the views show it, without the brush of the tool.
void EditorPaintMapObjects(LANDSCAPE_PAINTER& painter);
