/*
 * Plays animation programs without the game and draws them as a grid, one row per strip and one
 * column per sampled tick. ShownSteps first flattens each program into the steps that show
 * something. A first pass over these lists and the buildings collects in REACH how far anything
 * extends from the hot spot, which fixes one cell size for the whole sheet. A second pass draws
 * the same lists into the cells, so nothing is clipped at the sheet's edge. Ground and shadows use
 * climate 0, so the sheet has to be saved with that palette.
 */
#include "tools/mkdata/sheets/program_sheet.h"

#include <algorithm>

namespace {

/// The shown steps of a program in the order a cursor meets them.
std::vector<ANIM_STEP> ShownSteps(const std::vector<ANIM_STEP>& steps, uint16_t program)
{
    std::vector<ANIM_STEP> shown;
    // The loop advances before it reads, so the step at `program` itself is not read and play
    // begins with the one after it.
    uint32_t current = program, return_step = 0;
    // Executing at most as many steps as the file holds ends programs that loop through their
    // calls.
    for (size_t executed = 0; executed < steps.size(); ++executed) {
        if (++current >= steps.size()) break;
        const ANIM_STEP& step = steps[current];
        if (step.op == anim_op::end) break;
        if (step.op == anim_op::call) {
            return_step = current;
            // One less than the target, because the loop advances first: parameter 20 sets 19, and
            // step 20 is read next.
            current = step.parameter - 1u;
        } else if (step.op == anim_op::ret) {
            // Play resumes after the call step. There is a single return position, so a call
            // inside a called part replaces the outer one.
            current = return_step;
        } else if (step.op > anim_op::sound) {
            // This relies on the order of the op values: those above sound show something, and the
            // rest take no tick here.
            shown.push_back(step);
        }
    }
    return shown;
}

}  // namespace

namespace {

/// The reach of a picture drawn with its hot spot at (x, y).
struct REACH {
    // Starting at 0 keeps the hot spot inside the cell even if every picture lies to one side of
    // it.
    int left = 0, right = 0, up = 0, down = 0;

    void Take(const ART_PICTURE& p, int x, int y)
    {
        // An offset moves reach from one side to the other: a picture 20 wide with hot_x 8, drawn
        // at x = 5, reaches 3 to the left and 17 to the right.
        left = std::max(left, p.hot_x - x);
        right = std::max(right, p.width - p.hot_x + x);
        up = std::max(up, p.hot_y - y);
        down = std::max(down, p.height - p.hot_y + y);
    }
};

}  // namespace

SHEET ProgramSheet(const ANIM_FILE_BUILDER& file, const SPRITE_SET& sprites, const std::vector<PROGRAM_STRIP>& strips,
                   int frames, int player)
{
    // Cells as large as what any of them shows: the buildings and every
    // sprite at its step's offset, with a margin for the tick number.
    constexpr int kMargin = 4, kLabel = 7;
    // Indexed by strip, then by program within the strip, then by tick.
    std::vector<std::vector<std::vector<ANIM_STEP>>> played(strips.size());
    REACH reach;
    for (size_t row = 0; row < strips.size(); ++row) {
        const PROGRAM_STRIP& strip = strips[row];
        if (strip.ground != nullptr) reach.Take(strip.ground->picture, 0, 0);
        for (const uint16_t program : strip.programs) {
            played[row].push_back(ShownSteps(file.Steps(), program));
            for (const ANIM_STEP& step : played[row].back()) {
                const SPRITE_ENTRY* sprite = step.kind == anim_sprite_kind ? sprites.Find(step.parameter) : nullptr;
                if (sprite != nullptr) reach.Take(sprite->picture, step.dx, step.dy);
            }
        }
    }
    const int cell_width = reach.left + reach.right + 2 * kMargin;
    const int cell_height = reach.up + reach.down + 2 * kMargin + kLabel;
    SHEET sheet;
    sheet.width = frames * cell_width;
    sheet.height = int(strips.size()) * cell_height;
    sheet.pixels.assign(size_t(sheet.width) * size_t(sheet.height), GroundColour(0));
    const std::array<uint8_t, 256> shadow = ShadowRemap(0);
    for (size_t row = 0; row < strips.size(); ++row) {
        const PROGRAM_STRIP& strip = strips[row];
        // Starts at 1 so that longest - 1 below cannot wrap round when no program shows a step.
        size_t longest = 1;
        for (const std::vector<ANIM_STEP>& shown : played[row]) longest = std::max(longest, shown.size());
        for (int frame = 0; frame < frames; ++frame) {
            const int x = frame * cell_width + kMargin + reach.left;
            const int y = int(row) * cell_height + kLabel + kMargin + reach.up;
            // The order is back to front: shadow, building, then the programs as listed, so a
            // later program covers an earlier one.
            if (strip.ground_shadow != nullptr) DrawShadow(sheet, strip.ground_shadow->picture, x, y, shadow);
            if (strip.ground != nullptr) DrawPicture(sheet, strip.ground->picture, x, y, player);
            // Spreads the columns evenly from the first tick to the last: 28 steps in 10 columns
            // give ticks 0, 3, 6 up to 27. Short programs repeat ticks, and a single column shows
            // tick 0.
            const size_t tick = size_t(frame) * (longest - 1) / size_t(std::max(frames - 1, 1));
            for (const std::vector<ANIM_STEP>& shown : played[row]) {
                if (shown.empty()) continue;
                // A program shorter than the longest of its strip holds its last step.
                const ANIM_STEP& step = shown[std::min(tick, shown.size() - 1)];
                const SPRITE_ENTRY* sprite = step.kind == anim_sprite_kind ? sprites.Find(step.parameter) : nullptr;
                if (sprite != nullptr) DrawPicture(sheet, sprite->picture, x + step.dx, y + step.dy, player);
            }
            DrawNumber(sheet, int(tick), frame * cell_width + 2, int(row) * cell_height + 2, 0);
        }
    }
    return sheet;
}
