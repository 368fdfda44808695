// Passive display elements: PANEL (a style's face and optional darkening)
// and the labels built on it showing a text by id, a string, a named
// picture or a sprite; COLOUR_BOX fills its rectangle, OUTLINE_BOX draws a
// bevelled frame. None of them takes input.
#pragma once

#include <cstdint>

#include "engine/gui/gui_element.h"
#include "engine/gui/owned_text.h"

class BOB;
class GUI_WINDOW;

/// Flags of panels and labels.
enum PANEL_FLAGS : uint16_t {
    panel_background = 0x01,
    panel_shade_once = 0x02,
    panel_shade_twice = 0x04,
    panel_resource_remap = 0x08,
    panel_hide_without_text = 0x10,
    panel_menu_remap = 0x20,
    panel_keep_font = 0x40,
};

/// A label of a table in the program's data.
struct LABEL_RECORD {
    int16_t x, y, w, h;
    int32_t text_id;
    uint16_t style;
    uint16_t flags;
};

class PANEL : public GUI_ELEMENT {
public:
    PANEL() = default;
    PANEL(const RECT& rect, uint16_t style, uint16_t flags) { PANEL::Init(rect, style, flags); }

    using GUI_ELEMENT::Init;
    void Init(const RECT& rect, uint16_t style, uint16_t flags);
    void Draw(CLIP& surface, const RECT& clip) override;
    /// Game panels update their contents here.
    virtual void Refresh() {}

    uint16_t Style() const { return style_; }
    /// A new look; the caller redraws.
    void SetStyle(uint16_t style) { style_ = style; }
    uint16_t Flags() const { return flags_; }

protected:
    /// The background and the darkening steps of the flags.
    void DrawPanel(CLIP& surface, const RECT& clip);

    uint16_t style_ = 0;
    uint16_t flags_ = 0;
};

class TEXT_LABEL : public PANEL {
public:
    TEXT_LABEL(const RECT& rect, int32_t text_id, uint16_t style, uint16_t flags)
        : PANEL(rect, style, flags), text_id_(text_id)
    {
    }
    explicit TEXT_LABEL(const LABEL_RECORD& record);
    void Draw(CLIP& surface, const RECT& clip) override;
    void SetTextId(int32_t text_id);
    int32_t TextId() const { return text_id_; }
    /// The system font the text is drawn in: the style's, or "font09" when
    /// the text is wider than the label (unless flag 0x40).
    int FontFor(const char* text) const;

private:
    int32_t text_id_ = -1;
};

class STRING_LABEL : public PANEL {
public:
    STRING_LABEL(const RECT& rect, const char* text, uint16_t style, uint16_t flags);
    ~STRING_LABEL() override { STRING_LABEL::Done(); }
    void Done() override;
    void Draw(CLIP& surface, const RECT& clip) override;
    void SetText(const char* text);
    const char* Text() const { return text_.Get(); }

private:
    OWNED_TEXT text_;
};

class PICTURE_LABEL : public PANEL {
public:
    PICTURE_LABEL(const RECT& rect, const char* picture, uint16_t style, uint16_t flags);
    void Draw(CLIP& surface, const RECT& clip) override;
    void SetPicture(const char* picture);
    const char* Picture() const { return picture_; }

private:
    char picture_[16] = {};
};

class SPRITE_LABEL : public PANEL {
public:
    SPRITE_LABEL(const RECT& rect, BOB* sprite, int16_t offset_x, int16_t offset_y)
        : PANEL(rect, 0, 0), sprite_(sprite), offset_x_(offset_x), offset_y_(offset_y)
    {
    }
    void Draw(CLIP& surface, const RECT& clip) override;

private:
    BOB* sprite_ = nullptr;
    int16_t offset_x_ = 0;
    int16_t offset_y_ = 0;
};

class COLOUR_BOX : public GUI_ELEMENT {
public:
    COLOUR_BOX(const RECT& rect, uint8_t colour) : GUI_ELEMENT(rect), colour_(colour) {}
    void Draw(CLIP& surface, const RECT& clip) override;
    void SetColour(uint8_t colour) { colour_ = colour; }
    uint8_t Colour() const { return colour_; }

private:
    uint8_t colour_ = 0;
};

class OUTLINE_BOX : public GUI_ELEMENT {
public:
    OUTLINE_BOX(const RECT& rect, int32_t value) : GUI_ELEMENT(rect), value_(value) {}
    void Draw(CLIP& surface, const RECT& clip) override;
    int32_t Value() const { return value_; }

private:
    int32_t value_ = 0;
};

/// Adds a TEXT_LABEL for each of `count` records to the window.
void AddTextLabels(GUI_WINDOW* window, int count, const LABEL_RECORD* records);
/// The element's MoveTo.
void MoveElement(GUI_ELEMENT* element, int16_t x, int16_t y);

