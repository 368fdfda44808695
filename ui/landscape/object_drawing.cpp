// Drawing helpers of the object painters.
#include "ui/landscape/object_drawing.h"

#include "engine/gfx/abob.h"
#include "engine/gfx/bob.h"
#include "engine/gfx/shadow_bob.h"
#include "engine/gfx/walker.h"
#include "session/resources/resource_set.h"
#include "ui/landscape/object_painters.h"
#include "world/data_layout.h"
#include "world/control/game_control_block.h"

// Gives object painters null-tolerant drawing of pictures and walking figures, together with the
// lookups that feed it. Phases come from an object index plus the shared animation counter in
// OBJECT_PAINT, and JobLook turns a nation and job into the look that DrawWalker draws. A missing
// picture or walker draws nothing.
void DrawPicture(BOB* picture, CLIP& target, int x, int y, uint8_t colour)
{
    if (picture == nullptr) return;
    picture->Draw(target, int16_t(x), int16_t(y), colour);
}

void DrawThrough(BOB* picture, CLIP& target, int x, int y, const uint8_t* table)
{
    // The cast gives null for a null picture as well, and DrawPicture then ignores it.
    SHADOW_BOB* shadow = dynamic_cast<SHADOW_BOB*>(picture);
    if (shadow == nullptr) {
        DrawPicture(picture, target, x, y);
        return;
    }
    // A shadow needs its table, so without one nothing is drawn.
    if (table == nullptr) return;
    shadow->SetRemapTable(table);
    shadow->DrawAt(target, int16_t(x), int16_t(y));
}

uint8_t FullPhase(uint32_t index)
{
    // The index staggers the objects: index 6 at counter 5 gives 11 & 7 = 3.
    return uint8_t((index + OBJECT_PAINT.animation) & 7);
}

uint8_t AnimationPhase(uint32_t index)
{
    const uint8_t phase = FullPhase(index);
    // Clearing the lowest bit leaves the phases 0, 2, 4 and 6, so 7 becomes 6.
    return OBJECT_PAINT.low_memory ? uint8_t(phase & 6) : phase;
}

uint8_t NationOfPlayer(uint8_t player)
{
    if (player >= CONTROL_PLAYERS) return 0;
    return uint8_t(GAME_CONTROL.slots[player].nation % data_layout::nation_count);
}

FIGURE_LOOK JobLook(uint8_t nation, uint8_t job)
{
    const RESOURCE_SET* resources = CURRENT_RESOURCES;
    // The empty look is one that DrawWalker skips.
    if (resources == nullptr || job >= data_layout::job_look_rows) return {nullptr, 0, 0};
    const data_layout::JOB_DRAWING& drawing = data_layout::JOB_DRAWINGS[nation % data_layout::nation_count][job];
    const WALKER* walker =
        drawing.walker_set == data_layout::carrier_walker ? resources->CarrierWalker() : resources->JobsWalker();
    return {walker, drawing.walker_row, drawing.variant};
}

void DrawWalker(const FIGURE_LOOK& look, uint8_t direction, uint8_t step, CLIP& target, int x, int y,
                uint8_t colour)
{
    if (look.walker == nullptr || look.walker->MainLineData() == nullptr) return;
    direction = DrawnDirection(direction);
    step &= 7;
    look.walker->Frame(look.variant & 1, direction, step)
        .Draw(target, look.walker->MainLineData(), int16_t(x), int16_t(y), colour);
    // Drawn second, over the first frame. Each row has two variants: row 3, variant 1 is entry 7.
    look.walker->Draw(uint16_t(look.row * 2 + look.variant), direction, step, target, int16_t(x), int16_t(y),
                      colour);
}
