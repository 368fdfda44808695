// The script reader: lines, groups, sets and the items of a line.
#include "engine/core/script.h"

#include <cstring>
#include <limits>

#include "engine/core/file.h"
#include "engine/core/heap_error.h"
#include "engine/core/memory.h"
#include "engine/core/script_error.h"
#include "engine/core/system_error.h"
#include "engine/core/text_scanner.h"

namespace {

// The text starts with CR LF so that the first line, like every other one,
// follows an LF; two zero bytes close it.
constexpr size_t text_lead_bytes = 2;
constexpr size_t text_frame_bytes = 4;

}  // namespace

void SCRIPT::Done()
{
    DeleteAndClear(text_);
}

// Drops the pointer without freeing the block, so a script that holds a text needs Done first, as
// in NewText.
void SCRIPT::Init()
{
    text_ = nullptr;
    text_end_ = 0;
    next_ = 0;
    line_[0] = '\0';
    name_[0] = '\0';
    column_ = 0;
    patched_at_ = 0;
    patched_char_ = 0;
    line_number_ = 0;
    group_next_ = 0;
    group_line_ = 0;
}

// Both callers fill the returned bytes and then call Rewind. Without it next_ would be 0 and
// ReadLine would deliver the leading LF as an empty line.
uint8_t* SCRIPT::NewText(size_t size_bytes)
{
    Done();
    Init();
    // The limit is reduced instead of adding to size_bytes, since that sum could wrap.
    if (size_bytes > std::numeric_limits<uint32_t>::max() - text_frame_bytes)
        throw HEAP_ERROR(static_cast<uint8_t>(HEAP_ERROR_CODE::out_of_memory));
    text_ = new MEMORY(static_cast<uint32_t>(size_bytes + text_frame_bytes));
    uint8_t* text = text_->GetPtr();
    text[0] = '\r';
    text[1] = '\n';
    text[text_lead_bytes + size_bytes] = '\0';
    text[text_lead_bytes + size_bytes + 1] = '\0';
    text_end_ = text_lead_bytes + size_bytes;
    return text + text_lead_bytes;
}

void SCRIPT::Open(const char* file_name)
{
    engine::FILE file(file_name);
    file.Reset(engine::file_read);
    const size_t size_bytes = static_cast<size_t>(file.Size());
    // A failed read must not leave a partly filled text behind, so the block is released before
    // the error travels on.
    try {
        file.ReadExact(NewText(size_bytes), size_bytes);
    } catch (...) {
        Done();
        throw;
    }
    file.Close();
    Rewind();
}

void SCRIPT::OpenText(const void* bytes, size_t size_bytes)
{
    uint8_t* body = NewText(size_bytes);
    // An empty text may come with a null pointer, which memcpy must not be given even for zero
    // bytes.
    if (size_bytes > 0)
        std::memcpy(body, bytes, size_bytes);
    Rewind();
}

void SCRIPT::Rewind()
{
    line_[0] = '\0';
    column_ = 0;
    patched_at_ = 0;
    // This is the LF of the leading pair, index 1. ReadLine starts one behind next_, so the first
    // line begins at index 2. With the group start set here too, FindSet searches the lines before
    // the first header.
    next_ = text_lead_bytes - 1;
    group_next_ = next_;
    line_number_ = 1;
    group_line_ = 1;
}

// At the end of the text the current line and its number stay as they were, so a later error names
// the last line read.
const char* SCRIPT::ReadLine()
{
    if (text_ == nullptr || next_ >= text_end_)
        return nullptr;
    const char* text = reinterpret_cast<const char*>(text_->GetPtr());
    const size_t start = next_ + 1;
    const void* found = std::memchr(text + start, '\n', text_end_ - start);
    if (found == nullptr) {
        // Text after the last line end is never read.
        next_ = text_end_;
        return nullptr;
    }
    const size_t lf = static_cast<size_t>(static_cast<const char*>(found) - text);
    size_t end = lf;
    if (end > start && text[end - 1] == '\r')
        --end;
    // Position and number move on before the length check, so the error names the long line and,
    // if it was thrown, the next call continues behind that line.
    next_ = lf;
    ++line_number_;
    column_ = 0;
    patched_at_ = 0;
    if (end - start >= line_capacity) {
        line_[0] = '\0';
        Error("Line too long");
    }
    std::memcpy(line_, text + start, end - start);
    line_[end - start] = '\0';
    return line_;
}

SCRIPT_LINE_KIND SCRIPT::LineKind()
{
    const char* p = line_;
    while (*p != '\0' && TEXTSCANNER::IsSeparator(*p))
        ++p;
    if (*p == '\0')
        return line_empty;
    if (*p == '#')
        return line_comment;
    if (*p == '[')
        return line_group;
    if (*p == '"')
        return line_string;
    if (TEXTSCANNER::IsDigit(*p))
        return line_number;
    if (TEXTSCANNER::IsWordStart(*p))
        return line_word;
    if (*p == '!')
        return line_marked;
    Error("Undefined Symbol");
}

// Every word goes through name_, so a returned pointer shows its word only until the next word is
// taken. When there is none, the result is empty and *end is left alone.
const char* SCRIPT::TakeWord(size_t from, size_t* end)
{
    TEXTSCANNER scanner;
    scanner.Init(line_ + from);
    size_t length = 0;
    if (!scanner.ReadWord(name_, name_capacity, &length)) {
        name_[0] = '\0';
        return name_;
    }
    if (length >= name_capacity)
        Error("Word too long");
    if (end != nullptr)
        *end = static_cast<size_t>(scanner.Cursor() - line_);
    return name_;
}

// `name` must not be a pointer returned by GetSet or GetCommand: name_ is overwritten at each
// header and would be compared with itself.
bool SCRIPT::FindGroup(const char* name)
{
    Rewind();
    for (;;) {
        if (ReadLine() == nullptr)
            Error("Group not found");
        if (LineKind() != line_group)
            continue;
        if (TakeWord(0, nullptr)[0] == '\0')
            Error("Group name expected");
        if (std::strcmp(name_, name) == 0) {
            // next_ is now the LF that ends the header, so FindSet begins with the line below it,
            // however far reading has gone since.
            group_next_ = next_;
            group_line_ = line_number_;
            return true;
        }
    }
}

bool SCRIPT::FindSet(const char* name)
{
    next_ = group_next_;
    line_number_ = group_line_;
    while (ReadLine() != nullptr) {
        const SCRIPT_LINE_KIND kind = LineKind();
        if (kind == line_group)
            return false;
        if (kind == line_word && std::strcmp(TakeWord(0, nullptr), name) == 0)
            return true;
    }
    return false;
}

bool SCRIPT::NextLineOfKind(SCRIPT_LINE_KIND kind)
{
    while (ReadLine() != nullptr) {
        const SCRIPT_LINE_KIND found = LineKind();
        if (found == kind)
            return true;
        if (found == line_group)
            return false;
    }
    return false;
}

bool SCRIPT::NextGroup()
{
    while (ReadLine() != nullptr) {
        if (LineKind() == line_group) {
            group_next_ = next_;
            group_line_ = line_number_;
            return true;
        }
    }
    return false;
}

void SCRIPT::RewindToFirstGroup()
{
    Rewind();
    NextGroup();
}

const char* SCRIPT::GetCommand()
{
    size_t end = column_;
    TakeWord(0, &end);
    // The cast loses nothing: a line has at most 255 characters, so even its closing zero is at
    // index 255 or lower.
    if (name_[0] != '\0')
        column_ = static_cast<uint8_t>(end);
    return name_;
}

const char* SCRIPT::GetSet()
{
    return TakeWord(column_, nullptr);
}

void SCRIPT::RestorePatchedQuote()
{
    if (patched_at_ != 0) {
        line_[patched_at_] = patched_char_;
        patched_at_ = 0;
    }
}

int32_t SCRIPT::GetParameter()
{
    RestorePatchedQuote();
    TEXTSCANNER scanner;
    scanner.Init(line_ + column_);
    const char* first_digit = scanner.SkipToDigit();
    if (first_digit == nullptr)
        Error("Parameter expected");
    uint32_t value = 0;
    scanner.ReadNumber(value);
    column_ = static_cast<uint8_t>(scanner.Cursor() - line_);
    // The first comparison keeps a digit at the line's start from reading in front of the buffer.
    // Negation is done unsigned: 3 becomes 4294967293, which converts to -3.
    if (first_digit > line_ && first_digit[-1] == '-')
        value = 0u - value;
    return static_cast<int32_t>(value);
}

const char* SCRIPT::GetString()
{
    // The old closing quote comes back, but column_ is already behind it, so it is not taken for
    // the next opening quote.
    RestorePatchedQuote();
    const char* open = std::strchr(line_ + column_, '"');
    if (open == nullptr)
        Error("String expected");
    char* close = std::strchr(line_ + (open - line_) + 1, '"');
    if (close == nullptr)
        Error("Missing \"");
    patched_at_ = static_cast<uint8_t>(close - line_);
    patched_char_ = '"';
    *close = '\0';
    column_ = static_cast<uint8_t>(patched_at_ + 1);
    return open + 1;
}

SCRIPT_ITEM_KIND SCRIPT::NextItemKind()
{
    RestorePatchedQuote();
    // Leaves the item just taken. After the 3 in "3,7" the column is on the comma, so the comma is
    // passed over and 7 is reported. On the closing zero nothing moves, and repeated calls keep
    // giving item_end.
    if (line_[column_] != '\0')
        ++column_;
    for (;; ++column_) {
        const char c = line_[column_];
        if (c == '\0')
            return item_end;
        if (c == ',')
            return item_comma;
        if (c == '"')
            return item_string;
        if (c == '-' || TEXTSCANNER::IsDigit(c))
            return item_number;
    }
}

void SCRIPT::Error(const char* message) const
{
    SCRIPT_ERROR error(message, line_number_);
    if (throw_errors_)
        throw error;
    SystemError(error.what());
}
