// A task of a computer player: a unit of work that a planner module creates
// and a worker module takes, steps and finishes. Tasks form a tree in the
// player's task table; links are slot numbers, never pointers.
#pragma once

#include <cstdint>

namespace engine {
class FILE;
}

/// "No slot", "no module" and "no parent" in every 16-bit link.
inline constexpr uint16_t AI_NONE = 0xFFFF;
/// What TakeTask, StepTask and Execute return for finished or succeeded.
inline constexpr uint16_t AI_DONE = 100;
inline constexpr uint16_t AI_TASK_KINDS = 11;
inline constexpr uint16_t AI_TASK_SLOTS = 300;
inline constexpr uint16_t AI_MODULE_TYPES = 22;

/// Bits of AI_TASK::flags. Only task_active is ever tested; the others are
/// kept and saved for what they record.
enum AI_TASK_FLAG : uint16_t {
    task_dispatched = 0x01,  // handed to its module
    task_taken = 0x02,       // a module took it (or waits for a child of it)
    task_active = 0x04,      // in the active list
    task_done = 0x08,        // its result was reported
};

class AI_TASK {
public:
    /// Bytes of the stored base that every kind shares.
    static constexpr uint32_t base_bytes = 22;

    AI_TASK() = default;
    virtual ~AI_TASK() = default;
    AI_TASK(const AI_TASK&) = delete;
    AI_TASK& operator=(const AI_TASK&) = delete;

    /// Reads the 22-byte base; a kind reads its own data after it. A link
    /// or type out of range throws the file error.
    virtual void Load(engine::FILE& stream);
    /// Writes the 22-byte base; a kind writes its own data after it.
    virtual void Save(engine::FILE& stream);

    /// A new task of the kind: no flags, no slot, created now, no links.
    void InitBase(uint16_t task_kind);
    /// Calls OnChildResult of the requesting module (when there is one) with
    /// the parent task (null for a root), this task, result and value.
    void ReportToRequester(uint16_t result, uint32_t value);
    /// The newest child of the kind, or null.
    AI_TASK* FindChild(uint16_t child_kind) const;
    /// Execute of the owning module; 0 when it has none.
    uint16_t ExecuteByOwner();

    uint16_t flags = 0;
    uint16_t kind = 0;
    uint16_t slot = AI_NONE;
    uint16_t reserved = 0;
    uint32_t created = 0;  // game time when initialised
    uint16_t parent = AI_NONE;
    uint16_t next_sibling = AI_NONE;
    uint16_t first_child = AI_NONE;  // the newest child
    uint16_t requester = AI_NONE;    // module type that gets the result
    uint16_t owner = AI_NONE;        // module type that took the task
};

/// Base of the task kinds that stand for one building of a type at a
/// point (kinds 1, 4 and 7): their data begins with building type, x and y,
/// which the nearness test of the planners reads. The kind reads and writes
/// these fields itself, first in its data.
class AI_BUILDING_TASK : public AI_TASK {
public:
    uint16_t building_type = 0;
    uint16_t x = 0;
    uint16_t y = 0;
};

/// Task kinds 9 and 10: 40 reserved bytes that nobody creates or claims;
/// one read from a file is removed when it is dispatched.
class AI_RESERVED_TASK final : public AI_TASK {
public:
    static constexpr uint32_t data_bytes = 40;
    void Load(engine::FILE& stream) override;
    void Save(engine::FILE& stream) override;
    uint8_t data[data_bytes] = {};
};
