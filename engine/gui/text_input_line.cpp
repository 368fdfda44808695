// While editing, the buffer holds the text with the cursor character at the
// cursor position; the length never counts it.
#include "engine/gui/text_input_line.h"

#include <cstring>

#include "engine/core/heap_alloc.h"
#include "engine/devices/keyboard.h"

namespace {

// Edits one line of text in a single buffer, where the cursor is a real character among the
// others. HandleKey turns a key into InsertChar, RemoveChars or a swap of neighbours, and keeps
// cursor_ and length_ in step with the buffer. Reset and Resume put the cursor character in,
// Finish takes it out, and SetText writes a text without it; finished_ records which of the two
// states the buffer is in.
constexpr uint8_t key_escape = 1;
constexpr uint8_t key_backspace = 14;
constexpr uint8_t key_enter = 28;

}  // namespace

TEXT_INPUT_LINE::TEXT_INPUT_LINE(int16_t maximum, char cursor, const char* initial_text, bool digits_only)
    : initial_text_(initial_text), cursor_char_(cursor), maximum_(maximum > 0 ? maximum : 0),
      digits_only_(digits_only ? 1 : 0)
{
    typing_limit_ = maximum_;
    // Room for the text, the cursor character and the terminator: maximum 8 takes 10 bytes.
    buffer_ = static_cast<char*>(Malloc(static_cast<size_t>(maximum_) + 2));
    Reset();
}

void TEXT_INPUT_LINE::Done()
{
    Free(buffer_);
    buffer_ = nullptr;
}

// Reads the caller's initial text again, so that string must stay alive as long as Esc can be
// pressed.
void TEXT_INPUT_LINE::Reset()
{
    overwrite_ = 0;
    finished_ = 0;
    const size_t length = initial_text_ != nullptr ? strnlen(initial_text_, static_cast<size_t>(maximum_)) : 0;
    std::memcpy(buffer_, initial_text_ != nullptr ? initial_text_ : "", length);
    buffer_[length] = cursor_char_;
    buffer_[length + 1] = 0;
    length_ = static_cast<int16_t>(length);
    cursor_ = length_;
}

void TEXT_INPUT_LINE::SetText(const char* text)
{
    const size_t length = strnlen(text, static_cast<size_t>(maximum_));
    std::memcpy(buffer_, text, length);
    buffer_[length] = 0;
    length_ = static_cast<int16_t>(length);
    // A later Resume puts the cursor character in front of the text.
    cursor_ = 0;
    finished_ = 1;
}

void TEXT_INPUT_LINE::Finish()
{
    // Without the check a second call would delete a character of the text.
    if (!finished_) RemoveChars(cursor_, 1);
    finished_ = 1;
}

void TEXT_INPUT_LINE::Resume()
{
    if (!finished_) return;
    InsertChar(cursor_, cursor_char_);
    finished_ = 0;
}

void TEXT_INPUT_LINE::InsertChar(int position, char ch)
{
    const int used = static_cast<int>(std::strlen(buffer_));
    if (position > used) position = used;
    std::memmove(buffer_ + position + 1, buffer_ + position, static_cast<size_t>(used - position + 1));
    buffer_[position] = ch;
}

void TEXT_INPUT_LINE::RemoveChars(int position, int count)
{
    const int used = static_cast<int>(std::strlen(buffer_));
    if (position >= used) return;
    if (position + count > used) count = used - position;
    std::memmove(buffer_ + position, buffer_ + position + count, static_cast<size_t>(used - position - count + 1));
}

void TEXT_INPUT_LINE::TypeChar(char ch)
{
    if (overwrite_ && cursor_ < length_) {
        // The next character is replaced and then swapped with the cursor character: typing b into
        // 1_aC gives 1_bC, then 1b_C. The length stays.
        buffer_[cursor_ + 1] = ch;
        std::swap(buffer_[cursor_], buffer_[cursor_ + 1]);
        ++cursor_;
        return;
    }
    InsertChar(cursor_, ch);
    ++cursor_;
    ++length_;
}

bool TEXT_INPUT_LINE::HandleKey(uint8_t key, uint16_t shift_state)
{
    if (finished_) return true;
    switch (key) {
    case key_escape:
        // Reset clears finished_, which lets Finish take the cursor character out again.
        Reset();
        Finish();
        return true;
    case key_enter:
        Finish();
        return true;
    case key_backspace:
        if (cursor_ > 0) {
            RemoveChars(cursor_ - 1, 1);
            --cursor_;
            --length_;
        }
        return false;
    case key_home:
        // The old cursor character has to go while cursor_ still points at it.
        RemoveChars(cursor_, 1);
        cursor_ = 0;
        InsertChar(0, cursor_char_);
        return false;
    case key_end:
        RemoveChars(cursor_, 1);
        cursor_ = length_;
        InsertChar(cursor_, cursor_char_);
        return false;
    case key_cursor_left:
        if (cursor_ > 0) {
            std::swap(buffer_[cursor_ - 1], buffer_[cursor_]);
            --cursor_;
        }
        return false;
    case key_cursor_right:
        if (cursor_ < length_) {
            std::swap(buffer_[cursor_ + 1], buffer_[cursor_]);
            ++cursor_;
        }
        return false;
    case key_insert:
        overwrite_ = overwrite_ ? 0 : 1;
        return false;
    case key_delete:
        if ((shift_state & (shift_left_shift | shift_right_shift)) != 0) {
            buffer_[0] = cursor_char_;
            buffer_[1] = 0;
            cursor_ = 0;
            length_ = 0;
        } else if (cursor_ < length_) {
            // The cursor character itself sits at cursor_, so the character to delete is one
            // further on.
            RemoveChars(cursor_ + 1, 1);
            --length_;
        }
        return false;
    default:
        break;
    }
    // Guards the buffer too: at the maximum, the text, cursor character and terminator fill every
    // byte, and InsertChar checks no capacity.
    if (length_ >= typing_limit_) return false;
    const char ch = static_cast<char>(KEYBOARD::Translate(key, shift_state));
    if (ch == 0 || (digits_only_ && (ch < '0' || ch > '9')) || (refuse_blanks_ && ch == ' ')) return false;
    TypeChar(ch);
    return false;
}
