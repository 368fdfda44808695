// The walker files "DATA\BOBS\CARRIER.BOB" and "DATA\BOBS\JOBS.BOB": the
// bare bodies in the fixed block and, per overlay set, a look drawn over
// the body of the set's build (set mod 2), as the job table's drawing bytes
// and the carrier's ware pictures name them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/mkdata/walker_writer.h"
#include "tools/mkdata/walkers/walker_looks.h"

struct WALKER_PLAN {
    std::string file_name;
    std::vector<std::optional<WALKER_LOOK>> set_looks;  ///< the look of each set; none: unused
};

/// Sets 2p + v: a carrier with the ware of picture p (0-33) over build v;
/// then two sets each for job rows 70 and 71.
WALKER_PLAN CarrierWalkerPlan();
/// Sets 0 and 1: the empty-handed carrier; then set 2 + 72n + row - 1 for
/// row 1-69 of nation n.
WALKER_PLAN JobsWalkerPlan();

/// Renders every set of the plan into a writer.
WALKER_WRITER MakeWalker(const WALKER_PLAN& plan);
/// The frames the game shows for a used set of a plan: 6 x 8, direction by
/// direction, the overlay drawn over its body.
std::vector<ART_PICTURE> ComposedSetFrames(const WALKER_PLAN& plan, int set);

/// Writes both walker files into the current game tree.
void MakeWalkerSets();
