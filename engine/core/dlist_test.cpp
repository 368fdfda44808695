// The doubly linked list's cursor: every removal clears it, insertions put
// it on the new node, walks go both ways and ForEach follows the direction.
#include "engine/core/dlist.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "engine/core/storable_test_support.h"

namespace {

// Only the addresses of these slots matter: each stands for one element, and the contents are
// never read.
char letters[26] = {};

// The name must lie in 'A' to 'Z' to stay inside the array.
void* Element(char name)
{
    return &letters[name - 'A'];
}

char Name(void* element)
{
    // Reverses Element by pointer distance: slot 2 gives 'C'. Null becomes '-', so a missing
    // element can be compared like a name.
    return element == nullptr ? '-' : static_cast<char>('A' + (static_cast<char*>(element) - letters));
}

// Returns 0, which FirstThat takes as no match, so the same function records a complete walk there
// as well as in ForEach.
int AppendName(void* element, void* names)
{
    static_cast<std::string*>(names)->push_back(Name(element));
    return 0;
}

// SetUp prepares the heap before the test body builds a list, because the nodes are allocated
// through Malloc.
class DListTest : public ::testing::Test {
protected:
    void SetUp() override { UseTestHeap(); }

    // AddTail leaves the cursor alone, so a freshly filled list still has none.
    static void Fill(DLIST& list, const std::string& names)
    {
        for (char name : names) {
            list.AddTail(Element(name));
        }
    }
    // Head to tail without relying on ForEach.
    static std::string Contents(DLIST& list)
    {
        // Moves the cursor and leaves it null, so a test has to check the cursor before it calls
        // this.
        std::string names;
        for (void* e = list.First(); list.Current() != nullptr; e = list.Next()) {
            names.push_back(Name(e));
        }
        return names;
    }
    // Follows the prev links, which Contents does not use; a node linked in one direction only
    // shows up as a difference between the two.
    static std::string Backwards(DLIST& list)
    {
        std::string names;
        for (void* e = list.Last(); list.Current() != nullptr; e = list.Prev()) {
            names.push_back(Name(e));
        }
        return names;
    }
};

TEST_F(DListTest, ForEachFollowsTheDirectionButFirstThatAlwaysStartsAtTheHead)
{
    DLIST list;
    Fill(list, "ABC");
    // Any value other than `forward` walks from tail to head.
    list.SetDirection(0);
    std::string visited;
    list.ForEach(AppendName, &visited);
    EXPECT_EQ(visited, "CBA");
    EXPECT_EQ(list.Current(), nullptr);
    std::string asked;
    // The direction is still 0 here, yet the order asked is head to tail.
    EXPECT_EQ(list.FirstThat(AppendName, &asked), nullptr);
    EXPECT_EQ(asked, "ABC");
    EXPECT_EQ(list.Current(), nullptr);
    list.SetDirection(DLIST::forward);
    visited.clear();
    list.ForEach(AppendName, &visited);
    EXPECT_EQ(visited, "ABC");
}

TEST_F(DListTest, FirstThatLeavesTheCursorOnTheMatch)
{
    DLIST list;
    Fill(list, "ABC");
    void* target = Element('B');
    // The target travels through the user pointer, since a lambda with captures would not convert
    // to a function pointer.
    EXPECT_EQ(list.FirstThat([](void* element, void* user) { return static_cast<int>(element == user); }, target),
              target);
    EXPECT_EQ(Name(list.Next()), 'C');
}

// Each removal on A, B, C with the cursor on B: what is left and that the
// cursor is null afterwards whenever the rules say so.
struct DREMOVAL_CASE {
    // Selects the call in the test body and also supplies the test's name.
    const char* operation;
    char removed;  // the element handed back, '-' for null
    std::string left;
    // False means that the cursor must still stand on B.
    bool cursor_cleared;
};

// Printed into the test names, which must not change from build to build.
void PrintTo(const DREMOVAL_CASE& c, std::ostream* out)
{
    *out << c.operation;
}

class DListRemovalTest : public DListTest, public ::testing::WithParamInterface<DREMOVAL_CASE> {};

TEST_P(DListRemovalTest, RemovalNeverLeavesTheCursorOnAFreedNode)
{
    const DREMOVAL_CASE& c = GetParam();
    DLIST list;
    Fill(list, "ABC");
    // First and Next put the cursor on B, so the cases differ in whether the removed node is the
    // one under the cursor.
    list.First();
    list.Next();
    const std::string operation = c.operation;
    void* removed = nullptr;
    if (operation == "Remove(B)") {
        removed = list.Remove(Element('B'));
    } else if (operation == "Remove(A)") {
        removed = list.Remove(Element('A'));
    } else if (operation == "Remove(X)") {
        // X was never added: the search fails, and the cursor is lost all the same.
        removed = list.Remove(Element('X'));
    } else if (operation == "RemoveHead") {
        removed = list.RemoveHead();
    } else if (operation == "RemoveTail") {
        removed = list.RemoveTail();
    }
    EXPECT_EQ(Name(removed), c.removed);
    // Checked before Contents and Backwards, which move the cursor.
    EXPECT_EQ(list.Current() == nullptr, c.cursor_cleared);
    if (c.cursor_cleared) {
        // Without a cursor neither step may restart the walk at an end.
        EXPECT_EQ(list.Next(), nullptr);
        EXPECT_EQ(list.Prev(), nullptr);
    } else {
        EXPECT_EQ(Name(list.Current()), 'B');
    }
    EXPECT_EQ(Contents(list), c.left);
    EXPECT_EQ(Backwards(list), std::string(c.left.rbegin(), c.left.rend()));
}

// RemoveHead is the one case that keeps the cursor: it frees A while the cursor is on B.
// RemoveTail clears it although C, not B, is freed.
INSTANTIATE_TEST_SUITE_P(Cases, DListRemovalTest,
                         ::testing::Values(DREMOVAL_CASE{"Remove(B)", 'B', "AC", true},
                                           DREMOVAL_CASE{"Remove(A)", 'A', "BC", true},
                                           DREMOVAL_CASE{"Remove(X)", '-', "ABC", true},
                                           DREMOVAL_CASE{"RemoveHead", 'A', "BC", false},
                                           DREMOVAL_CASE{"RemoveTail", 'C', "AB", true}),
                         [](const ::testing::TestParamInfo<DREMOVAL_CASE>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "Remove(B)" becomes "RemoveB".
                             std::string name;
                             for (const char* c = info.param.operation; *c != '\0'; ++c) {
                                 if (std::isalnum(static_cast<unsigned char>(*c))) {
                                     name.push_back(*c);
                                 }
                             }
                             return name;
                         });

TEST_F(DListTest, RemoveHeadUnderTheCursorClearsIt)
{
    DLIST list;
    Fill(list, "AB");
    list.First();
    // Here the cursor is on the head itself, so it has to be cleared with the node.
    EXPECT_EQ(list.RemoveHead(), Element('A'));
    EXPECT_EQ(list.Current(), nullptr);
    EXPECT_EQ(list.Next(), nullptr);
}

TEST_F(DListTest, AddHeadMovesTheCursorAndAddTailLeavesIt)
{
    DLIST list;
    Fill(list, "AB");
    list.Last();
    // The new tail C must not pull the cursor away from B.
    list.AddTail(Element('C'));
    EXPECT_EQ(Name(list.Current()), 'B');
    list.AddHead(Element('X'));
    EXPECT_EQ(Name(list.Current()), 'X');
    EXPECT_EQ(Name(list.Next()), 'A');
}

TEST_F(DListTest, InsertionsPutTheCursorOnTheNewNode)
{
    DLIST list;
    Fill(list, "AC");
    // A and C are neighbours, so this links between two nodes: A, B, C. The next insertion gives
    // A, B, Y, C.
    list.InsertAfter(Element('A'), Element('B'));
    EXPECT_EQ(Name(list.Current()), 'B');
    list.InsertBefore(Element('C'), Element('Y'));
    EXPECT_EQ(Name(list.Current()), 'Y');
    EXPECT_EQ(Name(list.Prev()), 'B');
    // C is the tail and A is the head, so these two calls take the AddTail and AddHead paths. The
    // cursor ends on Z because AddHead moves it.
    list.InsertAfter(Element('C'), Element('D'));
    list.InsertBefore(Element('A'), Element('Z'));
    EXPECT_EQ(Name(list.Current()), 'Z');
    // Q is not in the list: E is appended, and the failed search leaves no cursor.
    list.InsertAfter(Element('Q'), Element('E'));
    EXPECT_EQ(list.Current(), nullptr);
    EXPECT_EQ(Contents(list), "ZABYCDE");
    EXPECT_EQ(Backwards(list), "EDCYBAZ");
    EXPECT_EQ(list.Count(), 7u);
}

TEST_F(DListTest, WalkBothWaysAndOffEitherEnd)
{
    DLIST list;
    EXPECT_EQ(list.First(), nullptr);
    EXPECT_EQ(list.Last(), nullptr);
    Fill(list, "ABC");
    EXPECT_EQ(Name(list.Last()), 'C');
    EXPECT_EQ(Name(list.Prev()), 'B');
    EXPECT_EQ(Name(list.Next()), 'C');
    // Stepping past C drops the cursor, so the following Prev cannot return to C.
    EXPECT_EQ(list.Next(), nullptr);
    EXPECT_EQ(list.Prev(), nullptr);
}

TEST_F(DListTest, ForEachEndsWhenTheFunctionRemovesAnElement)
{
    DLIST list;
    Fill(list, "ABC");
    struct CONTEXT {
        DLIST* list;
        std::string visited;
    } context{&list, {}};
    // Remove clears the cursor inside the callback. ForEach's next step then yields null, and B
    // and C are never visited.
    list.ForEach([](void* element, void* user) {
        auto* c = static_cast<CONTEXT*>(user);
        c->visited.push_back(Name(element));
        c->list->Remove(element);
        return 0;
    }, &context);
    EXPECT_EQ(context.visited, "A");
    EXPECT_EQ(Contents(list), "BC");
}

TEST_F(DListTest, NodesGoBackToTheHeap)
{
    HEAP_BALANCE balance;
    {
        DLIST list;
        Fill(list, "ABCDEF");
        list.Remove(Element('C'));
        list.RemoveTail();
        list.RemoveHead();
        // Three of the six nodes are still in the list at this point.
        EXPECT_FALSE(balance.Balanced());
    }
    // The inner scope has ended, so the list's destructor has released the remaining nodes before
    // this check.
    EXPECT_TRUE(balance.Balanced());
}

}  // namespace
