// The economy's invariants hold on a sound network and each check names the
// fault it is there for: a chain longer than its count, a link that is not
// returned, a carrier counted who is not there, a served request its ware
// does not name, a ware and a cursor that nobody holds, and a save that
// does not load.
#include "tools/economy_script/economy_invariants.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "world/pools/anim_cursor_pool.h"
#include "world/transport/economy_test_fixture.h"

namespace {

class EconomyInvariantsTest : public ECONOMY_TEST {};

TEST_F(EconomyInvariantsTest, SoundNetworkPassesEveryCheck)
{
    LayWare(a, b);
    LayWare(b, c);
    EXPECT_EQ(EconomyInvariants(*world, *landscape), "");
}

TEST_F(EconomyInvariantsTest, EachCheckNamesItsFault)
{
    struct CASE {
        const char* fault;
        std::function<void()> damage;
        std::function<std::string()> check;
    };
    const CASE cases[] = {
        {"ware count above the chain",
         [&] {
             LayWare(a, b);
             ++FlagRecord(a).ware_count;
         },
         [&] { return FlagChainsSound(*world); }},
        {"a carried-out ware in a chain",
         [&] { LayWare(a, b, WARE::carried_out); },
         [&] { return FlagChainsSound(*world); }},
        {"a link not returned", [&] { FlagRecord(b).ClearLinkOfRoad(ab); },
         [&] { return FlagRoadLinksSymmetric(*world); }},
        {"a carrier counted but absent", [&] { Road(bc).AddCarrier(); },
         [&] { return RoadCarriersCounted(*world); }},
        {"a served request its ware does not name",
         [&] {
             const uint16_t request = world->requests->CreateWareRequest(c, 1, REQUEST_POOL::origin_ordinary);
             Request(request).kind = REQUEST_POOL::kind_served;
             Request(request).assigned = LayWare(a, b);
         },
         [&] { return ServedRequestsNamedBack(*world); }},
        {"a ware nobody holds",
         [&] { world->wares->Create(0xFFFF, WARE::waiting, 1); },
         [&] { return RecordsHeldOnce(*world); }},
        {"a cursor nobody holds", [&] { world->anim_cursors->Create(0); },
         [&] { return RecordsHeldOnce(*world); }},
        {"a save that does not load",
         [&] {
             LayWare(a, b);
             FlagRecord(a).ware_count = 9;
         },
         [&] { return SaveLoadsBack(*world, *landscape); }},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.fault);
        TearDown();
        SetUp();
        ASSERT_EQ(c.check(), "") << "sound before the damage";
        c.damage();
        EXPECT_NE(c.check(), "");
    }
}

}  // namespace
