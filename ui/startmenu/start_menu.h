// START_MENU: the full-screen menu the game shows before and after every
// game, one page at a time (0 title, 1 main, 2 free game, 3 world chooser,
// 4 options, 5 resolution, 6 mission, 7 mission list, 8 result, 9 text
// pages, 10 credits, 11 campaign map, 12 closing texts). It prepares the next
// game in the control block and leaves its decision in START_MENU_RESULT.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/list.h"
#include "engine/gui/menu_desktop.h"

class BOB;
class CLIP;
class CREDITS_PARADE;
class GUI_WINDOW;
class ILBM_FILE;
class REMAP_TABLE;
class STORABLE;
class STORABLEARRAY;
class TEXT_VIEW;

/// What the start menu leaves for the main program.
enum START_MENU_RESULT_CODE : uint16_t {
    menu_result_none = 0,
    menu_result_closing_done = 1,
    menu_result_play = 2,
    menu_result_leave = 3,
    menu_result_load = 5,
};
extern uint16_t START_MENU_RESULT;

/// The pages.
enum START_MENU_PAGE : int16_t {
    page_title = 0,
    page_main = 1,
    page_free_game = 2,
    page_world_chooser = 3,
    page_options = 4,
    page_resolution = 5,
    page_mission = 6,
    page_mission_list = 7,
    page_result = 8,
    page_text = 9,
    page_credits = 10,
    page_campaign_map = 11,
    page_closing = 12,
};

/// The element under every page that shows its background picture.
class MENU_BACKGROUND : public GUI_ELEMENT {
public:
    explicit MENU_BACKGROUND(const RECT& rect);
    ~MENU_BACKGROUND() override { MENU_BACKGROUND::Done(); }
    void Done() override;
    void Draw(CLIP& surface, const RECT& clip) override;
    CLIP* Picture() const { return picture_; }

private:
    CLIP* picture_ = nullptr;
};

class START_MENU : public MENU_DESKTOP {
public:
    explicit START_MENU(int16_t first_page);
    ~START_MENU() override;

    /// Releases everything the menu fetched or made.
    void Done() override;
    int HandleEvent(GUI_ELEMENT* sender, uint16_t type, OBJECT* data, intptr_t arg) override;
    using MENU_DESKTOP::HandleEvent;
    intptr_t Command(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b) override;
    EVENT* KeyEvent(EVENT* event) override;
    bool Update() override;

    void SetPage(int16_t page);
    /// A save or world that the player chose cannot be used: a message with
    /// the file error's `text` opens over the page once no other window is
    /// open (at the next frame), and the menu stays where it is.
    void Refuse(const std::string& text) { refusal_ = text; }
    int16_t Page() const { return page_; }
    int16_t CurrentBackground() const { return current_background_; }
    GUI_WINDOW* ModalWindow() const { return modal_; }
    /// The controls of the page.
    LIST& Gadgets() { return gadgets_; }
    /// The control of the page that sends `command`, or null.
    GUI_ELEMENT* GadgetFor(uint16_t command);
    uint16_t CreditsStep() const { return credits_step_; }
    TEXT_VIEW* TextPage() const { return text_page_; }
    CREDITS_PARADE* Parade() const { return parade_; }
    CLIP* WorldPicture() const;
    CLIP* WorldMask() const;
    const uint8_t* MissionUnlocks() const { return unlocks_; }
    static int16_t DemoIndex();
    static int16_t ClosingIndex();
    static uint16_t KeyCountdown();

private:
    void Init(int16_t first_page);
    void ClearPage();
    void BuildPage();
    void SetBackground();
    void LoadBackground(const char* path);
    void RebuildRemapTable();
    void ReadMissionUnlocks();
    void LoadWorldPictures();
    void GreyOutRegions();
    /// The world picture's left edge on the screen.
    int WorldLeft() const;
    /// On the world picture as the background shows it: a marker on every
    /// region that may be started (the won ones with their own) and the ring
    /// around the chosen region's marker.
    void DrawRegionMarkers();
    /// A press on the world picture; false when it lies outside it.
    bool PickRegion(OBJECT* data);
    void Leave(uint16_t result);
    void StartFreeGame();
    void StartMission();
    void StartRegion();
    void OpenWorldChooser();
    void OpenLoadWindow();
    void ShowRefusal();
    void NextDemoPage();
    void NextEndTextPage();
    void StartCredits();
    void ShowCreditsStep();
    void NextCreditsStep();
    void StopCredits();
    /// A text page of the file `base` + ".GER"/".ENG"; false when the file
    /// is missing (with a console line when `report_missing`).
    bool CreateTextPage(const char* base, bool narrow, bool report_missing);
    void RemoveTextPage();
    bool HandleTableCommand(uint16_t command, intptr_t argument);
    /// The player rows of the free-game page: 11670 + n switches slot n on
    /// or off, 11680 + n gives it the next free character, 11690 + n (slots
    /// 0 and 1) the next control type.
    bool HandlePlayerRowCommand(uint16_t command);

    void BuildMainPage();
    void BuildFreeGamePage();
    void BuildOptionsPage();
    void BuildResolutionPage();
    void BuildMissionPage();
    void BuildMissionListPage();
    void BuildResultPage();
    void BuildCreditsPage();
    void BuildClosingPage();
    void BuildPlayerRow(int n);
    /// Adds the control to the desktop and to the page's gadgets.
    GUI_ELEMENT* Add(GUI_ELEMENT* element);

    LIST gadgets_;
    int16_t page_ = 0;
    int16_t pending_save_ = -1;
    int16_t current_background_ = -1;
    MENU_BACKGROUND* background_ = nullptr;
    GUI_WINDOW* modal_ = nullptr;
    /// The text of a refusal still to be shown; empty when none.
    std::string refusal_;
    STORABLE* portraits_[12] = {};
    STORABLE* language_picture_ = nullptr;
    /// The campaign map's markers: open, won, the chosen region's ring.
    STORABLE* region_markers_[3] = {};
    ILBM_FILE* world_picture_ = nullptr;
    ILBM_FILE* world_mask_ = nullptr;
    uint8_t unlocks_[30] = {};
    uint16_t credits_step_ = 0;
    int16_t credits_picture_ = -1;
    uint32_t credits_step_start_ = 0;
    CLIP* background_copy_ = nullptr;
    CREDITS_PARADE* parade_ = nullptr;
    TEXT_VIEW* text_page_ = nullptr;
    GUI_ELEMENT* credits_sprite_panel_ = nullptr;
    STORABLEARRAY* credits_sprites_ = nullptr;
    bool done_ = false;
};

/// The start menu's remap table while a menu is open (the GUI's hook).
REMAP_TABLE* StartMenuRemapTable();
