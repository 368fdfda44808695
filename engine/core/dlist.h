// A doubly linked list of untyped pointers with one cursor that walks both
// ways and a walk direction for ForEach. It never owns what it points to.
// Every removal leaves the cursor null, so a walk cannot go on over a freed
// node: callers restart with First or Last.
#pragma once

#include <cstdint>

#include "engine/core/list.h"
#include "engine/core/object.h"

class DLIST : public OBJECT {
public:
    /// Walk direction of ForEach: head to tail; any other value walks back.
    static constexpr uint8_t forward = 1;

    DLIST() { Init(); }
    ~DLIST() override { Done(); }
    DLIST(const DLIST&) = delete;
    DLIST& operator=(const DLIST&) = delete;

    /// Removes every node.
    void Done() override;
    /// Empty list, no cursor, direction forward; releases nothing.
    void Init() override;

    /// Adds at the head; the cursor moves to the new node.
    virtual void AddHead(void* element);
    /// Adds at the tail; the cursor stays.
    virtual void AddTail(void* element);
    /// Searches `existing` with the cursor from the head; when found and not
    /// the tail, links the element behind it with the cursor on the new node;
    /// otherwise AddTail.
    virtual void InsertAfter(void* existing, void* element);
    /// As InsertAfter, in front of `existing`; otherwise AddHead.
    virtual void InsertBefore(void* existing, void* element);
    /// Removes the head and returns its element (null when empty); a cursor
    /// on it becomes null.
    virtual void* RemoveHead();
    /// Removes the tail and returns its element (null when empty); the cursor
    /// is null afterwards.
    virtual void* RemoveTail();
    /// Removes the element and returns it, null when absent; the cursor is
    /// null afterwards in every case.
    virtual void* Remove(void* element);
    /// RemoveHead until empty.
    virtual void RemoveAll();
    /// The head element with the cursor on it; null when empty (cursor kept).
    virtual void* First();
    /// The next element toward the tail; null (and a null cursor) at the end
    /// or without a cursor.
    virtual void* Next();
    /// The tail element with the cursor on it; null when empty (cursor kept).
    virtual void* Last();
    /// The next element toward the head; null (and a null cursor) at the end
    /// or without a cursor.
    virtual void* Prev();
    /// Calls `function` for every element in the walk direction with the
    /// cursor on it; the cursor is null afterwards. A function that removes
    /// an element ends the walk.
    virtual void ForEach(LIST_FUNCTION function, void* user);
    /// The first element from the head (whatever the direction) for which
    /// `function` returns non-zero, with the cursor on it; null and a null
    /// cursor when there is none.
    virtual void* FirstThat(LIST_FUNCTION function, void* user);
    virtual void SetDirection(uint8_t direction) { direction_ = direction; }
    virtual uint8_t GetDirection() const { return direction_; }
    virtual uint32_t Count() const { return count_; }

    /// The element under the cursor, null without one.
    void* Current() const { return cursor_ == nullptr ? nullptr : cursor_->element; }

private:
    struct NODE {
        void* element;
        NODE* prev;
        NODE* next;
        static void* operator new(size_t size_bytes);
        static void operator delete(void* p);
    };

    bool SeekNode(void* element);
    void Unlink(NODE* node);

    NODE* head_ = nullptr;
    NODE* tail_ = nullptr;
    NODE* cursor_ = nullptr;
    uint32_t count_ = 0;
    uint8_t direction_ = forward;
};
