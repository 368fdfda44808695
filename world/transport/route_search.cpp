// The flag-graph search over the published flag and road tables, with the
// flags' mark bytes as its open and closed sets.
#include "world/transport/route_search.h"

#include "world/world_ptrs.h"

bool ROUTESEARCH::Start(uint16_t start, TABLES& tables)
{
    FLAG_POOL* flags = WORLD_PTRS.flags;
    if (start == FLAG::none || flags == nullptr || WORLD_PTRS.roads == nullptr || !flags->IsUsed(start))
        return false;
    // With 200 records, three words are filled and the last gets 200 - 192 = 8 bits, so TakeNode
    // never goes past the table; shifting by 64 would be undefined, hence the separate case.
    for (uint32_t word = 0; word < node_words; ++word) {
        const uint32_t below = maximum_capacity - word * 64;
        free_nodes_[word] = below >= 64 ? ~uint64_t{0} : (uint64_t{1} << below) - 1;
    }
    // A search that ended at its goal leaves open nodes and marks behind.
    open_.Clear();
    flags->ClearMarks();
    tables = TABLES{flags->GetRecord(0), flags->GetMarks(), WORLD_PTRS.roads->GetRecord(0), GetRecord(0)};
    const uint16_t first = TakeNode();
    tables.nodes[first] = ROUTE_SEARCH_NODE{start, FLAG::none, 0, 0};
    tables.marks[start] = open_mark;
    // Close reads this only under an open mark, so older values need no reset.
    tables.flags[start].search_node = first;
    open_.Add(first, 0);
    return true;
}

uint16_t NextFlagOnRoute(uint16_t a, uint16_t b, uint16_t limit, uint8_t options)
{
    ROUTESEARCH* search = WORLD_PTRS.route_search;
    if (search == nullptr)
        return FLAG::none;
    // Searching from b makes the parent of a the next flag towards b; when a is b, the result is
    // none.
    const bool found = search->Search(b, limit, [a](const ROUTE_SEARCH_NODE& node) { return node.flag == a; }, options);
    return found ? search->GetFound().parent : FLAG::none;
}
