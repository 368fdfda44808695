// The order in which the data set is made. Each maker writes through the
// engine into the game tree, the current directory.
#include "tools/mkdata/data_set.h"

#include "engine/core/dos_utils.h"
#include "platform/dos/dos_services.h"
#include "tools/mkdata/anim/anim_programs.h"
#include "tools/mkdata/boats/boat_lists.h"
#include "tools/mkdata/climate_files.h"
#include "tools/mkdata/credits_pictures.h"
#include "tools/mkdata/dos_tree.h"
#include "tools/mkdata/editor_files.h"
#include "tools/mkdata/engine_archive_maker.h"
#include "tools/mkdata/game_folders.h"
#include "tools/mkdata/game_texts.h"
#include "tools/mkdata/gui_archive.h"
#include "tools/mkdata/help_texts.h"
#include "tools/mkdata/installer_cd.h"
#include "tools/mkdata/landscape/landscape_lists.h"
#include "tools/mkdata/loading_pictures.h"
#include "tools/mkdata/manifest.h"
#include "tools/mkdata/menu_pictures.h"
#include "tools/mkdata/menu_text_pages.h"
#include "tools/mkdata/nation/mission_list.h"
#include "tools/mkdata/nation/nation_lists.h"
#include "tools/mkdata/missions/campaign_pictures.h"
#include "tools/mkdata/missions/practice_save.h"
#include "tools/mkdata/missions/mission_plan.h"
#include "tools/mkdata/mkdata_error.h"
#include "tools/mkdata/name_texts.h"
#include "tools/mkdata/settings_files.h"
#include "tools/mkdata/sound_files.h"
#include "tools/mkdata/walkers/walker_sets.h"
#include "tools/mkdata/worlds/world_files.h"
#include "tools/mkdata/worlds/world_plan.h"

#include <vector>

namespace {

/// The manifests of the game tree, the CD tree and the CD-audio folder.
constexpr const char* kManifestNames[] = {"GAME.MAN", "CD.MAN", "CDAUDIO.MAN"};

void MakeGameFolders(const std::string& game_root)
{
    for (size_t i = 0; i < GAME_FOLDERS_COUNT; ++i)
        MakeDosFolder(game_root + GAME_FOLDERS[i]);
}

/// One walker file in its folder.
void MakeWalkerFile(const WALKER_PLAN& plan)
{
    MakeDosFolder("DATA");
    MakeDosFolder("DATA\\BOBS");
    MakeWalker(plan).Save();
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

void MakeDataSet(const DATA_SET_ROOTS& roots, GROUP_TIMINGS& timings, GROUP_RUN run)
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
    // The groups write files of their own, read none and share no state, so
    // that each makes the same bytes alone as after the others; one by one
    // they are made in this order. The weights are their shares of the
    // work, roughly.
    std::vector<DATA_SET_GROUP> groups = {
        {"engine archive", 3, [&] { MakeEngineArchive(roots.game, roots.staging); }},
        {"gui archive", 1, [&] { MakeGuiArchiveUpperCase(roots.game, roots.staging); }},
        {"climate files", 6, [] { MakeClimateFiles(); }},
        {"landscape lists", 24, [] { MakeLandscapeLists(); }},
        {"nation lists", 12,
         [] {
             MakeNationLists();
             MakeMissionList();
         }},
        {"boat lists", 1, [] { MakeBoatLists(); }},
        {"loading pictures", 2, [] { MakeLoadingPictures(); }},
        {"help texts", 1, [] { MakeHelpTexts(); }},
        {"carrier walkers", 16, [] { MakeWalkerFile(CarrierWalkerPlan()); }},
        {"job walkers", 50, [] { MakeWalkerFile(JobsWalkerPlan()); }},
        {"animation programs", 1, [] { MakeAnimPrograms(); }},
        {"animation sprites", 4, [] { MakeAnimSprites(); }},
        {"text tables", 1,
         [] {
             MakeNameTables();
             MakeGameTextTables();
         }},
        {"sounds", 1, [&] { WriteSoundFiles(roots.game); }},
        {"start menu", 2,
         [&] {
             WriteMenuPictures(roots.game);
             WriteCreditsPictures(roots.game);
             WriteMenuTextPages(roots.game);
         }},
        {"missions", 1, [] { MakeMissionFiles(); }},
        {"campaign pictures", 2, [] { MakeCampaignPictures(); }},
        {"editor files", 2, [&] { MakeEditorFiles(roots.game, roots.staging); }},
    };
    // A world's work grows with its nodes.
    for (size_t plan = 0; plan < WORLD_PLAN_COUNT; ++plan) {
        groups.push_back({std::string("world ") + WORLD_PLANS[plan].path,
                          WORLD_PLANS[plan].width * WORLD_PLANS[plan].height / 1000,
                          [&roots, plan] { MakeWorldFile(roots.game, plan); }});
    }
    groups.push_back({"cd audio tracks", 3, [&] { WriteCdAudioTracks(roots.cd_audio); }});
    MakeGroups(groups, timings, run);
    CopyEditorFiles(roots.game);
    // The practice game plays on a world and with the animation programs
    // that the groups wrote.
    timings.Measure("practice game", [] { MakePracticeSave(); });

    timings.Measure("cd tree, manifests", [&] {
        CopyDosTree(roots.game, roots.cd);
        WriteInstallerFiles(roots.game, roots.cd);
        WriteManifest(roots.game, roots.manifests + kManifestNames[0]);
        WriteManifest(roots.cd, roots.manifests + kManifestNames[1]);
        WriteManifest(roots.cd_audio, roots.manifests + kManifestNames[2]);
    });
}
