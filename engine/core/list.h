// A singly linked list of untyped pointers with one built-in cursor. It never
// owns what it points to: removing an element or destroying the list frees
// only the list's nodes, so whoever deletes an object removes it first.
#pragma once

#include <cstdint>

#include "engine/core/object.h"

/// Called for elements by ForEach and FirstThat with the caller's value.
using LIST_FUNCTION = int (*)(void* element, void* user);

class LIST : public OBJECT {
public:
    LIST() { Init(); }
    ~LIST() override { Done(); }
    LIST(const LIST&) = delete;
    LIST& operator=(const LIST&) = delete;

    /// Removes every node.
    void Done() override;
    /// Empty list, no cursor, not iterating; releases nothing.
    void Init() override;

    /// Adds at the head; when the cursor was on the head (or the list was
    /// empty), the cursor moves to the new node.
    virtual void AddHead(void* element);
    /// Adds at the tail; the cursor stays.
    virtual void AddTail(void* element);
    /// Inserts behind the first node holding `existing`; appends when that is
    /// the tail or absent.
    virtual void InsertAfter(void* existing, void* element);
    /// Inserts in front of the node holding `existing`; goes to AddHead when
    /// that is the head or absent.
    virtual void InsertBefore(void* existing, void* element);
    /// Removes the head and returns its element (null when empty). A cursor on
    /// the head is dropped and the iteration restarts at the new head.
    virtual void* RemoveHead();
    /// Removes the tail and returns its element (null when empty). A cursor on
    /// the tail is dropped and the next Next ends the iteration.
    virtual void* RemoveTail();
    /// Removes the element and returns it; null when it is not in the list (an
    /// empty list returns the element). A cursor on a middle node moves to
    /// the node before it, so the next Next continues behind the removed one.
    virtual void* Remove(void* element);
    /// RemoveHead until empty.
    virtual void RemoveAll();
    /// Starts an iteration on the head and returns it; null for an empty list.
    virtual void* First();
    /// The next element of the iteration (starts one when none runs); null at
    /// the end, which ends the iteration.
    virtual void* Next();
    /// The element under the cursor while iterating, else null.
    virtual void* Current();
    /// Puts the cursor on the node holding `element` and returns 1; for null
    /// stops iterating and returns 1; 0 when the element is absent.
    virtual int Seek(void* element);
    /// Calls `function` for every element, head to tail; the cursor is not
    /// used. The function may remove the element it is given, no other.
    virtual void ForEach(LIST_FUNCTION function, void* user);
    /// The first element, head to tail, for which `function` returns non-zero.
    virtual void* FirstThat(LIST_FUNCTION function, void* user);
    virtual uint32_t Count() const { return count_; }

    /// Whether an iteration runs (from First until Next runs off the end).
    bool IsIterating() const { return iterating_ != 0; }

private:
    struct NODE {
        void* element;
        NODE* next;
        static void* operator new(size_t size_bytes);
        static void operator delete(void* p);
    };

    NODE* Find(void* element, NODE** before) const;
    NODE* NodeBefore(const NODE* node) const;

    NODE* head_ = nullptr;
    NODE* tail_ = nullptr;
    NODE* cursor_ = nullptr;
    uint32_t count_ = 0;
    uint8_t iterating_ = 0;
};
