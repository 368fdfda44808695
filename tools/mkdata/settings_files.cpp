// The game tree's settings files.
#include "tools/mkdata/settings_files.h"

#include "tools/mkdata/text_file.h"
#include "world/missions/mission_unlocks.h"

// Builds the contents of four small settings files and writes them to fixed places below the game
// root.
std::string SetupIniText() { return CrLfText({"[SYSTEM]", "LANGUAGE=2", "EDIT_SCREEN=0"}); }

std::string MissionUnlockText() { return std::string(MISSION_UNLOCKS_INITIAL, MISSION_UNLOCK_COUNT); }

std::string MusicDriverIniText() { return CrLfText({"[MDI]", "DRIVER=SYNTH"}); }

std::string EffectsDriverIniText() { return CrLfText({"[DIG]", "DRIVER=MIXER", "RATE=22050"}); }

void WriteSettingsFiles(const std::string& game_root)
{
    // The names are appended without a separator, so the root must end in one: "C:\" gives
    // "C:\SETUP.INI".
    WriteBytesFile((game_root + "SETUP.INI").c_str(), SetupIniText());
    WriteBytesFile((game_root + "SAVE\\MISSION.DAT").c_str(), MissionUnlockText());
    WriteBytesFile((game_root + "DRIVERS\\MDI.INI").c_str(), MusicDriverIniText());
    WriteBytesFile((game_root + "DRIVERS\\DIG.INI").c_str(), EffectsDriverIniText());
}
