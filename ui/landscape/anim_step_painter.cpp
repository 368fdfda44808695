// The picture of the step an animation cursor stands on: a sprite of the
// programs' list, or a figure of a job in a pose.
#include "session/resources/resource_set.h"
#include "ui/landscape/object_drawing.h"
#include "ui/landscape/object_painters.h"
#include "world/economy/anim_program.h"
#include "world/pools/anim_cursor_pool.h"
#include "world/world_ptrs.h"

void PaintAnimStep(const ANIMPROGRAM* programs, uint16_t cursor, CLIP& target, int x, int y, uint8_t player)
{
    const ANIMCURSOR_POOL* cursors = WORLD_PTRS.anim_cursors;
    const RESOURCE_SET* resources = CURRENT_RESOURCES;
    if (programs == nullptr || cursors == nullptr || resources == nullptr || !cursors->IsInUse(cursor)) return;
    const uint16_t at = cursors->GetRecord(cursor)->current_step;
    if (at >= programs->Count()) return;
    const ANIMSTEP& step = programs->GetStep(at);
    const uint8_t colour = PlayerColour(player % 8);
    if (step.picture_kind == 0) {
        DrawPicture(resources->AnimationSprite(player, step.parameter), target, x + step.dx, y + step.dy, colour);
        return;
    }
    const uint8_t job = uint8_t(step.parameter & 0xFF);
    const uint8_t direction = uint8_t(step.parameter >> 8);
    DrawWalker(JobLook(NationOfPlayer(player), job), direction, uint8_t(at % 8), target, x + step.dx, y + step.dy,
               colour);
}
