// TEXT_INPUT_LINE: the editing logic of a one-line input field: a text
// buffer with a visible cursor character, insert and overwrite modes and
// the usual cursor keys. Texts longer than the maximum are cut to it.
#pragma once

#include <cstdint>

#include "engine/core/object.h"

class TEXT_INPUT_LINE : public OBJECT {
public:
    TEXT_INPUT_LINE() = default;
    /// A buffer of maximum + 2 bytes holding the initial text (which the
    /// caller keeps) and the cursor character.
    TEXT_INPUT_LINE(int16_t maximum, char cursor, const char* initial_text, bool digits_only);
    ~TEXT_INPUT_LINE() override { TEXT_INPUT_LINE::Done(); }

    /// Frees the buffer.
    void Done() override;

    /// Editing again: the initial text (cut to the maximum) and the cursor
    /// character behind it.
    void Reset();
    /// Handles one key code under a shift state; true once the line is
    /// finished (Esc or Enter).
    bool HandleKey(uint8_t key, uint16_t shift_state);
    /// Removes the cursor character and finishes.
    void Finish();
    /// Puts the cursor character back at the cursor when finished.
    void Resume();
    /// The text (cut to the maximum) without cursor character, cursor 0,
    /// finished.
    void SetText(const char* text);
    /// Typing stops at `limit` characters (at most the maximum), while
    /// SetText still takes texts up to the maximum.
    void SetTypingLimit(int16_t limit) { typing_limit_ = limit < maximum_ ? limit : maximum_; }
    /// Refuses blanks typed (names that must stay one word).
    void RefuseBlanks() { refuse_blanks_ = 1; }
    /// The buffer; while editing it holds the cursor character.
    const char* GetBuffer() const { return buffer_; }

    int16_t Length() const { return length_; }
    int16_t Cursor() const { return cursor_; }
    bool Finished() const { return finished_ != 0; }
    bool Overwrite() const { return overwrite_ != 0; }

private:
    void InsertChar(int position, char ch);
    void RemoveChars(int position, int count);
    void TypeChar(char ch);

    char* buffer_ = nullptr;
    const char* initial_text_ = nullptr;
    char cursor_char_ = '_';
    int16_t maximum_ = 0;
    int16_t typing_limit_ = 0;
    uint8_t refuse_blanks_ = 0;
    int16_t length_ = 0;
    int16_t cursor_ = 0;
    uint8_t overwrite_ = 0;
    uint8_t finished_ = 0;
    uint8_t digits_only_ = 0;
};
