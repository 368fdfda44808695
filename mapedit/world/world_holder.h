// The editor's one world: its landscape, header, map size, climate, map
// cursor and animation phase, and the operations that make a new world,
// change its size and move it to and from a world file. The region table
// is the world's own (REGION_TABLE).
#pragma once

#include <cstdint>

#include "mapedit/world/world_file_result.h"
#include "mapedit/world/world_holder_hooks.h"
#include "world/map/landscape.h"
#include "world/map/map_header.h"
#include "world/map/map_pos.h"

inline constexpr uint16_t EDITOR_START_MAP_SIZE = 96;
inline constexpr uint8_t NEW_WORLD_HEIGHT = 10;
inline constexpr uint8_t NEW_WORLD_PLAYER_COUNT = 3;
inline constexpr uint8_t CLEARED_HEIGHT = 20;
// Editor texts that name a new world.
inline constexpr int TEXT_NEW_WORLD_TITLE = 58;
inline constexpr int TEXT_NEW_WORLD_INFO = 43;

class WORLDHOLDER {
public:
    /// Registers itself as the editor's holder and makes a new world of the
    /// size and climate.
    explicit WORLDHOLDER(WORLDHOLDER_HOOKS hooks = {}, uint16_t width = EDITOR_START_MAP_SIZE,
                         uint16_t height = EDITOR_START_MAP_SIZE, uint8_t climate = 0);
    ~WORLDHOLDER();
    WORLDHOLDER(const WORLDHOLDER&) = delete;
    WORLDHOLDER& operator=(const WORLDHOLDER&) = delete;

    /// Flat water of height 10 in the map size and climate; the header
    /// names it, gives it 3 players and no headquarters, and keeps its
    /// check byte and player characters.
    void NewWorld();
    /// A new landscape of the size with cleared layers; the header takes
    /// the size and loses every headquarters (their marks went with the
    /// old landscape).
    void Resize(uint16_t width, uint16_t height);
    /// Replaces the landscape by an all-zero one of the size, published.
    void CreateLandscape(uint16_t width, uint16_t height);
    /// Heights 20, owner 7, every other stored layer but build quality,
    /// shading and regions 0.
    void ClearLayers();
    /// Every region record 0.
    void ClearRegions();

    /// Checks and prepares the world, then writes it through a temporary
    /// file renamed over `path` at the end; a failure leaves the old file
    /// and the world as they were and says why.
    WORLD_FILE_RESULT SaveWorld(const char* path);
    /// Reads the file read-only; a file that is no world file, or one that
    /// is damaged, leaves the current world as it was.
    WORLD_FILE_RESULT LoadWorld(const char* path);

    /// The map size words; the new-map window sets them before Resize.
    void SetMapSize(uint16_t width, uint16_t height);
    uint16_t MapWidth() const { return width_; }
    uint16_t MapHeight() const { return height_; }
    /// The climate word; a change reloads the climate's graphics.
    void SetClimate(uint8_t climate);
    uint8_t Climate() const { return climate_; }

    /// phase8 = (phase8 + steps) mod 8; once per pass of the main loop.
    void AdvanceAnimationPhases(int steps);
    uint8_t Phase8() const { return phase8_; }

    LANDSCAPE* Landscape() const { return landscape_; }
    /// The shared map cursor; its size always equals the map size.
    MAPPOS& Cursor() { return cursor_; }
    WORLDHOLDER_HOOKS& Hooks() { return hooks_; }
    /// An editor text through the hook; empty when none is set.
    std::string Text(int text_id) const;

    MAP_HEADER header{};

private:
    void ClearHeadquarters();

    WORLDHOLDER_HOOKS hooks_;
    LANDSCAPE* landscape_ = nullptr;  // owned, published
    MAPPOS cursor_;
    uint16_t width_;
    uint16_t height_;
    uint8_t climate_;
    uint8_t phase8_ = 0;
};

/** The editor's holder while one exists, else null. */
WORLDHOLDER* CurrentWorldHolder();
