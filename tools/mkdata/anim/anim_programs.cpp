#include "tools/mkdata/anim/anim_programs.h"

#include <algorithm>
#include <vector>

#include "tools/mkdata/dos_tree.h"
#include "tools/mkdata/mkdata_error.h"
#include "world/economy/building_types.h"

namespace {

const WORK_SCRIPT* WorkScriptOf(int type)
{
    for (const WORK_SCRIPT& script : WORK_SCRIPTS)
        if (script.type == type) return &script;
    return nullptr;
}

/// The work program of a type in a nation: the worker at the entrance of
/// the nation's building, the work sprite at its work anchor.
void PutWorkProgram(ANIM_FILE_BUILDER& file, int nation, const WORK_SCRIPT& work, uint16_t program)
{
    const data_layout::BUILDING_LAYOUT_ROW& layout = data_layout::BUILDING_LAYOUT[nation][work.type];
    const std::vector<ANIM_RUN> routine = {
        Figure(BUILDING_TYPES[work.type].job, work.direction, work.cycle_steps, int8_t(layout.entrance_x),
               int8_t(layout.entrance_y)),
        Sound(work.sound),
        Sprite(1, int8_t(layout.work_x), int8_t(layout.work_y)),
    };
    const std::vector<ANIM_RUN> main(work.cycles, CallRoutine());
    file.Put(program, ANIM_SCRIPT{main, routine});
}

}  // namespace

ANIM_FILE_BUILDER BuildAnimPrograms()
{
    ANIM_FILE_BUILDER file;
    for (const ANIM_FIXED_SCRIPT& fixed : ANIM_FIXED_SCRIPTS)
        file.Put(fixed.program, fixed.script);
    for (int nation = 0; nation < data_layout::nation_count; ++nation) {
        std::vector<int16_t> put;
        for (int type = 0; type < building_type::count; ++type) {
            const int16_t program = data_layout::WORK_ANIMATIONS[size_t(nation)][size_t(type)];
            if (program == data_layout::no_work_animation || std::find(put.begin(), put.end(), program) != put.end())
                continue;
            const WORK_SCRIPT* work = WorkScriptOf(type);
            if (work == nullptr)
                throw MKDATA_ERROR("no work program for building type",
                                   std::string(data_layout::anim_program_file) + ", " + std::to_string(type));
            PutWorkProgram(file, nation, *work, uint16_t(program));
            put.push_back(program);
        }
    }
    file.RequireEveryFixedProgram();
    return file;
}

void MakeAnimPrograms()
{
    const ANIM_FILE_BUILDER file = BuildAnimPrograms();
    MakeDosFolder("DATA");
    MakeDosFolder("DATA\\ANIMDAT");
    file.Save();
}
