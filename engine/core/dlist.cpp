// Searches in the doubly linked list walk the cursor itself, so after a
// search the cursor stands on the found node (or is null when none was).
#include "engine/core/dlist.h"

#include "engine/core/heap_alloc.h"

// Nodes come from Malloc, so operator delete must hand them to the matching Free.
void* DLIST::NODE::operator new(size_t size_bytes)
{
    return Malloc(size_bytes);
}

void DLIST::NODE::operator delete(void* p)
{
    ::Free(p);
}

void DLIST::Done()
{
    RemoveAll();
}

// Forgets the nodes without freeing them, so a filled list has to be emptied with RemoveAll first.
void DLIST::Init()
{
    head_ = nullptr;
    tail_ = nullptr;
    cursor_ = nullptr;
    count_ = 0;
    direction_ = forward;
}

// Compares pointers, not contents, and stops at the first of several equal ones. A miss runs the
// cursor off the end to null.
bool DLIST::SeekNode(void* element)
{
    for (cursor_ = head_; cursor_ != nullptr; cursor_ = cursor_->next) {
        if (cursor_->element == element) {
            return true;
        }
    }
    return false;
}

void DLIST::Unlink(NODE* node)
{
    // A missing neighbour means the node is an end of the list. For a sole node both ends apply,
    // and head_ and tail_ become null.
    if (node->prev == nullptr) {
        head_ = node->next;
    } else {
        node->prev->next = node->next;
    }
    if (node->next == nullptr) {
        tail_ = node->prev;
    } else {
        node->next->prev = node->prev;
    }
    // Must happen before the delete, or the cursor would point to freed memory.
    if (cursor_ == node) {
        cursor_ = nullptr;
    }
    delete node;
    --count_;
}

void DLIST::AddHead(void* element)
{
    NODE* node = new NODE{element, nullptr, head_};
    if (head_ == nullptr) {
        tail_ = node;
    } else {
        head_->prev = node;
    }
    head_ = node;
    cursor_ = node;
    ++count_;
}

void DLIST::AddTail(void* element)
{
    NODE* node = new NODE{element, tail_, nullptr};
    if (tail_ == nullptr) {
        head_ = node;
    } else {
        tail_->next = node;
    }
    tail_ = node;
    ++count_;
}

void DLIST::InsertAfter(void* existing, void* element)
{
    // After a miss the new element goes to the tail with a null cursor; when `existing` is the
    // tail, the cursor stays on `existing`. Past this test found->next is never null.
    if (!SeekNode(existing) || cursor_ == tail_) {
        AddTail(element);
        return;
    }
    NODE* found = cursor_;
    NODE* node = new NODE{element, found, found->next};
    // This comes before found->next changes; in the other order the new node would become its own
    // prev.
    found->next->prev = node;
    found->next = node;
    cursor_ = node;
    ++count_;
}

void DLIST::InsertBefore(void* existing, void* element)
{
    // Both fallback cases end with the cursor on the new head, since AddHead moves it.
    if (!SeekNode(existing) || cursor_ == head_) {
        AddHead(element);
        return;
    }
    NODE* found = cursor_;
    NODE* node = new NODE{element, found->prev, found};
    found->prev->next = node;
    found->prev = node;
    cursor_ = node;
    ++count_;
}

void* DLIST::RemoveHead()
{
    if (head_ == nullptr) {
        return nullptr;
    }
    // Unlink deletes the node, so the element is read first.
    void* element = head_->element;
    Unlink(head_);
    return element;
}

void* DLIST::RemoveTail()
{
    if (tail_ == nullptr) {
        return nullptr;
    }
    void* element = tail_->element;
    Unlink(tail_);
    cursor_ = nullptr;
    return element;
}

void* DLIST::Remove(void* element)
{
    const bool found = SeekNode(element);
    if (found) {
        Unlink(cursor_);
    }
    cursor_ = nullptr;
    return found ? element : nullptr;
}

void DLIST::RemoveAll()
{
    // RemoveHead is virtual: an override that does not unlink the head would keep this loop
    // running.
    while (head_ != nullptr) {
        RemoveHead();
    }
}

void* DLIST::First()
{
    if (head_ == nullptr) {
        return nullptr;
    }
    cursor_ = head_;
    return cursor_->element;
}

void* DLIST::Next()
{
    if (cursor_ != nullptr) {
        cursor_ = cursor_->next;
    }
    return cursor_ == nullptr ? nullptr : cursor_->element;
}

void* DLIST::Last()
{
    if (tail_ == nullptr) {
        return nullptr;
    }
    cursor_ = tail_;
    return cursor_->element;
}

void* DLIST::Prev()
{
    if (cursor_ != nullptr) {
        cursor_ = cursor_->prev;
    }
    return cursor_ == nullptr ? nullptr : cursor_->element;
}

void DLIST::ForEach(LIST_FUNCTION function, void* user)
{
    // Read once, so a function that calls SetDirection does not turn the running walk.
    const bool walk_forward = direction_ == forward;
    void* element = walk_forward ? First() : Last();
    // The cursor, not the element, ends the walk, so stored null pointers are visited too.
    while (cursor_ != nullptr) {
        function(element, user);
        element = walk_forward ? Next() : Prev();
    }
}

void* DLIST::FirstThat(LIST_FUNCTION function, void* user)
{
    for (void* element = First(); cursor_ != nullptr; element = Next()) {
        // Returning before Next leaves the cursor on the match.
        if (function(element, user) != 0) {
            return element;
        }
    }
    return nullptr;
}
