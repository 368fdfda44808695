// For the end-to-end tests of play: a free game on the data set's map
// "OMAP00" as the game builds it (session with its screen and palette,
// loading picture, resources, texts and hooks, the world with the human
// players' headquarters, the desktops), driven by pointer events of mouse 1 and mouse 2 as
// the event pump hands them out, with frames of desktop updates and world
// steps; shots of the screen compared with pictures beside the tests.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_values.h"
#include "engine/devices/event.h"
#include "engine/devices/event_manager.h"
#include "engine/devices/mouse.h"
#include "engine/gfx/engine_resources.h"
#include "engine/gfx/palette_dac.h"
#include "engine/gfx/screen.h"
#include "engine/gfx/shot_test_support.h"
#include "engine/gui/gui_hooks.h"
#include "platform/host/png_writer.h"
#include "platform/pc.h"
#include "session/game_loop_values.h"
#include "game/game_resources.h"
#include "game/game_session.h"
#include "game/loading_picture.h"
#include "session/resources/resource_test_support.h"
#include "session/world_container.h"
#include "ui/desktop/action_popup.h"
#include "ui/desktop/game_desktop.h"
#include "ui/desktop/road_builder.h"
#include "ui/landscape/landscape_painter.h"
#include "ui/landscape/map_view.h"
#include "world/control/game_control_block.h"
#include "world/economy/building_types.h"
#include "world/hooks/ui_hooks.h"
#include "world/map/build_predicates.h"
#include "world/map/map_pos.h"
#include "world/map/map_type.h"
#include "world/map/node_queries.h"
#include "world/pools/building_pool.h"
#include "world/transport/flag_pool.h"
#include "world/transport/road_table.h"
#include "world/world.h"
#include "world/world_random_test_support.h"
#include "world/world_values.h"

class PLAY_E2E_TEST : public ::testing::Test {
protected:
    static constexpr const char* map_file = "DATA\\MAPS3\\OMAP00.WLD";

    void SetUp() override
    {
        // A clock that stands still unless told: what the painters take
        // from the tick counter (waving flags) is then the same on every
        // run, however fast the build runs.
        if (!PlatformRunning()) {
            PlatformSettings settings;
            settings.clock = ClockKind::Virtual;
            PlatformStart(settings);
        }
        UseTestDataSet();
        MiceStart();
        EventManagerStart();
        ResetGuiHooks();
        OpenEngineResources(false);
    }

    void TearDown() override
    {
        if (session_ != nullptr)
            session_->DestroyDesktops();
        container_.reset();
        resources_.reset();
        session_.reset();
        if (ENGINE_ARCHIVE != nullptr)
            CloseEngineResources();
        ResetGuiHooks();
        EventManagerStop();
        MiceStop();
        PointerUpdatesOff();
        GAME_CONTROL = InitialGameControlBlock();
        GAME_SPEED = 1;
        GAME_PAUSED = 0;
        SCREEN_RESOLUTION = 0;
    }

    /// The free game on OMAP00 at the resolution with the given players
    /// human (control types 0 and 1) and no other player; the loading
    /// picture is shot as `loading_shot`.
    void StartGame(uint16_t resolution, const std::vector<std::pair<uint8_t, uint8_t>>& humans,
                   const std::string& loading_shot)
    {
        GAME_CONTROL = InitialGameControlBlock();
        ASSERT_TRUE(ReadMapHeader(map_file));
        GAME_CONTROL.game_mode = game_mode_free;
        for (PLAYER_SLOT& slot : GAME_CONTROL.slots)
            slot.active = 0;
        for (const auto& [player, type] : humans)
            GAME_CONTROL.slots[player] = PLAYER_SLOT{1, 0, type, player, 0, {}};
        GAME_CONTROL.mission_sprite_list = -1;
        std::strcpy(GAME_CONTROL.map_file_name, map_file);
        LOAD_SAVE_NUMBER = NO_SAVE_NUMBER;
        LOW_MEMORY_MODE = 0;
        GAME_TIME = 0;
        GAME_SPEED = 1;
        GAME_PAUSED = 0;
        SEARCH_TOKEN = 0;
        WORLD_PHASE = 0;
        ReseedWorldRandom();
        SCREEN_RESOLUTION = resolution;

        session_ = std::make_unique<GAME_SESSION>();
        ShowLoadingPicture();
        Shot(loading_shot);
        session_->ApplyPalette();
        resources_ = std::make_unique<GAME_RESOURCES>(*session_);
        container_ = std::make_unique<WORLD_CONTAINER>();
        for (const auto& [player, type] : humans) {
            const HQ_POSITION& hq = GAME_CONTROL.hq_positions[player];
            ASSERT_NE(World().PlaceBuilding(hq.x, hq.y, building_type::headquarters, player), 0xFFFF);
        }
        session_->BuildDesktops();
        session_->GoToHeadquarters();
        Frames(2, 0);
    }

    WORLD& World() const { return *container_->world; }

    /// `count` frames as the game's loop runs them: the views scroll and ask
    /// for their redraw, the desktops update, the event pump hands out what
    /// the mice did (a pointer that a popup moved included), then `steps`
    /// world steps.
    void Frames(int count, uint16_t steps)
    {
        for (int i = 0; i < count; ++i) {
            MapViewsUpdate();
            ASSERT_FALSE(session_->AllDesktopsClosed());
            EventManager()->Pump();
            if (steps != 0)
                container_->RunSteps(steps);
        }
    }

    /// The headquarters' flag of a player: the node south-east of it.
    MAPPOS HeadquartersFlag(uint8_t player) const
    {
        const HQ_POSITION& hq = GAME_CONTROL.hq_positions[player];
        MAPPOS pos(hq.x, hq.y, MAP_SIZE.width, MAP_SIZE.height);
        pos.Step(DIR_FLAG_OF_BUILDING);
        return pos;
    }

    /// A desktop pixel that the desktop's main view maps to the node: the
    /// middle of all such pixels around where the node is drawn.
    static bool PixelOfNode(GAME_DESKTOP& desktop, int16_t nx, int16_t ny, int16_t& px, int16_t& py)
    {
        constexpr int32_t reach = 32;
        MAP_VIEW& view = *desktop.MainView();
        int32_t ox = 0;
        int32_t oy = 0;
        DesktopToElement(view, ox, oy);
        int16_t fx = nx;
        int16_t fy = ny;
        int32_t cx = 0;
        int32_t cy = 0;
        view.Painter()->NodeToScreen(fx, fy, cx, cy);
        view.Painter()->WorldToView(cx, cy);
        cx -= ox;
        cy -= oy;
        long sum_x = 0, sum_y = 0, n = 0;
        for (int32_t y = cy - reach; y <= cy + reach; ++y)
            for (int32_t x = cx - reach; x <= cx + reach; ++x) {
                if (x < -ox || y < -oy || x >= -ox + view.Rect().w || y >= -oy + view.Rect().h)
                    continue;
                int32_t wx = x;
                int32_t wy = y;
                view.ScreenToWorld(wx, wy);
                int16_t hx = 0;
                int16_t hy = 0;
                view.Painter()->ScreenToNode(wx, wy, hx, hy);
                if (hx == nx && hy == ny) {
                    sum_x += x;
                    sum_y += y;
                    ++n;
                }
            }
        if (n == 0)
            return false;
        px = static_cast<int16_t>(sum_x / n);
        py = static_cast<int16_t>(sum_y / n);
        return true;
    }

    /// The pointer of the desktop's mouse moves to the desktop pixel and the
    /// left button goes down and up, each step handed out by the event pump
    /// as the game's loop does. The button comes up where the pointer is
    /// then: a popup that the press opened has moved it onto itself.
    static void Click(GAME_DESKTOP& desktop, int16_t desktop_x, int16_t y)
    {
        MOUSE& mouse = *SystemMouse(desktop.Mouse());
        const auto x = static_cast<int16_t>(desktop_x + desktop.ScreenOffset());
        mouse.Update(false, false, x, y);
        EventManager()->Pump();
        mouse.Update(true, false, x, y);
        EventManager()->Pump();
        mouse.Update(false, false, mouse.Position().x, mouse.Position().y);
        EventManager()->Pump();
    }

    /// The main view's node under the desktop's pointer.
    static void NodeUnderPointer(GAME_DESKTOP& desktop, int16_t& x, int16_t& y)
    {
        const MOUSE& mouse = *SystemMouse(desktop.Mouse());
        int32_t wx = mouse.Position().x - desktop.ScreenOffset();
        int32_t wy = mouse.Position().y;
        desktop.MainView()->ScreenToWorld(wx, wy);
        desktop.MainView()->Painter()->ScreenToNode(wx, wy, x, y);
    }

    /// The node marker of the desktop's view is where its pointer points.
    static void ExpectMarkerUnderPointer(GAME_DESKTOP& desktop)
    {
        int16_t x = 0;
        int16_t y = 0;
        NodeUnderPointer(desktop, x, y);
        EXPECT_EQ(desktop.RoadBuilder()->CursorX(), x) << "player " << int(desktop.Player());
        EXPECT_EQ(desktop.RoadBuilder()->CursorY(), y) << "player " << int(desktop.Player());
    }

    /// Clicks the node on the desktop's main view.
    void ClickNode(GAME_DESKTOP& desktop, const MAPPOS& node)
    {
        int16_t px = 0;
        int16_t py = 0;
        ASSERT_TRUE(PixelOfNode(desktop, int16_t(node.x), int16_t(node.y), px, py)) << node.x << "," << node.y;
        Click(desktop, px, py);
        Frames(1, 0);
    }

    /// The popup's button that sends `command`, or null.
    static GUI_ELEMENT* PopupButton(GAME_DESKTOP& desktop, uint16_t command)
    {
        ACTION_POPUP* popup = desktop.Popup();
        if (popup == nullptr)
            return nullptr;
        for (const auto* row : {&popup->MainRow(), &popup->SecondRow(), &popup->Panel()})
            for (GUI_ELEMENT* element : *row) {
                auto* button = dynamic_cast<BUTTON*>(element);
                if (button != nullptr && button->CommandNumber() == command)
                    return element;
            }
        return nullptr;
    }

    /// Clicks the middle of an element of the desktop.
    void ClickElement(GAME_DESKTOP& desktop, GUI_ELEMENT& element)
    {
        int32_t x = 0;
        int32_t y = 0;
        DesktopToElement(element, x, y);
        Click(desktop, static_cast<int16_t>(-x + element.Rect().w / 2), static_cast<int16_t>(-y + element.Rect().h / 2));
        Frames(1, 0);
    }

    /// The row's tab buttons.
    static std::vector<ACTION_BUTTON*> Tabs(const std::vector<GUI_ELEMENT*>& row)
    {
        std::vector<ACTION_BUTTON*> tabs;
        for (GUI_ELEMENT* element : row) {
            auto* tab = dynamic_cast<ACTION_BUTTON*>(element);
            if (tab != nullptr && (tab->Layout() & ACTION_BUTTON::tab) != 0)
                tabs.push_back(tab);
        }
        return tabs;
    }

    /// Opens the tabs of the main row and, under each, those of the second
    /// row in turn until the popup shows the command; true when it does.
    bool RevealPopupCommand(GAME_DESKTOP& desktop, uint16_t command)
    {
        if (PopupButton(desktop, command) != nullptr)
            return true;
        const size_t main_tabs = Tabs(desktop.Popup()->MainRow()).size();
        for (size_t i = 0; i < main_tabs; ++i) {
            ClickElement(desktop, *Tabs(desktop.Popup()->MainRow())[i]);
            if (PopupButton(desktop, command) != nullptr)
                return true;
            const size_t second_tabs = Tabs(desktop.Popup()->SecondRow()).size();
            for (size_t j = 0; j < second_tabs; ++j) {
                ClickElement(desktop, *Tabs(desktop.Popup()->SecondRow())[j]);
                if (PopupButton(desktop, command) != nullptr)
                    return true;
            }
        }
        return false;
    }

    /// Clicks the popup's button that sends `command`, opening its tabs
    /// until one shows it.
    void ClickPopupButton(GAME_DESKTOP& desktop, uint16_t command)
    {
        ASSERT_NE(desktop.Popup(), nullptr);
        RevealPopupCommand(desktop, command);
        GUI_ELEMENT* button = PopupButton(desktop, command);
        ASSERT_NE(button, nullptr) << "the popup offers no command " << command;
        ClickElement(desktop, *button);
    }

    /// The screen as shown, in the colours of the DAC.
    static HostPicture ScreenPicture()
    {
        SCREEN* screen = CurrentScreen();
        const RECT area = screen->Area();
        HostPicture picture;
        picture.width = area.w;
        picture.height = area.h;
        picture.pixels.resize(static_cast<size_t>(area.w) * area.h);
        screen->GetBlock(picture.pixels.data(), 0, 0, area.w, area.h, area.w, area.w);
        for (int i = 0; i < 256; ++i) {
            const RGB_COLOUR& c = DAC_PALETTE().Colours()[i];
            picture.palette[size_t(i)] = {c.red, c.green, c.blue};
        }
        return picture;
    }

    /// Writes the shot into the build tree's shot folder and compares it
    /// with the picture of that name beside the tests.
    void Shot(const std::string& name)
    {
        const std::filesystem::path folder = std::filesystem::path(FLAGSTONE_BINARY_DIR) / "play_e2e_shots";
        std::filesystem::create_directories(folder);
        const HostPicture picture = ScreenPicture();
        ASSERT_TRUE(WritePng(picture, (folder / name).string()));
        const std::vector<uint8_t> shot = ReadShot(folder / name, uint32_t(picture.width), uint32_t(picture.height));
        const std::vector<uint8_t> expected =
            ReadShot(std::filesystem::path(FLAGSTONE_SOURCE_DIR) / "game/play_e2e_expected" / name,
                     uint32_t(picture.width), uint32_t(picture.height));
        ASSERT_FALSE(shot.empty());
        ASSERT_FALSE(expected.empty()) << "no expected picture " << name;
        size_t differing = 0;
        for (size_t i = 0; i < shot.size(); ++i)
            differing += shot[i] != expected[i];
        EXPECT_EQ(differing, 0u) << name << " differs; the shot is in " << folder;
    }

    std::unique_ptr<GAME_SESSION> session_;
    std::unique_ptr<GAME_RESOURCES> resources_;
    std::unique_ptr<WORLD_CONTAINER> container_;
};
