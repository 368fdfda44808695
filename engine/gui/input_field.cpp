// Every key reaches the line, the C key included, so that "c" can be typed.
#include "engine/gui/input_field.h"

#include "engine/devices/event.h"
#include "engine/gfx/clip.h"
#include "engine/gui/bevel_box.h"
#include "engine/gui/button.h"
#include "engine/gui/gui_pictures.h"
#include "engine/gui/gui_style.h"
#include "engine/gui/text_input_line.h"

namespace {

// Joins a text input line to the element interface: a press takes the focus and resumes the line,
// keys go to the line, and losing the focus finishes it. A key that ends the input, or a finish
// request, gives up the focus and reports the text to the parent. Init creates the line, so it
// must run before any text, event or drawing call.
constexpr char cursor_character = '_';
constexpr uint8_t key_enter = 28;
constexpr int text_x = 3, text_y = 5;

}  // namespace

void INPUT_FIELD::Init(const RECT& rect, const char* initial_text, uint8_t style, uint8_t maximum, bool digits_only)
{
    style_ = style;
    GUI_ELEMENT::Init(rect);
    line_ = new TEXT_INPUT_LINE(maximum, cursor_character, initial_text, digits_only);
    // A new field starts finished; the press handler resumes it.
    line_->Finish();
}

void INPUT_FIELD::Done()
{
    DeleteAndClear(line_);
}

void INPUT_FIELD::SetText(const char* text)
{
    line_->SetText(text);
}

void INPUT_FIELD::SetTypingLimit(uint8_t limit)
{
    line_->SetTypingLimit(limit);
}

void INPUT_FIELD::RefuseBlanks()
{
    line_->RefuseBlanks();
}

const char* INPUT_FIELD::GetText() const
{
    return line_->GetBuffer();
}

void INPUT_FIELD::Finished()
{
    // Done before the command, so a focus the parent sets while handling it is not cleared again.
    SetFocus(nullptr);
    // The callers still invalidate the field afterwards, so the parent must not delete it while
    // handling this command.
    if (parent_ != nullptr) parent_->Command(this, kInputFinished, 0, reinterpret_cast<intptr_t>(line_->GetBuffer()));
}

int INPUT_FIELD::HandleEvent(GUI_ELEMENT*, uint16_t type, OBJECT* data, intptr_t)
{
    switch (type) {
    case gui_event_left_pressed:
        SetFocus(this);
        line_->Resume();
        InvalidateAll();
        return 1;
    case gui_event_key: {
        const KEY_EVENT& key = Key(data);
        if (line_->HandleKey(key.ScanCode(), static_cast<uint16_t>(key.ShiftState()))) Finished();
        InvalidateAll();
        // Every key counts as taken, even one that changes nothing.
        return 1;
    }
    case gui_event_focus_lost:
        SetState(gui_state_passive);
        line_->Finish();
        InvalidateAll();
        return 1;
    case kInputFinishRequest:
        line_->HandleKey(key_enter, 0);
        Finished();
        InvalidateAll();
        return 1;
    default:
        return 0;
    }
}

void INPUT_FIELD::Draw(CLIP& surface, const RECT& clip)
{
    DrawBevelBox(surface, clip, rect_, style_, state_ != gui_state_focused, false, false);
    CLIP area(&surface, PixelRect(surface, clip));
    // For a field at x = 50 and a clip from x = 60, r.x is -10 and the text starts at -7, so a
    // partial redraw keeps it in place.
    const RECT r = RelativeTo(rect_, clip);
    const GUI_STYLE& look = GuiStyle(style_);
    WriteAt(area, r.x + text_x, r.y + text_y, line_->GetBuffer(), look.font, look.text_colour);
}
