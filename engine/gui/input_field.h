// INPUT_FIELD: a one-line text entry on a TEXT_INPUT_LINE. A press starts
// editing; Enter (or event 1001 from its owner) finishes it and sends
// command 102 with the text to the window.
#pragma once

#include <cstdint>

#include "engine/gui/gui_element.h"

class TEXT_INPUT_LINE;

constexpr uint16_t kInputFinished = 102;
/// The owner's request to finish the input as if Enter was typed.
constexpr uint16_t kInputFinishRequest = 1001;

class INPUT_FIELD : public GUI_ELEMENT {
public:
    INPUT_FIELD() = default;
    INPUT_FIELD(const RECT& rect, const char* initial_text, uint8_t style, uint8_t maximum, bool digits_only)
    {
        INPUT_FIELD::Init(rect, initial_text, style, maximum, digits_only);
    }
    ~INPUT_FIELD() override { INPUT_FIELD::Done(); }

    /// Deletes the line.
    void Done() override;
    using GUI_ELEMENT::Init;
    /// Not editing at first.
    void Init(const RECT& rect, const char* initial_text, uint8_t style, uint8_t maximum, bool digits_only);

    void Draw(CLIP& surface, const RECT& clip) override;
    int HandleEvent(GUI_ELEMENT* sender, uint16_t type, OBJECT* data, intptr_t arg) override;

    void SetText(const char* text);
    /// Typing stops at `limit` characters; SetText takes up to the maximum.
    void SetTypingLimit(uint8_t limit);
    /// Blanks cannot be typed.
    void RefuseBlanks();
    /// The line's buffer (with the cursor character while editing).
    const char* GetText() const;

private:
    void Finished();

    TEXT_INPUT_LINE* line_ = nullptr;
    uint8_t style_ = 0;
};
