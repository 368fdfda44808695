// Looks repeat (every tool-less job of a nation looks alike), so each look
// and build is rendered once and its frames go to every set that has it.
#include "tools/mkdata/walkers/walker_sets.h"

#include <array>

#include "tools/mkdata/dos_tree.h"
#include "tools/mkdata/walkers/walker_art.h"
#include "world/data_layout.h"

namespace {

using namespace data_layout;

// Frames lie direction by direction, so a frame's index is d * walk_steps + s; with 8 steps,
// direction 2 at step 3 is frame 19. Every loop here must use this same order.
constexpr int kFrames = directions * walk_steps;
using FRAMES = std::array<ART_PICTURE, kFrames>;

// The bodies are rendered on the first call and kept for the rest of the run, so both walker files
// and all overlays share them. `build` must be below walker_builds, as it indexes the array
// directly.
const FRAMES& Bodies(int build)
{
    static const std::array<FRAMES, walker_builds> bodies = [] {
        std::array<FRAMES, walker_builds> made;
        for (int b = 0; b < walker_builds; ++b)
            for (int d = 0; d < directions; ++d)
                for (int s = 0; s < walk_steps; ++s) made[size_t(b)][size_t(d * walk_steps + s)] = BodyFrame(b, d, s);
        return made;
    }();
    return bodies[size_t(build)];
}

FRAMES Overlays(const WALKER_LOOK& look, int build)
{
    FRAMES overlays;
    for (int d = 0; d < directions; ++d)
        for (int s = 0; s < walk_steps; ++s) {
            const size_t frame = size_t(d * walk_steps + s);
            // The overlay holds only differences from the body of this same build, direction and
            // step; drawn over another body it would leave wrong pixels.
            overlays[frame] = OverlayFrame(DressedFrame(look, build, d, s), Bodies(build)[frame]);
        }
    return overlays;
}

/// The overlays of every used set, each distinct look and build rendered
/// once; unused sets get none.
std::vector<std::optional<FRAMES>> SetOverlays(const WALKER_PLAN& plan)
{
    // Each entry pairs a look and build with the first set that had them. A linear search serves
    // because WALKER_LOOK defines equality but no ordering or hash.
    std::vector<std::pair<std::pair<WALKER_LOOK, int>, size_t>> done;
    std::vector<std::optional<FRAMES>> sets(plan.set_looks.size());
    for (size_t set = 0; set < plan.set_looks.size(); ++set) {
        if (!plan.set_looks[set]) continue;
        // A set's build is its number's parity, so one look in sets 4 and 5 is rendered twice,
        // once over each body.
        const std::pair<WALKER_LOOK, int> key = {*plan.set_looks[set], int(set % walker_builds)};
        size_t found = 0;
        while (found < done.size() && !(done[found].first == key)) ++found;
        if (found < done.size()) {
            sets[set] = sets[done[found].second];
            continue;
        }
        done.push_back({key, set});
        sets[set] = Overlays(key.first, key.second);
    }
    return sets;
}

}  // namespace

WALKER_PLAN CarrierWalkerPlan()
{
    // The order of the pushes gives the set numbers: picture 3 with build 1 is the eighth push,
    // set 7. The inner loop must stay over builds to keep the parity right.
    WALKER_PLAN plan{walker_file_names[carrier_walker], {}};
    for (int picture = 0; picture < carrier_walker_ware_rows; ++picture)
        for (int build = 0; build < walker_builds; ++build) plan.set_looks.push_back(CarrierLook(picture));
    for (int row = first_carrier_look_row; row < job_look_rows; ++row)
        for (int build = 0; build < walker_builds; ++build) plan.set_looks.push_back(CarrierRowLook(row));
    return plan;
}

WALKER_PLAN JobsWalkerPlan()
{
    // All sets start without a look; those that no row below fills stay unused and get no entries
    // in the file.
    WALKER_PLAN plan{walker_file_names[jobs_walker], std::vector<std::optional<WALKER_LOOK>>(jobs_walker_sets)};
    // Row 0 is the same carrier in every nation, so it is stored once and the nations' rows start
    // at 1.
    for (int build = 0; build < walker_builds; ++build) plan.set_looks[size_t(build)] = JobLook(0, 0);
    for (int nation = 0; nation < nation_count; ++nation)
        for (int row = 1; row <= jobs_walker_looks_per_nation; ++row)
            plan.set_looks[size_t(JobsWalkerSet(nation, row))] = JobLook(nation, row);
    return plan;
}

WALKER_WRITER MakeWalker(const WALKER_PLAN& plan)
{
    WALKER_WRITER writer(plan.file_name, int(plan.set_looks.size()));
    for (int build = 0; build < walker_builds; ++build)
        for (int d = 0; d < directions; ++d)
            for (int s = 0; s < walk_steps; ++s) writer.PutBody(build, d, s, Bodies(build)[size_t(d * walk_steps + s)]);
    const std::vector<std::optional<FRAMES>> overlays = SetOverlays(plan);
    for (size_t set = 0; set < overlays.size(); ++set)
        if (overlays[set])
            for (int d = 0; d < directions; ++d)
                for (int s = 0; s < walk_steps; ++s)
                    writer.PutEntry(int(set), d, s, (*overlays[set])[size_t(d * walk_steps + s)], 0);
    return writer;
}

// The set must have a look: value() throws std::bad_optional_access for an unused one.
std::vector<ART_PICTURE> ComposedSetFrames(const WALKER_PLAN& plan, int set)
{
    const int build = set % walker_builds;
    const FRAMES overlays = Overlays(plan.set_looks[size_t(set)].value(), build);
    std::vector<ART_PICTURE> frames;
    for (int frame = 0; frame < kFrames; ++frame)
        frames.push_back(ComposedFrame(Bodies(build)[size_t(frame)], overlays[size_t(frame)]));
    return frames;
}

void MakeWalkerSets()
{
    // The outer folder comes before the inner one, and both before the saves into them.
    MakeDosFolder("DATA");
    MakeDosFolder("DATA\\BOBS");
    MakeWalker(CarrierWalkerPlan()).Save();
    MakeWalker(JobsWalkerPlan()).Save();
}
