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

/// A small house with its door at the origin.
void SmallHouse(BUILDING_MODEL& m, const NATION_STYLE& s)
{
    AddHouse(m, s, -3, -10, 24, 20, 13);
    AddDoor(m, s, 0, 0, 5, 8);
    m.marker = {true, {-14, 0, 22}};
}

void MediumHouse(BUILDING_MODEL& m, const NATION_STYLE& s)
{
    AddHouse(m, s, -8, -14, 36, 28, 17);
    AddDoor(m, s, 0, 0, 6, 10);
    m.marker = {true, {-26, 0, 30}};
}

void LargeHouse(BUILDING_MODEL& m, const NATION_STYLE& s)
{
    AddHouse(m, s, -22, -24, 50, 34, 20);
    AddDoor(m, s, 0, -7, 7, 11);
    m.marker = {true, {-46, 0, 34}};
}

void LogPile(BUILDING_MODEL& m, int x, int y)
{
    for (int i = 0; i < 3; ++i) Put(m, S::cylinder, M::bark, x - 6, y + (i - 1) * 4, 2 + (i == 1) * 3, 4, 4, 12, 8, 90);
}

void Mine(BUILDING_MODEL& m, const NATION_STYLE& s, ART_MATERIAL ore)
{
    Put(m, S::cone, M::stone, -10, -14, 0, 44, 34, 20, 25);
    Put(m, S::box, s.trim, 0, -1, 0, 10, 3, 10);
    Put(m, S::box, s.roof, 0, -1, 10, 12, 5, 2);
    m.door.push_back({S::box, M::hair, 0, 1, 0, 6, 1, 8, 0, 0, 0});
    m.entrance = {true, {0, 3, 0}};
    Put(m, S::ellipsoid, ore, 12, 6, -2, 12, 9, 7);
    Put(m, S::box, M::wood, 10, -4, 0, 8, 6, 4);
    m.marker = {true, {-24, 0, 26}};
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
    case 0: SmallHouse(m, s); LogPile(m, 16, -4); Put(m, S::box, M::iron, 14, 4, 0, 2, 2, 5); return;
    case 1: SmallHouse(m, s); Tree(m, 14, -6, 8); Tree(m, 18, 4, 6); return;
    case 2: SmallHouse(m, s); Put(m, S::box, M::stone, 15, -6, 0, 8, 7, 6); Put(m, S::box, M::stone, 17, 3, 0, 7, 6, 5, 0, 0, 20); return;
    case 3:
        SmallHouse(m, s);
        Put(m, S::box, M::timber, 13, -8, 0, 1, 1, 12);
        Put(m, S::box, M::timber, 21, -8, 0, 1, 1, 12);
        Put(m, S::box, M::plaster, 17, -8, 5, 8, 1, 7);
        return;
    case 4: SmallHouse(m, s); Put(m, S::box, M::timber, 15, -2, 0, 8, 1, 10); Put(m, S::box, M::wood, 15, -1, 4, 6, 1, 5); return;
    case 5:
        MediumHouse(m, s);
        Put(m, S::wheel, M::iron, 14, -6, 0, 12, 2, 12);
        Put(m, S::box, M::wood, 18, 4, 0, 12, 6, 3);
        return;
    case 6:
        LargeHouse(m, s);
        Put(m, S::cylinder, s.walls, 14, -22, 0, 14, 14, 34, 10);
        Put(m, S::cone, s.roof, 14, -22, 34, 16, 16, 8);
        Put(m, S::cone, M::straw, 16, 4, 0, 12, 12, 10, 40);
        return;
    case 7: LargeHouse(m, s); FenceAround(m, PIG_YARD_OFFSETS[nation], 7); return;
    case 8: LargeHouse(m, s); FenceAround(m, FOAL_YARD_OFFSETS[nation], 6); return;
    case 9:
        MediumHouse(m, s);
        Put(m, S::box, M::timber, 14, 0, 0, 12, 1, 12);
        Put(m, S::ellipsoid, M::roof_tile, 12, 1, 5, 4, 3, 6);
        Put(m, S::ellipsoid, M::roof_tile, 17, 1, 5, 4, 3, 6);
        return;
    case 11:
        MediumHouse(m, s);
        Put(m, S::ellipsoid, M::stone, 16, -4, -4, 14, 14, 16);
        AddChimney(m, s, -18, -20, 32);
        m.work = {true, {16, 3, 3}};
        return;
    case 12:
        MediumHouse(m, s);
        AddChimney(m, s, 10, -8, 44);
        Put(m, S::cone, M::stone, 16, 2, 0, 14, 12, 14, 50);
        m.work = {true, {16, 7, 5}};
        return;
    case 13:
        MediumHouse(m, s);
        AddChimney(m, s, -20, -20, 32);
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
        MediumHouse(m, s);
        Put(m, S::ellipsoid, M::gold, -8, -14, 24, 18, 18, 14);
        m.work = {true, {0, 3, 6}};
        return;
    case 16:
        MediumHouse(m, s);
        for (int rib = 0; rib < 4; ++rib) Put(m, S::box, M::wood, 10 + 5 * rib, 6, 0, 2, 10, 8, 0, 0, 0);
        Put(m, S::box, M::timber, 17, 6, 0, 20, 2, 2);
        return;
    case 17:
        MediumHouse(m, s);
        AddChimney(m, s, 12, -20, 40);
        Put(m, S::cylinder, M::wood, 16, 4, 0, 7, 7, 8, 8);
        Put(m, S::cylinder, M::wood, 22, 0, 0, 7, 7, 8, 8);
        return;
    case 18: Mine(m, s, M::gold); return;
    case 19: Mine(m, s, M::iron); return;
    case 20: Mine(m, s, M::hair); return;
    case 21: Mine(m, s, M::plaster); return;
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
    case 31:
        MediumHouse(m, s);
        Put(m, S::box, M::timber, 16, -2, 0, 14, 10, 4);
        Put(m, S::box, M::timber, 16, -2, 4, 2, 2, 10);
        Put(m, S::box, M::wood, 16, -2, 12, 2, 2, 20, 0, -60);
        return;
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
        MediumHouse(m, s);
        Put(m, S::box, M::wood, 14, 2, 0, 6, 6, 6);
        Put(m, S::box, M::wood, 20, -4, 0, 6, 6, 6);
        Put(m, S::box, M::wood, 17, -1, 6, 6, 6, 5);
        return m;
    }
    if (type == 24) {
        LargeHouse(m, s);
        const int top = AddTower(m, s, -40, -30, 20, 64);
        AddTower(m, s, 6, -30, 16, 44);
        Put(m, S::box, M::stone, -22, -40, 0, 56, 8, 28);
        m.flag = {true, {-40, -30, top}};
        return m;
    }
    Production(m, s, type, nation);
    return m;
}

BUILDING_MODEL MillModel(int nation, int phase) { return Mill(nation, phase); }
BUILDING_MODEL HarbourModel(int nation, int phase) { return Harbour(nation, phase); }
