// One command line of a mission script while it runs: its parameters, the
// checks that keep them within the tables they index, and the handlers.
#pragma once

#include <cstdint>

#include "session/mission_script.h"

class SCRIPT;

/// What lasts from line to line of one run.
struct MISSION_SCRIPT_STATE {
    uint8_t player = 0;               ///< the current player
    uint8_t mission_characters = 0;   ///< FM_CHARACTER lines taken
    MISSION_SCRIPT_RUN run;
};

class MISSION_COMMAND {
public:
    MISSION_COMMAND(SCRIPT& script, const char* file_name, MISSION_SCRIPT_STATE& state);

    /// Runs the handler of the keyword id (1 .. 41).
    void Run(int32_t id);
    /// Counts the line as skipped and reports it with the file and line.
    void Skip(const char* reason);

private:
    static constexpr int max_parameters = 9;

    /// Reads the next `count` parameters into p_[0 .. count - 1].
    void Read(int count);
    /// p_[i] lies within [lowest, highest]; otherwise the line is skipped.
    bool InRange(int i, int32_t lowest, int32_t highest, const char* what);
    static bool PlacementOff();
    /// A world with its trigger table exists; otherwise the line is skipped.
    bool NeedWorld();

    // Handlers, by what they change.
    void SetHouse();
    void AddToHeadquarters(bool wares);
    void SetHouseEnabled(int32_t type, uint16_t enabled);
    void AddAnimals();
    void AddComputerPlayer();
    void SetComputerBarrier();
    void SetHeadquartersPosition();
    void AddMissionCharacter();
    void ActivateTrigger();
    /// Reads t and c and a new trigger of the kind; TRIGGER::none (line
    /// skipped) when a parameter is out of range, t is taken or the table
    /// is full. The rest of the line is read by the caller first.
    uint8_t NewTrigger(uint8_t kind, int number_at, int count_up_at);
    /// The texts at p_[first] and p_[first + 1] into the trigger, -1 kept.
    void SetTexts(uint8_t trigger, int first);
    bool TextsInRange(int first);
    void NodeTrigger(uint8_t kind);
    void EndEvent();
    void AmountTrigger(uint8_t kind, int32_t highest_subject, const char* what);
    void LandSize();
    void ContactTrigger();
    void PlainTrigger(uint8_t kind);
    void HouseEnabling();
    void FinalEvent();
    void MapElement();

    SCRIPT& script_;
    const char* file_name_;
    MISSION_SCRIPT_STATE& state_;
    int32_t p_[max_parameters] = {};
};
