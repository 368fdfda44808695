// How a save or load of the editor's world ended: the editor shows the
// message in a message box and goes on with the world it had.
#pragma once

#include <string>

enum class WorldFileOutcome : unsigned char {
    Done,       // saved or loaded
    NotAWorld,  // a load of a file that is no world file: ignored, no message
    Failed,     // the message says why; the world in memory is unchanged
};

struct WORLD_FILE_RESULT {
    WorldFileOutcome outcome = WorldFileOutcome::Done;
    std::string message;

    bool Succeeded() const { return outcome == WorldFileOutcome::Done; }
};
