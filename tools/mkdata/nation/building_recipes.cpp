// Each type built about what its trade works with: log stacks, trees, a
// rock, nets, a hide rack; a saw bench, a gallows, an oven dome, a furnace,
// a forge chimney, an armoury tower, a strongroom, a hull on its slip,
// vats; winding towers, ore carts and heaps; silos, sties and stables.
#include "tools/mkdata/nation/building_recipes.h"

#include <algorithm>

#include "tools/mkdata/art/art_math.h"
#include "world/data_layout.h"

namespace {

using M = ART_MATERIAL;
using S = SHAPE;
using namespace data_layout;

int16_t I16(int value) { return int16_t(value); }

void Put(BUILDING_MODEL& m, SHAPE shape, ART_MATERIAL material, int x, int y, int z, int sx, int sy, int sz, int extra = 0,
         int tilt = 0, int turn = 0)
{
    m.parts.push_back({shape, material, I16(x), I16(y), I16(z), I16(sx), I16(sy), I16(sz), I16(extra), I16(tilt), I16(turn)});
}

/// A house `w` wide, `d` deep and `h` high whose front wall passes through
/// the origin, `left` px of it west of the door.
void House(BUILDING_MODEL& m, const NATION_STYLE& s, int left, int w, int d, int h)
{
    AddHouse(m, s, w / 2 - left, -d / 2, w, d, h);
    AddDoor(m, s, 0, 0, w >= 40 ? 7 : 5, h >= 16 ? 10 : 8);
    m.marker = {true, {-left - 4, 0, h + 8}};
}

void LargeHouse(BUILDING_MODEL& m, const NATION_STYLE& s) { House(m, s, 47, 52, 30, 17); }

/// Logs lying along x, `rows` high in a stack narrowing upwards, the
/// bottom row `across` logs deep.
void LogStack(BUILDING_MODEL& m, int x, int y, int length, int across, int rows)
{
    for (int row = 0; row < rows; ++row)
        for (int i = 0; i < across - row; ++i)
            Put(m, S::cylinder, M::bark, x - length / 2, y + (2 * i - (across - row - 1)) * 5 / 2, 5 * row, 5, 5, length, 8, 90);
}

void Tree(BUILDING_MODEL& m, int x, int y, int size)
{
    Put(m, S::cylinder, M::bark, x, y, 0, 2, 2, size, 6);
    Put(m, S::ellipsoid, M::foliage, x, y, size - 2, size, size, size);
}

/// Two posts and a beam across their tops, along x.
void Gallows(BUILDING_MODEL& m, int x0, int x1, int y, int h)
{
    Put(m, S::box, M::timber, x0, y, 0, 2, 2, h);
    Put(m, S::box, M::timber, x1, y, 0, 2, 2, h);
    Put(m, S::box, M::timber, (x0 + x1) / 2, y, h - 2, std::abs(x1 - x0) + 4, 2, 2);
}

/// A mound of the nation's earth with a roofed shaft house at the door and
/// the mine's own mark: 18 a winding tower over a gold heap, 19 an ore cart
/// on rails out to a red heap, 20 a black heap beside a tall vent, 21 a
/// crane lifting a block from the cut face, blocks stacked before it.
void Mine(BUILDING_MODEL& m, const NATION_STYLE& s, int type)
{
    switch (type) {
    case 18:
        Put(m, S::cone, s.trim, -12, -16, 0, 40, 30, 20, 25);
        House(m, s, 7, 14, 10, 9);
        AddTower(m, s, 18, -10, 10, 30);
        Put(m, S::wheel, M::wood, 18, -4, 26, 10, 2, 10);
        Put(m, S::ellipsoid, M::gold, 20, 6, -2, 12, 8, 7);
        return;
    case 19:
        Put(m, S::cone, s.trim, -14, -14, 0, 40, 30, 14, 30);
        House(m, s, 7, 14, 10, 9);
        Put(m, S::box, M::iron, 24, 2, 0, 36, 6, 1);
        Put(m, S::box, M::wood, 18, 2, 1, 10, 7, 6);
        Put(m, S::ellipsoid, M::roof_tile, 18, 2, 5, 8, 6, 4);
        Put(m, S::ellipsoid, M::roof_tile, 40, -4, -3, 16, 14, 14);
        return;
    case 20:
        Put(m, S::cone, s.trim, 2, -18, 0, 36, 28, 16, 25);
        House(m, s, 7, 14, 10, 9);
        Put(m, S::ellipsoid, M::hair, -26, 2, -3, 24, 18, 18);
        Put(m, S::ellipsoid, M::hair, -38, -10, -3, 16, 14, 12);
        Put(m, S::cylinder, s.trim, 14, -14, 0, 5, 5, 40, 8);
        return;
    default:
        Put(m, S::box, M::stone, -10, -28, 0, 28, 6, 12);
        Put(m, S::box, M::timber, 16, -8, 0, 2, 2, 32);
        Put(m, S::box, M::timber, 8, -8, 30, 20, 2, 2);
        Put(m, S::box, M::iron, 1, -8, 20, 1, 1, 10);
        Put(m, S::box, M::plaster, 1, -8, 14, 6, 6, 6);
        Put(m, S::cone, s.trim, -8, -14, 0, 48, 24, 12, 40);
        House(m, s, 7, 14, 10, 9);
        for (int i = 0; i < 3; ++i) Put(m, S::box, M::plaster, -28 + 8 * i, 2, 0, 7, 7, 7);
        Put(m, S::box, M::plaster, -24, 2, 7, 7, 7, 7);
        Put(m, S::box, M::plaster, -16, 2, 7, 7, 7, 7);
        return;
    }
}

/// A military building: towers and walls by size, the garrison staff on
/// the highest tower and the pennant staff at the nation's offset.
void Military(BUILDING_MODEL& m, const NATION_STYLE& s, int type, int nation)
{
    const int level = type - 25;
    int top = 0;
    if (level <= 1) {
        // The guard house is a squat tower in a low walled yard; the watch
        // tower stands alone, slender and high.
        top = AddTower(m, s, -4, -8, 14 - 2 * level, 22 + 16 * level);
        if (level == 0) {
            Put(m, S::box, s.walls, -18, -10, 0, 20, 20, 8);
            for (int i = 0; i < 3; ++i) Put(m, S::box, s.walls, -26 + 8 * i, 0, 8, 3, 2, 3);
        }
        AddDoor(m, s, 0, 0, 5, 8);
        m.flag = {true, {-4, -8, top}};
        m.marker = {true, {-16, 0, top}};
    } else {
        const int w = level == 2 ? 40 : 56;
        Put(m, S::box, M::stone, -w / 3, -16, 0, w, 30, 16);
        const int left = AddTower(m, s, -w / 3 - w / 2 + 6, -10, 14, 30 + 8 * level);
        AddTower(m, s, -w / 3 + w / 2 - 6, -10, 14, 26 + 8 * level);
        if (level == 3) {
            AddTower(m, s, -w / 3 - w / 2 + 6, -28, 12, 36);
            top = AddTower(m, s, -w / 3, -22, 20, 56);
            m.flag = {true, {-w / 3, -22, top}};
        } else {
            top = left;
            m.flag = {true, {-w / 3 - w / 2 + 6, -10, top}};
        }
        AddDoor(m, s, 0, 0, 7, 11);
        m.marker = {true, {-w + 6, 0, 30}};
    }
    AddStaffAt(m, PENNANT_OFFSETS[nation][level].x, PENNANT_OFFSETS[nation][level].y);
}

/// The model's ground point under a screen offset of the drawn building.
POINT3 Ground(const PIXEL_OFFSET& offset) { return GroundUnder(offset.x, offset.y); }

/// A fence around the ground points of the offsets, `margin` px beyond them.
template <size_t N>
void FenceAround(BUILDING_MODEL& m, const PIXEL_OFFSET (&offsets)[N], int margin)
{
    int left = 1000, right = -1000, back = 1000, front = -1000;
    for (const PIXEL_OFFSET& o : offsets) {
        const POINT3 g = Ground(o);
        left = std::min(left, g.x);
        right = std::max(right, g.x);
        back = std::min(back, g.y);
        front = std::max(front, g.y);
    }
    AddFence(m, (left + right) / 2, (back + front) / 2, right - left + 2 * margin, front - back + 2 * margin);
}

void HarbourSlip(BUILDING_MODEL& m, int nation)
{
    for (const PIXEL_OFFSET& spot : HARBOUR_WARE_OFFSETS[nation]) Put(m, S::box, M::wood, Ground(spot).x, Ground(spot).y, 0, 12, 9, 1);
    const POINT3 worker = Ground(HARBOUR_WORKER_OFFSETS[nation]);
    Put(m, S::box, M::wood, worker.x, worker.y, 0, 9, 8, 1);
}

BUILDING_MODEL Harbour(int nation, int phase)
{
    const NATION_STYLE& s = NATION_STYLES[nation];
    BUILDING_MODEL m;
    LargeHouse(m, s);
    HarbourSlip(m, nation);
    // The crane turns over the slip.
    Put(m, S::box, M::timber, 12, -8, 0, 3, 3, 40);
    Put(m, S::box, M::timber, 12, -8, 38, 2, 2, 22, 0, 60, 45 * phase);
    Put(m, S::box, M::cloth_blue, -36, -30, 20, 2, 16, 2);
    return m;
}

BUILDING_MODEL Mill(int nation, int phase)
{
    const NATION_STYLE& s = NATION_STYLES[nation];
    BUILDING_MODEL m;
    Put(m, S::cone, s.walls, -6, -12, 0, 26, 26, 34, 70);
    Put(m, S::box, s.trim, 0, -1, 0, 8, 2, 10);
    m.door.push_back({S::box, M::hair, 0, 1, 0, 5, 1, 8, 0, 0, 0});
    m.entrance = {true, {0, 3, 0}};
    Put(m, S::cone, s.roof, -6, -12, 34, 22, 22, 12);
    // Four sails on the front of the cap, turned by 90/8 degrees a phase.
    for (int sail = 0; sail < 4; ++sail)
        m.parts.push_back({S::box, M::plaster, -6, 2, 36, 5, 1, 22, 0, I16(90 * sail + 11 * phase), 0});
    Put(m, S::wheel, M::timber, -6, 2, 33, 4, 2, 6);
    m.marker = {true, {-22, 0, 30}};
    return m;
}

/// The small trades: a hut beside what the worker fetches or keeps.
void SmallTrade(BUILDING_MODEL& m, const NATION_STYLE& s, int type)
{
    switch (type) {
    case 0:
        // A long stack of logs and a chopping block.
        House(m, s, 10, 20, 18, 11);
        LogStack(m, 24, -8, 18, 4, 3);
        for (const int x : {14, 34}) Put(m, S::box, M::timber, x, -1, 0, 2, 2, 17);
        Put(m, S::box, s.roof, 24, -8, 17, 24, 20, 2);
        Put(m, S::cylinder, M::bark, 10, 8, 0, 6, 6, 4, 8);
        return;
    case 1:
        // A narrow lodge between two grown trees, saplings in a row.
        House(m, s, 11, 22, 20, 16);
        Tree(m, -24, -8, 12);
        Tree(m, 22, -12, 15);
        for (int i = 0; i < 3; ++i) Tree(m, 12 + 6 * i, 8, 4);
        return;
    case 2:
        // A lean hut against a great rock, cut blocks by the door.
        House(m, s, 7, 22, 18, 13);
        Put(m, S::ellipsoid, M::stone, -21, -10, -3, 16, 12, 14);
        Put(m, S::ellipsoid, M::stone, -8, -22, -2, 10, 8, 8);
        Put(m, S::box, M::stone, 16, 2, 0, 7, 7, 6);
        Put(m, S::box, M::stone, 16, 2, 6, 5, 5, 4);
        return;
    case 3:
        // A hut, a net hung between two poles and a boat turned over.
        House(m, s, 7, 20, 16, 11);
        Gallows(m, -34, -16, -4, 18);
        Put(m, S::box, M::hair, -25, -4, 8, 14, 1, 8);
        Put(m, S::ellipsoid, M::wood, 22, 2, 0, 22, 9, 7);
        return;
    default:
        // A hut, a tall rack with a hide stretched on it, antlers over the door.
        House(m, s, 12, 22, 18, 12);
        Put(m, S::box, M::timber, 18, -4, 0, 2, 2, 26, 0, 12);
        Put(m, S::box, M::timber, 34, -4, 0, 2, 2, 26, 0, -12);
        Put(m, S::box, M::timber, 26, -4, 22, 18, 2, 2);
        Put(m, S::box, M::bark, 26, -4, 10, 10, 1, 10);
        Put(m, S::box, M::bark, -2, 1, 13, 1, 1, 6, 0, -35);
        Put(m, S::box, M::bark, 2, 1, 13, 1, 1, 6, 0, 35);
        return;
    }
}

/// The workshops: each built about the thing it works with.
void Workshop(BUILDING_MODEL& m, const NATION_STYLE& s, int type)
{
    switch (type) {
    case 5:
        // A low shed with a water wheel, the saw bench and its blade outside.
        House(m, s, 22, 30, 22, 12);
        Put(m, S::wheel, M::wood, -28, -10, 0, 22, 3, 22);
        Put(m, S::box, M::timber, 24, -2, 0, 26, 7, 7);
        Put(m, S::wheel, M::iron, 22, -2, 3, 14, 1, 14);
        Put(m, S::cylinder, M::bark, 12, -6, 7, 5, 5, 22, 8, 90);
        return;
    case 9:
        // A house and a gallows with carcasses hung on its hooks.
        House(m, s, 14, 28, 24, 14);
        Gallows(m, -38, -18, -2, 24);
        for (const int x : {-32, -24}) {
            Put(m, S::box, M::iron, x, -2, 17, 1, 1, 5);
            Put(m, S::ellipsoid, M::cloth_red, x, -2, 6, 6, 4, 12);
        }
        Put(m, S::box, M::wood, 20, 4, 0, 10, 6, 4);
        return;
    case 11:
        // A house with a domed oven beside it and the oven's chimney.
        House(m, s, 20, 26, 22, 13);
        Put(m, S::ellipsoid, M::stone, 18, -6, -4, 24, 22, 22);
        AddChimney(m, s, 20, -12, 34);
        m.work = {true, {18, 5, 3}};
        return;
    case 12:
        // A low shed before a tall furnace and its stack.
        House(m, s, 14, 26, 18, 9);
        Put(m, S::cone, s.walls, 16, -18, 0, 24, 22, 38, 55);
        AddChimney(m, s, 16, -18, 52);
        Put(m, S::ellipsoid, M::hair, -22, 2, -2, 10, 8, 7);
        m.work = {true, {16, -6, 4}};
        return;
    case 13:
        // A low smithy under a massive forge chimney, the anvil in an
        // open shelter at its side.
        House(m, s, 26, 34, 20, 11);
        Put(m, S::box, s.trim, -24, -10, 0, 10, 10, 30);
        AddChimney(m, s, -24, -10, 40);
        for (const int x : {12, 28})
            Put(m, S::box, M::timber, x, 4, 0, 2, 2, 14);
        Put(m, S::box, s.roof, 20, -2, 14, 20, 16, 2);
        Put(m, S::box, M::iron, 20, 4, 0, 6, 3, 5);
        Put(m, S::box, M::iron, 20, 4, 5, 10, 3, 2);
        m.work = {true, {20, 6, 7}};
        return;
    case 14:
        // A house with its armoury tower; spears and a shield on a stand.
        House(m, s, 14, 26, 24, 14);
        AddTower(m, s, 20, -16, 12, 34);
        for (const int lean : {-25, 25}) Put(m, S::box, M::timber, -22, 2, 0, 1, 1, 22, 0, lean);
        Put(m, S::wheel, M::cloth_blue, -22, 3, 4, 12, 1, 12);
        m.work = {true, {0, 3, 6}};
        return;
    case 15:
        // A squat strongroom with a turret at every corner and a gold dome.
        House(m, s, 15, 30, 26, 12);
        for (const int x : {-15, 15})
            for (const int y : {-26, 0}) {
                Put(m, S::cylinder, s.trim, x, y, 0, 7, 7, 22, 8);
                Put(m, S::cone, s.roof, x, y, 22, 9, 9, 6);
            }
        Put(m, S::ellipsoid, M::gold, 0, -13, 20, 14, 14, 12);
        m.work = {true, {0, 3, 6}};
        return;
    case 16:
        // A small shed and a long hull in its ribs on the slip.
        House(m, s, 10, 18, 16, 11);
        Put(m, S::box, M::timber, 28, 2, 0, 34, 2, 2);
        for (int rib = 0; rib < 6; ++rib) Put(m, S::box, M::wood, 14 + 5 * rib, 2, 0, 2, 12 - (rib == 0 || rib == 5) * 4, 9);
        Put(m, S::box, M::timber, 45, 2, 0, 2, 2, 18, 0, 20);
        return;
    case 17:
        // A brewhouse between its vats, the copper's chimney on the roof.
        House(m, s, 12, 24, 24, 15);
        Put(m, S::cylinder, s.trim, 22, -2, 0, 13, 13, 14, 10);
        Put(m, S::cylinder, s.trim, 22, -18, 0, 13, 13, 20, 10);
        Put(m, S::cylinder, s.trim, -22, -8, 0, 15, 15, 12, 10);
        AddChimney(m, s, -4, -18, 42);
        return;
    case 31: {
        // A stone platform with the throwing arm raised; its cup is where
        // the stone starts.
        House(m, s, 30, 26, 18, 11);
        const POINT3 cup = PointAt(THROW_OFFSETS[0].x, THROW_OFFSETS[0].y, 24);
        Put(m, S::box, M::timber, cup.x - 4, cup.y, 0, 2, 2, 14);
        Put(m, S::box, M::timber, cup.x + 4, cup.y, 0, 2, 2, 14);
        Put(m, S::box, M::wood, cup.x, cup.y, 12, 2, 2, 11);
        Put(m, S::ellipsoid, M::wood, cup.x, cup.y, 22, 5, 5, 3);
        Put(m, S::box, M::stone, cup.x + 14, cup.y, 0, 8, 8, 8);
        m.cup = {true, cup};
        return;
    }
    default: return;
    }
}

/// The large farms: the farmhouse with its silo and hay, the sty's long
/// low house, the stable's tall hay loft; the two breeders fence their yards.
void Farm(BUILDING_MODEL& m, const NATION_STYLE& s, int type, int nation)
{
    switch (type) {
    case 6:
        LargeHouse(m, s);
        Put(m, S::cylinder, s.walls, 14, -22, 0, 14, 14, 30, 10);
        Put(m, S::cone, s.roof, 14, -22, 30, 16, 16, 9);
        Put(m, S::cone, M::straw, 18, 6, 0, 14, 14, 14, 30);
        Put(m, S::cone, M::straw, -58, 4, 0, 12, 12, 12, 30);
        return;
    case 7:
        House(m, s, 47, 56, 22, 10);
        FenceAround(m, PIG_YARD_OFFSETS[nation], 7);
        Put(m, S::box, M::wood, -50, 8, 0, 14, 4, 3);
        return;
    default:
        House(m, s, 40, 44, 30, 22);
        Put(m, S::box, M::timber, -18, 2, 24, 2, 12, 2);
        Put(m, S::box, M::straw, -18, 2, 12, 8, 2, 8);
        FenceAround(m, FOAL_YARD_OFFSETS[nation], 6);
        return;
    }
}

void Production(BUILDING_MODEL& m, const NATION_STYLE& s, int type, int nation)
{
    switch (type) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4: SmallTrade(m, s, type); return;
    case 6:
    case 7:
    case 8: Farm(m, s, type, nation); return;
    case 18:
    case 19:
    case 20:
    case 21: Mine(m, s, type); return;
    case 29:
        Put(m, S::box, M::timber, -4, -6, 0, 2, 2, 44);
        Put(m, S::box, M::timber, 4, -6, 0, 2, 2, 44);
        Put(m, S::box, M::timber, 0, -12, 0, 2, 2, 44);
        Put(m, S::box, s.walls, 0, -8, 44, 14, 12, 6);
        AddTower(m, s, 0, -8, 10, 50);
        Put(m, S::box, s.trim, 0, 1, 0, 6, 2, 9);
        m.door.push_back({S::box, M::hair, 0, 2, 0, 4, 1, 8, 0, 0, 0});
        m.entrance = {true, {0, 4, 0}};
        m.marker = {true, {-14, 0, 30}};
        return;
    case 30:
        Put(m, S::cylinder, M::stone, 0, -6, 0, 14, 14, 6, 12);
        Put(m, S::cylinder, M::water, 0, -6, 6, 10, 10, 1, 12);
        Put(m, S::box, M::timber, -6, -6, 0, 2, 2, 18);
        Put(m, S::box, M::timber, 6, -6, 0, 2, 2, 18);
        Put(m, S::gable, s.roof, 0, -6, 18, 18, 12, 6);
        m.entrance = {true, {0, 3, 0}};
        m.door.push_back({S::cylinder, M::wood, 0, 2, 6, 3, 3, 4, 8, 0, 0});
        m.marker = {true, {-12, 0, 20}};
        return;
    default: Workshop(m, s, type); return;
    }
}

}  // namespace

BUILDING_MODEL BuildingModel(int type, int nation)
{
    const NATION_STYLE& s = NATION_STYLES[nation];
    BUILDING_MODEL m;
    if (type == 10)
        return Mill(nation, 0);
    if (type == 23)
        return Harbour(nation, 0);
    if (type >= 25 && type <= 28) {
        Military(m, s, type, nation);
        return m;
    }
    if (type == 22) {
        House(m, s, 30, 46, 32, 20);
        Put(m, S::box, M::wood, 14, 2, 0, 6, 6, 6);
        Put(m, S::box, M::wood, 20, -4, 0, 6, 6, 6);
        Put(m, S::box, M::wood, 17, -1, 6, 6, 6, 5);
        return m;
    }
    if (type == 24)
        return HeadquartersModel(s);
    Production(m, s, type, nation);
    return m;
}

BUILDING_MODEL HeadquartersModel(const NATION_STYLE& s)
{
    BUILDING_MODEL m;
    LargeHouse(m, s);
    const int top = AddTower(m, s, -40, -30, 20, 58);
    AddTower(m, s, 6, -30, 16, 44);
    Put(m, S::box, M::stone, -22, -40, 0, 56, 8, 28);
    m.flag = {true, {-40, -30, top}};
    return m;
}

BUILDING_MODEL MillModel(int nation, int phase) { return Mill(nation, phase); }
BUILDING_MODEL HarbourModel(int nation, int phase) { return Harbour(nation, phase); }
