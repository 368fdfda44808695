/*
 * Runs the ship window inside a game desktop and checks which ship each step lands on and which
 * order buttons it shows. Tests write to the ship records directly, then call Refresh for the
 * window to notice. A last test covers the numbering of ship names.
 */
#include "ui/windows/ship_window.h"

#include <cstring>

#include "engine/gui/button.h"
#include "ui/landscape/ship_name.h"
#include "ui/windows/window_test_support.h"
#include "world/pools/ship_pool.h"
#include "world/world_ptrs.h"

namespace {

class ShipWindowTest : public WINDOW_TEST {
protected:
    /// A ship of the owner, waiting on an expedition unless told otherwise.
    uint16_t Ship(uint8_t owner, uint8_t mode = SHIP::mode_expedition, uint8_t state = SHIP::state_sailing)
    {
        const uint16_t index = WORLD_PTRS.ships->CreateRecord();
        SHIP& ship = *WORLD_PTRS.ships->GetRecord(index);
        // Zeroing clears the cargo and the sites, but an index of 0 could name a real record, so
        // the three references are set to 0xFFFF afterwards.
        std::memset(&ship, 0, sizeof ship);
        ship.owner = owner;
        ship.figure = 0xFFFF;
        ship.harbour_or_x = 0xFFFF;
        ship.route = 0xFFFF;
        ship.SetMode(mode);
        ship.SetState(state);
        return index;
    }
    static SHIP& Record(uint16_t index) { return *WORLD_PTRS.ships->GetRecord(index); }
    SHIP_WINDOW* OpenShip(GAME_DESKTOP& desktop, int32_t ship) { return Open<SHIP_WINDOW>(desktop, 23, ship); }
};

TEST_F(ShipWindowTest, APlayerWithoutShipsSeesNoneWhateverItSteps)
{
    GAME_DESKTOP& desktop = Game();
    // A foreign ship keeps the pool from being empty, so NO_SHIP can only come from the test of
    // the owner.
    Ship(1);
    SHIP_WINDOW* window = OpenShip(desktop, -1);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Ship(), NO_SHIP);
    for (uint16_t command : {ship_command::next, ship_command::previous, ship_command::first, ship_command::last}) {
        Click(window, command);
        EXPECT_EQ(window->Ship(), NO_SHIP);
    }
    EXPECT_EQ(window->OrderButtonCount(), 0);
    EXPECT_TRUE(desktop.Update());
}

TEST_F(ShipWindowTest, StepsGoThroughThePlayersOwnShipsOnly)
{
    GAME_DESKTOP& desktop = Game();
    const uint16_t a = Ship(0);
    Ship(1);
    const uint16_t b = Ship(0);
    const uint16_t c = Ship(0);
    SHIP_WINDOW* window = OpenShip(desktop, b);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Ship(), b);
    Click(window, ship_command::next);
    EXPECT_EQ(window->Ship(), c);
    // c is the player's last ship, so a further step stays on it instead of wrapping round.
    Click(window, ship_command::next);
    EXPECT_EQ(window->Ship(), c);
    Click(window, ship_command::first);
    EXPECT_EQ(window->Ship(), a);
    Click(window, ship_command::previous);
    EXPECT_EQ(window->Ship(), a);
    Click(window, ship_command::last);
    EXPECT_EQ(window->Ship(), c);
    EXPECT_EQ(window->Panel()->Ship(), c);
    EXPECT_TRUE(desktop.Update());
    desktop.CloseWindow(23);
    EXPECT_TRUE(desktop.Update());
    // Another player's ship is not shown: the first own one is.
    window = OpenShip(desktop, 1);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Ship(), a);
}

TEST_F(ShipWindowTest, TheOrdersFollowTheShipsModeStateAndDirections)
{
    GAME_DESKTOP& desktop = Game();
    const uint16_t service = Ship(0, SHIP::mode_service, SHIP::state_idle);
    const uint16_t expedition = Ship(0);
    SHIP_WINDOW* window = OpenShip(desktop, service);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->OrderButtonCount(), 1);
    EXPECT_NE(window->OrderButton(ship_command::go_to_harbour), nullptr);

    Click(window, ship_command::next);
    EXPECT_EQ(window->Ship(), expedition);
    // A sailing expedition offers only the stop order; the directions need an idle ship.
    EXPECT_EQ(window->OrderButtonCount(), 1);
    EXPECT_NE(window->OrderButton(ship_command::stop), nullptr);
    window->Refresh();  // a frame that finds the sailing ship unchanged
    EXPECT_EQ(window->OrderButtonCount(), 1);

    // The ship comes to rest with sites in directions 1 and 4 and an
    // unowned node under it: the checksum of the next frame sees it.
    Record(expedition).SetState(SHIP::state_idle);
    // The sites are not in the checksum. It is the change of state that makes Refresh rebuild, and
    // the rebuild then reads them.
    Record(expedition).harbour_sites[1] = 1;
    Record(expedition).harbour_sites[4] = 1;
    Record(expedition).stopped_unowned = 1;
    window->Refresh();
    // Stop, two directions and the settlement make four.
    EXPECT_EQ(window->OrderButtonCount(), 4);
    EXPECT_NE(window->OrderButton(ship_command::first_direction + 1), nullptr);
    EXPECT_NE(window->OrderButton(ship_command::first_direction + 4), nullptr);
    EXPECT_EQ(window->OrderButton(ship_command::first_direction + 0), nullptr);
    EXPECT_NE(window->OrderButton(ship_command::found_settlement), nullptr);
    EXPECT_TRUE(desktop.Update());

    // Cargo changes the checksum as well.
    const uint32_t before = ShipChecksum(Record(expedition));
    // Two wares raise the inner sum from 1335 to 1337, which the factor of at least 1 keeps
    // visible.
    Record(expedition).ware_counts[5] = 2;
    EXPECT_NE(ShipChecksum(Record(expedition)), before);

    Click(window, ship_command::stop);
    // The mode changes at once, but the click only set changed_, so the four old buttons are still
    // there.
    EXPECT_EQ(Record(expedition).GetMode(), SHIP::mode_service);
    EXPECT_EQ(window->OrderButtonCount(), 4);  // until the frame's update
    window->Refresh();
    EXPECT_EQ(window->OrderButtonCount(), 1);
    EXPECT_NE(window->OrderButton(ship_command::go_to_harbour), nullptr);
    EXPECT_TRUE(desktop.Update());
}

TEST_F(ShipWindowTest, ShipsPastTheThirtyNineNamesTakeTheFirstNameAndANumber)
{
    Game();
    char name[80];
    ShipName(0, name, sizeof name);
    EXPECT_STREQ(name, GetText(SHIP_NAME_TEXT));
    ShipName(38, name, sizeof name);
    EXPECT_STREQ(name, GetText(SHIP_NAME_TEXT + 38));
    // Both sides above come from GetText, so a missing text would equal itself; this check rules
    // that out.
    EXPECT_STRNE(name, kNoTextForId);
    ShipName(39, name, sizeof name);
    EXPECT_EQ(std::string(name), std::string(GetText(SHIP_NAME_TEXT)) + " 2");
    ShipName(40, name, sizeof name);
    // The number counts on from 2 while the name stays the first one.
    EXPECT_EQ(std::string(name), std::string(GetText(SHIP_NAME_TEXT)) + " 3");
}

}  // namespace
