// The screen modes, in the order they are searched.
#include "setup/qxlib/qxdsa_state.h"

// The lookup takes the first row that fits size, depth and options: 320 x 200 gets BIOS mode 13h
// by default, but the VESA row when two pages are asked for.
const DsaMode kDsaModes[kDsaModeCount] = {
    {320, 200, 1, 0x13, DsaModeKind::VgaBios, false},  {320, 200, 1, 0x153, DsaModeKind::Vesa, true},
    {320, 200, 1, 0x13, DsaModeKind::Planar, true},    {360, 240, 1, 0x157, DsaModeKind::Vesa, true},
    {360, 240, 1, 0x13, DsaModeKind::Planar, true},    {640, 400, 1, 0x100, DsaModeKind::Vesa, true},
    {640, 480, 1, 0x101, DsaModeKind::Vesa, true},     {800, 600, 1, 0x103, DsaModeKind::Vesa, true},
    {1024, 768, 1, 0x105, DsaModeKind::Vesa, true},    {1280, 1024, 1, 0x107, DsaModeKind::Vesa, true},
};
