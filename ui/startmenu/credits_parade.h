// CREDITS_PARADE: the strip under the credits in which 400 carriers and
// workers walk across the screen and back, each setting off after a delay
// of its own.
#pragma once

#include <cstdint>

#include "engine/core/random.h"
#include "engine/gui/gui_element.h"

class WALKER;

/// One walker of the parade.
struct PARADE_WALKER {
    int32_t x;           ///< in 1/256 pixel
    int16_t speed;
    int16_t y;
    uint16_t direction;  ///< 0 to the right, 3 to the left
    uint16_t step;       ///< 0 to 7
    uint16_t figure;
    uint16_t kind;       ///< 0 carrier, 1 worker
    uint16_t variant;
    uint8_t colour;
    int32_t delay;       ///< frames before it sets off
};

class CREDITS_PARADE : public GUI_ELEMENT {
public:
    static constexpr int walker_count = 400;
    static constexpr int32_t right_turn = 166400;
    static constexpr int32_t left_turn = -2560;

    /// Loads the carrier and job walkers; the random sequence starts from
    /// `seed` (the tick counter in the menu).
    CREDITS_PARADE(const RECT& rect, int32_t seed);
    ~CREDITS_PARADE() override { CREDITS_PARADE::Done(); }
    void Done() override;
    void Draw(CLIP& surface, const RECT& clip) override;
    /// One frame: every walker that has set off moves, turns at the edges
    /// and steps; then the strip is redrawn.
    void Step();

    const PARADE_WALKER& Walker(int n) const { return walkers_[n]; }

private:
    void NewFigure(PARADE_WALKER& walker);
    uint16_t NewSpeed();

    WALKER* carriers_ = nullptr;
    WALKER* workers_ = nullptr;
    RANDOM random_;
    PARADE_WALKER walkers_[walker_count] = {};
};
