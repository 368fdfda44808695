// The whole data set, made in one fixed order: the game tree's folders and
// files, the installer's CD tree as its mirror, the CD-audio folder, and a
// manifest of each tree.
#pragma once

#include <string>

#include "tools/mkdata/data_set_groups.h"
#include "tools/mkdata/group_timings.h"

/// Where the trees lie while the tool runs: DOS roots, each ending in "\".
struct DATA_SET_ROOTS {
    std::string game;       ///< the game directory (drive C: of the programs)
    std::string cd;         ///< the installer's CD: the game tree and its own files
    std::string cd_audio;   ///< tracks of the virtual CD drive
    std::string staging;    ///< sources the archives are built from; not shipped
    std::string manifests;  ///< where the manifests go, outside every tree
};

/// The tool's own drives: C: the game tree, D: the CD tree, E: the CD-audio
/// folder, S: the staging folder and O: the output folder holding them.
DATA_SET_ROOTS ToolDriveRoots();

/// Clears the trees, then writes the game tree (the current directory
/// becomes its root, where every maker writes), mirrors it into the CD tree
/// and writes the manifests "GAME.MAN", "CD.MAN" and "CDAUDIO.MAN". The
/// independent groups of files are made side by side or one by one as `run`
/// says; the bytes are the same either way. Throws the engine's errors and
/// MKDATA_ERROR. Each group's time goes to `timings`.
void MakeDataSet(const DATA_SET_ROOTS& roots, GROUP_TIMINGS& timings, GROUP_RUN run = GROUP_RUN::side_by_side);
