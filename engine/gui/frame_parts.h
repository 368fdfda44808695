// The widgets a window frame is made of: the title bar that drags its
// window, the corner icons (close, iconify, blank) and the zoom icon that
// resizes the window, the tiled background and VIEW, an element drawing
// from an off-screen CLIP of its own that follows its window's size.
#pragma once

#include <cstdint>

#include "engine/gui/gui_element.h"
#include "engine/gui/press_machine.h"

class RESOURCE_ARCHIVE;

class TITLE_BAR : public GUI_ELEMENT {
public:
    static constexpr int title_size = 40;

    TITLE_BAR() = default;
    TITLE_BAR(const RECT& rect, const char* title) { TITLE_BAR::Init(rect, title); }
    ~TITLE_BAR() override { TITLE_BAR::Done(); }

    /// Releases the three pictures.
    void Done() override;
    using GUI_ELEMENT::Init;
    /// The title cut to 39 characters and the three pictures.
    void Init(const RECT& rect, const char* title);

    void Draw(CLIP& surface, const RECT& clip) override;
    /// Drags the window between a left press and its release.
    int HandleEvent(GUI_ELEMENT* sender, uint16_t type, OBJECT* data, intptr_t arg) override;

    /// The text shown; a dialog's bar shows the text of its id.
    virtual const char* Title() const { return title_; }

private:
    char title_[title_size] = {};
    int16_t drag_x_ = 0;
    int16_t drag_y_ = 0;
    CLIP* passive_ = nullptr;
    CLIP* active_ = nullptr;
    CLIP* selected_ = nullptr;
    uint8_t dragging_ = 0;
};

class DIALOG_TITLE_BAR : public TITLE_BAR {
public:
    DIALOG_TITLE_BAR(const RECT& rect, int32_t text_id) : TITLE_BAR(rect, ""), text_id_(text_id) {}
    const char* Title() const override;

private:
    int32_t text_id_;
};

class FRAME_ICON : public GUI_ELEMENT {
public:
    FRAME_ICON() = default;
    /// An icon at (x, y) of the size of its "up" picture; `base` is the
    /// six-character name that "up", "dn" and "sl" complete.
    FRAME_ICON(int16_t x, int16_t y, const char* base, uint16_t command) { FRAME_ICON::Init(x, y, base, command); }
    ~FRAME_ICON() override { FRAME_ICON::Done(); }

    void Done() override;
    using GUI_ELEMENT::Init;
    void Init(int16_t x, int16_t y, const char* base, uint16_t command);

    void Draw(CLIP& surface, const RECT& clip) override;
    /// Press, release inside (fires once), leave and come back.
    int HandleEvent(GUI_ELEMENT* sender, uint16_t type, OBJECT* data, intptr_t arg) override;

    uint8_t PressState() const { return press_.press_state; }

private:
    PRESS_MACHINE press_;
    uint16_t command_ = 0;
    CLIP* up_ = nullptr;
    CLIP* down_ = nullptr;
    CLIP* highlighted_ = nullptr;
};

class ZOOM_ICON : public FRAME_ICON {
public:
    ZOOM_ICON(int16_t x, int16_t y) : FRAME_ICON(x, y, "zoomic", 0) {}
    /// Resizes the window from a press to its release, then the icon's
    /// own state machine; follows the window's corner on event 9.
    int HandleEvent(GUI_ELEMENT* sender, uint16_t type, OBJECT* data, intptr_t arg) override;

private:
    int16_t corner_x_ = 0;
    int16_t corner_y_ = 0;
    int16_t start_x_ = 0;
    int16_t start_y_ = 0;
    uint8_t dragging_ = 0;
};

class PATTERN_ELEMENT : public GUI_ELEMENT {
public:
    PATTERN_ELEMENT() = default;
    PATTERN_ELEMENT(const RECT& rect, RESOURCE_ARCHIVE* archive, const char* name)
    {
        PATTERN_ELEMENT::Init(rect, archive, name);
    }
    ~PATTERN_ELEMENT() override { PATTERN_ELEMENT::Done(); }

    void Done() override;
    using GUI_ELEMENT::Init;
    void Init(const RECT& rect, RESOURCE_ARCHIVE* archive, const char* name);

    /// The pattern anchored at the window's origin.
    void Draw(CLIP& surface, const RECT& clip) override;
    /// Follows the window's client size on event 9.
    int HandleEvent(GUI_ELEMENT* sender, uint16_t type, OBJECT* data, intptr_t arg) override;

    bool Hidden() const { return hidden_ != 0; }

private:
    uint8_t hidden_ = 0;
    RESOURCE_ARCHIVE* archive_ = nullptr;
    CLIP* picture_ = nullptr;
};

class VIEW : public GUI_ELEMENT {
public:
    VIEW() = default;
    /// A view with its own CLIP of the rectangle's size filled with
    /// `pattern`, a picture of the engine archive that the view gives back.
    VIEW(const RECT& rect, CLIP* pattern) { VIEW::Init(rect, pattern); }
    ~VIEW() override { VIEW::Done(); }

    void Done() override;
    using GUI_ELEMENT::Init;
    void Init(const RECT& rect, CLIP* pattern);

    void Draw(CLIP& surface, const RECT& clip) override;
    int HandleEvent(GUI_ELEMENT* sender, uint16_t type, OBJECT* data, intptr_t arg) override;
    void Resize(int16_t w, int16_t h) override;

    CLIP* Surface() const { return clip_; }

private:
    void MakeSurface();

    uint8_t hidden_ = 0;
    CLIP* clip_ = nullptr;
    CLIP* pattern_ = nullptr;
};
