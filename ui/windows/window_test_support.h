// For the tests of the economy, statistics, message, mission text and ship
// windows: the game desktop's test world with the data set's archives, the
// game's texts of the data set, a mission text table made in memory, and
// the windows made through the desktop's factory.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/string_table.h"
#include "engine/gui/gui_texts.h"
#include "session/resources/typed_file.h"
#include "ui/desktop/desktop_test_support.h"
#include "ui/windows/register_game_windows.h"
#include "world/players/player_stats.h"

class WINDOW_TEST : public DESKTOP_TEST {
protected:
    void SetUp() override
    {
        DESKTOP_TEST::SetUp();
        ClearWindowMakers();
        RegisterEconomyAndMessageWindows();
        ongame_ = LoadFileAs<STRINGTABLE>("DATA\\TXT\\ONGAME.ENG");
        names_ = LoadFileAs<STRINGTABLE>("DATA\\TXT\\NAMES.ENG");
        mission_ = new STRINGTABLE(16);
        GUI_TEXT_TABLES[0] = ongame_;
        GUI_TEXT_TABLES[1] = names_;
        GUI_TEXT_TABLES[2] = mission_;
        InitPlayerStats();
    }

    void TearDown() override
    {
        second_.reset();
        first_.reset();
        for (STRINGTABLE*& table : GUI_TEXT_TABLES) table = nullptr;
        DeleteAndClear(ongame_);
        DeleteAndClear(names_);
        DeleteAndClear(mission_);
        ClearWindowMakers();
        DESKTOP_TEST::TearDown();
    }

    /// The game with one desktop for player 0.
    GAME_DESKTOP& Game()
    {
        MakeGame();
        return OneDesktop();
    }

    /// The window of the kind that the desktop's factory made, as its class.
    template <class WINDOW>
    static WINDOW* Open(GAME_DESKTOP& desktop, uint16_t kind, int32_t a1 = 0, int32_t a2 = 0, int32_t a3 = 0)
    {
        EXPECT_EQ(desktop.CreateWindow(kind, a1, a2, a3), 1) << "kind " << kind;
        auto* window = dynamic_cast<WINDOW*>(desktop.FindWindow(kind));
        EXPECT_NE(window, nullptr) << "kind " << kind;
        return window;
    }

    /// A command as its button sends it.
    static void Click(GUI_ELEMENT* window, uint16_t command, int times = 1)
    {
        for (int i = 0; i < times; ++i) window->Command(nullptr, command, 0, 0);
    }

    /// A key as the desktop hands it to the window with the focus.
    static int Key(GUI_ELEMENT* window, uint8_t scan_code)
    {
        KEY_EVENT key(event_key_pressed, scan_code, 0);
        return window->HandleEvent(nullptr, gui_event_key, &key, 0);
    }

    STRINGTABLE* ongame_ = nullptr;
    STRINGTABLE* names_ = nullptr;
    STRINGTABLE* mission_ = nullptr;
};
