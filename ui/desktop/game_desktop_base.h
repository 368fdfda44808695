// GAME_DESKTOP_BASE: the part of a game desktop that knows the screen: the
// area it owns (the whole screen, or the left or right half when two
// players share it), the back buffer (one buffer of the whole screen, which
// a right half draws into through a sub-surface), the frame picture around
// the landscape, the corner decorations above the windows, the system fonts
// and the pointer.
#pragma once

#include <cstdint>

#include "engine/core/list.h"
#include "engine/gfx/system_fonts.h"
#include "engine/gui/desktop.h"

class CLIP;
class MOUSE_POINTER;
class POINTER_SPRITE;
class SIMPLE_BOB;

/// The screen areas of a game desktop.
namespace desktop_area {
inline constexpr uint8_t whole = 0;
inline constexpr uint8_t left = 1;
inline constexpr uint8_t right = 2;
}  // namespace desktop_area

/// The frame picture of a resolution index (0-3) and an area (0-2).
const char* FramePictureName(uint8_t resolution_index, uint8_t area);

class GAME_DESKTOP_BASE : public DESKTOP {
public:
    GAME_DESKTOP_BASE(uint8_t area, uint8_t mouse);
    ~GAME_DESKTOP_BASE() override { GAME_DESKTOP_BASE::Done(); }

    /// Releases the frame pictures, the decorations and the fonts; a right
    /// half stops being the right-hand desktop, any other desktop lets go
    /// of the shared back buffer.
    void Done() override;
    /// Colour 0, the frame pictures, the windows, then the decorations.
    void Draw(CLIP& surface, const RECT& clip) override;
    /// The GUI sound hook gets 3, then the desktop's key handling.
    EVENT* KeyEvent(EVENT* event) override;
    GUI_ELEMENT* CreatePointerElement(uint8_t mouse) override;
    /// Copies the whole shared buffer, with both pointers drawn into it, to
    /// the screen; a right half does nothing.
    void Show(bool whole) override;

    FONT* GetFont(int n) const { return fonts_[n]; }
    uint8_t Area() const { return area_; }
    MOUSE_POINTER* Pointer() const;
    POINTER_SPRITE* PointerSprite() const { return pointer_sprite_; }
    const SIMPLE_BOB* FramePicture() const { return frame_; }
    const SIMPLE_BOB* SecondFramePicture() const { return second_frame_; }
    LIST& Decorations() { return decorations_; }
    /// The desktop's rectangle on the screen.
    RECT ScreenRect() const;

protected:
    void Build(uint8_t area, uint8_t mouse);

private:
    void AddDecoration(int record);
    void ShowPointer(GAME_DESKTOP_BASE& desktop);
    void ForgetPointer(GAME_DESKTOP_BASE& desktop);

    uint8_t area_ = 0;
    SIMPLE_BOB* frame_ = nullptr;
    SIMPLE_BOB* second_frame_ = nullptr;
    FONT* fonts_[kSystemFontCount] = {};
    LIST decorations_;
    POINTER_SPRITE* pointer_sprite_ = nullptr;
};

/// The back buffer of the whole screen, made by the desktop of area 0 or 1.
CLIP* SharedBackBuffer();
/// The desktop of area 2 while it exists, else null.
GAME_DESKTOP_BASE* RightHandDesktop();
