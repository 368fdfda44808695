// LIST_BOX: a scrolling list of strings with one selected row that reports
// clicks (105) and double clicks (106) to its window; FILE_LIST_BOX keeps
// directories ahead of files, each group in byte order.
#pragma once

#include <cstdint>

#include "engine/core/list.h"
#include "engine/gui/gui_element.h"

constexpr uint16_t kListBoxClicked = 105;
constexpr uint16_t kListBoxDoubleClicked = 106;

class LIST_BOX : public GUI_ELEMENT {
public:
    LIST_BOX() = default;
    explicit LIST_BOX(const RECT& rect) { LIST_BOX::Init(rect); }
    ~LIST_BOX() override { LIST_BOX::Done(); }

    void Done() override { Clear(); }
    using GUI_ELEMENT::Init;
    void Init(const RECT& rect);

    void Draw(CLIP& surface, const RECT& clip) override;
    int HandleEvent(GUI_ELEMENT* sender, uint16_t type, OBJECT* data, intptr_t arg) override;

    /// Stores a copy: sorted, before the first item that compares greater
    /// (byte-wise), else at the tail.
    virtual void AddItem(const char* text, bool sorted);
    virtual void SetFirstVisible(int32_t index) { first_visible_ = index; }
    /// Selection 0; every item freed.
    virtual void Clear();
    virtual LIST& GetItems() { return items_; }
    virtual int32_t* GetFirstVisibleAddress() { return &first_visible_; }
    virtual int32_t Count() const { return static_cast<int32_t>(items_.Count()); }
    /// The selected item, or null when no item has that index.
    virtual const char* GetSelectedItem();

    int32_t Selected() const { return selected_; }
    int32_t FirstVisible() const { return first_visible_; }
    int32_t VisibleRows() const { return visible_rows_; }

protected:
    /// Inserts a copy in front of `before`, or at the tail for null.
    void InsertCopy(void* before, const char* text);
    // The layout, which a list of another look changes: rows one font
    // height apart, as many as the box holds within its 2-pixel margins,
    // and a point's row counted from the box's top edge.
    virtual int RowHeight() const;
    virtual int32_t RowsShown() const;
    /// The row (from the first shown) under a point `y` pixels below the
    /// box's top edge.
    virtual int32_t RowAt(int32_t y) const { return y / RowHeight(); }

    LIST items_;
    int32_t first_visible_ = 0;
    int32_t visible_rows_ = 0;
    int32_t selected_ = 0;
};

class FILE_LIST_BOX : public LIST_BOX {
public:
    FILE_LIST_BOX() = default;
    ~FILE_LIST_BOX() override { FILE_LIST_BOX::Done(); }
    void Done() override {}

    /// A directory entry: character 13 is '<' for a directory; "." is
    /// dropped, ".." goes to the tail.
    void AddEntry(const char* name);

    int32_t owner_value = 0;
};

/// The game clock of `steps` world steps (8 a second) as hours, minutes
/// and seconds; returns the whole seconds.
uint32_t GameTimeToHMS(uint32_t steps, uint32_t* hours, uint32_t* minutes, uint32_t* seconds);
