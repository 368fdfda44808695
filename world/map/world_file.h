// The world file, the one format that crosses programs: the editor and the
// data-set tool write it, the game reads it to start a game on a map and
// to show a map in its chooser. Layout: "WORLD_V1.0", the 82-byte
// MAP_HEADER, the 250 region records, the landscape in its plain form, the
// animal list ended by the byte 255.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/file.h"
#include "world/map/landscape.h"
#include "world/map/map_header.h"
#include "world/map/region_type.h"

inline constexpr char WORLD_FILE_MAGIC[10] = {'W', 'O', 'R', 'L', 'D', '_', 'V', '1', '.', '0'};
inline constexpr uint8_t MAP_ANIMAL_LIST_END = 255;
// Map animal kinds are 1 .. this; the editor offers no other and the game
// knows no other.
inline constexpr uint8_t MAP_ANIMAL_KIND_COUNT = 6;

// One animal of the map: its kind as the editor stores it and its node.
struct MAP_ANIMAL {
    uint8_t kind;  // 1 .. MAP_ANIMAL_KIND_COUNT
    uint16_t x;
    uint16_t y;

    friend bool operator==(const MAP_ANIMAL&, const MAP_ANIMAL&) = default;
};

// Everything a world file holds.
class WORLD_FILE {
public:
    WORLD_FILE();
    ~WORLD_FILE();
    WORLD_FILE(const WORLD_FILE&) = delete;
    WORLD_FILE& operator=(const WORLD_FILE&) = delete;

    /// The landscape passes to the caller, who deletes it with OBJECT::Delete.
    LANDSCAPE* TakeLandscape();
    /// Takes ownership of a landscape (the previous one is deleted).
    void SetLandscape(LANDSCAPE* landscape);

    MAP_HEADER header;
    REGION_RECORD regions[REGION_COUNT];
    LANDSCAPE* landscape = nullptr;  // owned
    std::vector<MAP_ANIMAL> animals;  // as read; a writer takes the figure layer's
};

/** Reads a world file from the stream's current position. Returns false,
 *  having read only the ten magic bytes, when they are not "WORLD_V1.0".
 *  A damaged file throws the file error naming what is wrong; the content
 *  is then unchanged and the layers published before stay published. On
 *  success the new landscape is published. */
bool ReadWorldStream(engine::FILE& stream, WORLD_FILE& content);
/** Opens the file read-only (search directories apply) and reads it. */
bool ReadWorldFile(const char* path, WORLD_FILE& content);

/** Reads magic and header only (the game's chooser and start menu); false
 *  when the magic differs, the file error when the header is damaged. */
bool ReadWorldFileHeader(const char* path, MAP_HEADER& header);

/** Writes the content; content that could not be read back is refused with
 *  the file error before anything is written. The animal list written is
 *  the landscape's figure layer (CollectMapAnimals), whatever the content's
 *  list held; the content's list becomes the one written. */
void WriteWorldStream(engine::FILE& stream, WORLD_FILE& content);
/** Writes the world file; content that could not be read back is refused
 *  before the file is touched. */
void WriteWorldFile(const char* path, WORLD_FILE& content);

/** The animal list of the editor's figure layer: every node whose figure
 *  word has a low byte other than 0, row by row; a low byte of 255 (the
 *  list's end mark, and "no figure" in a game's layer) is no animal. */
std::vector<MAP_ANIMAL> CollectMapAnimals(const LANDSCAPE& landscape);

/** What is wrong with a header (size, player count, climate, texts without
 *  their end, headquarters outside the map); null when it is sound. */
const char* FindMapHeaderFault(const MAP_HEADER& header);
