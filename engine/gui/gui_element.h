// GUI_ELEMENT: the root of everything the toolkit draws and routes input
// to, a rectangle in its parent's coordinates with a parent and a state.
// Nothing is drawn on demand: a changed element invalidates its rectangle,
// the request climbs to the desktop, and the desktop redraws once a frame.
#pragma once

#include <cstdint>

#include "engine/core/object.h"
#include "engine/core/rect.h"

class CLIP;
class FONT;
class POINTER_EVENT;
class KEY_EVENT;

/// Element states; one number space for every element class.
enum GUI_STATE : uint16_t {
    gui_state_passive = 1,
    gui_state_active = 2,
    gui_state_dragged = 3,
    gui_state_pressed = 4,
    gui_state_focused = 5,
    gui_state_iconified = 6,
};

/// The event types of HandleEvent.
enum GUI_EVENT : uint16_t {
    gui_event_moved = 1,
    gui_event_left_pressed = 2,
    gui_event_left_released = 3,
    gui_event_right_pressed = 4,
    gui_event_right_released = 5,
    gui_event_entered = 6,
    gui_event_left_element = 7,
    gui_event_double_click = 8,
    gui_event_resized = 9,
    gui_event_broadcast = 10,
    gui_event_key = 11,
    gui_event_focus_lost = 12,
    gui_event_window_closed = 14,
    gui_event_activated = 15,
    gui_event_deactivated = 16,
};

/// Command numbers of the toolkit itself.
enum GUI_COMMAND : uint16_t {
    gui_command_close = 1,
    gui_command_remove_window = 2,
    gui_command_iconify = 5,
};

class GUI_ELEMENT : public OBJECT {
public:
    GUI_ELEMENT() = default;
    explicit GUI_ELEMENT(const RECT& rect) { GUI_ELEMENT::Init(rect); }
    ~GUI_ELEMENT() override { GUI_ELEMENT::Done(); }
    GUI_ELEMENT(const GUI_ELEMENT&) = delete;
    GUI_ELEMENT& operator=(const GUI_ELEMENT&) = delete;

    using OBJECT::Init;
    /// Rectangle (0, 0, 0, 0).
    void Init() override;
    /// The virtual Init, then the rectangle, no parent, state 1.
    void Init(const RECT& rect);

    /// Draws the element's part inside `clip` (in the surface's coordinates).
    virtual void Draw(CLIP& surface, const RECT& clip);
    /// Asks for `rect` (in the parent's coordinates) to be redrawn.
    virtual void Invalidate(const RECT& rect);
    /// Invalidate of the element's own rectangle.
    virtual void InvalidateAll();
    /// Input of one of the GUI_EVENT types; `data` is the POINTER_EVENT or
    /// KEY_EVENT, the closed window (14) or null. 0: not handled.
    virtual int HandleEvent(GUI_ELEMENT* sender, uint16_t type, OBJECT* data, intptr_t arg);
    /// A command from a control; 0: not handled.
    virtual intptr_t Command(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b);
    /// Sets x and y only (no redraw).
    virtual void MoveTo(int16_t x, int16_t y);
    virtual void Resize(int16_t w, int16_t h);
    virtual void SetParent(GUI_ELEMENT* parent) { parent_ = parent; }
    virtual GUI_ELEMENT* GetParent() const { return parent_; }
    virtual GUI_ELEMENT* GetWindow() const { return parent_; }
    /// The window's parent, or the window itself when it has none.
    virtual GUI_ELEMENT* GetDesktop() const;
    virtual FONT* GetDesktopFont() const;
    virtual uint16_t GetState() const { return state_; }
    virtual void SetState(uint16_t state) { state_ = state; }
    /// State 5 and the parent's SetFocus.
    virtual void SetFocus(GUI_ELEMENT* element);
    virtual void SetDirty(uint8_t flag);
    virtual bool IsIconified() const { return false; }

    const RECT& Rect() const { return rect_; }
    /// Places the element without a redraw (frames lay out their parts).
    void SetRect(const RECT& rect) { rect_ = rect; }
    /// Whether the element's window is iconified (what most elements test
    /// before they draw).
    bool WindowIconified() const;

    /// The pointer event of a pointer type's data.
    static const POINTER_EVENT& Pointer(OBJECT* data);
    static const KEY_EVENT& Key(OBJECT* data);

protected:
    RECT rect_;
    GUI_ELEMENT* parent_ = nullptr;
    uint16_t state_ = gui_state_passive;
};
