// Animation programs: lists of 6-byte steps that show pictures, call and
// return from one sub-sequence, change a tree's felling phase, play a sound
// and end. The world advances cursors through them; the painters draw the
// step a cursor stands on.
#pragma once

#include <cstdint>

#include "engine/core/memory.h"
#include "engine/core/storable.h"

#pragma pack(push, 1)
struct ANIMSTEP {
    uint8_t picture_kind;  // 0 a sprite of the player's list, else a walking-figure frame
    uint16_t parameter;    // sprite number; job and direction; or a control step's p
    int8_t dx;
    int8_t dy;
    uint8_t operation;     // ANIMSTEP_OPERATION, any other value shows the step
};
#pragma pack(pop)
static_assert(sizeof(ANIMSTEP) == 6);

enum ANIMSTEP_OPERATION : uint8_t {
    anim_call = 0,
    anim_end = 1,
    anim_return = 2,
    anim_tree_phase = 3,
    anim_sound = 4,
};

class ANIMPROGRAM : public STORABLE {
public:
    /// A program without steps.
    ANIMPROGRAM() { Init(); }
    /// A program of the given steps, copied (tests and the resource set).
    ANIMPROGRAM(const ANIMSTEP* steps, uint16_t count);
    ~ANIMPROGRAM() override { Done(); }
    ANIMPROGRAM(const ANIMPROGRAM&) = delete;
    ANIMPROGRAM& operator=(const ANIMPROGRAM&) = delete;

    /// Frees the steps.
    void Done() override;
    /// No steps; releases nothing.
    void Init() override;

    uint16_t GetClassID() const override { return class_id_animprogram; }
    /// Reads the count and the steps. A program that cannot run safely is
    /// refused with the file error and leaves this one empty: a call whose
    /// target lies past the end, a call inside a called sub-sequence, or a
    /// call whose continuation reaches a return before anything is shown.
    void Load(engine::FILE& stream) override;
    /// Writes nothing: programs come only from the game's data.
    void Save(engine::FILE& stream) override;

    uint16_t Count() const { return count_; }
    /// The step at the index; no range check.
    const ANIMSTEP& GetStep(uint16_t index) const;

    /// Advances the cursor (of the world's pool) the word names to its next shown step, running
    /// the control steps on the way for the node (x, y). True while the
    /// animation runs; false when it ended, the cursor then freed and the
    /// word 0xFFFF. A cursor that reaches past the program, or returns to a
    /// position that is no call, ends as well.
    bool Step(uint16_t& cursor, int16_t x, int16_t y) const;

    /// Factory of class id 21111; a failing load deletes what it built.
    static STORABLE* Create(engine::FILE& stream);

private:
    /// Every call's target and what follows it can run without looping.
    bool CallsSound() const;

    uint16_t count_ = 0;
    MEMORY* steps_ = nullptr;
};

/** Registers ANIMPROGRAM (class 21111) with the class registry. */
void RegisterAnimProgramClass();

/** The program set of each of the eight players (the resource set holds one
 *  per player, for its nation); null while none is given. Not owned. */
void SetPlayerAnimProgram(uint8_t player, const ANIMPROGRAM* program);
const ANIMPROGRAM* GetPlayerAnimProgram(uint8_t player);
