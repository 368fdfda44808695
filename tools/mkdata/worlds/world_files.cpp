// Every planned world, generated and written.
#include "tools/mkdata/worlds/world_files.h"

#include "tools/mkdata/dos_tree.h"
#include "tools/mkdata/worlds/world_generator.h"
#include "tools/mkdata/worlds/world_plan.h"
#include "world/map/world_file.h"

namespace {

/// The folder part of a DOS path ("" when it has none).
std::string FolderOf(const std::string& path)
{
    // Cuts at the last backslash and drops it: A\B\C.DAT gives A\B.
    const size_t slash = path.rfind('\\');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

}  // namespace

void MakeWorldFiles(const std::string& game_root)
{
    for (size_t i = 0; i < WORLD_PLAN_COUNT; ++i)
        MakeWorldFile(game_root, i);
}

void MakeWorldFile(const std::string& game_root, size_t plan_index)
{
    // The index must be below WORLD_PLAN_COUNT, as the loop in MakeWorldFiles keeps it.
    const WORLD_PLAN& plan = WORLD_PLANS[plan_index];
    const std::string folder = FolderOf(plan.path);
    // The folder is made before the file is written into it; a path without one goes straight into
    // the root.
    if (!folder.empty())
        MakeDosFolder(game_root + folder);
    WORLD_FILE content;
    GenerateWorld(plan, content);
    WriteWorldFile((game_root + plan.path).c_str(), content);
    // The copy is taken from the file just written, so it has to follow WriteWorldFile.
    if (plan_index == 0)
        CopyDosFile(game_root + plan.path, game_root + DEFAULT_WORLD_COPY);
}
