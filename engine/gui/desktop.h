// DESKTOP: the root of one GUI tree on one screen area. It owns a stack of
// top-level windows (head = top), a back buffer everything is drawn into,
// and the bookkeeping that copies only changed rectangles to the screen
// once a frame. As an event receiver it routes keys and its mouse's events
// to its windows.
#pragma once

#include <cstdint>

#include "engine/core/dlist.h"
#include "engine/core/list.h"
#include "engine/devices/event_receiver.h"
#include "engine/gui/gui_window.h"

class EVENT;
class UPDATE_REGION_LIST;

class DESKTOP : public GUI_WINDOW, public EVENT_RECEIVER {
public:
    DESKTOP() : EVENT_RECEIVER(0x1FF) {}
    /// A desktop with a back buffer of its own.
    DESKTOP(const RECT& rect, const char* title, FONT* font, uint8_t mouse);
    /// A desktop drawing into `back_buffer`, which it owns from now on.
    DESKTOP(const RECT& rect, CLIP* back_buffer, const char* title, FONT* font, uint8_t mouse);
    ~DESKTOP() override { DESKTOP::Done(); }

    /// Deletes every window, child, the pointer element, the back buffer
    /// and the lists; leaves the event manager.
    void Done() override;
    using GUI_WINDOW::Init;
    void Init() override;
    /// Takes the rectangle (x forced to 0, the given x becomes the screen
    /// offset), the font and the mouse; registers with the event manager.
    void Init(const RECT& rect, CLIP* back_buffer, const char* title, FONT* font, uint8_t mouse);

    void Draw(CLIP& surface, const RECT& clip) override;
    /// Records `rect` (desktop coordinates) for the next update.
    void Invalidate(const RECT& rect) override;
    using GUI_WINDOW::HandleEvent;
    int HandleEvent(GUI_ELEMENT* sender, uint16_t type, OBJECT* data, intptr_t arg) override;
    /// Command 2 removes the sender window; always 0.
    intptr_t Command(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b) override;
    FONT* GetDesktopFont() const override { return font_; }

    /// The receiver's entry: keys to KeyEvent, pointer events to MouseEvent.
    EVENT* HandleEvent(EVENT* event) override { return Dispatch(event); }
    EVENT* Dispatch(EVENT* event);
    virtual EVENT* MouseEvent(EVENT* event);
    virtual EVENT* KeyEvent(EVENT* event);
    virtual EVENT* TickEvent(EVENT* event) { return event; }
    virtual GUI_ELEMENT* CreatePointerElement(uint8_t mouse);
    /// One frame: redraws dirty windows and invalidated rectangles into the
    /// back buffer and copies them to the screen; returns the alive flag.
    virtual bool Update();
    virtual void RedrawRect(CLIP& surface, const RECT& rect, bool force);
    virtual void Show(bool whole);
    virtual void SetEventMask(uint16_t mask) { SetMask(mask); }
    virtual void SetPointerElement(GUI_ELEMENT* element);
    virtual void Quit() { alive_ = 0; }

    void SetFont(FONT* font) { font_ = font; }
    void AddWindow(GUI_WINDOW* window);
    void Activate(GUI_WINDOW* window);
    void RemoveWindow(GUI_WINDOW* window);
    void RemoveAllWindows();
    void RemoveAllWindowsExcept(GUI_WINDOW* window);
    void DeleteClosedWindows();
    void BuildVisibleRegions();

    GUI_WINDOW* FocusedWindow() const { return focused_; }
    GUI_ELEMENT* PointerElement() const { return pointer_element_; }
    CLIP* BackBuffer() const { return back_buffer_; }
    int16_t ScreenOffset() const { return screen_offset_; }
    uint8_t Mouse() const { return mouse_; }
    uint16_t LastEventType() const { return last_event_type_; }
    DLIST& Windows() { return windows_; }
    LIST& ClosedWindows() { return closed_; }
    /// The recorded rectangles, newest first, as RECT pointers.
    LIST& InvalidatedRects() { return invalidated_; }
    UPDATE_REGION_LIST* ScreenCopies() const { return screen_copies_; }

protected:
    GUI_WINDOW* WindowAt(const RECT& point);
    void FreeInvalidated();

    DLIST windows_;
    LIST closed_;
    LIST invalidated_;
    UPDATE_REGION_LIST* visible_ = nullptr;
    UPDATE_REGION_LIST* screen_copies_ = nullptr;
    uint8_t mouse_ = 0;
    GUI_WINDOW* focused_ = nullptr;
    FONT* font_ = nullptr;
    GUI_ELEMENT* pointer_element_ = nullptr;
    CLIP* back_buffer_ = nullptr;
    int16_t screen_offset_ = 0;
    uint8_t alive_ = 0;
    uint16_t last_event_type_ = 0;
    bool registered_ = false;
};
