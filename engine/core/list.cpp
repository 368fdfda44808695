// The list's cursor rules are relied on by the event pump and the GUI, which
// remove elements while they walk a list: a removal never leaves the cursor
// on a freed node.
#include "engine/core/list.h"

#include "engine/core/heap_alloc.h"

// Nodes come from the global heap through Malloc, so the matching delete must use the global Free.
void* LIST::NODE::operator new(size_t size_bytes)
{
    return Malloc(size_bytes);
}

void LIST::NODE::operator delete(void* p)
{
    ::Free(p);
}

void LIST::Done()
{
    RemoveAll();
}

// Nodes still linked are forgotten and not freed, unlike in Done.
void LIST::Init()
{
    head_ = nullptr;
    tail_ = nullptr;
    cursor_ = nullptr;
    count_ = 0;
    iterating_ = 0;
}

// Compares pointers, not contents, and stops at the first match. The node before it is null for
// the head, and `before` stays unwritten when nothing is found.
LIST::NODE* LIST::Find(void* element, NODE** before) const
{
    NODE* previous = nullptr;
    for (NODE* node = head_; node != nullptr; node = node->next) {
        if (node->element == element) {
            if (before != nullptr) {
                *before = previous;
            }
            return node;
        }
        previous = node;
    }
    return nullptr;
}

// Nodes link forward only, so finding a predecessor means walking from the head.
LIST::NODE* LIST::NodeBefore(const NODE* node) const
{
    NODE* previous = nullptr;
    for (NODE* n = head_; n != nullptr && n != node; n = n->next) {
        previous = n;
    }
    return previous;
}

void LIST::AddHead(void* element)
{
    NODE* node = new NODE{element, head_};
    // A cursor on the old head moves to the new node, so the following Next returns the old head
    // again. In an empty list both pointers may be null, and the cursor then lands on the new node
    // too.
    if (cursor_ == head_) {
        cursor_ = node;
    }
    head_ = node;
    if (tail_ == nullptr) {
        tail_ = node;
    }
    ++count_;
}

void LIST::AddTail(void* element)
{
    NODE* node = new NODE{element, nullptr};
    if (tail_ == nullptr) {
        head_ = node;
    } else {
        tail_->next = node;
    }
    tail_ = node;
    ++count_;
}

void LIST::InsertAfter(void* existing, void* element)
{
    NODE* found = Find(existing, nullptr);
    // Appending at the end goes through AddTail, which keeps tail_ right. An unknown neighbour is
    // handled the same way.
    if (found == nullptr || found == tail_) {
        AddTail(element);
        return;
    }
    found->next = new NODE{element, found->next};
    ++count_;
}

void LIST::InsertBefore(void* existing, void* element)
{
    NODE* before = nullptr;
    NODE* found = Find(existing, &before);
    // The head has no node before it to relink, so AddHead takes this case, and also an unknown
    // neighbour.
    if (found == nullptr || found == head_) {
        AddHead(element);
        return;
    }
    before->next = new NODE{element, found};
    ++count_;
}

void* LIST::RemoveHead()
{
    if (head_ == nullptr) {
        return nullptr;
    }
    NODE* node = head_;
    // Clearing the walk flag makes the next call of Next start at the new head, which is the
    // element after the removed one.
    if (cursor_ == node) {
        cursor_ = nullptr;
        iterating_ = 0;
    }
    head_ = node->next;
    if (head_ == nullptr) {
        tail_ = nullptr;
    }
    void* element = node->element;
    delete node;
    --count_;
    return element;
}

void* LIST::RemoveTail()
{
    if (tail_ == nullptr) {
        return nullptr;
    }
    NODE* node = tail_;
    // The flag stays set with a null cursor, so Next reports the end of the walk instead of
    // starting over.
    if (cursor_ == node) {
        cursor_ = nullptr;
        iterating_ = 1;
    }
    NODE* before = NodeBefore(node);
    tail_ = before;
    if (before == nullptr) {
        head_ = nullptr;
    } else {
        before->next = nullptr;
    }
    void* element = node->element;
    delete node;
    --count_;
    return element;
}

void* LIST::Remove(void* element)
{
    if (head_ == nullptr) {
        return element;
    }
    NODE* before = nullptr;
    NODE* node = Find(element, &before);
    if (node == nullptr) {
        return nullptr;
    }
    // The ends have their own cursor rules and must update head_ or tail_, so they are left to the
    // two methods above.
    if (node == head_) {
        return RemoveHead();
    }
    if (node == tail_) {
        return RemoveTail();
    }
    before->next = node->next;
    // Stepping back one node lets Next continue with the element after the removed one: in a, b,
    // c, removing b puts the cursor on a, and Next gives c.
    if (cursor_ == node) {
        cursor_ = before;
    }
    delete node;
    --count_;
    return element;
}

void LIST::RemoveAll()
{
    while (head_ != nullptr) {
        RemoveHead();
    }
}

void* LIST::First()
{
    if (head_ == nullptr) {
        return nullptr;
    }
    cursor_ = head_;
    iterating_ = 1;
    return cursor_->element;
}

void* LIST::Next()
{
    // With no walk under way, Next acts as First. A loop on Next alone thus visits the whole list,
    // gets null once, and can start again.
    if (iterating_ == 0) {
        return First();
    }
    if (cursor_ != nullptr) {
        cursor_ = cursor_->next;
    }
    if (cursor_ == nullptr) {
        iterating_ = 0;
        return nullptr;
    }
    return cursor_->element;
}

void* LIST::Current()
{
    if (iterating_ == 0) {
        return nullptr;
    }
    if (cursor_ == nullptr) {
        iterating_ = 0;
        return nullptr;
    }
    return cursor_->element;
}

// Makes the element current, so Next returns the one after it. Null ends the walk and counts as
// success; an unknown element gives 0 and leaves the cursor alone.
int LIST::Seek(void* element)
{
    if (element == nullptr) {
        iterating_ = 0;
        return 1;
    }
    NODE* node = Find(element, nullptr);
    if (node == nullptr) {
        return 0;
    }
    cursor_ = node;
    iterating_ = 1;
    return 1;
}

void LIST::ForEach(LIST_FUNCTION function, void* user)
{
    for (NODE* node = head_; node != nullptr;) {
        // Read before the call, so the function may remove the element it is given, but not the
        // one after it.
        NODE* next = node->next;
        function(node->element, user);
        node = next;
    }
}

void* LIST::FirstThat(LIST_FUNCTION function, void* user)
{
    // The next link is read after the call, so the function must not remove the element it is
    // testing.
    for (NODE* node = head_; node != nullptr; node = node->next) {
        if (function(node->element, user) != 0) {
            return node->element;
        }
    }
    return nullptr;
}
