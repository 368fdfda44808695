// The messages of one human player, by category and in arrival order.
#include "engine/core/heap_alloc.h"
#include "world/messages/message_system.h"

MESSAGE_LIST::~MESSAGE_LIST()
{
    Done();
}

void MESSAGE_LIST::Done()
{
    while (auto* message = static_cast<MESSAGE*>(all.RemoveHead()))
        Free(message);
    for (DLIST& category : categories)
        category.RemoveAll();
}

void MESSAGE_LIST::Append(MESSAGE* message)
{
    categories[message->category].AddTail(message);
    all.AddTail(message);
}

void MESSAGE_LIST::DeleteMessage(MESSAGE* message)
{
    // A message that is not in this list is left alone, neither unlinked nor freed.
    if (all.Remove(message) == nullptr)
        return;
    // The category is read from the message itself, so the message can be freed only after this.
    categories[message->category].Remove(message);
    Free(message);
}
