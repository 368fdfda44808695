// Items are copies the list box owns; a click below the last item selects
// a row without an item and reports nothing.
#include "engine/gui/list_box.h"

#include <cstring>

#include "engine/core/heap_alloc.h"
#include "engine/devices/event.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/font.h"
#include "engine/gfx/text_writer.h"
#include "engine/gui/gui_pictures.h"

namespace {

// Keeps strings in a list and maps pointer positions to row numbers. Insertion walks the list for
// the first item that belongs after the new one and puts a copy in front of it; drawing and lookup
// walk it again, counting positions. First and Next share one position inside the list, so two
// walks cannot be nested. The selection is a plain number that may lie past the last item, in
// which case the lookup answers null.
constexpr uint8_t selected_colour = 1;
constexpr uint8_t item_colour = 3;
constexpr size_t directory_mark_index = 13;

bool IsDirectory(const char* name)
{
    // strnlen stops after 14 characters, and the mark is read only if all 14 exist. "BETA" padded
    // to 13 characters and followed by "<DIR>" is a directory; "GAMMA" is too short and counts as
    // a file.
    return strnlen(name, directory_mark_index + 1) > directory_mark_index && name[directory_mark_index] == '<';
}

/// Character 13 is tested only on names that long.
bool MarkedDot(const char* name)
{
    return strnlen(name, directory_mark_index + 1) > directory_mark_index && name[directory_mark_index] == '.';
}

}  // namespace

void LIST_BOX::Init(const RECT& rect)
{
    // The items stay, so a second Init moves the box and rewinds it without emptying it.
    GUI_ELEMENT::Init(rect);
    first_visible_ = 0;
    selected_ = 0;
}

void LIST_BOX::InsertCopy(void* before, const char* text)
{
    char* copy = StrDup(text);
    if (before == nullptr) {
        items_.AddTail(copy);
    } else {
        items_.InsertBefore(before, copy);
    }
}

void LIST_BOX::AddItem(const char* text, bool sorted)
{
    void* before = nullptr;
    if (sorted) {
        for (void* item = items_.First(); item != nullptr; item = items_.Next()) {
            // The comparison is strict, so a duplicate goes behind its equals. Adding "b" to "a",
            // "c" passes "a" and stops at "c".
            if (std::strcmp(static_cast<const char*>(item), text) > 0) {
                before = item;
                // Runs the walk to its end, so that no iteration is left half done when the
                // insertion changes the list.
                while (items_.Next() != nullptr) {
                }
                break;
            }
        }
    }
    InsertCopy(before, text);
}

void LIST_BOX::Clear()
{
    // Only the selection goes back to 0; the first visible row keeps its value for the next
    // filling.
    selected_ = 0;
    while (items_.Count() > 0) {
        Free(items_.RemoveHead());
    }
}

const char* LIST_BOX::GetSelectedItem()
{
    int32_t index = 0;
    const char* found = nullptr;
    for (void* item = items_.First(); item != nullptr; item = items_.Next(), ++index) {
        // No early exit: the walk finishes, as the list holds its position. The pointer found is
        // the list's own copy and lasts only until the item is freed.
        if (index == selected_) found = static_cast<const char*>(item);
    }
    return found;
}

int LIST_BOX::RowHeight() const
{
    const FONT* font = GetDesktopFont();
    // The fallback of 1 keeps the divisions in RowsShown and RowAt from dividing by zero when
    // there is no font.
    return font != nullptr && font->GetHeight() > 0 ? font->GetHeight() : 1;
}

// With a height of 100 and a font 12 high, (100 - 4) / 12 gives 8 rows; a row that fits only
// partly is not counted.
int32_t LIST_BOX::RowsShown() const { return (rect_.h - 4) / RowHeight(); }

void LIST_BOX::Draw(CLIP& surface, const RECT& clip)
{
    CLIP area(&surface, PixelRect(surface, clip));
    if (!area.HasPixels()) return;
    const RECT r = RelativeTo(rect_, clip);
    FillSurfaceRect(area, r, 0);
    const int row_height = RowHeight();
    // Set before the font test, so the count is current even when no text can be drawn. Until a
    // first Draw that has pixels, VisibleRows() answers 0.
    visible_rows_ = RowsShown();
    FONT* font = GetDesktopFont();
    if (font == nullptr) return;
    TEXT_WRITER writer(&area, font);
    int32_t index = 0;
    for (void* item = items_.First(); item != nullptr; item = items_.Next(), ++index) {
        // With first_visible_ 3 and rows 12 high, item 5 is written at r.y + 2 + 2 * 12 = r.y +
        // 26.
        if (index < first_visible_ || index >= first_visible_ + visible_rows_) continue;
        writer.WriteAt(static_cast<int16_t>(r.x + 2),
                       static_cast<int16_t>(r.y + 2 + (index - first_visible_) * row_height),
                       index == selected_ ? selected_colour : item_colour, static_cast<const char*>(item));
    }
}

int LIST_BOX::HandleEvent(GUI_ELEMENT*, uint16_t type, OBJECT* data, intptr_t)
{
    if ((type != gui_event_left_pressed && type != gui_event_double_click) || data == nullptr) return 0;
    const int32_t window_y = parent_ != nullptr ? parent_->Rect().y : 0;
    // The pointer is in screen coordinates and rect_ is relative to the window, so both offsets
    // come off. Pointer y 31, box y 10 and window y 20 leave 1, to which the scroll position is
    // added.
    const int32_t index = RowAt(Pointer(data).Position().y - rect_.y - window_y) + first_visible_;
    // Stored before the command goes out, so that the window's handler already reads the new
    // selection.
    selected_ = index;
    if (index < Count() && parent_ != nullptr) {
        parent_->Command(this, type == gui_event_left_pressed ? kListBoxClicked : kListBoxDoubleClicked, 0, 0);
    }
    // Runs after the command, so the handler must not delete this box.
    InvalidateAll();
    return 0;
}

void FILE_LIST_BOX::AddEntry(const char* name)
{
    if (name[0] == '.') {
        // Drops every name with a single leading dot, not just "." itself.
        if (name[1] != '.') return;
        InsertCopy(nullptr, name);
        return;
    }
    void* before = nullptr;
    const bool directory = IsDirectory(name);
    for (void* item = items_.First(); item != nullptr; item = items_.Next()) {
        const char* text = static_cast<const char*>(item);
        // A directory passes directories that compare less or equal and stops at the first file; a
        // file passes every directory and the files not greater than it. "ALPHA.DAT" passes the
        // directory "BETA", though that is greater, and stops at "ZETA.DAT".
        const bool pass = directory ? (std::strcmp(text, name) <= 0 && IsDirectory(text)) || MarkedDot(text)
                                    : !(std::strcmp(text, name) > 0 && !IsDirectory(text));
        if (!pass) {
            before = item;
            while (items_.Next() != nullptr) {
            }
            break;
        }
    }
    InsertCopy(before, name);
}

uint32_t GameTimeToHMS(uint32_t steps, uint32_t* hours, uint32_t* minutes, uint32_t* seconds)
{
    // Rounds down: 479 steps are 59 seconds. 29288 steps are 3661 seconds, which gives 1:01:01.
    // Hours do not wrap at 24, and all three pointers must be valid.
    const uint32_t s = steps / 8;
    *seconds = s % 60;
    *minutes = (s / 60) % 60;
    *hours = s / 3600;
    return s;
}
