/*
 * Moves the water and fire colours on together at a limited rate. Start must come first: it builds
 * both cyclers and notes the tick that Step measures from. After Stop, Step does nothing.
 */
#include "session/palette_cyclers.h"

#include "engine/devices/timer.h"
#include "engine/gfx/colour_cycler.h"

namespace {

constexpr uint32_t kStepIntervalTicks = 8;

}  // namespace

PALETTE_CYCLERS::PALETTE_CYCLERS() = default;
PALETTE_CYCLERS::~PALETTE_CYCLERS() = default;

void PALETTE_CYCLERS::Start(const PALETTE* palette)
{
    water_ = std::make_unique<COLOUR_CYCLER>(palette, 240, 247, -1, 1);
    fire_ = std::make_unique<COLOUR_CYCLER>(palette, 248, 251, -1, 1);
    water_->SetStep(1);
    fire_->SetStep(1);
    last_step_tick_ = TickCount();
}

void PALETTE_CYCLERS::Stop()
{
    water_.reset();
    fire_.reset();
}

void PALETTE_CYCLERS::Step(bool wait_retrace)
{
    const uint32_t now = TickCount();
    // The unsigned difference survives a wrap of the tick count: from 0xFFFFFFFC to 5 is 9, which
    // steps.
    if (water_ == nullptr || now - last_step_tick_ <= kStepIntervalTicks) return;
    water_->Step(wait_retrace);
    fire_->Step(wait_retrace);
    last_step_tick_ = now;
}
