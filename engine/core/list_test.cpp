// The singly linked list's cursor rules, in the walks the event pump and the
// GUI make: elements removed while the list is walked, insertions beside
// known elements, and the nodes given back to the heap.
#include "engine/core/list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/storable_test_support.h"

namespace {

// Elements are the addresses of the letters of one array.
char letters[26] = {};

void* Element(char name)
{
    return &letters[name - 'A'];
}

char Name(void* element)
{
    return element == nullptr ? '-' : static_cast<char>('A' + (static_cast<char*>(element) - letters));
}

int AppendName(void* element, void* names)
{
    static_cast<std::string*>(names)->push_back(Name(element));
    return 0;
}

class ListTest : public ::testing::Test {
protected:
    void SetUp() override { UseTestHeap(); }

    static void Fill(LIST& list, const std::string& names)
    {
        for (char name : names) {
            list.AddTail(Element(name));
        }
    }
    static std::string Contents(LIST& list)
    {
        std::string names;
        list.ForEach(AppendName, &names);
        return names;
    }
};

// One walk over A, B, C in which `removed` is taken out while the cursor
// stands on `cursor_on`; then the rest of the walk.
struct REMOVAL_CASE {
    char cursor_on;
    char removed;
    std::string rest_of_walk;  // what Next returns afterwards, '-' for null
    std::string left;
};

// Printed into the test names, which must not change from build to build.
void PrintTo(const REMOVAL_CASE& c, std::ostream* out)
{
    *out << c.cursor_on << c.removed;
}

class ListRemovalTest : public ListTest, public ::testing::WithParamInterface<REMOVAL_CASE> {};

TEST_P(ListRemovalTest, WalkGoesOnAsTheCursorRulesSay)
{
    const REMOVAL_CASE& c = GetParam();
    LIST list;
    Fill(list, "ABC");
    for (void* e = list.First(); Name(e) != c.cursor_on; e = list.Next()) {
    }
    EXPECT_EQ(list.Remove(Element(c.removed)), Element(c.removed));
    std::string walk;
    for (size_t i = 0; i < c.rest_of_walk.size(); ++i) {
        walk.push_back(Name(list.Next()));
    }
    EXPECT_EQ(walk, c.rest_of_walk);
    EXPECT_EQ(Contents(list), c.left);
    EXPECT_EQ(list.Count(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Cases, ListRemovalTest,
                         ::testing::Values(
                             // The middle element under the cursor: the walk goes on behind it.
                             REMOVAL_CASE{'B', 'B', "C-A", "AC"},
                             // The head under the cursor: the walk starts again at the new head.
                             REMOVAL_CASE{'A', 'A', "BC-", "BC"},
                             // The tail under the cursor: the walk ends, the next one starts afresh.
                             REMOVAL_CASE{'C', 'C', "-A", "AB"},
                             // An element behind the cursor: the cursor stays.
                             REMOVAL_CASE{'A', 'C', "B-", "AB"},
                             // An element before the cursor: the cursor stays.
                             REMOVAL_CASE{'C', 'A', "-B", "BC"}),
                         [](const ::testing::TestParamInfo<REMOVAL_CASE>& info) {
                             return std::string("CursorOn") + info.param.cursor_on + "Remove" + info.param.removed;
                         });

TEST_F(ListTest, WalkThatRemovesEveryElementItMeetsVisitsEachOnce)
{
    LIST list;
    Fill(list, "ABCDE");
    std::string visited;
    for (void* e = list.First(); e != nullptr; e = list.Next()) {
        visited.push_back(Name(e));
        list.Remove(e);
    }
    EXPECT_EQ(visited, "ABCDE");
    EXPECT_EQ(list.Count(), 0u);
}

TEST_F(ListTest, WalkThatRemovesSomeElementsSkipsNone)
{
    LIST list;
    Fill(list, "ABCDEF");
    std::string visited;
    for (void* e = list.First(); e != nullptr; e = list.Next()) {
        visited.push_back(Name(e));
        if (Name(e) != 'C' && Name(e) != 'F') {
            list.Remove(e);
        }
    }
    EXPECT_EQ(visited, "ABCDEF");
    EXPECT_EQ(Contents(list), "CF");
}

TEST_F(ListTest, NextOnAFreshListStartsAtTheHead)
{
    LIST list;
    Fill(list, "AB");
    EXPECT_EQ(Name(list.Next()), 'A');
    EXPECT_EQ(Name(list.Next()), 'B');
    EXPECT_EQ(list.Next(), nullptr);
    EXPECT_FALSE(list.IsIterating());
}

TEST_F(ListTest, InsertionsBesideExistingElements)
{
    LIST list;
    Fill(list, "AB");
    list.InsertBefore(Element('A'), Element('X'));
    EXPECT_EQ(Contents(list), "XAB");
    list.InsertAfter(Element('C'), Element('Y'));
    EXPECT_EQ(Contents(list), "XABY");
    list.InsertAfter(Element('A'), Element('Z'));
    list.InsertBefore(Element('B'), Element('W'));
    EXPECT_EQ(Contents(list), "XAZWBY");
    list.InsertBefore(Element('Q'), Element('P'));
    EXPECT_EQ(Contents(list), "PXAZWBY");
    EXPECT_EQ(list.Count(), 7u);
}

TEST_F(ListTest, AddHeadTakesTheCursorAlongWhenItStoodOnTheHead)
{
    LIST list;
    Fill(list, "AB");
    list.First();
    list.AddHead(Element('X'));
    EXPECT_EQ(Name(list.Current()), 'X');
    EXPECT_EQ(Name(list.Next()), 'A');

    LIST other;
    Fill(other, "AB");
    other.First();
    other.Next();
    other.AddHead(Element('X'));
    EXPECT_EQ(Name(other.Current()), 'B');
}

TEST_F(ListTest, RemovingAnAbsentElement)
{
    LIST list;
    EXPECT_EQ(list.Remove(Element('A')), Element('A'));
    Fill(list, "AB");
    EXPECT_EQ(list.Remove(Element('C')), nullptr);
    EXPECT_EQ(Contents(list), "AB");
}

TEST_F(ListTest, SeekAndCurrent)
{
    LIST list;
    Fill(list, "ABC");
    EXPECT_EQ(list.Current(), nullptr);
    EXPECT_EQ(list.Seek(Element('B')), 1);
    EXPECT_EQ(Name(list.Current()), 'B');
    EXPECT_EQ(Name(list.Next()), 'C');
    EXPECT_EQ(list.Seek(Element('D')), 0);
    EXPECT_EQ(Name(list.Current()), 'C');
    EXPECT_EQ(list.Seek(nullptr), 1);
    EXPECT_EQ(list.Current(), nullptr);
    EXPECT_EQ(Name(list.Next()), 'A');
}

TEST_F(ListTest, RemoveHeadAndTailOnEmptyAndSingleLists)
{
    LIST list;
    EXPECT_EQ(list.RemoveHead(), nullptr);
    EXPECT_EQ(list.RemoveTail(), nullptr);
    Fill(list, "A");
    EXPECT_EQ(list.RemoveTail(), Element('A'));
    EXPECT_EQ(list.First(), nullptr);
    list.AddTail(Element('B'));
    EXPECT_EQ(Contents(list), "B");
    EXPECT_EQ(list.RemoveHead(), Element('B'));
    list.AddHead(Element('C'));
    EXPECT_EQ(Contents(list), "C");
}

TEST_F(ListTest, FirstThatFindsTheFirstMatchFromTheHead)
{
    LIST list;
    Fill(list, "ABCD");
    std::string asked;
    EXPECT_EQ(list.FirstThat(AppendName, &asked), nullptr);
    EXPECT_EQ(asked, "ABCD");
    void* target = Element('B');
    EXPECT_EQ(list.FirstThat([](void* element, void* user) { return static_cast<int>(element == user); }, target),
              target);
}

TEST_F(ListTest, NodesGoBackToTheHeap)
{
    HEAP_BALANCE balance;
    {
        LIST list;
        Fill(list, "ABCDEFGH");
        list.Remove(Element('C'));
        list.RemoveTail();
        list.RemoveHead();
        EXPECT_FALSE(balance.Balanced());
    }
    EXPECT_TRUE(balance.Balanced());
}

}  // namespace
