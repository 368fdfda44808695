// `world_sheets OUT`: a picture of every shipped world for a person to look
// at, and the table of what each player finds within the core of their
// home, which every home holds alike.
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/base_error.h"
#include "platform/host/png_writer.h"
#include "platform/pc.h"
#include "tools/mkdata/tool_run.h"
#include "tools/mkdata/worlds/world_check.h"
#include "tools/mkdata/worlds/world_fields.h"
#include "tools/mkdata/worlds/world_generator.h"
#include "tools/mkdata/worlds/world_map_picture.h"
#include "tools/mkdata/worlds/world_plan.h"
#include "world/map/build_predicates.h"
#include "world/map/map_objects.h"
#include "world/map/world_file.h"

namespace {

std::string FileStem(const std::string& dos_path)
{
    std::string stem = dos_path.substr(dos_path.rfind('\\') + 1);
    // The cast matters because tolower is undefined for negative values, which a plain char above
    // 127 can have.
    for (char& c : stem) c = c == '.' ? '_' : char(std::tolower(static_cast<unsigned char>(c)));
    return stem;
}

// Totals for one world, printed under its heading line.
struct MAP_SUMMARY {
    int regions = 0;
    int harbour_sites = 0;
    int trees = 0;
    int rocks = 0;
    int land_animals = 0;
    int water_animals = 0;
};

/// Counts over the published map of the content.
MAP_SUMMARY Summarise(const WORLD_FILE& content)
{
    MAP_SUMMARY summary;
    // Records of kind 0 are not counted as regions.
    for (const REGION_RECORD& region : content.regions) summary.regions += region.kind != 0 ? 1 : 0;
    for (int16_t y = 0; y < int16_t(content.header.height); ++y)
        for (int16_t x = 0; x < int16_t(content.header.width); ++x) {
            // The node queries take no map argument and read the published one, so the content
            // passed in must be the world generated last.
            summary.harbour_sites += IsHarbourSite(x, y) ? 1 : 0;
            summary.trees += IsTreeAt(x, y) ? 1 : 0;
            // 0xFFFF stands for no rock at the node; any other amount counts as one rock, whatever
            // its size.
            summary.rocks += GetRockAmount(x, y) != 0xFFFF ? 1 : 0;
        }
    // Kind 5 is the water animal here as in the map picture; the other kinds count as land
    // animals.
    for (const MAP_ANIMAL& animal : CollectMapAnimals(*content.landscape))
        ++(animal.kind == 5 ? summary.water_animals : summary.land_animals);
    return summary;
}

/// Draws every world and prints its table; the number of pictures that
/// could not be written.
int DrawWorlds(const std::filesystem::path& out)
{
    int failed = 0;
    for (size_t i = 0; i < WORLD_PLAN_COUNT; ++i) {
        const WORLD_PLAN& plan = WORLD_PLANS[i];
        WORLD_FILE content;
        // Generating also publishes the landscape, which the picture and the summary below read.
        // Both must therefore be made before the loop moves on to the next world.
        GenerateWorld(plan, content);
        // Aims at a picture about 768 pixels wide: 64 nodes get zoom 12, and 112 nodes get 6,
        // which makes 672 pixels. From 256 nodes on the zoom stays at 3 so that marks remain
        // visible.
        const int zoom = plan.width >= 256 ? 3 : 768 / plan.width;
        const std::string path = (out / ("world_" + FileStem(plan.path) + ".png")).string();
        // A picture that cannot be written is counted and the run goes on, so the table of this
        // world and the later worlds still appear.
        if (!WritePng(MapPicture(zoom), path))
            ++failed;
        const WORLD_FIELDS fields = MakeWorldFields(plan);
        const HOME_LAYOUT& layout = fields.layout;
        // Grown homes and island homes are alike within their core; homes
        // kept discs are alike throughout.
        const int alike = fields.homes_grown || plan.shape == WORLD_SHAPE::islands ? layout.core : layout.radius;
        const MAP_SUMMARY summary = Summarise(content);
        std::printf("%s  %dx%d climate %d, %d players, home radius %d, alike within %d\n", path.c_str(), plan.width,
                    plan.height, plan.climate, plan.players, layout.radius, alike);
        std::printf("  %d regions, %d harbour sites, %d trees, %d rocks, %d animals on land, %d in the water\n",
                    summary.regions, summary.harbour_sites, summary.trees, summary.rocks, summary.land_animals,
                    summary.water_animals);
        std::printf("  player  land  wood  stone  mountain  coal  iron  gold  granite\n");
        for (int p = 0; p < plan.players; ++p) {
            // The radius is the one within which homes are alike, so the rows of one world can be
            // compared directly. Players are numbered from 0 in the header and from 1 in the
            // printed table.
            const START_STATS s = CountAroundStart(content.header.hq_x[p], content.header.hq_y[p], alike);
            std::printf("  %6d %5d %5d %6d %9d %5d %5d %5d %8d\n", p + 1, s.land, s.wood, s.stone, s.mountain, s.ore[0],
                        s.ore[1], s.ore[2], s.ore[3]);
        }
    }
    return failed;
}

}  // namespace

int main(int argc, char** argv)
{
    // Exit code 2 means wrong arguments; 1 is kept for a failed picture or a world that could not
    // be made.
    if (argc != 2) {
        std::fputs("usage: world_sheets OUT\n"
                   "Writes a PNG picture of every shipped world into the folder OUT and prints what\n"
                   "each player finds around the start.\n",
                   stderr);
        return 2;
    }
    // Made absolute at once, so a later change of the working directory cannot move the output.
    const std::filesystem::path out = std::filesystem::absolute(argv[1]);
    std::error_code error;
    // This overload reports failure through the error code and does not throw; the run goes on to
    // the picture writes, whose own results set the exit code.
    std::filesystem::create_directories(out, error);
    PlatformStart(PlatformSettings{});
    StartToolEngine();
    // An error thrown while making a world ends the whole run at that world; pictures written
    // before it stay in the folder.
    try {
        return DrawWorlds(out) == 0 ? 0 : 1;
    } catch (const BASE_ERROR& e) {
        std::fprintf(stderr, "world_sheets: %s\n", e.what());
        return 1;
    }
}
