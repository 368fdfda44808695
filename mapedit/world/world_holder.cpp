// The editor's world holder: new worlds, size changes, and the world file.
#include "mapedit/world/world_holder.h"

#include <cstring>
#include <new>
#include <utility>

#include "engine/core/base_error.h"
#include "engine/gfx/map_layers.h"
#include "mapedit/world/editor_build_quality.h"
#include "mapedit/world/new_world_terrain.h"
#include "mapedit/world/prepare_for_save.h"
#include "mapedit/world/world_check.h"
#include "world/map/build_quality.h"
#include "world/map/region_table.h"
#include "world/map/world_file.h"

namespace {

constexpr uint8_t NO_OWNER = 7;

WORLDHOLDER* CURRENT_HOLDER = nullptr;

void Run(const std::function<void()>& hook)
{
    if (hook)
        hook();
}

// Keeps the pointer's wait shape exactly around one save or load.
class SAVE_LOAD_WAIT {
public:
    explicit SAVE_LOAD_WAIT(WORLDHOLDER_HOOKS& hooks) : hooks_(hooks) { Run(hooks_.save_load_begin); }
    ~SAVE_LOAD_WAIT() { Run(hooks_.save_load_end); }
    SAVE_LOAD_WAIT(const SAVE_LOAD_WAIT&) = delete;
    SAVE_LOAD_WAIT& operator=(const SAVE_LOAD_WAIT&) = delete;

private:
    WORLDHOLDER_HOOKS& hooks_;
};

// Lends the holder's landscape to a world file for writing and takes it
// back on every way out, so the file never deletes it.
class LENT_LANDSCAPE {
public:
    LENT_LANDSCAPE(WORLD_FILE& content, LANDSCAPE* landscape) : content_(content) { content_.SetLandscape(landscape); }
    ~LENT_LANDSCAPE() { content_.TakeLandscape(); }
    LENT_LANDSCAPE(const LENT_LANDSCAPE&) = delete;
    LENT_LANDSCAPE& operator=(const LENT_LANDSCAPE&) = delete;

private:
    WORLD_FILE& content_;
};

void CopyHeaderText(char (&field)[MAP_HEADER_TEXT_BYTES], const std::string& text)
{
    std::memset(field, 0, sizeof field);
    std::memcpy(field, text.data(), std::min(text.size(), sizeof field - 1));
}

void FillLayer(MapLayer layer, uint8_t value)
{
    std::memset(MapLayerBase(layer), value, static_cast<size_t>(MAP_LAYERS.width) * MAP_LAYERS.height);
}

WORLD_FILE_RESULT Failure(std::string message)
{
    return WORLD_FILE_RESULT{WorldFileOutcome::Failed, std::move(message)};
}

}  // namespace

WORLDHOLDER::WORLDHOLDER(WORLDHOLDER_HOOKS hooks, uint16_t width, uint16_t height, uint8_t climate)
    : hooks_(std::move(hooks)), width_(width), height_(height), climate_(climate)
{
    header = EmptyMapHeader(width, height, NEW_WORLD_PLAYER_COUNT);
    CURRENT_HOLDER = this;
    SetBuildQualityRules(BuildQualityRules::Editor);
    NewWorld();
    phase8_ = 0;
}

WORLDHOLDER::~WORLDHOLDER()
{
    DeleteAndClear(landscape_);
    if (CURRENT_HOLDER == this)
        CURRENT_HOLDER = nullptr;
    SetBuildQualityRules(BuildQualityRules::Game);
}

void WORLDHOLDER::NewWorld()
{
    cursor_.SetSize(width_, height_);
    CreateLandscape(width_, height_);
    Run(hooks_.reset_views);
    SetAllHeights(NEW_WORLD_HEIGHT, TERRAIN_WATER);
    mapedit::UpdateShadingAll();
    Run(hooks_.refresh_minimaps);
    header.width = width_;
    header.height = height_;
    header.player_count = NEW_WORLD_PLAYER_COUNT;
    CopyHeaderText(header.title, Text(TEXT_NEW_WORLD_TITLE));
    CopyHeaderText(header.info_text, Text(TEXT_NEW_WORLD_INFO));
    header.climate = climate_;
    ClearHeadquarters();
}

void WORLDHOLDER::Resize(uint16_t width, uint16_t height)
{
    SetMapSize(width, height);
    CreateLandscape(width, height);
    cursor_.SetSize(width, height);
    ClearLayers();
    header.width = width;
    header.height = height;
    ClearHeadquarters();
}

void WORLDHOLDER::CreateLandscape(uint16_t width, uint16_t height)
{
    // The new one is made before the old one goes, so that running out of
    // memory leaves the old world in place.
    LANDSCAPE* created = new LANDSCAPE(width, height);
    DeleteAndClear(landscape_);
    landscape_ = created;
    landscape_->PublishLayers();
}

void WORLDHOLDER::ClearLayers()
{
    cursor_.SetSize(width_, height_);
    FillLayer(MapLayer::Height, CLEARED_HEIGHT);
    for (MapLayer layer : {MapLayer::TerrainB, MapLayer::TerrainA, MapLayer::ObjectLow, MapLayer::ObjectHigh,
                           MapLayer::FigureLow, MapLayer::FigureHigh, MapLayer::RoadMarks, MapLayer::Marks,
                           MapLayer::Resources})
        FillLayer(layer, 0);
    FillLayer(MapLayer::Ownership, NO_OWNER);
}

void WORLDHOLDER::ClearRegions()
{
    ClearRegionTable();
}

WORLD_FILE_RESULT WORLDHOLDER::SaveWorld(const char* path)
{
    SAVE_LOAD_WAIT wait(hooks_);
    try {
        if (!mapedit::PrepareWorldForSave())
            return Failure("The map has more than 250 separate areas of land and water and cannot be stored.");
        // Checked on the prepared world, so the flag describes what is stored.
        header.check_failed = CheckWorld(header).failed ? 1 : 0;
        WORLD_FILE content;
        content.header = header;
        std::memcpy(content.regions, REGION_TABLE, sizeof content.regions);
        LENT_LANDSCAPE lent(content, landscape_);
        WriteWorldFile(path, content);
    } catch (const BASE_ERROR& error) {
        return Failure(error.what());
    } catch (const std::bad_alloc&) {
        return Failure("Not enough memory to save the world.");
    }
    return WORLD_FILE_RESULT{};
}

WORLD_FILE_RESULT WORLDHOLDER::LoadWorld(const char* path)
{
    SAVE_LOAD_WAIT wait(hooks_);
    WORLD_FILE content;
    try {
        if (!ReadWorldFile(path, content))
            return WORLD_FILE_RESULT{WorldFileOutcome::NotAWorld, {}};
    } catch (const BASE_ERROR& error) {
        return Failure(error.what());
    } catch (const std::bad_alloc&) {
        return Failure("Not enough memory to load the world.");
    }

    // The editor draws an animal by its kind, so it takes no kind it does
    // not offer (a game just leaves such an animal out).
    for (const MAP_ANIMAL& animal : content.animals) {
        if (animal.kind > MAP_ANIMAL_KIND_COUNT) {
            landscape_->PublishLayers();
            return Failure(std::string(path) + ": an animal of unknown kind " + std::to_string(animal.kind));
        }
    }

    // The file is sound and its landscape published: from here on nothing
    // can fail.
    header = content.header;
    SetMapSize(header.width, header.height);
    std::memcpy(REGION_TABLE, content.regions, sizeof content.regions);
    DeleteAndClear(landscape_);
    landscape_ = content.TakeLandscape();
    // The animals are the list's: whatever else the stored figure layers
    // hold is no animal.
    FillLayer(MapLayer::FigureLow, 0);
    FillLayer(MapLayer::FigureHigh, 0);
    for (const MAP_ANIMAL& animal : content.animals)
        SetNodeFigure(static_cast<int16_t>(animal.x), static_cast<int16_t>(animal.y), animal.kind);
    SetClimate(header.climate);

    cursor_.SetSize(width_, height_);
    Run(hooks_.reset_views);
    mapedit::UpdateShadingAll();
    Run(hooks_.redraw_views);
    Run(hooks_.refresh_minimaps);
    Run(hooks_.reopen_world_windows);
    return WORLD_FILE_RESULT{};
}

void WORLDHOLDER::SetMapSize(uint16_t width, uint16_t height)
{
    width_ = width;
    height_ = height;
}

void WORLDHOLDER::SetClimate(uint8_t climate)
{
    if (climate == climate_)
        return;
    climate_ = climate;
    if (hooks_.reload_climate_graphics)
        hooks_.reload_climate_graphics(climate);
}

void WORLDHOLDER::AdvanceAnimationPhases(int steps)
{
    phase8_ = static_cast<uint8_t>(((phase8_ + steps) % 8 + 8) % 8);
}

std::string WORLDHOLDER::Text(int text_id) const
{
    return hooks_.text ? hooks_.text(text_id) : std::string();
}

void WORLDHOLDER::ClearHeadquarters()
{
    for (int p = 0; p < MAP_HEADER_PLAYERS; ++p) {
        header.hq_x[p] = MAP_NO_POSITION;
        header.hq_y[p] = MAP_NO_POSITION;
    }
}

WORLDHOLDER* CurrentWorldHolder()
{
    return CURRENT_HOLDER;
}
