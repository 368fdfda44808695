// Fuzz target of the files the game reads as it starts. The first byte picks
// the file, the rest is its content, written into a scratch directory:
//   0 "SETUP.INI": a line the script reader refuses ends the program by
//     design, so the text is first read by a script that throws its errors;
//     only a text it takes is then read from the file, and must add the same
//     search directories;
//   1 the campaign progress: a short file is refused with the file error and
//     changes nothing; a read one has a chosen region on the map, offers
//     region 0 and nothing past the last region, and writes back what it
//     holds;
//   2 "SAVE\RES.DAT": the resolution stays within what the heap allows;
//   3 a world file's header: refused (the file error, or not a world file)
//     leaving the caller's header alone, or read as it stands in the file,
//     its sizes, players and climate in range (a headquarters off the map
//     is an unusable site, not a damaged file).
// Every heap byte taken must come back.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/base_error.h"
#include "engine/core/core_classes.h"
#include "engine/core/file.h"
#include "engine/core/game_values.h"
#include "engine/core/script.h"
#include "engine/core/script_error.h"
#include "engine/core/search_dirs.h"
#include "session/campaign_progress.h"
#include "session/saved_resolution.h"
#include "session/scratch_dos_dir.h"
#include "session/setup_ini.h"
#include "test_support/heap_balance.h"
#include "world/map/map_header.h"
#include "world/map/world_file.h"

namespace {

enum STARTUP_FILE : uint8_t { setup_ini, campaign_progress, saved_resolution, map_header, startup_file_count };

constexpr const char* kMapFile = "FUZZ.MAP";
constexpr uint16_t kUntouchedResolution = 1;

bool SetUp()
{
    UseTestHeap();
    RegisterCoreClasses();
    static SCRATCH_DOS_DIR directory("startup_files_fuzz");
    if (!directory.ok())
        __builtin_trap();
    std::filesystem::create_directory(directory.File("save"));
    return true;
}

void WriteFile(const char* name, const uint8_t* data, size_t size)
{
    engine::FILE file(name);
    file.Rewrite();
    file.Write(data, size);
    file.Close();
}

std::vector<std::string> TakeSearchDirs()
{
    std::vector<std::string> dirs;
    for (std::string& entry : engine::SearchDirs().entries) {
        dirs.push_back(entry);
        entry.clear();
    }
    return dirs;
}

void CheckSetupIni(const uint8_t* data, size_t size)
{
    {
        SCRIPT script;
        script.ThrowErrors(true);
        script.OpenText(data, size);
        try {
            ReadSetupScript(script);
        } catch (const SCRIPT_ERROR&) {
            TakeSearchDirs();
            return;
        }
    }
    const std::vector<std::string> from_text = TakeSearchDirs();
    WriteFile("SETUP.INI", data, size);
    ReadSetupIni();
    if (TakeSearchDirs() != from_text)
        __builtin_trap();
}

void CheckCampaignProgress(const uint8_t* data, size_t size)
{
    CAMPAIGN_PROGRESS = CAMPAIGN_PROGRESS_RECORD{};
    CAMPAIGN_PROGRESS.last_chosen_region = 4;
    const CAMPAIGN_PROGRESS_RECORD before = CAMPAIGN_PROGRESS;
    WriteFile(CAMPAIGN_PROGRESS_FILE, data, size);
    try {
        ReadMissionProgress();
    } catch (const BASE_ERROR&) {
        if (size >= sizeof(CAMPAIGN_PROGRESS_RECORD) || std::memcmp(&CAMPAIGN_PROGRESS, &before, sizeof before) != 0)
            __builtin_trap();
        return;
    }
    if (size < sizeof(CAMPAIGN_PROGRESS_RECORD) || CAMPAIGN_PROGRESS.last_chosen_region >= CAMPAIGN_REGIONS ||
        std::memcmp(CAMPAIGN_PROGRESS.won, data, sizeof CAMPAIGN_PROGRESS.won) != 0)
        __builtin_trap();
    if (!RegionAvailable(0))
        __builtin_trap();
    for (int n = CAMPAIGN_REGIONS; n < 256; ++n) {
        if (RegionAvailable(static_cast<uint8_t>(n)))
            __builtin_trap();
    }
    const CAMPAIGN_PROGRESS_RECORD read = CAMPAIGN_PROGRESS;
    WriteMissionProgress();
    CAMPAIGN_PROGRESS = CAMPAIGN_PROGRESS_RECORD{};
    ReadMissionProgress();
    if (std::memcmp(&CAMPAIGN_PROGRESS, &read, sizeof read) != 0)
        __builtin_trap();
}

void CheckSavedResolution(const uint8_t* data, size_t size)
{
    SCREEN_RESOLUTION = kUntouchedResolution;
    WriteFile(SAVED_RESOLUTION_FILE, data, size);
    ReadSavedResolution();
    if (size == 0 ? SCREEN_RESOLUTION != kUntouchedResolution : SCREEN_RESOLUTION > MaxResolutionIndex())
        __builtin_trap();
}

void CheckMapHeader(const uint8_t* data, size_t size)
{
    WriteFile(kMapFile, data, size);
    const MAP_HEADER untouched = EmptyMapHeader(2, 2, 1);
    MAP_HEADER header = untouched;
    bool read = false;
    try {
        read = ReadWorldFileHeader(kMapFile, header);
    } catch (const BASE_ERROR&) {
        read = false;
    }
    if (!read) {
        if (std::memcmp(&header, &untouched, sizeof header) != 0)
            __builtin_trap();
        return;
    }
    if (size < sizeof WORLD_FILE_MAGIC + sizeof header ||
        std::memcmp(&header, data + sizeof WORLD_FILE_MAGIC, sizeof header) != 0 ||
        FindMapHeaderFault(header) != nullptr)
        __builtin_trap();
    if (header.width == 0 || header.height == 0 || header.player_count == 0 ||
        header.player_count > MAP_HEADER_PLAYERS || header.climate > MAP_MAX_CLIMATE ||
        std::memchr(header.title, 0, sizeof header.title) == nullptr)
        __builtin_trap();
}

void Check(const uint8_t* data, size_t size)
{
    const uint8_t* content = data + 1;
    const size_t content_size = size - 1;
    switch (data[0] % startup_file_count) {
    case setup_ini:
        CheckSetupIni(content, content_size);
        break;
    case campaign_progress:
        CheckCampaignProgress(content, content_size);
        break;
    case saved_resolution:
        CheckSavedResolution(content, content_size);
        break;
    default:
        CheckMapHeader(content, content_size);
        break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = SetUp();
    (void)ready;
    if (size == 0 || size > (1u << 16))
        return 0;
    RunHeapBalanced([&] { Check(data, size); });
    return 0;
}
