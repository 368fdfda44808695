// The editor reads the same kinds of files as the game; where a file of the
// editor holds what the game's holds, it is a byte copy of it, so that the
// two programs always draw the same landscape and frames.
#include "tools/mkdata/editor_files.h"

#include <cstdio>

#include "engine/gfx/clip.h"
#include "engine/gfx/resource_archive.h"
#include "session/map_animal_kinds.h"
#include "tools/mkdata/art/quadruped_model.h"
#include "tools/mkdata/art/sprite_set.h"
#include "tools/mkdata/art_colours.h"
#include "tools/mkdata/climate_palette.h"
#include "tools/mkdata/dos_tree.h"
#include "tools/mkdata/editor_icons.h"
#include "tools/mkdata/gui_archive.h"
#include "tools/mkdata/iff_writer.h"
#include "tools/mkdata/landscape/animal_looks.h"
#include "tools/mkdata/landscape/landscape_lists.h"
#include "tools/mkdata/owned_object.h"
#include "tools/mkdata/pixel_art.h"
#include "world/data_layout.h"

namespace {

using namespace art_colour;

constexpr int kEditorClimates = 3;
constexpr int kCursorWidth = 31;
constexpr int kCursorHeight = 17;
constexpr int kMarkWidth = 16;
constexpr int kMarkHeight = 24;
constexpr int kStartWidth = 320;
constexpr int kStartHeight = 200;
/// The direction the editor's animals face: towards the viewer's right.
constexpr int kAnimalDirection = 1;

ART_PICTURE PictureOf(const PIXEL_ART& art, int hot_x, int hot_y)
{
    ART_PICTURE picture;
    picture.width = art.Width();
    picture.height = art.Height();
    picture.hot_x = hot_x;
    picture.hot_y = hot_y;
    picture.pixels = art.Pixels();
    return picture;
}

/// The colour of each tool cursor 1-10: erase, tree, raise, lower, terrain,
/// rock and decoration, headquarters, resource remove, resource add, animal.
/// Sprites without a colour parameter keep off the player ramps, so the
/// cursors take the interface's fixed colours.
constexpr uint8_t kCursorColours[kEditorCursorCount] = {
    black, white, white, black, light, face, frame, dark, light, face_highlighted,
};

/// A ring on the ground around the node, in the tool's colour, with a cross
/// for the tools that take away (erase, lower, resource remove).
ART_PICTURE ToolCursor(int index)
{
    PIXEL_ART art(kCursorWidth, kCursorHeight);
    const int cx = kCursorWidth / 2;
    const int cy = kCursorHeight / 2;
    for (int x = -cx; x <= cx; ++x) {
        const double t = double(x) / cx;
        const int dy = int(cy * __builtin_sqrt(1.0 - t * t) + 0.5);
        art.Put(cx + x, cy - dy, kCursorColours[index]);
        art.Put(cx + x, cy + dy, kCursorColours[index]);
    }
    const bool takes_away = index == 0 || index == 3 || index == 7;
    if (takes_away)
        for (int d = -3; d <= 3; ++d) {
            art.Put(cx + d, cy + d, kCursorColours[index]);
            art.Put(cx + d, cy - d, kCursorColours[index]);
        }
    else
        art.FillRect(cx - 1, cy - 1, 3, 3, kCursorColours[index]);
    return PictureOf(art, cx, cy);
}

/// A flag on a pole, the pole's foot on the node, in the first player's
/// ramp: the view draws mark 11 + p with player p's colour parameter.
ART_PICTURE HeadquartersMark()
{
    PIXEL_ART art(kMarkWidth, kMarkHeight);
    art.FillRect(1, 0, 2, kMarkHeight, black);
    art.FillRect(3, 1, kMarkWidth - 3, 9, PlayerShade(0, 1));
    art.FrameRect(3, 1, kMarkWidth - 3, 9, PlayerShade(0, 3));
    art.FillRect(6, 4, 6, 3, white);
    return PictureOf(art, 2, kMarkHeight - 1);
}

ART_PICTURE AnimalOfMapKind(int map_kind)
{
    const ANIMAL_LOOK& look = WILD_ANIMAL_LOOKS[MAP_ANIMAL_KINDS[map_kind]];
    MESH mesh;
    AddAnimal(mesh, look, {0, int16_t(look.leg_length > 0 ? 50 : 0)}, kAnimalDirection);
    return RenderMesh(mesh).picture;
}

void MakeEditorSpriteList()
{
    SPRITE_SET set(kEditorSpriteCount);
    for (uint16_t i = 0; i < kEditorCursorCount; ++i) set.AddPicture(uint16_t(kEditorCursorFirst + i), ToolCursor(i));
    for (uint16_t p = 0; p < kEditorMarkCount; ++p)
        set.AddPicture(uint16_t(kEditorMarkFirst + p), HeadquartersMark(), true);
    for (uint16_t k = 1; k <= MAP_ANIMAL_KIND_COUNT; ++k)
        set.AddPicture(uint16_t(kEditorAnimalBase + k), AnimalOfMapKind(k));
    set.Save(kEditorSpriteListName);
}

/// Sky, hills, a lake and meadow under the temperate palette, with a framed
/// band across the middle.
void MakeStartPicture()
{
    PIXEL_ART art(kStartWidth, kStartHeight, Blue(0));
    for (int x = 0; x < kStartWidth; ++x) {
        const int hill = 110 - int(25 * __builtin_sin(x / 37.0) + 12 * __builtin_sin(x / 13.0));
        art.FillRect(x, hill, 1, kStartHeight - hill, Green(x / 40 % 2 + 1));
    }
    art.FillRect(40, 150, 120, 25, Blue(2));
    art.FillRect(0, 180, kStartWidth, 20, Green(3));
    art.FillRect(60, 70, 200, 40, face);
    art.Bevel(60, 70, 200, 40, 3, light, dark);
    for (int i = 0; i < 7; ++i) art.FillRect(80 + 24 * i, 82, 16, 16, PlayerShade(i, 1));
    const OWNED<CLIP> clip(art.MakeClip());
    const OWNED<PALETTE> palette = NewClimatePalette(0);
    WriteIffPicture(kEditorStartPictureName, *clip, *palette);
}

void MakeEditorGuiArchive(const std::string& game_root, const std::string& staging)
{
    const std::string base = staging + "EDITIO";
    {
        const OWNED<RESOURCE_ARCHIVE> archive(new RESOURCE_ARCHIVE(base.c_str(), true));
        // The editor's own pictures take the place of game icons of the same
        // number: its winter terrain and tree cells share numbers with
        // buttons only the game shows.
        AddGameGuiPictures(*archive, EditorIconNumbers());
        AddEditorIcons(*archive);
        archive->Close();
    }
    CopyDosFile(base + ".idx", game_root + kEditorGuiArchiveName + ".IDX");
    CopyDosFile(base + ".dat", game_root + kEditorGuiArchiveName + ".DAT");
}

}  // namespace

void MakeEditorFiles(const std::string& game_root, const std::string& staging)
{
    MakeDosFolder(game_root + "GFX\\PICS");
    MakeEditorGuiArchive(game_root, staging);
    MakeEditorSpriteList();
    MakeStartPicture();
}

void CopyEditorFiles(const std::string& game_root)
{
    for (const char* extension : {".IDX", ".DAT"})
        CopyDosFile(game_root + "DATA\\RESOURCE" + extension, game_root + kEditorEngineArchiveName + extension);
    for (int climate = 0; climate < kEditorClimates; ++climate) {
        char name[32];
        std::snprintf(name, sizeof name, "DATA\\MAP%02d.LST", climate);
        CopyDosFile(game_root + LandscapeListName(climate, data_layout::normal_suffix), game_root + name);
    }
}
