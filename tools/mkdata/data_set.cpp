// The order in which the data set is made. Each maker writes through the
// engine into the game tree, the current directory.
#include "tools/mkdata/data_set.h"

#include "engine/core/dos_utils.h"
#include "platform/dos/dos_services.h"
#include "tools/mkdata/anim/anim_programs.h"
#include "tools/mkdata/boats/boat_lists.h"
#include "tools/mkdata/climate_files.h"
#include "tools/mkdata/dos_tree.h"
#include "tools/mkdata/engine_archive_maker.h"
#include "tools/mkdata/game_folders.h"
#include "tools/mkdata/game_texts.h"
#include "tools/mkdata/gui_archive.h"
#include "tools/mkdata/installer_cd.h"
#include "tools/mkdata/landscape/landscape_lists.h"
#include "tools/mkdata/manifest.h"
#include "tools/mkdata/nation/mission_list.h"
#include "tools/mkdata/nation/nation_lists.h"
#include "tools/mkdata/mkdata_error.h"
#include "tools/mkdata/name_texts.h"
#include "tools/mkdata/settings_files.h"
#include "tools/mkdata/sound_files.h"
#include "tools/mkdata/walkers/walker_sets.h"
#include "tools/mkdata/worlds/world_files.h"

namespace {

/// The manifests of the game tree, the CD tree and the CD-audio folder.
constexpr const char* kManifestNames[] = {"GAME.MAN", "CD.MAN", "CDAUDIO.MAN"};

void MakeGameFolders(const std::string& game_root)
{
    for (size_t i = 0; i < GAME_FOLDERS_COUNT; ++i)
        MakeDosFolder(game_root + GAME_FOLDERS[i]);
}

/// The GUI archive is built in the staging folder and copied, so that its
/// files get upper-case names like every file of the data set.
void MakeGuiArchiveUpperCase(const std::string& game_root, const std::string& staging)
{
    MakeGuiArchiveAt((staging + "IO").c_str());
    CopyDosFile(staging + "IO.idx", game_root + "DATA\\IO\\IO.IDX");
    CopyDosFile(staging + "IO.dat", game_root + "DATA\\IO\\IO.DAT");
}

}  // namespace

DATA_SET_ROOTS ToolDriveRoots() { return {"C:\\", "D:\\", "E:\\", "S:\\", "O:\\"}; }

void MakeDataSet(const DATA_SET_ROOTS& roots, GROUP_TIMINGS& timings)
{
    // Without its manifests an output reads as unfinished until the run ends.
    for (const char* manifest : kManifestNames)
        DosDeleteFile((roots.manifests + manifest).c_str());
    for (const std::string* tree : {&roots.game, &roots.cd, &roots.cd_audio, &roots.staging})
        ClearDosTree(*tree);
    if (!ChangeDir(roots.game.c_str()))
        throw MKDATA_ERROR("cannot change to the game tree", roots.game);

    timings.Measure("folders, settings", [&] {
        MakeGameFolders(roots.game);
        WriteSettingsFiles(roots.game);
    });
    timings.Measure("engine archive", [&] { MakeEngineArchive(roots.game, roots.staging); });
    timings.Measure("gui archive", [&] { MakeGuiArchiveUpperCase(roots.game, roots.staging); });
    timings.Measure("climate files", [] { MakeClimateFiles(); });
    timings.Measure("landscape lists", [] { MakeLandscapeLists(); });
    timings.Measure("nation lists", [] {
        MakeNationLists();
        MakeMissionList();
    });
    timings.Measure("boat lists", [] { MakeBoatLists(); });
    timings.Measure("walker sets", [] { MakeWalkerSets(); });
    timings.Measure("animation programs", [] { MakeAnimPrograms(); });
    timings.Measure("animation sprites", [] { MakeAnimSprites(); });
    timings.Measure("text tables", [] {
        MakeNameTables();
        MakeGameTextTables();
    });
    timings.Measure("sounds", [&] { WriteSoundFiles(roots.game); });
    timings.Measure("world files", [&] { MakeWorldFiles(roots.game); });
    timings.Measure("cd audio tracks", [&] { WriteCdAudioTracks(roots.cd_audio); });

    timings.Measure("cd tree, manifests", [&] {
        CopyDosTree(roots.game, roots.cd);
        WriteInstallerFiles(roots.game, roots.cd);
        WriteManifest(roots.game, roots.manifests + kManifestNames[0]);
        WriteManifest(roots.cd, roots.manifests + kManifestNames[1]);
        WriteManifest(roots.cd_audio, roots.manifests + kManifestNames[2]);
    });
}
