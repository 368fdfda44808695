// The VESA BIOS Extensions as the screens use them: detection, mode
// information, mode set, bank switching of the 64 KB window at 0xA0000,
// line length and display start, and the banked rectangle transfers. The
// calls that pass a buffer go through the DOS extender's real-mode interrupt
// service with the buffer in DOS memory; the others through INT 10h.
#pragma once

#include <cstdint>

#pragma pack(push, 1)
/// The controller information of function 4F00 (the part the engine reads).
struct VBE_CONTROLLER_INFO {
    char signature[4];           // "VESA"
    uint16_t version;            // BCD, major in the high byte
    uint32_t oem_string;         // real-mode segment:offset
    uint8_t capabilities[4];
    uint32_t mode_list;          // real-mode segment:offset of u16 modes, 0xFFFF ends
    uint16_t total_memory_64kb;
    uint8_t reserved[236];
};
static_assert(sizeof(VBE_CONTROLLER_INFO) == 256);

/// The mode information of function 4F01.
struct VBE_MODE_INFO {
    uint16_t attributes;
    uint8_t window_a_attributes;  // bit 0 exists, bit 1 readable, bit 2 writable
    uint8_t window_b_attributes;
    uint16_t window_granularity_kb;
    uint16_t window_size_kb;
    uint16_t window_a_segment;
    uint16_t window_b_segment;
    uint32_t window_function;
    uint16_t bytes_per_scan_line;
    uint16_t width_pixels;
    uint16_t height_pixels;
    uint8_t char_width;
    uint8_t char_height;
    uint8_t planes;
    uint8_t bits_per_pixel;
    uint8_t banks;
    uint8_t memory_model;
    uint8_t bank_size_kb;
    uint8_t image_pages;
    uint8_t reserved[226];
};
static_assert(sizeof(VBE_MODE_INFO) == 256);
#pragma pack(pop)

/// Allocates the two DOS buffers when there are none and asks for the
/// controller information; true when a VBE answered.
bool VbeDetect();
/// Frees both DOS buffers (a later query allocates them again).
void VbeFreeBuffers();
/// Function 4F01 for `mode`: true when the BIOS knows the mode. Keeps the
/// window granularity and whether window B must follow window A.
bool VbeModeAvailable(uint16_t mode);
bool VbeGetModeInfo(uint16_t mode);
/// The last mode information fetched (valid after VbeGetModeInfo).
const VBE_MODE_INFO* VbeModeInfo();
/// The controller information (valid after VbeDetect).
const VBE_CONTROLLER_INFO* VbeControllerInfo();
/// Function 4F02: sets the mode.
bool VbeSetMode(uint16_t mode);
/// Function 4F05: moves window A (and window B where it must follow) to
/// `bank` granularity units.
bool VbeSetBank(uint16_t bank);
/// Function 4F05: window A's position.
bool VbeGetBank(uint16_t* bank);
/// Keeps window A's position on a 16-deep stack, resp. takes it back.
bool VbePushBank();
bool VbePopBank();
/// Function 4F06: sets the logical line length in pixels.
bool VbeSetScanLength(uint16_t pixels);
/// Function 4F06: bytes per line, resp. the lines the memory holds; 0 on
/// failure.
uint16_t VbeGetBytesPerLine();
uint16_t VbeGetMaxScanLines();
/// Bytes per line times lines: the display memory a mode can use.
uint32_t VbeGetDisplayMemory();
/// Function 4F07: the first shown pixel and line.
bool VbeSetDisplayStart(uint16_t x, uint16_t y);
bool VbeGetDisplayStart(uint16_t* x, uint16_t* y);
/// The window granularity of the mode fetched last, in bytes.
uint32_t VbeWindowGranularity();

/// Prints the controller information.
void PrintVbeInfo();
/// Prints the mode information of `mode`.
void PrintVbeModeInfo(uint16_t mode);

/// Copies w x h bytes from `source` (rows `source_pitch` apart) to the
/// rectangle at (x, y) of the display memory from byte `base` on, whose
/// lines are `screen_pitch` bytes apart, switching banks where a row
/// crosses the window's end.
void VesaCopyRectToScreen(const uint8_t* source, uint32_t base, int32_t x, int32_t y, int32_t w, int32_t h,
                          int32_t source_pitch, int32_t screen_pitch);
/// The same transfer from the display memory into `dest`.
void VesaCopyRectFromScreen(uint8_t* dest, uint32_t base, int32_t x, int32_t y, int32_t w, int32_t h,
                            int32_t screen_pitch, int32_t dest_pitch);
/// Fills the rectangle of the display memory with `colour`.
void VesaFillRect(uint8_t colour, uint32_t base, int32_t x, int32_t y, int32_t w, int32_t h, int32_t screen_pitch);
