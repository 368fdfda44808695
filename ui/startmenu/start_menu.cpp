// The start menu: its life, its pages and backgrounds, and what it does on
// events, keys, commands and every frame.
#include "ui/startmenu/start_menu.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/core/dos_utils.h"
#include "engine/core/file.h"
#include "engine/core/game_values.h"
#include "engine/core/options.h"
#include "engine/core/storable_array.h"
#include "engine/devices/event.h"
#include "engine/devices/timer.h"
#include "engine/gfx/ilbm_file.h"
#include "engine/gfx/palette.h"
#include "engine/gfx/remap_table.h"
#include "engine/gui/button.h"
#include "engine/gui/gui_hooks.h"
#include "engine/gui/gui_pictures.h"
#include "engine/gui/text_view.h"
#include "platform/console.h"
#include "session/campaign_progress.h"
#include "session/game_loop_values.h"
#include "session/mission_script.h"
#include "ui/startmenu/credits_parade.h"
#include "ui/startmenu/player_setup.h"
#include "ui/startmenu/refusal_window.h"
#include "ui/startmenu/start_menu_tables.h"
#include "ui/startmenu/world_chooser.h"
#include "ui/windows/load_save_window.h"
#include "ui/windows/save_directory.h"
#include "world/control/game_control_block.h"
#include "world/missions/mission_unlocks.h"

// The menu shows one page at a time: SetPage clears the old controls, picks the background and
// builds the new page. Input arrives through HandleEvent, KeyEvent and Command, where numbered
// commands change the control block, turn pages or end the menu. Update, once a frame, does what
// was put off: opening a refusal, leaving for a chosen save, moving the credits on. Leave stores
// the outcome in this variable before it calls Quit, so the value is in place when the menu ends.
uint16_t START_MENU_RESULT = menu_result_none;

namespace {

constexpr uint8_t kMenuMouse = 0;  // the first mouse
constexpr uint8_t kEscapeScanCode = 1;
constexpr uint16_t kKeyRepeatFrames = 10;
constexpr uint8_t kClosingColour = 25;
constexpr int16_t kNoDataBackground = 899;
constexpr int16_t kWorldTop = 30;
constexpr int32_t kMenuRemapValue = 224;
constexpr uint16_t kRemapScaleGrey = 3;
constexpr const char* kDefaultMap = "data\\maps3\\omap00.wld";
constexpr const char* kGlobalSettings = "GLOBAL_MAP_SETTINGS";

// These indexes live outside the menu object, so they keep their values from one START_MENU to the
// next. Whoever opens a sequence must set its start: command 11723 sets DEMO_INDEX to 0, and
// Escape on the main page sets CLOSING_INDEX to 0.
int16_t DEMO_INDEX = 0;
int16_t CLOSING_INDEX = 0;
uint16_t KEY_COUNTDOWN = 0;
// Belongs to the open menu: LoadBackground replaces it for each picture that has a palette, and
// Done deletes it.
REMAP_TABLE* MENU_REMAP = nullptr;

bool NoDataPictures() { return HasOption("NODAT"); }

const char* LanguageSuffix() { return IsLanguageGerman() ? ".GER" : ".ENG"; }

}  // namespace

REMAP_TABLE* StartMenuRemapTable() { return MENU_REMAP; }

int16_t START_MENU::DemoIndex() { return DEMO_INDEX; }
int16_t START_MENU::ClosingIndex() { return CLOSING_INDEX; }
uint16_t START_MENU::KeyCountdown() { return KEY_COUNTDOWN; }

MENU_BACKGROUND::MENU_BACKGROUND(const RECT& rect) : GUI_ELEMENT(rect), picture_(new CLIP(rect.w, rect.h))
{
    // Until a background is loaded the element shows plain colour 0.
    picture_->Clear(0);
}

void MENU_BACKGROUND::Done() { DeleteAndClear(picture_); }

void MENU_BACKGROUND::Draw(CLIP& surface, const RECT& clip)
{
    CLIP part(&surface, PixelRect(surface, clip));
    // The target covers just the clip area, so the picture is shifted by the distance between the
    // two corners. With the element at x 0 and a clip starting at x 100, the picture goes to -100
    // and its column 100 falls on the left edge of the clip.
    CopyPictureAt(picture_, part, rect_.x - clip.x, rect_.y - clip.y);
}

START_MENU::START_MENU(int16_t first_page) : MENU_DESKTOP(kMenuMouse) { Init(first_page); }

START_MENU::~START_MENU() { START_MENU::Done(); }

void START_MENU::Init(int16_t first_page)
{
    // The GUI gets a function and not the table itself, because the table is replaced whenever a
    // background brings its own palette.
    GUI_UI.start_menu_remap = StartMenuRemapTable;
    for (int c = 0; c < CHARACTER_COUNT; ++c) portraits_[c] = GetGuiPicture(CHARACTER_TABLE[c].portrait);
    background_ = new MENU_BACKGROUND(rect_);
    page_ = first_page;
    background_copy_ = new CLIP(rect_.w, rect_.h);
    // No background has the number -1, so the SetBackground call below cannot take its shortcut
    // for a picture already shown.
    current_background_ = -1;
    // The background joins the desktop before any control does; it is not in gadgets_, so
    // ClearPage leaves it alone when pages change.
    AddChild(background_);
    SetBackground();
    modal_ = nullptr;
    language_picture_ = GetGuiPicture(IsLanguageGerman() ? "iobob_01" : "iobob_02");
    const char* const markers[] = {CAMPAIGN_MARKER_OPEN, CAMPAIGN_MARKER_WON, CAMPAIGN_MARKER_CHOSEN};
    for (int m = 0; m < 3; ++m) region_markers_[m] = GetGuiPicture(markers[m]);
    LOAD_SAVE_NUMBER = NO_SAVE_NUMBER;
    pending_save_ = -1;
    NormalisePlayerSlots();
    ReadMissionUnlocks();
    LoadWorldPictures();
    // The free game starts from the default map; AssignCharacters follows the header here, as it
    // does wherever a new map header is read.
    ReadMapHeader(kDefaultMap);
    AssignCharacters();
    credits_step_ = 0;
    credits_picture_ = -1;
    // The first page is built directly, not through SetPage: there are no old controls to clear,
    // and the background is already set.
    BuildPage();
    InvalidateAll();
}

void START_MENU::Done()
{
    // The destructor calls Done as well, so the flag keeps a menu that was already closed by hand
    // from releasing everything twice.
    if (done_) return;
    done_ = true;
    if (language_picture_ != nullptr) ReleaseGuiPicture(language_picture_);
    language_picture_ = nullptr;
    for (STORABLE*& marker : region_markers_) {
        if (marker != nullptr) ReleaseGuiPicture(marker);
        marker = nullptr;
    }
    if (credits_sprites_ != nullptr) credits_sprites_->DeleteAll();
    DeleteAndClear(credits_sprites_);
    for (STORABLE*& portrait : portraits_) {
        if (portrait != nullptr) ReleaseGuiPicture(portrait);
        portrait = nullptr;
    }
    DeleteAndClear(MENU_REMAP);
    DeleteAndClear(world_picture_);
    DeleteAndClear(world_mask_);
    DeleteAndClear(background_copy_);
    while (gadgets_.Count() > 0) gadgets_.RemoveHead();
    MENU_DESKTOP::Done();
}

// Every control added here is held twice: as a child of the desktop and in gadgets_, the list that
// ClearPage empties on a page change. An element added with AddChild alone outlives the page and
// needs its own removal.
GUI_ELEMENT* START_MENU::Add(GUI_ELEMENT* element)
{
    AddChild(element);
    gadgets_.AddTail(element);
    return element;
}

// Returns the first button with this command; gadgets that are not buttons are passed over. The
// pointer is good only until the next SetPage, which deletes the controls.
GUI_ELEMENT* START_MENU::GadgetFor(uint16_t command)
{
    for (void* item = gadgets_.First(); item != nullptr; item = gadgets_.Next()) {
        BUTTON* button = dynamic_cast<BUTTON*>(static_cast<GUI_ELEMENT*>(item));
        if (button != nullptr && button->CommandNumber() == command) {
            // First and Next keep their position inside the list, so the walk is run to its end
            // before returning instead of being left halfway.
            while (gadgets_.Next() != nullptr) {
            }
            return button;
        }
    }
    return nullptr;
}

void START_MENU::ClearPage()
{
    while (gadgets_.Count() > 0) {
        // The gadget leaves the list before it is deleted, so the list never holds a dead pointer.
        // If the text page is among them, text_page_ is cleared too, or RemoveTextPage would later
        // delete it again.
        GUI_ELEMENT* gadget = static_cast<GUI_ELEMENT*>(gadgets_.RemoveHead());
        if (gadget == text_page_) text_page_ = nullptr;
        DeleteChild(gadget);
    }
}

// The page number is set first because SetBackground reads it. Calling this with the current page
// is the usual way to refresh it: a command changes a value in the control block and then sets the
// same page again, so the controls are rebuilt from the new value.
void START_MENU::SetPage(int16_t page)
{
    page_ = page;
    ClearPage();
    SetBackground();
    BuildPage();
    InvalidateAll();
}

void START_MENU::LoadBackground(const char* path)
{
    ILBM_FILE picture(path);
    // The picture file is gone when this method returns, so its pixels are copied. The campaign
    // map paints the world and its markers over the first copy; background_copy_ keeps the picture
    // as it was loaded.
    CopyPictureAt(picture.GetClip(), *background_->Picture(), 0, 0);
    CopyPictureAt(picture.GetClip(), *background_copy_, 0, 0);
    // The remap table is computed from the palette, so both change together. A picture without a
    // palette leaves the current colours and table in force.
    if (picture.GetPalette() != nullptr) {
        PALETTE::SetDAC(*picture.GetPalette(), 0, 0, 256, false);
        DeleteAndClear(MENU_REMAP);
        MENU_REMAP = new REMAP_TABLE(*picture.GetPalette(), kRemapScaleGrey, kMenuRemapValue, kMenuRemapValue,
                                     kMenuRemapValue);
    }
}

void START_MENU::SetBackground()
{
    if (page_ == page_closing) {
        background_->Picture()->Clear(kClosingColour);
        // The plain fill has replaced the picture, so the number is forgotten and the next
        // numbered page loads its file again.
        current_background_ = -1;
        background_->InvalidateAll();
        return;
    }
    char path[48];
    if (page_ == page_credits) {
        const int16_t picture = CREDITS_STEPS[credits_step_ % CREDITS_STEP_COUNT].picture;
        // Neighbouring credits steps may share a picture; it is then not loaded again.
        // StartCredits sets credits_picture_ to -1 so that the first step does load.
        if (picture == credits_picture_) return;
        credits_picture_ = picture;
        std::snprintf(path, sizeof path, "gfx\\pics2\\credit%2.2d.lbm", picture);
        LoadBackground(path);
        return;
    }
    int16_t number = PageBackground(page_, DEMO_INDEX);
    if (NoDataPictures()) number = kNoDataBackground;
    // The campaign map is redrawn even when its background is unchanged, because the ring must
    // move when another region is chosen. Loading the file afresh also wipes the old ring and
    // markers.
    if (number == current_background_ && page_ != page_campaign_map) return;
    std::snprintf(path, sizeof path, "gfx\\pics\\setup%3.3d.lbm", number);
    LoadBackground(path);
    current_background_ = number;
    CLIP* world = WorldPicture();
    if (page_ == page_campaign_map && world != nullptr) {
        CopyPictureAt(world, *background_->Picture(), WorldLeft(), kWorldTop);
        DrawRegionMarkers();
    }
    background_->InvalidateAll();
}

void START_MENU::ReadMissionUnlocks()
{
    // Only read: the world writes the file when a mission is won.
    std::memset(unlocks_, 0, sizeof unlocks_);
    engine::FILE file(MISSION_UNLOCKS_FILE);
    file.Reset(engine::file_read);
    file.ReadExact(unlocks_, sizeof unlocks_);
    file.Close();
}

void START_MENU::Leave(uint16_t result)
{
    START_MENU_RESULT = result;
    Quit();
}

bool START_MENU::CreateTextPage(const char* base, bool narrow, bool report_missing)
{
    // The old text goes first, so when the new file is missing the page is left with no text and
    // not with a stale one.
    RemoveTextPage();
    const std::string path = std::string(base) + LanguageSuffix();
    if (!FileExists(path.c_str())) {
        if (report_missing) ConsolePrintf("Text page %s is missing: skipped.\n", path.c_str());
        return false;
    }
    engine::FILE file(path.c_str());
    file.Reset(engine::file_read);
    const int32_t size = file.Size();
    // One byte more than the file holds stays zero and ends the text for AddText; an empty file
    // gives an empty string.
    std::vector<char> text(size_t(size > 0 ? size : 0) + 1, '\0');
    file.ReadExact(text.data(), text.size() - 1);
    file.Close();
    RECT rect = rect_;
    const int16_t dx = narrow ? 100 : 20;
    const int16_t dy = narrow ? 140 : 20;
    // The margins are taken off both sides. In a 640 by 480 menu, the narrow page is 440 by 200 at
    // (100, 140) and the wide one 600 by 440 at (20, 20).
    rect.Set(int16_t(rect.x + dx), int16_t(rect.y + dy), int16_t(rect.w - 2 * dx), int16_t(rect.h - 2 * dy));
    text_page_ = new TEXT_VIEW(rect, text_view_plain | text_view_no_background);
    text_page_->AddText(text.data());
    // The view becomes a child but is not put into gadgets_ here, so ClearPage does not remove it
    // by itself; RemoveTextPage does.
    AddChild(text_page_);
    return true;
}

void START_MENU::RemoveTextPage()
{
    if (text_page_ == nullptr) return;
    // Taken off the gadget list before the delete, in case it was entered there, so that ClearPage
    // cannot meet it again.
    if (gadgets_.Count() > 0) gadgets_.Remove(text_page_);
    DeleteChild(text_page_);
    text_page_ = nullptr;
}

void START_MENU::NextDemoPage()
{
    // The index moves before SetPage because the background depends on it. With a DEMO_PAGE_COUNT
    // of 5, indexes 0 to 4 are shown and the step to 5 returns to the main page.
    ++DEMO_INDEX;
    SetPage(DEMO_INDEX >= DEMO_PAGE_COUNT ? int16_t(page_main) : int16_t(page_text));
}

void START_MENU::NextEndTextPage()
{
    ++CLOSING_INDEX;
    SetPage(page_closing);
}

void START_MENU::OpenWorldChooser()
{
    // One window at a time: modal_ stays set until the window's closed event reaches HandleEvent,
    // and a second request before that does nothing.
    if (modal_ != nullptr) return;
    modal_ = new WORLD_CHOOSER(rect_);
    AddWindow(modal_);
}

void START_MENU::OpenLoadWindow()
{
    if (modal_ != nullptr) return;
    modal_ = new LOAD_SAVE_WINDOW(*this, load_save_mode::load);
    AddWindow(modal_);
}

void START_MENU::ShowRefusal()
{
    // Update calls this only while modal_ is null, so there is no check here. Clearing the text
    // afterwards keeps Update from opening the same message again.
    modal_ = new REFUSAL_WINDOW(rect_, refusal_.c_str());
    refusal_.clear();
    AddWindow(modal_);
}

int START_MENU::HandleEvent(GUI_ELEMENT* sender, uint16_t type, OBJECT* data, intptr_t arg)
{
    switch (type) {
    case gui_event_left_pressed:
        switch (page_) {
        case page_title:
        case page_result:
            SetPage(page_main);
            return 1;
        case page_text:
            NextDemoPage();
            return 1;
        case page_closing:
            NextEndTextPage();
            return 1;
        case page_campaign_map:
            // A press outside the world picture is not used up here and goes on to the desktop
            // below.
            if (PickRegion(data)) return 1;
            break;
        default:
            break;
        }
        break;
    case gui_event_key:
        // Only presses turn pages; the release of the same key does not.
        if ((Key(data).Type() & event_key_pressed) == 0) return 1;
        if (page_ == page_text) {
            if (Key(data).ScanCode() == kEscapeScanCode) {
                SetPage(page_main);
            } else {
                NextDemoPage();
            }
            return 1;
        }
        if (page_ == page_closing) {
            // A held key repeats its press, so closing texts accept one key per countdown. Update
            // counts down by one a frame: after a press sets 10, further presses are swallowed
            // until ten updates have passed.
            if (KEY_COUNTDOWN == 0) {
                KEY_COUNTDOWN = kKeyRepeatFrames;
                NextEndTextPage();
            }
            return 1;
        }
        if (page_ == page_credits) {
            StopCredits();
            SetPage(page_main);
            return 1;
        }
        return 1;
    case gui_event_window_closed:
        // The null test matters because data may be null too, which would otherwise match an empty
        // modal_.
        if (data == modal_ && modal_ != nullptr) {
            // Cleared before the page changes, since modal_ decides how commands and keys are
            // routed. If the chooser was confirmed, Command has already set the free-game page and
            // the test below does nothing; it serves a chooser closed without a choice.
            modal_ = nullptr;
            if (page_ == page_world_chooser) SetPage(page_free_game);
        }
        break;
    default:
        break;
    }
    return MENU_DESKTOP::HandleEvent(sender, type, data, arg);
}

EVENT* START_MENU::KeyEvent(EVENT* event)
{
    // While a window is open, keys skip the page shortcuts and go straight to the desktop.
    if (modal_ == nullptr && (event->Type() & event_key_pressed) != 0) {
        if (page_ == page_title || page_ == page_result) {
            SetPage(page_main);
            return nullptr;
        }
        if (static_cast<KEY_EVENT*>(event)->ScanCode() == kEscapeScanCode) {
            switch (page_) {
            case page_main:
                CLOSING_INDEX = 0;
                // The countdown starts full so that the Escape that opened the closing texts, if
                // still held, does not skip the first one.
                KEY_COUNTDOWN = kKeyRepeatFrames;
                SetPage(page_closing);
                return nullptr;
            case page_world_chooser:
                SetPage(page_free_game);
                // This Escape and the ones below still pass on to the desktop after the page has
                // changed; only the title, result and main pages use the key up by returning null.
                break;
            case page_resolution:
                SetPage(page_options);
                break;
            case page_mission_list:
                SetPage(page_mission);
                break;
            case page_credits:
                StopCredits();
                SetPage(page_main);
                break;
            case page_free_game:
            case page_options:
            case page_mission:
            case page_campaign_map:
                SetPage(page_main);
                break;
            default:
                break;
            }
        }
    }
    return MENU_DESKTOP::KeyEvent(event);
}

intptr_t START_MENU::Command(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b)
{
    // Tested before the modal check because the load window is still open when it sends this. Only
    // the number is noted; Update leaves the menu at the next frame.
    if (command == load_save_command::load_from_menu) {
        pending_save_ = int16_t(a);
        return 1;
    }
    if (modal_ != nullptr) {
        if (command == chooser_refused) {
            // The argument carries a pointer to the text, which is copied into the string. The
            // message waits there until the present window has closed.
            refusal_ = reinterpret_cast<const char*>(a);
            return 1;
        }
        if (command == chooser_ok) {
            if (a != 0 && ReadMapHeader(reinterpret_cast<const char*>(a))) AssignCharacters();
            SetPage(page_free_game);
            return 1;
        }
        // With a window open, the page's own commands never reach the table, so the buttons behind
        // it have no effect.
        return MENU_DESKTOP::Command(sender, command, a, b);
    }
    if (HandleTableCommand(command, a)) return 1;
    return MENU_DESKTOP::Command(sender, command, a, b);
}

bool START_MENU::HandleTableCommand(uint16_t command, intptr_t argument)
{
    GAME_CONTROL_BLOCK& control = GAME_CONTROL;
    if (command >= 11702 && command <= 11705) {
        // The four commands map to 0 to 3: 11704 gives 2, and the file then holds the character
        // '2' and a zero byte.
        SCREEN_RESOLUTION = uint16_t(command - 11702);
        const char bytes[2] = {char('0' + SCREEN_RESOLUTION), '\0'};
        engine::FILE file("SAVE\\RES.DAT");
        file.Rewrite();
        file.Write(bytes, sizeof bytes);
        file.Close();
        SetPage(page_options);
        return true;
    }
    if (command >= 11710 && command <= 11719) {
        control.mission_number = uint16_t(command - 11710);
        SetPage(page_mission);
        return true;
    }
    switch (command) {
    case 11600:
        // The free game sets the mission number to 1017, so coming here afterwards falls back to
        // mission 0. Numbers below 1000 are kept, and the last chosen mission stays selected.
        if (control.mission_number >= 1000) control.mission_number = 0;
        SetPage(page_mission);
        return true;
    case 11601: {
        const int16_t newest = int16_t(NewestSaveNumber());
        // Without any save the command counts as handled and the menu stays on its page.
        if (newest == -1) return true;
        pending_save_ = newest;
        LOAD_SAVE_NUMBER = newest;
        Leave(menu_result_load);
        return true;
    }
    case 11602:
        OpenLoadWindow();
        return true;
    case 11603:
        control.mission_number = 1017;
        if (ReadMapHeader(kDefaultMap)) AssignCharacters();
        SetPage(page_free_game);
        return true;
    case 11604:
    case 11706:
        SetPage(page_options);
        return true;
    case 11605:
        Leave(menu_result_leave);
        return true;
    case 11606:
        StartCredits();
        return true;
    case 11607:
        SetPage(page_closing);
        return true;
    case 11608:
    case 11700:
    case 11709:
        SetPage(page_main);
        return true;
    case 11609:
        StartFreeGame();
        return true;
    case 11610:
        RunMissionScript(control.mission_number, kGlobalSettings);
        SetPage(page_world_chooser);
        return true;
    case 11611:
        // Steps through 0, 1, 2 and back to 0; setting the page again shows the new value.
        control.victory_rule = uint16_t((control.victory_rule + 1) % 3);
        SetPage(page_free_game);
        return true;
    case 11612:
        control.starting_stock_level = uint8_t((control.starting_stock_level + 1) % 3);
        SetPage(page_free_game);
        return true;
    case 11634:
    case chooser_cancel:
        SetPage(page_free_game);
        return true;
    case 11701:
        SetPage(page_resolution);
        return true;
    case 11707:
        StartMission();
        return true;
    case 11708:
        SetPage(page_mission_list);
        return true;
    case 11720:
        SetPage(page_mission);
        return true;
    case 11721:
        control.mission_number = 0;
        StartMission();
        return true;
    case 11722:
        LOAD_SAVE_NUMBER = PRACTICE_SAVE_NUMBER;
        Leave(menu_result_load);
        return true;
    case 11723:
        DEMO_INDEX = 0;
        SetPage(page_text);
        return true;
    case 11724:
        control.view_option = control.view_option != 0 ? 0 : 1;
        SetPage(page_free_game);
        return true;
    case 11725:
        control.fixed_positions = control.fixed_positions != 0 ? 0 : 1;
        SetPage(page_free_game);
        return true;
    case 11726:
        control.team_mode = uint8_t(control.team_mode + 1 >= 3 ? 0 : control.team_mode + 1);
        SetPage(page_free_game);
        return true;
    case chooser_ok:
        if (argument != 0 && ReadMapHeader(reinterpret_cast<const char*>(argument))) AssignCharacters();
        SetPage(page_free_game);
        return true;
    case 12808:
        SetPage(page_campaign_map);
        MENU_DESKTOP::Command(this, command, argument, 0);
        return true;
    case 12809:
        StartRegion();
        return true;
    default:
        // Numbers not in the table may belong to a player row; if not, false sends the command on
        // to the desktop.
        return HandlePlayerRowCommand(command);
    }
}

bool START_MENU::Update()
{
    if (!refusal_.empty() && modal_ == nullptr) ShowRefusal();
    if (pending_save_ != -1) {
        LOAD_SAVE_NUMBER = pending_save_;
        Leave(menu_result_load);
    }
    if (page_ == page_credits) {
        if (parade_ != nullptr) parade_->Step();
        const CREDITS_STEP& step = CREDITS_STEPS[credits_step_ % CREDITS_STEP_COUNT];
        // A step ends only once its time has been exceeded: started at tick 1000 with a duration
        // of 300, it still stands at 1300 and changes at 1301.
        if (credits_step_start_ + step.duration < TickCount()) NextCreditsStep();
    }
    if (KEY_COUNTDOWN > 0) --KEY_COUNTDOWN;
    return MENU_DESKTOP::Update();
}
