// Colour cycling: the rotation is recomputed from the unchanged source
// colours at every advance.
#include "engine/gfx/colour_cycler.h"

#include "engine/core/object.h"
#include "engine/gfx/palette.h"

COLOUR_CYCLER::COLOUR_CYCLER(const PALETTE* palette, uint16_t first, uint16_t last, int16_t step, uint16_t delay)
    : source_(palette),
      first_(first),
      length_(static_cast<uint16_t>(last >= first ? last - first + 1 : 0)),
      step_(step),
      delay_(delay)
{
    work_ = new PALETTE(static_cast<int16_t>(length_));
}

COLOUR_CYCLER::~COLOUR_CYCLER()
{
    DeleteAndClear(work_);
}

void COLOUR_CYCLER::SetDelay(uint16_t delay)
{
    delay_ = delay;
    counter_ = 0;
}

void COLOUR_CYCLER::Step(bool wait)
{
    ++counter_;
    if (counter_ != delay_) {
        return;
    }
    counter_ = 0;
    if (length_ == 0) {
        return;
    }
    // Held to one turn whatever the step, so no colour outside the range is
    // ever read.
    phase_ = static_cast<int16_t>(((phase_ + step_) % length_ + length_) % length_);
    const int32_t source_count = source_ != nullptr ? source_->Count() : 0;
    for (int32_t i = 0; i < length_; ++i) {
        int32_t c = phase_ + i;
        if (c >= length_) {
            c -= length_;
        }
        const int32_t index = first_ + c;
        work_->Colours()[i] = index < source_count ? source_->Colours()[index] : RGB_COLOUR{0, 0, 0};
    }
    PALETTE::SetDAC(*work_, 0, first_, length_, wait);
}
