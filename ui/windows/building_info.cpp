// The building window's panel: the building's picture with its inputs,
// workers, products and soldiers, or the storehouse's stock; redrawn only
// when a hash of the building's records changes.
#include <cstdio>

#include "engine/gfx/bob.h"
#include "engine/gfx/clip.h"
#include "engine/gui/button.h"
#include "engine/gui/gui_hooks.h"
#include "engine/gui/gui_pictures.h"
#include "engine/gui/gui_texts.h"
#include "session/resources/resource_set.h"
#include "session/screen_utilities.h"
#include "ui/landscape/object_drawing.h"
#include "ui/windows/building_window.h"
#include "ui/windows/demolish_window.h"
#include "world/data_layout.h"
#include "world/economy/building_types.h"
#include "world/economy/job_table.h"
#include "world/pools/building_pool.h"
#include "world/pools/garrison_pool.h"
#include "world/pools/harbour_pool.h"
#include "world/pools/store_pool.h"
#include "world/pools/ware_table.h"
#include "world/world_ptrs.h"

namespace {

constexpr uint16_t TEXT_FONT = 2;
constexpr uint8_t TEXT_COLOUR = 1;
constexpr uint8_t EMPTY_COUNT_COLOUR = 136;
constexpr int32_t SITE_TEXT = 505;
constexpr int32_t NO_WORKER_TEXT = 544;
constexpr int32_t RESERVE_HEADING = 272;
constexpr int ICON_STEP = 24;
constexpr int CELL_HALF = 14;
// Each pass remaps the result of the pass before it, so raising this number strengthens the
// effect.
constexpr int DIM_PASSES = 3;
constexpr uint8_t ANIMAL_KEEPER_JOB = 29;
constexpr uint8_t ANIMAL_YARD_TYPE = 8;
constexpr uint8_t MILITARY_LEFT_WARE = 28;
constexpr uint8_t MILITARY_RIGHT_WARE = 29;

// Null while no resource set is current; WareIcon and JobIcon hand that null on to their callers.
BOB* GuiSprite(uint32_t n)
{
    return CURRENT_RESOURCES != nullptr ? CURRENT_RESOURCES->ClimateSprite(n) : nullptr;
}

// A ware number outside the table yields null instead of reading past WARE_TABLE. Only the low
// byte of the picture field counts as the offset into the ware sprites.
BOB* WareIcon(uint8_t ware)
{
    return ware < ware_kind_count ? GuiSprite(data_layout::ware_window_first + (WARE_TABLE[ware].picture & 0xFF))
                                  : nullptr;
}

BOB* JobIcon(uint8_t job)
{
    const JOB_ROW* row = GetJobRow(job);
    return row != nullptr ? GuiSprite(data_layout::job_icon_first + row->picture) : nullptr;
}

/// An icon in the cell frame, the cell's top-left corner at (x, y).
void DrawFramed(CLIP& area, BOB* icon, int x, int y)
{
    // The frame goes first because the icon is drawn over it at the same point, 14 pixels in from
    // the cell's corner.
    DrawPicture(GuiSprite(data_layout::inventory_cell_frame), area, x + CELL_HALF, y + CELL_HALF);
    DrawPicture(icon, area, x + CELL_HALF, y + CELL_HALF);
}

// Remaps all pixels of the rectangle, background included, so whatever should stay bright has to
// be drawn after this call.
void Dim(CLIP& area, const RECT& rect)
{
    for (int pass = 0; pass < DIM_PASSES; ++pass) RemapSurfaceRect(area, rect, GUI_UI.resource_remap(3));
}

// The text is centred in a box 40 pixels wide that ends at `right`, so its own right edge moves
// with its length. For right = 98 the box runs from 58 to 98.
void WriteRightAligned(CLIP& area, int right, int y, const char* text, uint8_t colour)
{
    WriteCentred(area, RECT{static_cast<int16_t>(right - 40), static_cast<int16_t>(y), 40, 12}, text, TEXT_FONT,
                 colour);
}

/// A row of `count` icons `spacing` apart centred on x, the first `present`
/// of them bright and the rest dimmed.
void DrawIconRow(CLIP& area, BOB* icon, int centre_x, int y, int count, int present, int spacing)
{
    if (count <= 0) return;
    // Half the span lies on each side of the centre. Four icons 24 apart around x 100 start at 100
    // - 36 = 64 and end at 136.
    const int first_x = centre_x - (count - 1) * spacing / 2;
    for (int i = 0; i < count; ++i) DrawPicture(icon, area, first_x + spacing * i, y);
    // The order matters: all icons are drawn, the whole strip is dimmed, then the present ones are
    // drawn again at full brightness. For the four icons above the strip starts at 52 and is 3 *
    // 24 + 24 = 96 wide.
    Dim(area, RECT{static_cast<int16_t>(first_x - 12), static_cast<int16_t>(y - 12),
                   static_cast<int16_t>((count - 1) * spacing + ICON_STEP), 24});
    // The second bound keeps a `present` larger than `count` from drawing beyond the strip.
    for (int i = 0; i < present && i < count; ++i) DrawPicture(icon, area, first_x + spacing * i, y);
}

}  // namespace

BUILDING_INFO::BUILDING_INFO(const RECT& rect, BUILDING_WINDOW& window, uint16_t building)
    : PANEL(rect, 0, 0), window_(window), building_(building)
{
    // Taking the hash here means the first Refresh reports a change only if the records differ
    // from those at construction.
    last_hash_ = CurrentHash();
}

// Sums up what the panel watches in one number, or 0 once the building is no longer in use. Until
// the building is complete its own record is enough. After that a storehouse mixes in its store
// record and a harbour its expedition state, since both live outside the building record and would
// otherwise change unnoticed.
uint32_t BUILDING_INFO::CurrentHash() const
{
    const BUILDING* record = BuildingInUse(building_);
    if (record == nullptr) return 0;
    uint32_t hash = HashBytes(reinterpret_cast<const uint8_t*>(record), sizeof *record) + building_;
    if (record->TestState(building_state::complete) == 0) return hash;
    if (record->GetCategory() == building_window_class::storehouse) {
        if (const STORE* store = StoreOfBuilding(*record))
            hash ^= HashBytes(reinterpret_cast<const uint8_t*>(store), sizeof *store);
    }
    if (record->type == building_type::harbour) {
        if (const HARBOUR* harbour = HarbourOfBuilding(*record)) hash ^= harbour->expedition;
    }
    return hash;
}

// Does nothing once the building is gone. The new hash is stored before the window is told, so one
// change is passed on once. OnBuildingChanged then updates the controls and invalidates the
// window.
void BUILDING_INFO::Refresh()
{
    if (BuildingInUse(building_) == nullptr) return;
    const uint32_t hash = CurrentHash();
    if (hash == last_hash_) return;
    last_hash_ = hash;
    window_.OnBuildingChanged();
}

void BUILDING_INFO::Draw(CLIP& surface, const RECT& clip)
{
    if (WindowIconified()) return;
    PANEL::Draw(surface, clip);
    CLIP area(&surface, PixelRect(surface, clip));
    // The drawing methods called below dereference BuildingInUse without a test of their own and
    // rely on this one.
    const BUILDING* record = BuildingInUse(building_);
    if (!area.HasPixels() || record == nullptr) return;
    const RECT r = RelativeTo(rect_, clip);
    const uint16_t window_class = window_.WindowClass();
    // The window's class is brought up to date in OnBuildingChanged, so it can lag behind the
    // record. Testing the state as well draws the site picture as soon as the record says
    // levelling or site.
    if (window_class == building_window_class::site ||
        record->TestState(building_state::levelling | building_state::site) != 0) {
        DrawSite(area, r);
        return;
    }
    switch (window_class) {
    case building_window_class::production:
        DrawProduction(area, r);
        break;
    case building_window_class::storehouse:
        DrawStorehouse(area, r);
        break;
    case building_window_class::military:
        DrawMilitary(area, r);
        break;
    default:
        break;
    }
}

void BUILDING_INFO::DrawSite(CLIP& area, const RECT& r) const
{
    PaintBuildingPicture(building_, area, r.x + r.w / 2, r.y + r.h - 85);
    WriteCentred(area, RECT{r.x, static_cast<int16_t>(r.y + 22), r.w, 12}, GetText(SITE_TEXT), TEXT_FONT,
                 TEXT_COLOUR);
}

// Draws one group of icons per input ware: the capacity sets its length and the stock decides how
// many are bright. `spacing` is the distance between icons within a group, and `centre_offset`
// shifts all groups sideways.
void BUILDING_INFO::DrawInputRows(CLIP& area, const RECT& r, int spacing, int centre_offset) const
{
    const BUILDING& record = *BuildingInUse(building_);
    const BUILDING_TYPE& type = BUILDING_TYPES[record.type];
    // The list ends at the first `none` entry or after four inputs, so an entry behind a gap is
    // not drawn.
    int inputs = 0;
    while (inputs < 4 && type.inputs[inputs] != BUILDING_TYPE::none) ++inputs;
    const int centre = r.x + r.w / 2 + centre_offset;
    for (int k = 0; k < inputs; ++k) {
        const int count = type.input_capacities[k];
        const int present = record.GetInputCount(static_cast<uint8_t>(k));
        BOB* icon = WareIcon(type.inputs[k]);
        if (record.IsMine()) {
            // A mine's inputs stand side by side in one row.
            const int x = centre - 48 * (inputs - 1) / 2 + 48 * k;
            DrawIconRow(area, icon, x, r.y + 50, count, present, spacing);
        } else {
            // Other buildings get one row per input, 28 pixels below the last: y 50, 78, 106 and
            // 134 from the panel's top.
            DrawIconRow(area, icon, centre, r.y + 50 + 28 * k, count, present, spacing);
        }
    }
}

void BUILDING_INFO::DrawProduction(CLIP& area, const RECT& r) const
{
    const BUILDING& record = *BuildingInUse(building_);
    const BUILDING_TYPE& type = BUILDING_TYPES[record.type];
    PaintBuildingPicture(building_, area, r.x + r.w / 2, r.y + r.h - 105);
    DrawInputRows(area, r, ICON_STEP, 0);
    // The worker's icon takes the top left corner and is left out for a type without a job. The
    // corner opposite shows what the building yields.
    if (type.job != BUILDING_TYPE::none) DrawFramed(area, JobIcon(type.job), r.x + 17, r.y + 17);
    if (record.TestState(building_state::occupied) == 0)
        WriteCentred(area, RECT{r.x, static_cast<int16_t>(r.y + 28), r.w, 12}, GetText(NO_WORKER_TEXT), TEXT_FONT,
                     TEXT_COLOUR);
    // This type shows a job icon where the others show their product, and returns before the ware
    // outputs would be drawn over it.
    if (record.type == ANIMAL_YARD_TYPE) {
        DrawFramed(area, JobIcon(ANIMAL_KEEPER_JOB), r.x + r.w - 31, r.y + 17);
        return;
    }
    const uint8_t outputs[2] = {type.output, type.second_output};
    // Stops at the first `none`, so a second output appears only together with a first one, one
    // icon step to its left.
    for (int k = 0; k < 2 && outputs[k] != BUILDING_TYPE::none; ++k)
        DrawFramed(area, WareIcon(outputs[k]), r.x + r.w - 31 - ICON_STEP * k, r.y + 17);
}

void BUILDING_INFO::DrawMilitary(CLIP& area, const RECT& r) const
{
    const BUILDING& record = *BuildingInUse(building_);
    const BUILDING_TYPE& type = BUILDING_TYPES[record.type];
    PaintBuildingPicture(building_, area, r.x + r.w / 2, r.y + r.h - 90);
    DrawFramed(area, WareIcon(MILITARY_LEFT_WARE), r.x + 17, r.y + 17);
    DrawFramed(area, WareIcon(MILITARY_RIGHT_WARE), r.x + r.w - 31, r.y + 17);
    DrawInputRows(area, r, 22, 0);
    const int slots = type.garrison_capacity;
    if (slots <= 0) return;
    // Centres the soldier slots as DrawIconRow centres icons. Six slots start 5 * 22 / 2 = 55
    // pixels left of the middle, and the dimmed strip behind them is 5 * 22 + 24 = 134 wide.
    const int first_x = r.x + r.w / 2 - (slots - 1) * 22 / 2;
    Dim(area, RECT{static_cast<int16_t>(first_x - 12), static_cast<int16_t>(r.y + 76),
                   static_cast<int16_t>((slots - 1) * 22 + ICON_STEP), 24});
    const GARRISON_POOL* garrisons = WORLD_PTRS.garrisons;
    // The dimmed strip is already drawn at this point, so a building without a garrison record
    // shows empty slots.
    if (garrisons == nullptr || !garrisons->IsInUse(record.GetGarrison())) return;
    const GARRISON& garrison = *garrisons->GetRecord(record.GetGarrison());
    int slot = 0;
    for (int rank = 0; rank < SOLDIER_RANKS; ++rank) {
        // `slot` runs on across the ranks, so soldiers stand side by side from the lowest rank up.
        // With two of rank 0 and one of rank 1 they fill slots 0, 1 and 2. The test against
        // `slots` keeps a larger garrison inside the strip.
        for (int n = 0; n < garrison.ranks[rank] && slot < slots; ++n, ++slot)
            DrawPicture(JobIcon(static_cast<uint8_t>(FIRST_SOLDIER_JOB + rank)), area, first_x + 22 * slot, r.y + 88);
    }
}

void BUILDING_INFO::DrawStorehouse(CLIP& area, const RECT& r) const
{
    const BUILDING& record = *BuildingInUse(building_);
    const STORE* store = StoreOfBuilding(record);
    if (store == nullptr) return;
    char text[24];
    // The reserve page comes from the building record rather than the store, and returns before
    // the marker pictures are fetched, so it has nothing to release.
    if (page_ == building_page::reserve) {
        WriteCentred(area, RECT{r.x, static_cast<int16_t>(r.y + 65), r.w, 12}, GetText(RESERVE_HEADING), TEXT_FONT,
                     TEXT_COLOUR);
        for (int rank = 0; rank < SOLDIER_RANKS; ++rank) {
            const auto job = static_cast<uint8_t>(FIRST_SOLDIER_JOB + rank);
            std::snprintf(text, sizeof text, "%d/%d", record.GetReservePresent(job), record.GetReserveWanted(job));
            // Positions here are given in window coordinates; subtracting rect_ makes them
            // relative to the panel. The rows are 30 pixels apart, the same step BuildPage uses
            // for the minus and plus buttons.
            WriteRightAligned(area, r.x + 98 - rect_.x, r.y + 92 + 30 * rank - rect_.y, text, TEXT_COLOUR);
            DrawFramed(area, JobIcon(job), r.x + 22 - rect_.x, r.y + 98 + 30 * rank - rect_.y);
        }
        return;
    }
    // Both markers are fetched once for all cells and released after the loop. A return added in
    // between would have to release them too.
    BOB* stop_marker = GetIconPicture("io204");
    BOB* send_marker = GetIconPicture("io203");
    const int cells = page_ == building_page::wares ? STOREHOUSE_WARE_CELLS : STOREHOUSE_JOB_CELLS;
    for (int n = 0; n < cells; ++n) {
        // Cells lie in the window's coordinates; the panel starts at rect_.
        const RECT cell = StorehouseCellRect(n);
        const int x = r.x + cell.x - rect_.x;
        const int y = r.y + cell.y - rect_.y;
        const bool wares = page_ == building_page::wares;
        // On the wares page the cell number is the ware number. On the people page
        // BUILDING_PEOPLE_ORDER maps it to a job, and ToggleCellFlag uses the same mapping, so a
        // click changes the item that is shown.
        const uint8_t item = wares ? static_cast<uint8_t>(n) : BUILDING_PEOPLE_ORDER[n];
        const int count = wares ? store->ware_counts[item] : store->job_counts[item];
        DrawFramed(area, wares ? WareIcon(item) : JobIcon(item), x, y);
        DrawPicture(GuiSprite(data_layout::count_backing), area, x + CELL_HALF, y + 32);
        std::snprintf(text, sizeof text, "%d", count);
        // A count of zero is still written, in the colour for empty cells.
        WriteCentred(area, RECT{static_cast<int16_t>(x), static_cast<int16_t>(y + 27), CELL_HALF * 2, 10}, text,
                     TEXT_FONT, count > 0 ? TEXT_COLOUR : EMPTY_COUNT_COLOUR);
        const bool stopped = wares ? store->IsWareStopped(item) : store->IsJobStopped(item);
        const bool sent = wares ? store->IsWareSentOut(item) : store->IsJobSentOut(item);
        // The two flags are independent, so a cell can carry both markers, 16 pixels apart.
        if (stopped) DrawPicture(stop_marker, area, x + 6, y + 6);
        if (sent) DrawPicture(send_marker, area, x + 22, y + 6);
    }
    ReleaseGuiPicture(stop_marker);
    ReleaseGuiPicture(send_marker);
}
