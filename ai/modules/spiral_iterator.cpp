// The ring-by-ring walk of the site search.
#include "ai/modules/spiral_iterator.h"

#include "world/map/map_type.h"

void SPIRAL_ITERATOR::Start(uint16_t x, uint16_t y, uint16_t width, uint16_t height)
{
    pos_.Init(x, y, width, height);
    ring_ = 0;
    direction_ = 0;
    steps_ = 0;
}

bool SPIRAL_ITERATOR::Advance()
{
    if (ring_ == 0) {
        pos_.Step(DIR_NORTH_WEST);
        ring_ = 1;
        direction_ = 0;
        steps_ = 0;
        return true;
    }
    pos_.Step(direction_);
    if (++steps_ < ring_)
        return true;
    steps_ = 0;
    if (direction_ < DIRECTION_COUNT - 1) {
        ++direction_;
        return true;
    }
    // The last step closed the ring on its start node, which was offered
    // when the ring began; the next ring starts one node further out.
    if (ring_ == last_ring)
        return false;
    ++ring_;
    direction_ = 0;
    pos_.Step(DIR_NORTH_WEST);
    return true;
}

SPIRAL_STATE SPIRAL_ITERATOR::Get() const
{
    return SPIRAL_STATE{static_cast<uint16_t>(pos_.x), static_cast<uint16_t>(pos_.y), {0, 0}, pos_.width, pos_.height,
                        ring_, direction_, steps_};
}

bool SPIRAL_ITERATOR::Set(const SPIRAL_STATE& state, uint16_t width, uint16_t height)
{
    if (state.width != width || state.height != height || state.x >= width || state.y >= height)
        return false;
    if (state.ring > last_ring || state.direction >= DIRECTION_COUNT)
        return false;
    if (state.ring == 0 ? state.direction != 0 || state.steps != 0 : state.steps >= state.ring)
        return false;
    pos_.Init(state.x, state.y, width, height);
    ring_ = state.ring;
    direction_ = state.direction;
    steps_ = state.steps;
    return true;
}
