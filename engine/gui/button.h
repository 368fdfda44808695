// BUTTON: the clickable control. A press-and-release state machine fires
// a command to the window that delivered the click, only when the release
// comes inside; it can be selected (drawn darkened) or disabled (greyed,
// never fires), and shows a tooltip on the game's desktops. The kinds
// differ in what they draw on the common face.
#pragma once

#include <cstdint>

#include "engine/gui/gui_element.h"
#include "engine/gui/owned_text.h"
#include "engine/gui/press_machine.h"

class BOB;
class GUI_WINDOW;

/// A button of a table in the program's data.
struct BUTTON_RECORD {
    int16_t x, y, w, h;
    int32_t text_id;           ///< TEXT_BUTTON
    const char* picture;       ///< PICTURE_BUTTON
    uint16_t style;
    uint16_t command;
    int32_t tooltip;
};

class BUTTON : public GUI_ELEMENT {
public:
    BUTTON() = default;
    BUTTON(const RECT& rect, uint16_t style, uint16_t command, int32_t tooltip)
    {
        BUTTON::Init(rect, style, command, tooltip);
    }

    using GUI_ELEMENT::Init;
    void Init(const RECT& rect, uint16_t style, uint16_t command, int32_t tooltip);

    /// The face and the disabled look.
    void Draw(CLIP& surface, const RECT& clip) override;
    int HandleEvent(GUI_ELEMENT* sender, uint16_t type, OBJECT* data, intptr_t arg) override;
    /// Sends the command to `sender`.
    virtual void Fire(GUI_ELEMENT* sender);

    void SetSelected(bool value, bool redraw);
    void ToggleSelected(bool redraw) { SetSelected(!selected_, redraw); }
    bool IsSelected() const { return selected_ != 0; }
    void SetDisabled(bool value, bool redraw);
    void ToggleDisabled(bool redraw) { SetDisabled(!disabled_, redraw); }
    bool IsDisabled() const { return disabled_ != 0; }
    void SetTooltip(int32_t text_id) { tooltip_ = text_id; }

    void DrawFace(CLIP& surface, const RECT& clip);
    void DrawDisabled(CLIP& surface, const RECT& clip);

    uint16_t CommandNumber() const { return command_; }
    uint16_t Style() const { return style_; }
    uint8_t PressState() const { return press_.press_state; }

protected:
    /// The pressed look of flat picture and sprite buttons.
    void DrawFlatPressed(CLIP& surface, const RECT& clip);

    PRESS_MACHINE press_;
    uint16_t command_ = 0;
    uint16_t style_ = 0;
    int32_t tooltip_ = -1;
    int16_t selected_ = 0;
    int16_t disabled_ = 0;
};

class TEXT_BUTTON : public BUTTON {
public:
    TEXT_BUTTON(const RECT& rect, int32_t text_id, uint16_t style, uint16_t command, int32_t tooltip)
        : BUTTON(rect, style, command, tooltip), text_id_(text_id)
    {
    }
    explicit TEXT_BUTTON(const BUTTON_RECORD& record);
    void Draw(CLIP& surface, const RECT& clip) override;
    /// Another text; the caller redraws.
    void SetTextId(int32_t text_id) { text_id_ = text_id; }
    int32_t TextId() const { return text_id_; }

private:
    int32_t text_id_ = -1;
};

class STRING_BUTTON : public BUTTON {
public:
    STRING_BUTTON(const RECT& rect, const char* text, uint16_t style, uint16_t command, int32_t tooltip);
    ~STRING_BUTTON() override { STRING_BUTTON::Done(); }
    /// Frees the copy of the string.
    void Done() override;
    void Draw(CLIP& surface, const RECT& clip) override;
    void SetText(const char* text);
    const char* Text() const { return text_.Get(); }

private:
    OWNED_TEXT text_;
};

class PICTURE_BUTTON : public BUTTON {
public:
    static constexpr int name_size = 16;

    PICTURE_BUTTON() = default;
    PICTURE_BUTTON(const RECT& rect, const char* picture, uint16_t style, uint16_t command, int32_t tooltip)
    {
        PICTURE_BUTTON::Init(rect, picture, style, command, tooltip);
    }
    explicit PICTURE_BUTTON(const BUTTON_RECORD& record);

    using BUTTON::Init;
    void Init(const RECT& rect, const char* picture, uint16_t style, uint16_t command, int32_t tooltip);
    void Draw(CLIP& surface, const RECT& clip) override;
    void SetPicture(const char* picture);
    const char* Picture() const { return picture_; }

private:
    char picture_[name_size] = {};
};

class SPRITE_BUTTON : public BUTTON {
public:
    SPRITE_BUTTON(const RECT& rect, BOB* sprite, uint16_t style, uint16_t command, int32_t tooltip)
        : BUTTON(rect, style, command, tooltip), sprite_(sprite)
    {
    }
    void Draw(CLIP& surface, const RECT& clip) override;
    void SetSprite(BOB* sprite);

private:
    BOB* sprite_ = nullptr;
};

/// Adds a PICTURE_BUTTON for each of `count` records to the window.
void AddPictureButtons(GUI_WINDOW* window, int count, const BUTTON_RECORD* records);

/// Writes `text` centred in the element `rect` (relative to the surface's
/// sub-CLIP) in a system font and colour; the text drawing of buttons and
/// labels. Labels round a text wider than themselves to the left (`floor`),
/// buttons towards the middle.
/// Writes `text` at (x, y) of the area in a system font and colour.
void WriteAt(CLIP& area, int x, int y, const char* text, uint16_t font_index, uint8_t colour);
void WriteCentred(CLIP& area, const RECT& rect, const char* text, uint16_t font_index, uint8_t colour,
                  bool floor = false);
