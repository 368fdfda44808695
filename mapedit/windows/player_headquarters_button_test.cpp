// The player window's headquarters buttons on the editor's desktop: each
// takes the main view to its player's headquarters, when the player counts
// and has one, and does nothing else.
#include <gtest/gtest.h>

#include <utility>

#include "mapedit/windows/editor_desktop_test_fixture.h"
#include "mapedit/windows/player_window.h"
#include "ui/landscape/map_view.h"
#include "world/map/map_header.h"

namespace {

class PlayerHeadquartersButtonTest : public EDITOR_DESKTOP_TEST {
protected:
    void SetUp() override
    {
        DESKTOP_TEST::SetUp();
        MakeEditorWorld(64);
        MakeEditorDesktop();
        ASSERT_NE(window_->MainView(), nullptr);
    }
    std::pair<int32_t, int32_t> Scroll() const { return {window_->MainView()->ScrollX(), window_->MainView()->ScrollY()}; }
};

TEST_F(PlayerHeadquartersButtonTest, TakesTheViewToACountedPlayersHeadquarters)
{
    MAP_HEADER header = EmptyMapHeader(64, 64, 3);
    header.hq_x[1] = 20;
    header.hq_y[1] = 30;
    header.hq_x[4] = 50;  // beyond the player count
    header.hq_y[4] = 12;
    PLAYER_WINDOW players(header);
    MAP_VIEW& view = *window_->MainView();
    view.CentreOnNode(20, 30);
    const std::pair<int32_t, int32_t> at_headquarters = Scroll();
    view.CentreOnNode(40, 40);
    const std::pair<int32_t, int32_t> elsewhere = Scroll();
    ASSERT_NE(at_headquarters, elsewhere);
    struct CASE {
        int player;
        bool moves;
    };
    const CASE cases[] = {
        {1, true},
        {0, false},  // no headquarters yet
        {4, false},  // not one of the 3 players
        {2, false},
    };
    for (const CASE& c : cases) {
        view.CentreOnNode(40, 40);
        players.Command(nullptr, uint16_t(player_go_first + c.player), 0, 0);
        EXPECT_EQ(Scroll(), c.moves ? at_headquarters : elsewhere) << "player " << c.player + 1;
    }
}

}  // namespace
