// Mode 0x13: linear pixels in the video window; start address and map mask
// through the CRTC and sequencer ports.
#include "engine/gfx/vga_screen.h"

#include "engine/core/byte_ops.h"
#include "engine/core/low_level.h"
#include "engine/devices/mouse.h"
#include "platform/bios/video_bios.h"
#include "platform/pc.h"

namespace {

constexpr uintptr_t video_memory = 0xA0000;
constexpr int16_t vga_width = 320;
constexpr int16_t vga_height = 200;
constexpr uint8_t vga_mode = 0x13;
constexpr uint16_t sequencer_index = 0x3C4;
constexpr uint16_t sequencer_data = 0x3C5;
constexpr uint8_t sequencer_map_mask = 0x02;
constexpr uint16_t crtc_index = 0x3D4;
constexpr uint16_t crtc_data = 0x3D5;
constexpr uint8_t crtc_start_high = 0x0C;
constexpr uint8_t crtc_start_low = 0x0D;

uint8_t* WindowHost(uintptr_t linear)
{
    return static_cast<uint8_t*>(LinearToHost(linear));
}

}  // namespace

VGA_SCREEN::VGA_SCREEN()
{
    // SetViewStart takes its row length from area_.w, so the area is set before the first call.
    area_.Set(0, 0, vga_width, vga_height);
    SetViewStart(0, 0);
    page_index_ = 0;
    BiosSetVideoMode(vga_mode);
    ModeIsSet();
    SetRange1(area_);
    SetRange2(area_);
}

uintptr_t VGA_SCREEN::PixelAddress(int16_t x, int16_t y)
{
    // The sum is formed in int, since offsets outgrow int16_t: (319, 199) gives 63999, address
    // 0xAF9FF. Coordinates are not checked or clipped.
    return video_memory + static_cast<uintptr_t>(y * vga_width + x);
}

void VGA_SCREEN::Clear(uint8_t colour)
{
    FillBytes(WindowHost(PixelAddress(0, 0)), size_t{vga_width} * vga_height, colour);
}

void VGA_SCREEN::PutBlock(const uint8_t* source, int16_t x, int16_t y, int16_t w, int16_t h, int32_t source_pitch,
                          int32_t screen_pitch)
{
    CopyRect8(source_pitch, screen_pitch, w, h, source, WindowHost(PixelAddress(x, y)) + draw_offset_);
}

void VGA_SCREEN::GetBlock(uint8_t* dest, int16_t x, int16_t y, int16_t w, int16_t h, int32_t screen_pitch,
                          int32_t dest_pitch)
{
    // Rows are counted in screen_pitch from pixel (0, 0): with a pitch of 320, (10, 2) starts at
    // offset 650.
    CopyRect8(screen_pitch, dest_pitch, w, h, WindowHost(PixelAddress(0, 0)) + y * screen_pitch + x + draw_offset_, dest);
}

void VGA_SCREEN::SetViewStart(int16_t x, int16_t y)
{
    // The start address counts groups of four pixels, so x moves the view in steps of four. (0,
    // 100) gives 32000 / 4 = 8000, or 0x1F40: high byte 0x1F, low byte 0x40.
    const int32_t start = (x + y * area_.w) / 4;
    // The index port selects the register that the next data write reaches, so each pair must stay
    // together and in this order.
    PortOutByte(crtc_index, crtc_start_high);
    PortOutByte(crtc_data, static_cast<uint8_t>(start >> 8));
    PortOutByte(crtc_index, crtc_start_low);
    PortOutByte(crtc_data, static_cast<uint8_t>(start));
    draw_offset_ = 0;
}

void VGA_SCREEN::Flip(bool wait)
{
    page_index_ = static_cast<uint8_t>(1 - page_index_);
    PortOutByte(sequencer_index, sequencer_map_mask);
    // The mask has one bit per plane: page 0 writes 1, page 1 writes 2.
    PortOutByte(sequencer_data, static_cast<uint8_t>(1u << page_index_));
    if (wait) {
        WaitRetrace();
    }
}
