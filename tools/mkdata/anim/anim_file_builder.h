// ANIM_FILE_BUILDER: the one builder of "ROM_ANIM.DAT". Programs are put at
// their numbers: a fixed program within its room, any other within a gap of
// free steps; a program that would run into the next fixed program or onto
// steps already taken is refused with both named. The file is the class id
// 21111, the step count (the last step taken + 1) and the steps; steps that
// no program takes end at once. The pictures that sprite steps name are
// numbered from 0 in the order they are first named, one number per
// picture, passing over the idle catapult's entry.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/file.h"
#include "tools/mkdata/anim/anim_script.h"

class ANIM_FILE_BUILDER {
public:
    /// The steps of a script as program `program`: the main runs and their
    /// end step, then the routine and its return step. A picture named for
    /// the first time gets the next number.
    std::vector<ANIM_STEP> Expand(uint16_t program, const ANIM_SCRIPT& script);

    /// Puts the steps at program `program` (they run from step program + 1).
    /// Throws MKDATA_ERROR when they leave its room or the free steps, or
    /// overlap a program put before.
    void Put(uint16_t program, const std::vector<ANIM_STEP>& steps);
    /// Expand, then Put.
    void Put(uint16_t program, const ANIM_SCRIPT& script) { Put(program, Expand(program, script)); }

    /// Throws MKDATA_ERROR naming the first fixed program not put.
    void RequireEveryFixedProgram() const;

    uint16_t Count() const { return uint16_t(steps_.size()); }
    /// The sprite number of a picture, numbering it when it is new.
    uint16_t SpriteOf(const ANIM_PICTURE& picture);
    /// Every picture named, by sprite number (the idle catapult's entry,
    /// which no step names, is absent).
    const std::vector<ANIM_PICTURE>& Pictures() const { return pictures_; }
    static uint16_t SpriteNumber(size_t index);
    const std::vector<ANIM_STEP>& Steps() const { return steps_; }

    /// The stored program (class id and stream).
    void Write(engine::FILE& stream) const;
    /// Writes the stored program to "DATA\ANIMDAT\ROM_ANIM.DAT".
    void Save() const;

private:
    /// The first step of [first, last] that a fixed room other than the
    /// program's own holds; 0 when none.
    static uint16_t FixedProgramHolding(uint16_t program, uint32_t first, uint32_t last);

    std::vector<ANIM_STEP> steps_;
    std::vector<ANIM_PICTURE> pictures_;
    /// The program whose steps each step is, 0xFFFF none.
    std::vector<uint16_t> owner_;
};
