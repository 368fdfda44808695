// The program behind the engine's end-to-end test of the screen and the
// pointer: it starts the devices in the programs' order, opens the 640x480
// VESA screen, draws a fixed picture through the screen's block copies, shows
// the software pointer of mouse 1 and answers clicks until Esc is pressed.
#include <cstdint>

#include "engine/core/heap_init.h"
#include "engine/devices/engine_devices.h"
#include "engine/devices/event.h"
#include "engine/devices/event_manager.h"
#include "engine/devices/event_receiver.h"
#include "engine/devices/keyboard.h"
#include "engine/devices/mouse.h"
#include "engine/devices/mouse_driver.h"
#include "engine/devices/timer.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/palette.h"
#include "engine/gfx/pointer_sprite.h"
#include "engine/gfx/simple_bob.h"
#include "engine/gfx/vesa_screen.h"
#include "platform/console.h"
#include "platform/pc.h"
#include "platform/process_exit.h"

namespace {

constexpr uint16_t mode_640x480 = 0x101;
constexpr uint32_t heap_granularity = 16;
constexpr uint8_t scan_code_escape = 0x01;

constexpr int exit_code_left = 0;
constexpr int exit_code_failed = 2;

// The picture's colours, 8 bits a component as the engine keeps them.
constexpr RGB_COLOUR scene_colours[] = {
    {0, 0, 0},       {18, 34, 97},    {201, 43, 38},  {42, 181, 63},   {222, 203, 61}, {151, 62, 202},
    {250, 250, 250}, {90, 90, 90},    {12, 12, 12},   {70, 10, 10},    {255, 60, 60},  {128, 128, 255},
    {33, 66, 99},    {100, 150, 200}, {7, 200, 130},  {255, 255, 255},
};
constexpr uint8_t background_colour = 1;

struct FILLED_BOX {
    int16_t x, y, w, h;
    uint8_t colour;
};

// Drawn in this order over the background.
constexpr FILLED_BOX scene_boxes[] = {
    {40, 40, 200, 120, 2},
    {200, 90, 300, 30, 3},   // its row 102 crosses the end of the first 64 KB bank
    {0, 400, 640, 80, 4},
    {600, 300, 100, 50, 5},  // reaches past the right edge
};

// A checkerboard of 4 x 4 cells, then a block of the screen read back and
// shown again elsewhere.
constexpr int16_t checker_x = 420, checker_y = 200, checker_size = 32, checker_cell = 4;
constexpr uint8_t checker_colours[2] = {6, 7};
constexpr int16_t copy_from_x = 180, copy_from_y = 80, copy_w = 64, copy_h = 48;
constexpr int16_t copy_to_x = 500, copy_to_y = 30;

// A square that changes colour when the left button is pressed.
constexpr int16_t lamp_x = 8, lamp_y = 8, lamp_size = 16;
constexpr uint8_t lamp_off_colour = 9, lamp_on_colour = 10;

// The pointer: 'X' outline, 'w' inside, '.' transparent; the hot spot one
// pixel inside the tip.
constexpr int16_t pointer_w = 8, pointer_h = 10, pointer_hot_x = 1, pointer_hot_y = 1;
constexpr const char* pointer_rows[pointer_h] = {
    "X.......", "XX......", "XwX.....", "XwwX....", "XwwwX...",
    "XwwwwX..", "XwwwwwX.", "XwwXXXXX", "XwX.....", "XX......",
};
constexpr uint8_t pointer_transparent = 0, pointer_outline = 8, pointer_inside = 15;

void FillOnScreen(int16_t x, int16_t y, int16_t w, int16_t h, uint8_t colour)
{
    CLIP box(w, h);
    box.Clear(colour);
    box.CopyToScreen(x, y);
}

void SetSceneColours()
{
    constexpr int16_t count = sizeof scene_colours / sizeof scene_colours[0];
    PALETTE palette(count);
    for (int16_t i = 0; i < count; ++i) {
        palette.Colours()[i] = scene_colours[i];
    }
    PALETTE::SetDAC(palette, 0, 0, count, true);
}

void DrawScene(SCREEN& screen)
{
    screen.Clear(background_colour);
    for (const FILLED_BOX& box : scene_boxes) {
        FillOnScreen(box.x, box.y, box.w, box.h, box.colour);
    }
    CLIP checker(checker_size, checker_size);
    for (int16_t y = 0; y < checker_size; ++y) {
        for (int16_t x = 0; x < checker_size; ++x) {
            checker.Pixels()[y * checker.Pitch() + x] = checker_colours[(x / checker_cell + y / checker_cell) % 2];
        }
    }
    checker.CopyToScreen(checker_x, checker_y);
    CLIP copy(copy_w, copy_h);
    copy.CopyFromScreen(copy_from_x, copy_from_y);
    copy.CopyToScreen(copy_to_x, copy_to_y);
    FillOnScreen(lamp_x, lamp_y, lamp_size, lamp_size, lamp_off_colour);
}

/// The pointer's shape from its rows (the sprite owns no picture of its own).
SIMPLE_BOB* MakePointerShape()
{
    CLIP* picture = new CLIP(pointer_w, pointer_h);
    for (int16_t y = 0; y < pointer_h; ++y) {
        for (int16_t x = 0; x < pointer_w; ++x) {
            const char cell = pointer_rows[y][x];
            picture->Pixels()[y * picture->Pitch() + x] =
                cell == 'X' ? pointer_outline : cell == 'w' ? pointer_inside : pointer_transparent;
        }
    }
    return new SIMPLE_BOB(picture, pointer_transparent, true, pointer_hot_x, pointer_hot_y);
}

/// Takes the keys and mouse 1's events: a left press lights the lamp, Esc
/// ends the run.
class SCENE_RECEIVER : public EVENT_RECEIVER {
public:
    explicit SCENE_RECEIVER(POINTER_SPRITE& pointer)
        : EVENT_RECEIVER(event_key_released | event_key_pressed | event_from_mouse_1), pointer_(pointer)
    {
    }

    EVENT* HandleEvent(EVENT* event) override
    {
        if ((event->Type() & event_not_key_bits) != 0) {
            const POINTER_EVENT* pointer_event = static_cast<POINTER_EVENT*>(event);
            if ((pointer_event->Type() & event_left_pressed) != 0) {
                ConsolePrintf("Left button pressed at %d,%d.\n", pointer_event->Position().x,
                              pointer_event->Position().y);
                LightLamp();
            }
        } else if (event->Type() == event_key_pressed &&
                   static_cast<KEY_EVENT*>(event)->ScanCode() == scan_code_escape) {
            const RECT& position = SystemMouse(0)->Position();
            ConsolePrintf("Escape pressed with the pointer at %d,%d.\n", position.x, position.y);
            leaving_ = true;
        }
        return nullptr;
    }

    bool Leaving() const { return leaving_; }

private:
    // Under the pointer lock, as the desktops update the screen: the pointer
    // goes into the new pixels before they are shown, so it stays on top
    // wherever it is.
    void LightLamp()
    {
        PointerUpdatesOff();
        CLIP lamp(lamp_size, lamp_size);
        lamp.Clear(lamp_on_colour);
        pointer_.DrawInto(lamp, lamp_x, lamp_y);
        lamp.CopyToScreen(lamp_x, lamp_y);
        PointerUpdatesOn();
    }

    POINTER_SPRITE& pointer_;
    bool leaving_ = false;
};

/// One frame per timer tick until the receiver is told to leave.
void RunFrames(const SCENE_RECEIVER& receiver)
{
    while (!receiver.Leaving()) {
        WaitTicks(1);
        EventManager()->Pump();
    }
}

int RunScene()
{
    HEAP_INIT heap(heap_granularity);
    ENGINE_DEVICES devices;
    MOUSE_DRIVER_HOOK driver_hook;
    if (!driver_hook.Hooked()) {
        ConsolePrintf("No mouse driver.\n");
        return exit_code_failed;
    }
    try {
        VESA_SCREEN screen(mode_640x480);
        SetSceneColours();
        DrawScene(screen);
        ConsolePrintf("Picture drawn on the %dx%d screen.\n", screen.Area().w, screen.Area().h);

        SIMPLE_BOB* shape = MakePointerShape();
        POINTER_SPRITE pointer;
        pointer.Create(shape, 0);
        pointer.SetShape(shape);
        SCENE_RECEIVER receiver(pointer);
        EventManager()->AddReceiver(&receiver);
        RunFrames(receiver);
        pointer.Destroy();
        delete shape;
    } catch (const BASE_ERROR& error) {
        ConsolePrintf("Screen error: %s\n", error.what());
        return exit_code_failed;
    }
    return exit_code_left;
}

}  // namespace

int main(int argc, char** argv)
{
    PlatformStart(PlatformSettingsFromEnvironment(argc, argv, nullptr));
    PlatformExit(RunScene());
}
