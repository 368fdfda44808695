// The menu desktop copies everything every frame, so it keeps no list of
// rectangles to copy from one frame to the next.
#include "engine/gui/menu_desktop.h"

#include "engine/devices/mouse.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/pointer_sprite.h"
#include "engine/gfx/screen_target.h"
#include "engine/gui/gui_hooks.h"

namespace {

// Gives the general desktop its screen area, back buffer, title and fonts, and replaces its
// partial updates by a full copy each time. The fonts are fetched before the desktop's Init
// because it takes the first of them. The pointer sprite is shared between its creation and Show,
// which must cope with there being none.
constexpr const char* menu_title = "The Tillfolk II Setup";
constexpr int sound_key = 3;

}  // namespace

void MENU_DESKTOP::Init(uint8_t mouse)
{
    RECT screen;
    // Used when no screen target is current.
    screen.Set(0, 0, 640, 480);
    if (CurrentScreenTarget() != nullptr) screen = CurrentScreenTarget()->Area();
    GetSystemFonts(fonts_);
    DESKTOP::Init(screen, new CLIP(screen.w, screen.h), menu_title, fonts_[0], mouse);
}

void MENU_DESKTOP::Done()
{
    // The first font tells whether the set is held. Clearing the array afterwards lets Done run
    // again, as it does from the destructor, without a second release.
    if (fonts_[0] != nullptr) ReleaseSystemFonts(fonts_);
    for (FONT*& font : fonts_) font = nullptr;
}

EVENT* MENU_DESKTOP::KeyEvent(EVENT* event)
{
    if (GUI_UI.sound != nullptr) GUI_UI.sound(sound_key);
    return DESKTOP::KeyEvent(event);
}

GUI_ELEMENT* MENU_DESKTOP::CreatePointerElement(uint8_t mouse)
{
    GUI_ELEMENT* pointer = GUI_UI.create_menu_pointer(this, mouse, &pointer_sprite_);
    // The hook fills in pointer_sprite_ through its last argument and may leave it null.
    if (pointer_sprite_ != nullptr) pointer_sprite_->SetRange(rect_);
    return pointer;
}

void MENU_DESKTOP::Show(bool)
{
    // Pointer updates stay off while the pointer is drawn into the back buffer and copied, so that
    // none falls in between.
    PointerUpdatesOff();
    if (pointer_sprite_ != nullptr) pointer_sprite_->DrawInto(*back_buffer_, screen_offset_, rect_.y);
    DESKTOP::Show(true);
    PointerUpdatesOn();
    // The back buffer now contains the pointer; without this its image would stay behind when it
    // moves.
    if (pointer_sprite_ != nullptr) Invalidate(pointer_sprite_->GetRect());
}
