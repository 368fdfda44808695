/*
 * Lets the player confirm or cancel tearing down one building, or look at where it stands first.
 * The window keeps only a building number, so painting, go-to and demolition each look the record
 * up again and do nothing when it is gone. Commands from the three buttons arrive in Command,
 * which makes the window's desktop current, runs the action and, for confirm and cancel, closes
 * the window. Demolition runs between setting and clearing a shared busy flag, and the window
 * closes only after the flag is cleared.
 */
#include "ui/windows/demolish_window.h"

#include "engine/gfx/clip.h"
#include "engine/gui/button.h"
#include "engine/gui/gui_pictures.h"
#include "session/resources/resource_set.h"
#include "ui/desktop/game_desktop.h"
#include "ui/landscape/object_drawing.h"
#include "ui/windows/building_window.h"
#include "ui/windows/window_desktop.h"
#include "world/control/game_control_block.h"
#include "world/data_layout.h"
#include "world/economy/building_types.h"
#include "world/map/map_pos.h"
#include "world/map/node_queries.h"
#include "world/pools/building_pool.h"
#include "world/transport/flag_pool.h"
#include "world/hooks/ui_hooks.h"
#include "world/world.h"
#include "world/world_ptrs.h"

// One flag serves all demolish windows: while one of them demolishes, Busy() is true for the
// others as well.
uint16_t DEMOLISH_BUSY = 0;

namespace {

constexpr uint16_t DIALOG_STYLE = 11;
constexpr int32_t DEMOLISH_TITLE = 197;
// Text number of building type 0; the type is added to it, so type 11 is named by text 65597.
constexpr int32_t BUILDING_NAMES = 65586;
constexpr int PICTURE_FOOT_ABOVE_BOTTOM = 35;
constexpr uint8_t FLAG_DIRECTION = 1;

const BUTTON_RECORD DEMOLISH_BUTTONS[] = {
    {14, 140, 66, 40, -1, "io014", 1, demolish_command::confirm, 219},
    {82, 140, 66, 40, -1, "io022", 0, demolish_command::cancel, 219},
    {150, 140, 36, 40, -1, "io089", 0, demolish_command::go_to, 219},
};

}  // namespace

void PaintBuildingPicture(uint16_t building, CLIP& target, int x, int y)
{
    const BUILDING* record = BuildingInUse(building);
    const RESOURCE_SET* resources = CURRENT_RESOURCES;
    // The type must be checked before it indexes BUILDING_TYPES below.
    if (record == nullptr || resources == nullptr || record->type >= building_type::count) return;
    uint8_t look = record->creation_owner;
    // A creation owner outside the player range cannot choose a nation, so the present owner does.
    if (look >= CONTROL_PLAYERS) look = record->GetOwner();
    const uint32_t picture = data_layout::building_first + data_layout::building_stride * BUILDING_TYPES[record->type].picture;
    // The shadow is the sprite right after the building's own and goes first, so that the building
    // covers it.
    DrawThrough(resources->NationSprite(look, picture + 1), target, x, y, resources->ShadowTable());
    DrawPicture(resources->NationSprite(look, picture), target, x, y);
}

bool GoToBuildingFlag(GAME_DESKTOP& desktop, uint16_t building)
{
    const BUILDING* record = BuildingInUse(building);
    const FLAG_POOL* flags = WORLD_PTRS.flags;
    if (record == nullptr || flags == nullptr || !flags->IsUsed(record->flag)) return false;
    uint16_t x = 0, y = 0;
    flags->GetPos(record->flag, x, y);
    desktop.GoTo(static_cast<int16_t>(x), static_cast<int16_t>(y));
    return true;
}

void DEMOLISH_PICTURE::Draw(CLIP& surface, const RECT& clip)
{
    if (WindowIconified()) return;
    PANEL::Draw(surface, clip);
    CLIP area(&surface, PixelRect(surface, clip));
    if (!area.HasPixels()) return;
    const RECT r = RelativeTo(rect_, clip);
    // In the 176 by 120 panel made by the constructor, the foot lies 88 pixels from the left edge
    // and 85 below the top.
    PaintBuildingPicture(building_, area, r.x + r.w / 2, r.y + r.h - PICTURE_FOOT_ABOVE_BOTTOM);
}

DEMOLISH_WINDOW::DEMOLISH_WINDOW(GAME_DESKTOP& desktop, uint16_t building, uint16_t mode)
    : building_(building), mode_(mode)
{
    RECT rect{0, 0, 200, 200};
    desktop.PlaceNearPointer(rect);
    DIALOG_WINDOW::Init(rect, DEMOLISH_TITLE, DIALOG_STYLE, nullptr);
    AddChild(new DEMOLISH_PICTURE(RECT{12, 22, 176, 120}, building));
    const BUILDING* record = BuildingInUse(building);
    const int32_t name = record != nullptr ? BUILDING_NAMES + record->type : -1;
    AddChild(new TEXT_LABEL(RECT{12, 120, 176, 20}, name, 0, 0));
    AddPictureButtons(this, 3, DEMOLISH_BUTTONS);
}

void DEMOLISH_WINDOW::Demolish()
{
    WORLD* world = WORLD_PTRS.world;
    const BUILDING* record = BuildingInUse(building_);
    // A building that went meanwhile, or another player's, is not touched.
    if (world == nullptr || record == nullptr || record->GetOwner() != CurrentPlayer()) return;
    DEMOLISH_BUSY = 1;
    // Demolish mode flag starts from the building's node: one step in FLAG_DIRECTION then leads
    // the cursor to the node where the flag is looked up.
    SetCursorToBuilding(building_);
    if (mode_ == demolish_mode::flag) {
        MAP_CURSOR.Step(FLAG_DIRECTION);
        const uint16_t flag = GetFlagAt(MAP_CURSOR.x, MAP_CURSOR.y);
        // 0xFFFF means that no flag stands there; nothing is removed then, but the window still
        // closes.
        if (flag != 0xFFFF) world->RemoveFlag(flag, 1, 1);
    } else {
        // The session's call: the building's windows close on every desktop.
        WORLD_UI.close_windows_of_object(building_);
        // Comes after the windows are closed, so that they go while the building's record is still
        // in use.
        WORLD_PTRS.buildings->Destroy(building_);
    }
    DEMOLISH_BUSY = 0;
}

intptr_t DEMOLISH_WINDOW::Command(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b)
{
    // Must come before Demolish, which compares the building's owner with CurrentPlayer().
    GAME_DESKTOP* desktop = MakeWindowDesktopCurrent(*this);
    switch (command) {
    case demolish_command::confirm:
        Demolish();
        // Closes even when Demolish returned early because the building was gone or had another
        // owner.
        CloseWindow(*this);
        return 1;
    case demolish_command::cancel:
        CloseWindow(*this);
        return 1;
    case demolish_command::go_to:
        if (desktop != nullptr) GoToBuildingFlag(*desktop, building_);
        return 1;
    default:
        return FRAMED_WINDOW::Command(sender, command, a, b);
    }
}
