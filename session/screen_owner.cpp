/*
 * Holds the display state of a running program: one palette object that lives as long as its
 * owner, and at most one VESA screen that can be replaced. A palette picture is loaded, its
 * colours are copied into the palette object, and that object is then written to the DAC. The
 * cyclers are handed the same object, so it has to outlive them.
 */
#include "session/screen_owner.h"

#include <cstdio>

#include "engine/gfx/palette.h"
#include "engine/gfx/picture_file.h"
#include "engine/gfx/screen.h"
#include "engine/gfx/vesa_screen.h"
#include "world/control/game_control_block.h"

namespace {

constexpr uint16_t kColours = 256;
constexpr uint16_t kResolutionModes[RESOLUTION_COUNT] = {0x101, 0x103, 0x105, 0x107};

}  // namespace

uint16_t ResolutionMode(uint16_t index) { return index < RESOLUTION_COUNT ? kResolutionModes[index] : 0; }

SCREEN_OWNER::SCREEN_OWNER() : palette_(new PALETTE(kColours))
{
    // A constructor that throws never reaches its destructor, so the palette has to be freed here
    // before the error goes on.
    try {
        LoadPalette();
    } catch (...) {
        delete palette_;
        palette_ = nullptr;
        throw;
    }
    ApplyPalette();
}

SCREEN_OWNER::~SCREEN_OWNER()
{
    // The cyclers were given the palette's pointer, so they stop before it is deleted.
    cyclers_.Stop();
    delete palette_;
    palette_ = nullptr;
    delete screen_;
    screen_ = nullptr;
    current_resolution_ = NO_RESOLUTION;
}

void SCREEN_OWNER::LoadPalette()
{
    char name[32];
    std::snprintf(name, sizeof name, "gfx\\palette\\pal%d.bbm", CURRENT_CLIMATE + 5);
    PICTURE_FILE* picture = LoadPictureFile(name);
    // Copies into the existing object instead of replacing it, so the pointer handed to the
    // cyclers stays valid across a reload.
    PALETTE::CopyRange(*picture->GetPalette(), *palette_, 0, kColours);
    delete picture;
}

void SCREEN_OWNER::ApplyPalette() { PALETTE::SetDAC(*palette_, 0, 0, kColours, false); }

void SCREEN_OWNER::ReloadPalette()
{
    LoadPalette();
    ApplyPalette();
}

void SCREEN_OWNER::StepCyclers(bool wait_retrace) { cyclers_.Step(wait_retrace); }

void SCREEN_OWNER::OpenScreen(uint16_t index)
{
    // The old screen goes first and both fields are reset, so if the new mode throws, no pointer
    // to a deleted screen remains.
    delete screen_;
    screen_ = nullptr;
    current_resolution_ = NO_RESOLUTION;
    const uint16_t mode = ResolutionMode(index);
    if (mode == 0) return;
    screen_ = new VESA_SCREEN(mode);
    current_resolution_ = index;
    ApplyPalette();
}

void SCREEN_OWNER::StartCyclers() { cyclers_.Start(palette_); }
