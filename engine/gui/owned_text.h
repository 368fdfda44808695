// A zero-terminated text that an element keeps as its own heap copy
// (string buttons and string labels).
#pragma once

#include "engine/core/heap_alloc.h"

class OWNED_TEXT {
public:
    explicit OWNED_TEXT(const char* text) { Set(text); }
    ~OWNED_TEXT() { Release(); }
    OWNED_TEXT(const OWNED_TEXT&) = delete;
    OWNED_TEXT& operator=(const OWNED_TEXT&) = delete;

    /// Keeps a copy of `text` (null: empty) in place of the old copy, which
    /// may be the very text given.
    void Set(const char* text)
    {
        char* copy = StrDup(text != nullptr ? text : "");
        Release();
        text_ = copy;
    }
    /// Frees the copy; the text is empty afterwards.
    void Release()
    {
        Free(text_);
        text_ = nullptr;
    }
    const char* Get() const { return text_ != nullptr ? text_ : ""; }

private:
    char* text_ = nullptr;
};
