// In split screen both halves draw into one buffer of the whole screen: the
// left (or whole) desktop owns it, the right half draws through a
// sub-surface, and only the left one copies the buffer to the screen, with
// both pointers drawn in, once a frame.
#include "ui/desktop/game_desktop_base.h"

#include "engine/devices/mouse.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/desktop_decoration.h"
#include "engine/gfx/engine_resources.h"
#include "engine/gfx/pointer_sprite.h"
#include "engine/gfx/resource_archive.h"
#include "engine/gfx/screen_size.h"
#include "engine/gfx/simple_bob.h"
#include "engine/gfx/update_region_list.h"
#include "engine/gui/gui_hooks.h"
#include "engine/gui/gui_pictures.h"
#include "ui/desktop/mouse_pointer.h"

namespace {

constexpr const char* game_title = "The Tillfolk II";
constexpr const char* frame_names[4][3] = {
    {"msk_6_1", "msk_6_2l", "msk_6_2r"},
    {"msk_8_1", "msk_8_2l", "msk_8_2r"},
    {"msk10_1", "msk10_2l", "msk10_2r"},
    {"msk12_1l", "msk12_2l", "msk12_2r"},
};
constexpr const char* second_frame_1280 = "msk12_1r";
constexpr int16_t second_frame_offset = 640;
constexpr int sound_key = 3;

CLIP* shared_back_buffer = nullptr;
GAME_DESKTOP_BASE* right_hand_desktop = nullptr;

SIMPLE_BOB* FetchSprite(const char* name)
{
    return static_cast<SIMPLE_BOB*>(ENGINE_ARCHIVE->GetOfClass(name, class_id_simple_bob));
}

void DrawSpriteClipped(CLIP& surface, const RECT& clip, BOB& sprite, int16_t x, int16_t y)
{
    CLIP area(&surface, PixelRect(surface, clip));
    if (!area.HasPixels()) return;
    sprite.DrawAt(area, static_cast<int16_t>(x - clip.x + sprite.HotX()), static_cast<int16_t>(y - clip.y + sprite.HotY()));
}

// A decoration picture that the desktop draws above its windows. It holds
// its own reference to the picture, so the decoration records may be
// reloaded (a new screen size) while the desktop lives.
class DECORATION_ELEMENT : public GUI_ELEMENT {
public:
    DECORATION_ELEMENT(const DESKTOP_DECORATION& record, const char* name) : picture_(FetchSprite(name))
    {
        RECT rect;
        rect.Set(record.x, record.y, picture_->Width(), picture_->Height());
        Init(rect);
    }
    ~DECORATION_ELEMENT() override
    {
        if (ENGINE_ARCHIVE != nullptr) ENGINE_ARCHIVE->Release(picture_);
    }
    void Draw(CLIP& surface, const RECT& clip) override
    {
        RECT part = rect_;
        part.Clip(clip);
        if (part.w <= 0 || part.h <= 0) return;
        DrawSpriteClipped(surface, part, *picture_, rect_.x, rect_.y);
    }

private:
    SIMPLE_BOB* picture_;
};

}  // namespace

const char* FramePictureName(uint8_t resolution_index, uint8_t area)
{
    return frame_names[resolution_index & 3][area < 3 ? area : 0];
}

CLIP* SharedBackBuffer()
{
    return shared_back_buffer;
}

GAME_DESKTOP_BASE* RightHandDesktop()
{
    return right_hand_desktop;
}

GAME_DESKTOP_BASE::GAME_DESKTOP_BASE(uint8_t area, uint8_t mouse)
{
    Build(area, mouse);
}

void GAME_DESKTOP_BASE::Build(uint8_t area, uint8_t mouse)
{
    GetSystemFonts(fonts_);
    area_ = area;
    // The session loads the decoration for its screen; without one (a
    // desktop made alone) it is loaded here.
    if (DESKTOP_DECORATIONS[decoration_top_left].picture == nullptr) LoadDesktopDecoration();

    const RECT screen = CurrentScreenArea();
    RECT rect = screen;
    CLIP* back_buffer = nullptr;
    if (area != desktop_area::right) {
        back_buffer = new CLIP(screen.w, screen.h);
        shared_back_buffer = back_buffer;
    }
    if (area == desktop_area::left) rect.w = static_cast<int16_t>(screen.w / 2);
    if (area == desktop_area::right) {
        rect.x = static_cast<int16_t>(screen.x + screen.w / 2);
        rect.w = static_cast<int16_t>(screen.w / 2);
        back_buffer = new CLIP(shared_back_buffer, static_cast<int16_t>(screen.w / 2), 0, rect.w, rect.h);
        right_hand_desktop = this;
    }
    DESKTOP::Init(rect, back_buffer, game_title, fonts_[0], mouse);

    frame_ = FetchSprite(FramePictureName(DESKTOP_RESOLUTION_INDEX, area));
    second_frame_ = screen.w == 1280 ? FetchSprite(second_frame_1280) : nullptr;

    DESKTOP_DECORATION* records = DESKTOP_DECORATIONS;
    DESKTOP_DECORATION& centre = records[decoration_bottom_centre];
    centre.x = static_cast<int16_t>((screen.w - centre.picture->Width()) / 2);
    switch (area) {
    case desktop_area::whole:
        for (int record : {4, 0, 1, 2, 3}) AddDecoration(record);
        break;
    case desktop_area::left:
        for (int record : {4, 0, 2, 5}) AddDecoration(record);
        break;
    default: {
        // The right half draws in its own coordinates: the pieces placed in
        // screen coordinates move left by half the screen while its elements
        // are made. The centre plate moves too, so that the two halves show
        // it whole across the middle of the screen.
        const int16_t half = static_cast<int16_t>(screen.w / 2);
        const int shifted[] = {decoration_top_right, decoration_bottom_right, decoration_bottom_centre};
        for (int record : shifted) records[record].x = static_cast<int16_t>(records[record].x - half);
        for (int record : {4, 1, 3, 6}) AddDecoration(record);
        for (int record : shifted) records[record].x = static_cast<int16_t>(records[record].x + half);
        break;
    }
    }
}

void GAME_DESKTOP_BASE::AddDecoration(int record)
{
    // The overlays' records name no picture: theirs is the one of the
    // screen's resolution.
    const char* name = DESKTOP_DECORATIONS[record].name;
    if (record == decoration_left_overlay)
        name = DESKTOP_DECORATIONS[decoration_left_overlay_names + DESKTOP_RESOLUTION_INDEX].name;
    if (record == decoration_right_overlay)
        name = DESKTOP_DECORATIONS[decoration_right_overlay_names + DESKTOP_RESOLUTION_INDEX].name;
    DECORATION_ELEMENT* element = new DECORATION_ELEMENT(DESKTOP_DECORATIONS[record], name);
    element->SetParent(this);
    decorations_.AddHead(element);
}

void GAME_DESKTOP_BASE::Done()
{
    if (fonts_[0] == nullptr) return;
    if (frame_ != nullptr) ENGINE_ARCHIVE->Release(frame_);
    if (second_frame_ != nullptr) ENGINE_ARCHIVE->Release(second_frame_);
    frame_ = nullptr;
    second_frame_ = nullptr;
    while (decorations_.Count() > 0) delete static_cast<GUI_ELEMENT*>(decorations_.RemoveHead());
    ReleaseSystemFonts(fonts_);
    for (FONT*& font : fonts_) font = nullptr;
    if (area_ == desktop_area::right) {
        if (right_hand_desktop == this) right_hand_desktop = nullptr;
    } else if (shared_back_buffer == back_buffer_) {
        shared_back_buffer = nullptr;
    }
}

MOUSE_POINTER* GAME_DESKTOP_BASE::Pointer() const
{
    return static_cast<MOUSE_POINTER*>(pointer_element_);
}

RECT GAME_DESKTOP_BASE::ScreenRect() const
{
    RECT rect = rect_;
    rect.x = static_cast<int16_t>(rect.x + screen_offset_);
    return rect;
}

GUI_ELEMENT* GAME_DESKTOP_BASE::CreatePointerElement(uint8_t mouse)
{
    MOUSE_POINTER* pointer = new MOUSE_POINTER(mouse, false);
    pointer_sprite_ = pointer->Sprite();
    pointer->SetRange(ScreenRect(), pointer->Shape(pointer->CurrentShape()));
    return pointer;
}

void GAME_DESKTOP_BASE::Draw(CLIP& surface, const RECT& clip)
{
    {
        CLIP area(&surface, PixelRect(surface, clip));
        area.Clear(0);
    }
    if (frame_ != nullptr) DrawSpriteClipped(surface, clip, *frame_, 0, 0);
    if (second_frame_ != nullptr) DrawSpriteClipped(surface, clip, *second_frame_, second_frame_offset, 0);
    DESKTOP::Draw(surface, clip);
    for (void* item = decorations_.First(); item != nullptr; item = decorations_.Next()) {
        GUI_ELEMENT* decoration = static_cast<GUI_ELEMENT*>(item);
        if (decoration->Rect().Overlaps(clip)) decoration->Draw(surface, clip);
    }
}

EVENT* GAME_DESKTOP_BASE::KeyEvent(EVENT* event)
{
    if (GUI_UI.sound != nullptr) GUI_UI.sound(sound_key);
    return DESKTOP::KeyEvent(event);
}

void GAME_DESKTOP_BASE::ShowPointer(GAME_DESKTOP_BASE& desktop)
{
    if (desktop.pointer_sprite_ == nullptr) return;
    desktop.pointer_sprite_->DrawInto(*desktop.back_buffer_, desktop.screen_offset_, desktop.rect_.y);
}

void GAME_DESKTOP_BASE::ForgetPointer(GAME_DESKTOP_BASE& desktop)
{
    if (desktop.pointer_sprite_ == nullptr) return;
    RECT rect = desktop.pointer_sprite_->GetRect();
    rect.x = static_cast<int16_t>(rect.x - desktop.screen_offset_);
    desktop.Invalidate(rect);
}

void GAME_DESKTOP_BASE::Show(bool)
{
    // The right half's pixels reach the screen with the left half's copy.
    screen_copies_->Clear();
    if (area_ == desktop_area::right) return;
    GAME_DESKTOP_BASE* right = right_hand_desktop;
    PointerUpdatesOff();
    ShowPointer(*this);
    if (right != nullptr) ShowPointer(*right);
    back_buffer_->CopyToScreen(0, 0);
    PointerUpdatesOn();
    ForgetPointer(*this);
    if (right != nullptr) ForgetPointer(*right);
}
