// For the toolkit's tests: the test heap and an event manager, a screen
// that records what is copied to it, elements that log what they get, and
// pointer and key events made by hand.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/test_heap.h"
#include "engine/devices/event.h"
#include "engine/devices/event_manager.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/screen_target.h"
#include "engine/gui/gui_hooks.h"
#include "engine/gui/gui_pictures.h"
#include "engine/gui/gui_window.h"

/// A display that keeps its pixels and counts how often each was written.
class RECORDING_SCREEN : public SCREEN_TARGET {
public:
    RECORDING_SCREEN(int16_t w, int16_t h) : pixels_(w * h, 0), writes_(w * h, 0) { area_.Set(0, 0, w, h); }
    RECT Area() const override { return area_; }
    void PutBlock(const uint8_t* source, int16_t x, int16_t y, int16_t w, int16_t h, int32_t source_pitch,
                  int32_t) override
    {
        for (int row = 0; row < h; ++row) {
            for (int column = 0; column < w; ++column) {
                const int at = (y + row) * area_.w + x + column;
                pixels_[at] = source[row * source_pitch + column];
                ++writes_[at];
            }
        }
    }
    void GetBlock(uint8_t*, int16_t, int16_t, int16_t, int16_t, int32_t, int32_t) override {}

    uint8_t Pixel(int x, int y) const { return pixels_[y * area_.w + x]; }
    int Writes(int x, int y) const { return writes_[y * area_.w + x]; }
    int TotalWrites() const
    {
        int total = 0;
        for (int count : writes_) total += count;
        return total;
    }
    void ForgetWrites() { std::fill(writes_.begin(), writes_.end(), 0); }

private:
    RECT area_;
    std::vector<uint8_t> pixels_;
    std::vector<int> writes_;
};

/// The heap, an event manager and the default hooks.
class GUI_TEST : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseTestHeap();
        EventManagerStart();
        ResetGuiHooks();
    }
    void TearDown() override
    {
        SetCurrentScreenTarget(nullptr);
        ResetGuiHooks();
    }
};

/// An element that logs "name:type" for every event and fills its part
/// with its colour when drawn.
class LOGGING_ELEMENT : public GUI_ELEMENT {
public:
    LOGGING_ELEMENT(const RECT& rect, std::string name, std::vector<std::string>* log, uint8_t colour = 0)
        : GUI_ELEMENT(rect), name_(std::move(name)), log_(log), colour_(colour)
    {
    }
    int HandleEvent(GUI_ELEMENT*, uint16_t type, OBJECT*, intptr_t) override
    {
        log_->push_back(name_ + ":" + std::to_string(type));
        return on_event ? on_event(this, type) : 0;
    }
    void Draw(CLIP& surface, const RECT& clip) override
    {
        ++draws;
        if (colour_ != 0) FillSurfaceRect(surface, clip, colour_);
    }

    int draws = 0;

    std::function<int(LOGGING_ELEMENT*, uint16_t)> on_event;

private:
    std::string name_;
    std::vector<std::string>* log_;
    uint8_t colour_;
};

inline RECT Rect(int x, int y, int w, int h)
{
    RECT r;
    r.Set(x, y, w, h);
    return r;
}

/// A pointer event of mouse 1 at (x, y) with the given bits.
inline POINTER_EVENT PointerAt(uint16_t bits, int x, int y, bool left = false)
{
    return POINTER_EVENT(static_cast<uint16_t>(bits | event_from_mouse_1), static_cast<int16_t>(x),
                         static_cast<int16_t>(y), left, false);
}
