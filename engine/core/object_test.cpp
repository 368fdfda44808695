/*
 * Checks the reset protocol and the heap use of OBJECT with a chain of three classes whose Init
 * and Done append their names to one shared list. The order of that list shows which level ran at
 * construction, reset and destruction. The heap tests compare the free total before and after, so
 * each of them must give back what it takes. The list outlives a single test and is emptied in the
 * fixture's SetUp.
 */
#include "engine/core/object.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/heap.h"
#include "engine/core/test_heap.h"

namespace {

std::vector<std::string> calls;

class BASE_LEVEL : public OBJECT {
public:
    // A virtual call in a constructor runs the version of the level under construction, so this
    // records "base init" even inside a TOP_LEVEL.
    BASE_LEVEL() { Init(); }
    ~BASE_LEVEL() override { Done(); }
    void Done() override { calls.push_back("base done"); }
    void Init() override { calls.push_back("base init"); }
};

// A level without a destructor of its own: its Done does not run at
// destruction.
class MIDDLE_LEVEL : public BASE_LEVEL {
public:
    MIDDLE_LEVEL() { Init(); }
    void Done() override { calls.push_back("middle done"); }
    void Init() override { calls.push_back("middle init"); }
};

class TOP_LEVEL : public MIDDLE_LEVEL {
public:
    // ReInit is inherited from OBJECT and calls Init virtually, which at this point is TOP_LEVEL's
    // own, so the list gets "top init" just as with a direct call.
    TOP_LEVEL() { ReInit(); }
    ~TOP_LEVEL() override { Done(); }
    void Done() override { calls.push_back("top done"); }
    void Init() override { calls.push_back("top init"); }
    char payload[37] = {};
};

class ObjectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseTestHeap();
        calls.clear();
    }
};

TEST_F(ObjectTest, EachLevelInitsAndDonesItsOwnPart)
{
    {
        TOP_LEVEL object;
        // OBJECT's constructor also runs an Init, but its empty one, which leaves no entry.
        EXPECT_EQ(calls, (std::vector<std::string>{"base init", "middle init", "top init"}));
        calls.clear();
        object.Done();
        object.Init();
        EXPECT_EQ(calls, (std::vector<std::string>{"top done", "top init"}));
        calls.clear();
    }
    // MIDDLE_LEVEL has no destructor that calls Done, so its entry is absent between the two.
    EXPECT_EQ(calls, (std::vector<std::string>{"top done", "base done"}));
}

TEST_F(ObjectTest, ObjectsTakeExactlyTheirSizeFromTheHeap)
{
    const int32_t before = GLOBAL_HEAP.TotalFree();
    OBJECT* object = new TOP_LEVEL;
    // The heap rounds a request, so the drop in free bytes is compared with the normalised size
    // and not with sizeof.
    EXPECT_EQ(before - GLOBAL_HEAP.TotalFree(), static_cast<int32_t>(GLOBAL_HEAP.NormalisedSize(sizeof(TOP_LEVEL))));
    object->Delete();
    EXPECT_EQ(GLOBAL_HEAP.TotalFree(), before);
    // Deleting through an OBJECT pointer still reaches the base level last, thanks to the virtual
    // destructor.
    EXPECT_EQ(calls.back(), "base done");
}

TEST_F(ObjectTest, DeleteAndClearDropsTheObjectAndLeavesNull)
{
    const int32_t before = GLOBAL_HEAP.TotalFree();
    TOP_LEVEL* object = nullptr;
    DeleteAndClear(object);
    EXPECT_EQ(object, nullptr);
    object = new TOP_LEVEL;
    calls.clear();
    DeleteAndClear(object);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"top done", "base done"}));
    EXPECT_EQ(GLOBAL_HEAP.TotalFree(), before);
}

TEST_F(ObjectTest, ArraysDestroyEveryElementAndGiveTheWholeBlockBack)
{
    const int32_t before = GLOBAL_HEAP.TotalFree();
    auto* array = new TOP_LEVEL[5];
    // A lower bound, because array new may ask for extra room to store the element count that
    // delete[] needs.
    EXPECT_GE(before - GLOBAL_HEAP.TotalFree(), static_cast<int32_t>(5 * sizeof(TOP_LEVEL)));
    calls.clear();
    delete[] array;
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "top done"), 5);
    EXPECT_EQ(GLOBAL_HEAP.TotalFree(), before);
}

TEST_F(ObjectTest, AConstructorThatThrowsGivesItsStorageBack)
{
    struct FAILING : OBJECT {
        FAILING() { throw 1; }
    };
    const int32_t before = GLOBAL_HEAP.TotalFree();
    // When a constructor throws, the language calls the matching operator delete itself.
    EXPECT_THROW(new FAILING, int);
    EXPECT_EQ(GLOBAL_HEAP.TotalFree(), before);
}

}  // namespace
