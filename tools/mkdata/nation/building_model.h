// A building as parts and anchors: the door lies at the origin (the
// building's node) in the middle of the front wall, which faces the
// viewer; the flag stands down to the right. Large buildings reach over
// the nodes to the west, north-west and north-east.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/mkdata/art/art_model.h"
#include "tools/mkdata/nation/nation_style.h"

/// Buildings are built in px of this scale (256 = 1:1) and drawn larger, so
/// that a large building fills its four nodes.
constexpr int kBuildingScale = 352;
/// A length on the drawn building as a length of the model.
constexpr int Unscaled(int px) { return px * 256 / kBuildingScale; }

/// A point of the model that a painter draws something at.
struct ANCHOR {
    bool used = false;
    POINT3 at;  ///< px
};

struct BUILDING_MODEL {
    std::vector<ART_PART> parts;
    std::vector<ART_PART> door;  ///< the open doorway, drawn over the building
    ANCHOR entrance;             ///< where figures go in and wares lie on a site
    ANCHOR flag;                 ///< top of the garrison flag staff
    ANCHOR smoke;                ///< top of the chimney
    ANCHOR work;                 ///< the working glow
    ANCHOR marker;               ///< the "stopped" marker
    ANCHOR pennant;              ///< top of the pennant staff (military types)
    ANCHOR cup;                  ///< the catapult's cup, where a stone starts
    /// The fenced yard (type 7 and 8) on the ground, px: west, north, east, south.
    int yard[4] = {0, 0, 0, 0};
};

/// The placement that draws a building at its scale.
PLACEMENT BuildingPlacement();

/// Adds a walled house with the nation's roof: footprint centred at (x, y)
/// (px), `w` wide, `d` deep, walls `h` high.
void AddHouse(BUILDING_MODEL& model, const NATION_STYLE& style, int x, int y, int w, int d, int h);
/// The door in the front wall at x (px), its sill at the origin's row.
void AddDoor(BUILDING_MODEL& model, const NATION_STYLE& style, int x, int front_y, int w, int h);
/// A square tower with the nation's roof; returns the height of its top.
int AddTower(BUILDING_MODEL& model, const NATION_STYLE& style, int x, int y, int side, int h);
/// A chimney whose top becomes the smoke anchor.
void AddChimney(BUILDING_MODEL& model, const NATION_STYLE& style, int x, int y, int h);
/// A fence of posts and rails around a rectangle.
void AddFence(BUILDING_MODEL& model, int x, int y, int w, int d);
/// A staff whose top is drawn at screen offset (sx, sy), standing a few
/// px behind that point: the pennant is drawn there. Sets `pennant`.
void AddStaffAt(BUILDING_MODEL& model, int sx, int sy);
/// The model's ground point (px) drawn at screen offset (sx, sy).
POINT3 GroundUnder(int sx, int sy);
/// The model's point at height z (px) drawn at screen offset (sx, sy).
POINT3 PointAt(int sx, int sy, int z);

/// The screen offset of an anchor of the drawn building from its hot spot,
/// rounded to pixels.
struct SCREEN_OFFSET {
    int x;
    int y;
};
SCREEN_OFFSET AnchorOffset(const ANCHOR& anchor);
