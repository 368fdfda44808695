// VBE calls through the DOS extender and INT 10h. The two information
// buffers live in DOS memory, where the real-mode BIOS can write them.
#include "engine/gfx/vesa_bios.h"

#include <cstring>

#include "engine/core/dpmi_memory.h"
#include "platform/console.h"
#include "platform/dos/dpmi.h"
#include "platform/interrupts.h"
#include "platform/pc.h"

namespace {

// Wraps the VBE functions and keeps their shared state in one static record. VbeDetect has to
// succeed first: it sets the found flag, without which the other BIOS calls are refused.
// VbeGetModeInfo then fills the mode buffer and derives the granularity and the window B flag,
// which VbeSetBank relies on. Queries that fill a buffer go through CallWithBuffer, the
// register-only ones through CallRegisters. The print functions read the same buffers back.
constexpr uint8_t video_interrupt = 0x10;
// The whole of AX after a good call: AL 4F says the function is supported, AH 0 that it succeeded.
constexpr uint16_t vbe_ok = 0x004F;
constexpr uint16_t vbe_controller_info = 0x4F00;
constexpr uint16_t vbe_mode_info = 0x4F01;
constexpr uint16_t vbe_set_mode = 0x4F02;
constexpr uint16_t vbe_window_control = 0x4F05;
constexpr uint16_t vbe_scan_line_length = 0x4F06;
constexpr uint16_t vbe_display_start = 0x4F07;
// A VBE 2.0 BIOS may fill 512 bytes of controller information.
constexpr size_t controller_buffer_bytes = 512;
// The two extra bytes hold the mode number that VbeGetModeInfo stores behind the information.
constexpr size_t mode_buffer_bytes = sizeof(VBE_MODE_INFO) + sizeof(uint16_t);
constexpr uint8_t window_readable_writable = 0x06;
constexpr int bank_stack_depth = 16;
constexpr uint32_t default_granularity_bytes = 65536;
constexpr uint32_t conventional_memory_end = 0x100000;
// Ends the printed list even when no 0xFFFF terminator turns up.
constexpr int max_listed_modes = 256;

// A buffer address of 0 means not allocated. The bank stack holds window A positions, and
// bank_depth is the index of the next free entry.
struct VBE_STATE {
    uintptr_t controller_buffer = 0;
    uintptr_t mode_buffer = 0;
    bool found = false;
    bool window_b_follows = false;
    uint32_t granularity_bytes = default_granularity_bytes;
    uint16_t bank_stack[bank_stack_depth] = {};
    uint8_t bank_depth = 0;
};

VBE_STATE vbe;

// Can be called repeatedly: a buffer that already exists is kept, so its address stays the same
// until VbeFreeBuffers.
void AllocateBuffers()
{
    if (vbe.controller_buffer == 0) {
        vbe.controller_buffer = AllocDosBuffer(controller_buffer_bytes);
    }
    if (vbe.mode_buffer == 0) {
        vbe.mode_buffer = AllocDosBuffer(mode_buffer_bytes);
    }
}

// A real-mode INT 10h call whose buffer is at ES:0.
uint16_t CallWithBuffer(uint16_t function, uint16_t cx, uintptr_t buffer)
{
    // Zeroed so that no register carries a stray value into real mode; under DPMI a zero SS:SP
    // also makes the host supply the stack.
    RealModeCallStructure call{};
    call.eax = function;
    call.ecx = cx;
    // The buffer must start on a 16-byte paragraph, since the shift drops the low four bits:
    // linear 0x12340 becomes segment 0x1234 with offset 0.
    call.es = static_cast<uint16_t>(buffer >> 4);
    call.edi = 0;
    DpmiSimulateRealModeInterrupt(video_interrupt, &call);
    return static_cast<uint16_t>(call.eax);
}

// Returns the registers as the BIOS left them, so the caller can test the status and also pick up
// results from BX, CX or DX.
Registers CallRegisters(uint16_t function, uint16_t bx, uint16_t cx, uint16_t dx)
{
    Registers regs;
    regs.set_ax(function);
    regs.set_bx(bx);
    regs.set_cx(cx);
    regs.set_dx(dx);
    Int86(video_interrupt, regs);
    return regs;
}

// Looks at AH alone, where VBE reports 0 for success.
bool Succeeded(const Registers& regs)
{
    return regs.ah() == 0;
}

// Host pointer of a real-mode segment:offset inside conventional memory.
const uint8_t* RealModePointer(uint32_t segment_offset, size_t bytes)
{
    // The segment is in the high word: 0xC0001234 gives 0xC0000 + 0x1234 = 0xC1234. Segments near
    // the top can reach past 1 MB, for example FFFF:FFFF at 0x10FFEF, and those yield null like a
    // zero pointer.
    const uint32_t linear = ((segment_offset >> 16) << 4) + (segment_offset & 0xFFFF);
    if (linear == 0 || linear + bytes > conventional_memory_end) {
        return nullptr;
    }
    return static_cast<const uint8_t*>(LinearToHost(linear));
}

}  // namespace

bool VbeDetect()
{
    AllocateBuffers();
    // Cleared before the call so that nothing from an earlier query is left in the fields the BIOS
    // does not fill.
    std::memset(LinearToHost(vbe.controller_buffer), 0, controller_buffer_bytes);
    vbe.found = CallWithBuffer(vbe_controller_info, 0, vbe.controller_buffer) == vbe_ok;
    return vbe.found;
}

// Setting the addresses to 0 makes a second call harmless and lets VbeModeInfo and
// VbeControllerInfo return null. Pointers they returned earlier are dead from here on. The found
// flag stays, so VbeGetModeInfo can still work afterwards.
void VbeFreeBuffers()
{
    if (vbe.controller_buffer != 0) {
        FreeDosBuffer(vbe.controller_buffer);
        vbe.controller_buffer = 0;
    }
    if (vbe.mode_buffer != 0) {
        FreeDosBuffer(vbe.mode_buffer);
        vbe.mode_buffer = 0;
    }
}

bool VbeGetModeInfo(uint16_t mode)
{
    if (!vbe.found) {
        return false;
    }
    // The buffers may have been freed since detection.
    AllocateBuffers();
    if (CallWithBuffer(vbe_mode_info, mode, vbe.mode_buffer) != vbe_ok) {
        return false;
    }
    auto* info = static_cast<VBE_MODE_INFO*>(LinearToHost(vbe.mode_buffer));
    // Window A can serve alone only when it is both readable and writable. Attributes 0x07 leave
    // the flag false; 0x03, readable but not writable, sets it, and window B then has to move
    // along. A refused query keeps the earlier flag and granularity.
    vbe.window_b_follows = (info->window_a_attributes & window_readable_writable) != window_readable_writable;
    vbe.granularity_bytes = info->window_granularity_kb != 0 ? info->window_granularity_kb * 1024u
                                                             : default_granularity_bytes;
    std::memcpy(static_cast<uint8_t*>(LinearToHost(vbe.mode_buffer)) + sizeof(VBE_MODE_INFO), &mode, sizeof mode);
    return true;
}

bool VbeModeAvailable(uint16_t mode)
{
    return VbeGetModeInfo(mode);
}

const VBE_MODE_INFO* VbeModeInfo()
{
    return vbe.mode_buffer != 0 ? static_cast<const VBE_MODE_INFO*>(LinearToHost(vbe.mode_buffer)) : nullptr;
}

const VBE_CONTROLLER_INFO* VbeControllerInfo()
{
    return vbe.controller_buffer != 0 ? static_cast<const VBE_CONTROLLER_INFO*>(LinearToHost(vbe.controller_buffer))
                                      : nullptr;
}

bool VbeSetMode(uint16_t mode)
{
    return vbe.found && Succeeded(CallRegisters(vbe_set_mode, mode, 0, 0));
}

// In BX, BH 0 asks to set the position and BL picks the window, 0 for A and 1 for B.
bool VbeSetBank(uint16_t bank)
{
    if (!vbe.found) {
        return false;
    }
    bool ok = Succeeded(CallRegisters(vbe_window_control, 0x0000, 0, bank));
    if (vbe.window_b_follows) {
        // The call stands before "&& ok" so that window B is moved even when window A failed; the
        // result is true only if both succeeded.
        ok = Succeeded(CallRegisters(vbe_window_control, 0x0001, 0, bank)) && ok;
    }
    return ok;
}

// BH 1 asks for the position. Once a VBE was found, the output is written even if the call fails,
// so callers must check the result first.
bool VbeGetBank(uint16_t* bank)
{
    if (!vbe.found) {
        return false;
    }
    const Registers regs = CallRegisters(vbe_window_control, 0x0100, 0, 0);
    *bank = regs.dx();
    return Succeeded(regs);
}

bool VbePushBank()
{
    uint16_t bank = 0;
    // The depth is tested first, so a seventeenth push is refused without asking the BIOS. A
    // failed query leaves the stack as it was.
    if (vbe.bank_depth >= bank_stack_depth || !VbeGetBank(&bank)) {
        return false;
    }
    vbe.bank_stack[vbe.bank_depth++] = bank;
    return true;
}

bool VbePopBank()
{
    if (!vbe.found || vbe.bank_depth == 0) {
        return false;
    }
    // Going through VbeSetBank moves window B too where it follows. The entry is gone from the
    // stack even if the BIOS refuses the move.
    return VbeSetBank(vbe.bank_stack[--vbe.bank_depth]);
}

// The BIOS may choose a longer line than asked for; VbeGetBytesPerLine tells the length in force.
bool VbeSetScanLength(uint16_t pixels)
{
    return vbe.found && Succeeded(CallRegisters(vbe_scan_line_length, 0x0000, pixels, 0));
}

uint16_t VbeGetBytesPerLine()
{
    if (!vbe.found) {
        return 0;
    }
    const Registers regs = CallRegisters(vbe_scan_line_length, 0x0001, 0, 0);
    return Succeeded(regs) ? regs.bx() : 0;
}

uint16_t VbeGetMaxScanLines()
{
    if (!vbe.found) {
        return 0;
    }
    const Registers regs = CallRegisters(vbe_scan_line_length, 0x0001, 0, 0);
    return Succeeded(regs) ? regs.dx() : 0;
}

// Counts whole lines, so a remainder shorter than a line is left out. The widening to 32 bits
// unsigned keeps the largest product, 65535 * 65535, from overflowing.
uint32_t VbeGetDisplayMemory()
{
    if (!vbe.found) {
        return 0;
    }
    const Registers regs = CallRegisters(vbe_scan_line_length, 0x0001, 0, 0);
    return Succeeded(regs) ? uint32_t{regs.bx()} * regs.dx() : 0;
}

bool VbeSetDisplayStart(uint16_t x, uint16_t y)
{
    return vbe.found && Succeeded(CallRegisters(vbe_display_start, 0x0000, x, y));
}

// Both outputs are written after the call whatever its status, but stay untouched when no VBE was
// found.
bool VbeGetDisplayStart(uint16_t* x, uint16_t* y)
{
    if (!vbe.found) {
        return false;
    }
    const Registers regs = CallRegisters(vbe_display_start, 0x0001, 0, 0);
    *x = regs.cx();
    *y = regs.dx();
    return Succeeded(regs);
}

// 65536 until a mode has been fetched.
uint32_t VbeWindowGranularity()
{
    return vbe.granularity_bytes;
}

void PrintVbeInfo()
{
    const VBE_CONTROLLER_INFO* info = VbeControllerInfo();
    if (!vbe.found || info == nullptr) {
        return;
    }
    ConsolePrintf("Signature    : %c%c%c%c \n", info->signature[0], info->signature[1], info->signature[2],
                  info->signature[3]);
    ConsolePrintf("Version      : %d.%d \n", info->version >> 8, info->version & 0xFF);
    ConsoleWrite("OEM Name     : ");
    if (const uint8_t* oem = RealModePointer(info->oem_string, 1)) {
        // The bytes left up to 1 MB limit the search for the terminator, so an unterminated name
        // cannot lead the read beyond conventional memory.
        const size_t room = conventional_memory_end - HostToLinear(oem);
        ConsoleWrite(std::string_view(reinterpret_cast<const char*>(oem), strnlen(reinterpret_cast<const char*>(oem), room)));
    }
    ConsoleWrite("\n");
    ConsolePrintf("Capabilities : %d %d %d %d \n", info->capabilities[0], info->capabilities[1],
                  info->capabilities[2], info->capabilities[3]);
    ConsoleWrite("Modes        : ");
    if (const uint8_t* modes = RealModePointer(info->mode_list, sizeof(uint16_t))) {
        const size_t room = (conventional_memory_end - HostToLinear(modes)) / sizeof(uint16_t);
        for (size_t i = 0; i < room && i < max_listed_modes; ++i) {
            uint16_t mode = 0;
            // Copied bytewise because the BIOS list need not start at an even address.
            std::memcpy(&mode, modes + 2 * i, sizeof mode);
            if (mode == 0xFFFF) {
                break;
            }
            // Ten modes go on a line; the eleventh, i = 10, starts the next one.
            if (i > 0 && i % 10 == 0) {
                ConsoleWrite("\n               ");
            }
            ConsolePrintf("%-4x ", mode);
        }
    }
    ConsoleWrite("\n");
}

// Fetching the mode replaces the stored mode information, granularity and window B flag, so
// printing a mode other than the active one also affects later VbeSetBank calls.
void PrintVbeModeInfo(uint16_t mode)
{
    if (!VbeGetModeInfo(mode)) {
        ConsolePrintf("Mode %d not available!\n", mode);
        return;
    }
    const VBE_MODE_INFO* info = VbeModeInfo();
    ConsolePrintf("Attributes   : %d \n", info->attributes);
    ConsolePrintf("WinAAtt      : %d \n", info->window_a_attributes);
    ConsolePrintf("WinBAtt      : %d \n", info->window_b_attributes);
    ConsolePrintf("WinGran      : %d \n", info->window_granularity_kb);
    ConsolePrintf("WinSize      : %d \n", info->window_size_kb);
    ConsolePrintf("WinAStartSeg : %x \n", info->window_a_segment);
    ConsolePrintf("WinBStartSeg : %x \n", info->window_b_segment);
    ConsolePrintf("ScanLineBytes: %d \n", info->bytes_per_scan_line);
    ConsolePrintf("WidthInPixel : %d \n", info->width_pixels);
    ConsolePrintf("HeightInPixel: %d \n", info->height_pixels);
    ConsolePrintf("NumOfPlanes  : %d \n", info->planes);
    ConsolePrintf("BitsPerPixel : %d \n", info->bits_per_pixel);
    ConsolePrintf("NumOfBanks   : %d \n", info->banks);
    ConsolePrintf("MemoryModel  : %d \n", info->memory_model);
    ConsolePrintf("SizeOfBank   : %d \n", info->bank_size_kb);
}
