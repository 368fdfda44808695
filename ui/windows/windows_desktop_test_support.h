// For the window tests on a game desktop: the desktop test's meadow world
// and screen, one desktop of player 0 with this library's windows
// registered, the game's resource set (pictures) on demand, and helpers to
// open a window by kind, press its buttons and take a picture of it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/clip.h"
#include "engine/gfx/ilbm_file.h"
#include "engine/gfx/palette.h"
#include "engine/gfx/shot_test_support.h"
#include "platform/host/png_writer.h"
#include "session/resources/game_texts.h"
#include "session/resources/resource_set.h"
#include "ui/desktop/desktop_test_support.h"
#include "ui/desktop/window_registry.h"
#include "ui/windows/register_game_windows.h"
#include "world/economy/building_types.h"
#include "world/map/build_quality.h"
#include "world/pools/building_pool.h"
#include "world/world_ptrs.h"

class WINDOWS_DESKTOP_TEST : public DESKTOP_TEST {
protected:
    void SetUp() override
    {
        DESKTOP_TEST::SetUp();
        if (HasFatalFailure()) return;
        ClearWindowMakers();
        RegisterBuildingAndMenuWindows();
        // The game's texts hold the GUI archive open themselves.
        DeleteAndClear(GUI_PICTURE_ARCHIVE);
        texts_ = std::make_unique<GAME_TEXTS>();
    }
    void TearDown() override
    {
        first_.reset();
        resources_.reset();
        texts_.reset();
        ClearWindowMakers();
        DESKTOP_TEST::TearDown();
    }

    /// The meadow game of player 0 (a human of nation 0) with its
    /// headquarters at (16, 16), and one desktop.
    GAME_DESKTOP& StartDesktop()
    {
        MakeGame();
        GAME_CONTROL.slots[0] = PLAYER_SLOT{1, 0, control_human_mouse_1, 0, 0, {}};
        for (int16_t y = 0; y < 32; ++y)
            for (int16_t x = 0; x < 32; ++x) SetNodeOwner(x, y, 7);
        headquarters_ = world->PlaceBuilding(16, 16, building_type::headquarters, 0);
        EXPECT_NE(headquarters_, BUILDING_POOL::none);
        UpdateBuildQualityAll();
        return OneDesktop();
    }

    /// The game's pictures, over the climate's palette.
    void LoadPictures()
    {
        ILBM_FILE picture("gfx\\palette\\pal5.bbm");
        palette_ = std::make_unique<PALETTE>(*picture.GetPalette());
        resources_ = std::make_unique<RESOURCE_SET>(*palette_);
    }

    /// A building of the type for player 0, finished unless asked otherwise.
    uint16_t Build(int16_t x, int16_t y, uint8_t type, bool finished = true)
    {
        const uint16_t building = world->PlaceBuilding(x, y, type, 0);
        EXPECT_NE(building, BUILDING_POOL::none);
        if (finished && building != BUILDING_POOL::none && !Record(building).IsComplete()) {
            EXPECT_TRUE(WORLD_PTRS.buildings->Complete(building));
        }
        return building;
    }
    static BUILDING& Record(uint16_t building) { return *WORLD_PTRS.buildings->GetRecord(building); }

    /// The open window of a kind as its class, after the factory made it.
    template <class WINDOW>
    WINDOW* Open(uint16_t kind, int32_t a1 = 0, int32_t a2 = 0, int32_t a3 = 0)
    {
        first_->CreateWindow(kind, a1, a2, a3);
        return dynamic_cast<WINDOW*>(first_->FindWindow(kind));
    }

    /// A command sent as the window's control would send it; the windows
    /// that asked to close are then removed, as after any event.
    static intptr_t Send(GUI_WINDOW& window, uint16_t command)
    {
        return window.Command(&window, command, 0, 0);
    }
    void Settle()
    {
        first_->DeleteClosedWindows();
    }

    /// Whether the window is still one of the desktop's (and not closed).
    bool IsOpen(const GUI_WINDOW* window)
    {
        for (void* w = first_->Windows().First(); w != nullptr; w = first_->Windows().Next())
            if (w == window) return true;
        return false;
    }

    /// The window as the desktop draws it, in the game's palette.
    HostPicture PictureOf(const GUI_WINDOW& window)
    {
        first_->InvalidateAll();
        first_->Update();
        const CLIP& buffer = *first_->BackBuffer();
        const RECT& r = window.Rect();
        HostPicture picture;
        picture.width = r.w;
        picture.height = r.h;
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) picture.pixels.push_back(buffer.Pixels()[y * buffer.Pitch() + x]);
        for (int i = 0; i < 256; ++i) {
            const RGB_COLOUR& c = palette_->Colours()[i];
            picture.palette[i] = {c.red, c.green, c.blue};
        }
        return picture;
    }

    /// Compares with the kept picture beside the test; on a difference
    /// writes the drawn one into the build folder.
    static void ExpectKeptPicture(const HostPicture& drawn, const std::string& name)
    {
        const std::filesystem::path kept = std::filesystem::path(FLAGSTONE_SOURCE_DIR) / "ui/windows" / name;
        const std::vector<uint8_t> expected = ReadShot(kept, drawn.width, drawn.height);
        std::vector<uint8_t> rgb;
        for (uint8_t index : drawn.pixels) {
            rgb.push_back(drawn.palette[index].red);
            rgb.push_back(drawn.palette[index].green);
            rgb.push_back(drawn.palette[index].blue);
        }
        if (rgb != expected) {
            const std::string actual = std::string(FLAGSTONE_BINARY_DIR) + "/actual_" + name;
            WritePng(drawn, actual);
            ADD_FAILURE() << "the window differs from " << kept << "; drawn: " << actual;
        }
    }

    std::unique_ptr<PALETTE> palette_;
    std::unique_ptr<RESOURCE_SET> resources_;
    std::unique_ptr<GAME_TEXTS> texts_;
    uint16_t headquarters_ = 0xFFFF;
};
