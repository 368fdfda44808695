// The start menu's longer sequences: the credits, the campaign map, and
// starting a free game, a mission or a campaign region.
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/core/base_error.h"
#include "engine/core/dos_utils.h"
#include "engine/core/file.h"
#include "engine/core/memory_stream.h"
#include "engine/core/storable.h"
#include "engine/core/storable_array.h"
#include "engine/devices/event.h"
#include "engine/devices/timer.h"
#include "engine/gfx/bob.h"
#include "engine/gfx/ilbm_file.h"
#include "engine/gfx/palette.h"
#include "engine/gfx/remap_table.h"
#include "engine/gui/panel.h"
#include "engine/gui/text_view.h"
#include "platform/console.h"
#include "session/campaign_progress.h"
#include "session/mission_script.h"
#include "session/resources/typed_file.h"
#include "session/screen_utilities.h"
#include "ui/startmenu/credits_parade.h"
#include "ui/startmenu/menu_rect.h"
#include "ui/startmenu/player_setup.h"
#include "ui/startmenu/start_menu.h"
#include "ui/startmenu/start_menu_tables.h"
#include "world/control/game_control_block.h"
#include "world/data_layout.h"

namespace {

constexpr uint8_t kCreditsPalette = 5;
constexpr int16_t kParadeTop = 320;
constexpr int16_t kParadeHeight = 160;
constexpr int16_t kWorldTop = 30;
constexpr uint16_t kGreyFlags = 1;
constexpr int16_t kGreyValue = 128;
constexpr const char* kRemapFile = "data\\remap.dat";
constexpr const char* kGreyPalette = "gfx\\palette\\pal5.bbm";
constexpr const char* kMissionSettings = "GLOBAL_MAP_SETTINGS";

/// The bytes of the remap table as a stored object.
std::vector<uint8_t> StoredBytes(REMAP_TABLE& table)
{
    // Storing into memory gives exactly the bytes the file would hold, so the two can be compared
    // without building a table from the file.
    MEMORY_STREAM stream("remap", nullptr, 0);
    SAVEOBJECT(&table, stream);
    return stream.Written();
}

/// Writes the table to the remap file unless the file holds it already; a
/// file that cannot be written (a read-only install) is left as it is.
void KeepRemapFile(REMAP_TABLE& table)
{
    const std::vector<uint8_t> wanted = StoredBytes(table);
    try {
        engine::FILE file(kRemapFile);
        if (FileExists(kRemapFile)) {
            file.Reset(engine::file_read);
            // The extra byte reveals a file that is too long. If 300 bytes are wanted, a longer
            // file reads as 301 and fails the size test, where a buffer of 300 would match on its
            // beginning alone.
            std::vector<uint8_t> present(wanted.size() + 1);
            const size_t read = file.Read(present.data(), present.size());
            file.Close();
            if (read == wanted.size() && std::memcmp(present.data(), wanted.data(), read) == 0) return;
        }
        file.Rewrite();
        file.Write(wanted.data(), wanted.size());
        file.Close();
    } catch (const BASE_ERROR& error) {
        // The error ends here with a console line, so the menu still opens when the file cannot be
        // written.
        ConsolePrintf("%s is not written: %s\n", kRemapFile, error.what());
    }
}

}  // namespace

void START_MENU::StartCredits()
{
    // Loaded at the first showing and kept: StopCredits leaves the list alone and Done deletes it.
    if (credits_sprites_ == nullptr) credits_sprites_ = LoadFileAs<STORABLEARRAY>(data_layout::credits_list_name);
    credits_step_ = 0;
    credits_picture_ = -1;
    // The credits paint over the background without giving it a number. Forgetting the old number
    // makes the page that follows load its own picture again.
    current_background_ = -1;
    SetPage(page_credits);
    // Comes after SetPage, because loading the background picture may set the colours from that
    // picture's palette.
    LoadPalette(kCreditsPalette);
    // Taken last, so the time spent loading does not shorten the first step.
    credits_step_start_ = TickCount();
}

void START_MENU::BuildCreditsPage()
{
    // The parade is a plain child and not a gadget, so ClearPage does not delete it. It runs on
    // through all steps until StopCredits removes it.
    if (parade_ == nullptr) {
        parade_ = new CREDITS_PARADE(MenuRect(0, kParadeTop, rect_.w, kParadeHeight), int32_t(TickCount()));
        AddChild(parade_);
    }
    ShowCreditsStep();
}

void START_MENU::ShowCreditsStep()
{
    RemoveTextPage();
    char path[32];
    // Step 7 gives DATA\TXT2\CREDIT07, to which CreateTextPage adds the language ending. A missing
    // text costs a console line, and the step goes on with its sprite.
    std::snprintf(path, sizeof path, "DATA\\TXT2\\CREDIT%2.2d", credits_step_);
    CreateTextPage(path, true, true);
    if (credits_sprite_panel_ != nullptr) DeleteChild(credits_sprite_panel_);
    credits_sprite_panel_ = nullptr;
    const int16_t sprite = CREDITS_STEPS[credits_step_ % CREDITS_STEP_COUNT].sprite;
    // A sprite of -1 means the step has none. It is ruled out before the cast, which would turn it
    // into a huge index; a number past the end of the list also leaves the panel out.
    if (sprite != -1 && credits_sprites_ != nullptr && uint32_t(sprite) < credits_sprites_->Count()) {
        BOB* picture = dynamic_cast<BOB*>(credits_sprites_->GetPtr(uint32_t(sprite)));
        if (picture != nullptr) {
            credits_sprite_panel_ = new SPRITE_LABEL(MenuRect(380, 60, 200, 260), picture, 0, 0);
            AddChild(credits_sprite_panel_);
        }
    }
}

// Moves on without SetPage, so the parade keeps running and only the text, sprite and background
// change. After the last step the credits are taken down and the main page returns.
void START_MENU::NextCreditsStep()
{
    ++credits_step_;
    credits_step_start_ = TickCount();
    if (credits_step_ >= CREDITS_STEP_COUNT) {
        StopCredits();
        SetPage(page_main);
        return;
    }
    ShowCreditsStep();
    SetBackground();
    InvalidateAll();
}

// Must run before the credits page is left: the text, parade and sprite panel are not gadgets, so
// SetPage alone would leave them on the next page. Callers therefore follow it with
// SetPage(page_main).
void START_MENU::StopCredits()
{
    RemoveTextPage();
    if (parade_ != nullptr) DeleteChild(parade_);
    parade_ = nullptr;
    if (credits_sprite_panel_ != nullptr) DeleteChild(credits_sprite_panel_);
    credits_sprite_panel_ = nullptr;
    LoadPalette(kCreditsPalette);
    InvalidateAll();
}

CLIP* START_MENU::WorldPicture() const { return world_picture_ != nullptr ? world_picture_->GetClip() : nullptr; }

CLIP* START_MENU::WorldMask() const { return world_mask_ != nullptr ? world_mask_->GetClip() : nullptr; }

void START_MENU::LoadWorldPictures()
{
    world_picture_ = new ILBM_FILE("gfx\\pics\\world.lbm");
    world_mask_ = new ILBM_FILE("gfx\\pics\\worldmsk.lbm");
    GreyOutRegions();
}

void START_MENU::GreyOutRegions()
{
    ILBM_FILE palette_file(kGreyPalette);
    // Without the palette no grey table can be made, and the map keeps its full colours.
    if (palette_file.GetPalette() == nullptr) return;
    REMAP_TABLE grey(*palette_file.GetPalette(), kGreyFlags, kGreyValue, kGreyValue, kGreyValue);
    KeepRemapFile(grey);
    CLIP* picture = WorldPicture();
    CLIP* mask = WorldMask();
    if (picture == nullptr || mask == nullptr || !picture->HasPixels() || !mask->HasPixels()) return;
    // Only the area common to both pictures is visited, so neither is read past its edge if their
    // sizes differ.
    const int w = picture->Width() < mask->Width() ? picture->Width() : mask->Width();
    const int h = picture->Height() < mask->Height() ? picture->Height() : mask->Height();
    for (uint8_t region = 0; region < CAMPAIGN_REGIONS; ++region) {
        if (RegionAvailable(region)) continue;
        for (int y = 0; y < h; ++y) {
            uint8_t* row = picture->Pixels() + y * picture->Pitch();
            const uint8_t* mask_row = mask->Pixels() + y * mask->Pitch();
            for (int x = 0; x < w; ++x) {
                // The mask holds the region number plus one, which leaves 0 for places outside
                // every region: region 4 is marked with 5.
                if (mask_row[x] != region + 1) continue;
                // Zero stands for no replacement: a colour past the end of the table, or one the
                // table maps to 0, keeps its pixel as it is.
                const uint8_t to = row[x] < grey.Count() ? grey.Entries()[row[x]] : 0;
                if (to != 0) row[x] = to;
            }
        }
    }
}

int START_MENU::WorldLeft() const
{
    const CLIP* world = WorldPicture();
    // Centres the picture: 600 pixels wide in a menu of 640, it starts at 20.
    return world != nullptr ? (rect_.w - world->Width()) / 2 : 0;
}

void START_MENU::DrawRegionMarkers()
{
    CLIP& target = *background_->Picture();
    BOB* open = dynamic_cast<BOB*>(region_markers_[0]);
    BOB* won = dynamic_cast<BOB*>(region_markers_[1]);
    BOB* ring = dynamic_cast<BOB*>(region_markers_[2]);
    const uint8_t chosen = CAMPAIGN_PROGRESS.last_chosen_region;
    for (uint8_t region = 0; region < CAMPAIGN_REGIONS; ++region) {
        const int16_t x = int16_t(WorldLeft() + CAMPAIGN_TABLE[region].marker_x);
        const int16_t y = int16_t(kWorldTop + CAMPAIGN_TABLE[region].marker_y);
        // The ring is drawn before the marker so that the marker lies on top of it.
        if (region == chosen && ring != nullptr) ring->DrawAt(target, x, y);
        BOB* marker = CAMPAIGN_PROGRESS.won[region] != 0 ? won : open;
        if (RegionAvailable(region) && marker != nullptr) marker->DrawAt(target, x, y);
    }
}

bool START_MENU::PickRegion(OBJECT* data)
{
    CLIP* picture = WorldPicture();
    CLIP* mask = WorldMask();
    if (picture == nullptr || mask == nullptr || !mask->HasPixels()) return false;
    const RECT& at = Pointer(data).Position();
    const int x = at.x - WorldLeft();
    const int y = at.y - kWorldTop;
    // The outermost pixel on each side counts as outside: in a picture 600 wide, x from 1 to 598
    // is accepted.
    if (x <= 0 || y <= 0 || x > picture->Width() - 2 || y > picture->Height() - 2) return false;
    // Inside the picture but beyond the mask there is no region; the press is used up and nothing
    // is chosen.
    if (x >= mask->Width() || y >= mask->Height()) return true;
    const uint8_t value = mask->Pixels()[y * mask->Pitch() + x];
    // Values past the nine regions are no region.
    if (value == 0 || value > CAMPAIGN_REGIONS || !RegionAvailable(uint8_t(value - 1))) return true;
    // Stored before SetPage, whose redraw of the map reads it to place the ring. A mask value of 5
    // chooses region 4.
    CAMPAIGN_PROGRESS.last_chosen_region = uint8_t(value - 1);
    SetPage(page_campaign_map);
    return true;
}

void START_MENU::StartFreeGame()
{
    // When the preparation fails the menu stays open on its page and no result is set.
    if (!PrepareFreeGame()) return;
    Leave(menu_result_play);
}

void START_MENU::StartMission()
{
    // The mission number must be in the control block by now; command 11721, for example, sets it
    // to 0 just before. The map comes first, then the script, then the players, and the menu is
    // left only when all three are done.
    PrepareMissionMap();
    RunMissionScript(GAME_CONTROL.mission_number, kMissionSettings);
    PrepareMissionPlayers();
    Leave(menu_result_play);
}

void START_MENU::StartRegion()
{
    PrepareCampaignRegion();
    Leave(menu_result_play);
}
