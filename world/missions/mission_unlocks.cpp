// The mission unlock file, read and written back through a temporary file.
#include "world/missions/mission_unlocks.h"

#include <cstring>

#include "engine/core/base_error.h"
#include "engine/core/dos_utils.h"
#include "engine/core/file.h"

bool UnlockMissions(const uint16_t (&missions)[3])
{
    char bytes[MISSION_UNLOCK_COUNT];
    std::memcpy(bytes, MISSION_UNLOCKS_INITIAL, sizeof bytes);
    try {
        // A short file keeps the initial bytes for the missions it lacks.
        if (FileExists(MISSION_UNLOCKS_FILE)) {
            engine::FILE file(MISSION_UNLOCKS_FILE);
            file.Reset(engine::file_read);
            file.Read(bytes, sizeof bytes);
            file.Close();
        }
        for (const uint16_t mission : missions) {
            if (mission < MISSION_UNLOCK_COUNT)
                bytes[mission] = MISSION_UNLOCKED;
        }
        engine::FILE file(MISSION_UNLOCKS_TEMPORARY);
        file.Rewrite();
        file.Write(bytes, sizeof bytes);
        file.Close();
        engine::ReplaceFile(MISSION_UNLOCKS_TEMPORARY, MISSION_UNLOCKS_FILE);
    } catch (const BASE_ERROR&) {
        // The file layer has printed what went wrong; the mission stays won.
        return false;
    }
    return true;
}
