// Houses sized by class (small, medium, mine, large) with what marks the
// trade: logs, saplings, stone blocks, nets, sails, ovens, furnaces,
// anvils, slips, towers.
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

void SmallHouse(BUILDING_MODEL& m, const NATION_STYLE& s) { House(m, s, 15, 24, 20, 13); }
void MediumHouse(BUILDING_MODEL& m, const NATION_STYLE& s) { House(m, s, 26, 36, 28, 17); }
void LargeHouse(BUILDING_MODEL& m, const NATION_STYLE& s) { House(m, s, 47, 52, 30, 17); }

void LogPile(BUILDING_MODEL& m, int x, int y)
{
    for (int i = 0; i < 3; ++i) Put(m, S::cylinder, M::bark, x - 6, y + (i - 1) * 4, 2 + (i == 1) * 3, 4, 4, 12, 8, 90);
}

/// A mound of the nation's earth with a roofed shaft house at the door and
/// the mine's own mark: 18 a winch over a gold heap, 19 an ore cart on its
/// rails, 20 a black heap, 21 stacked blocks.
void Mine(BUILDING_MODEL& m, const NATION_STYLE& s, int type)
{
    Put(m, S::cone, s.trim, -12, -16, 0, 44, 34, 18, 25);
    House(m, s, 7, 14, 10, 9);
    switch (type) {
    case 18:
        Put(m, S::box, M::timber, 14, -6, 0, 2, 2, 24, 0, 15);
        Put(m, S::box, M::timber, 22, -6, 0, 2, 2, 24, 0, -15);
        Put(m, S::wheel, M::wood, 18, -6, 16, 8, 2, 8);
        Put(m, S::ellipsoid, M::gold, 18, 4, -2, 10, 8, 6);
        return;
    case 19:
        Put(m, S::box, M::iron, 18, 2, 0, 28, 6, 1);
        Put(m, S::box, M::wood, 20, 2, 1, 10, 7, 6);
        Put(m, S::ellipsoid, M::roof_tile, 20, 2, 5, 8, 6, 4);
        return;
    case 20: Put(m, S::ellipsoid, M::hair, -30, 6, -3, 22, 16, 14); return;
    default:
        Put(m, S::box, M::plaster, 14, -2, 0, 8, 8, 8);
        Put(m, S::box, M::plaster, 22, -2, 0, 8, 8, 8);
        Put(m, S::box, M::plaster, 18, -2, 8, 8, 8, 8);
        return;
    }
}

void Tree(BUILDING_MODEL& m, int x, int y, int size)
{
    Put(m, S::cylinder, M::bark, x, y, 0, 2, 2, size, 6);
    Put(m, S::ellipsoid, M::foliage, x, y, size - 2, size, size, size);
}

/// A military building: towers and walls by size, the garrison staff on
/// the highest tower and the pennant staff at the nation's offset.
void Military(BUILDING_MODEL& m, const NATION_STYLE& s, int type, int nation)
{
    const int level = type - 25;
    int top = 0;
    if (level <= 1) {
        top = AddTower(m, s, -4, -8, 14 + 2 * level, 22 + 10 * level);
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

void Production(BUILDING_MODEL& m, const NATION_STYLE& s, int type, int nation)
{
    switch (type) {
    case 0:
        SmallHouse(m, s);
        LogPile(m, 18, -4);
        LogPile(m, 18, 8);
        Put(m, S::cylinder, M::bark, 14, 12, 0, 6, 6, 3, 8);
        return;
    case 1: SmallHouse(m, s); Tree(m, 14, -6, 8); Tree(m, 18, 4, 6); return;
    case 2:
        House(m, s, 8, 18, 18, 12);
        Put(m, S::ellipsoid, M::stone, -20, -6, -3, 13, 12, 12);
        Put(m, S::box, M::stone, 16, 2, 0, 8, 7, 6);
        return;
    case 3:
        SmallHouse(m, s);
        Put(m, S::box, M::timber, 13, -8, 0, 1, 1, 12);
        Put(m, S::box, M::timber, 21, -8, 0, 1, 1, 12);
        Put(m, S::box, M::plaster, 17, -8, 5, 8, 1, 7);
        return;
    case 4:
        House(m, s, 20, 30, 14, 11);
        Put(m, S::box, M::timber, 20, -2, 0, 1, 1, 16);
        Put(m, S::box, M::timber, 28, -2, 0, 1, 1, 16);
        Put(m, S::box, M::wood, 24, -2, 8, 8, 1, 7);
        return;
    case 5:
        House(m, s, 30, 44, 22, 13);
        Put(m, S::wheel, M::iron, 14, -6, 0, 12, 2, 12);
        Put(m, S::box, M::wood, 18, 4, 0, 12, 6, 3);
        return;
    case 6:
        LargeHouse(m, s);
        Put(m, S::cylinder, s.walls, 14, -22, 0, 14, 14, 26, 10);
        Put(m, S::cone, s.roof, 14, -22, 26, 16, 16, 8);
        Put(m, S::cone, M::straw, 16, 4, 0, 12, 12, 10, 40);
        return;
    case 7: LargeHouse(m, s); FenceAround(m, PIG_YARD_OFFSETS[nation], 7); return;
    case 8: LargeHouse(m, s); FenceAround(m, FOAL_YARD_OFFSETS[nation], 6); return;
    case 9:
        House(m, s, 16, 28, 30, 20);
        Put(m, S::box, M::timber, 14, 0, 0, 12, 1, 12);
        Put(m, S::ellipsoid, M::roof_tile, 12, 1, 5, 4, 3, 6);
        Put(m, S::ellipsoid, M::roof_tile, 17, 1, 5, 4, 3, 6);
        return;
    case 11:
        House(m, s, 20, 32, 24, 15);
        Put(m, S::ellipsoid, M::stone, 20, -4, -4, 18, 16, 20);
        AddChimney(m, s, -18, -20, 32);
        m.work = {true, {16, 3, 3}};
        return;
    case 12:
        House(m, s, 24, 30, 30, 18);
        AddChimney(m, s, 10, -8, 44);
        Put(m, S::cone, M::stone, 16, 2, 0, 14, 12, 14, 50);
        m.work = {true, {16, 7, 5}};
        return;
    case 13:
        House(m, s, 34, 40, 22, 14);
        AddChimney(m, s, -28, -16, 30);
        Put(m, S::box, M::iron, 15, 4, 0, 6, 3, 5);
        Put(m, S::box, M::iron, 15, 4, 5, 9, 3, 2);
        m.work = {true, {15, 6, 7}};
        return;
    case 14:
        MediumHouse(m, s);
        AddTower(m, s, 12, -16, 10, 30);
        Put(m, S::cylinder, M::cloth_blue, 14, 2, 8, 9, 2, 9, 10, 90);
        m.work = {true, {0, 3, 6}};
        return;
    case 15:
        House(m, s, 15, 30, 30, 18);
        Put(m, S::ellipsoid, M::gold, 0, -15, 26, 20, 20, 16);
        m.work = {true, {0, 3, 6}};
        return;
    case 16:
        House(m, s, 36, 34, 20, 13);
        for (int rib = 0; rib < 4; ++rib) Put(m, S::box, M::wood, 10 + 5 * rib, 6, 0, 2, 10, 8, 0, 0, 0);
        Put(m, S::box, M::timber, 17, 6, 0, 20, 2, 2);
        return;
    case 17:
        House(m, s, 20, 30, 26, 16);
        AddChimney(m, s, 12, -20, 40);
        Put(m, S::cylinder, M::wood, 16, 4, 0, 7, 7, 8, 8);
        Put(m, S::cylinder, M::wood, 22, 0, 0, 7, 7, 8, 8);
        return;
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
