// The table of memory blocks taken from the DPMI host. Extended blocks get an
// LDT descriptor over them, as code written for the DOS extender expects; DOS
// blocks keep the selector that frees them.
#include "engine/core/dpmi_memory.h"

#include <array>
#include <cstdio>
#include <cstring>

#include "engine/core/byte_ops.h"
#include "engine/core/system_error.h"
#include "platform/dos/dpmi.h"
#include "platform/pc.h"

namespace {

// The low byte holds the kind and the caller's flags lie above it. The top two bits are the
// table's own state, so one word carries both.
constexpr uint32_t kind_mask = 0xFF;
constexpr uint32_t entry_locked = 1u << 30;
constexpr uint32_t entry_in_use = 1u << 31;
// Sizes are rounded to this fixed unit, not to the page size read from the host.
constexpr size_t extended_unit = 4096;
constexpr size_t dos_unit = 16;
constexpr uint32_t reserve_for_others = 65536;

// One recorded block. An extended block is released through its handle and its selector, a DOS
// block through its selector alone; segment and handle are 0 where they do not apply.
struct DPMI_ENTRY {
    uint32_t kind_and_state = 0;
    uintptr_t address = 0;
    size_t size_bytes = 0;
    uint16_t selector = 0;
    uint16_t segment = 0;
    uint32_t handle = 0;
};

// A DOS block kept outside the entry table. Address 0 marks a free slot.
struct DOS_BUFFER {
    uintptr_t address = 0;
    uint16_t selector = 0;
};

struct DPMI_STATE {
    bool initialised = false;
    DpmiVersion version{};
    uint32_t page_size_bytes = 4096;
    std::array<DPMI_ENTRY, 32> entries{};
    std::array<DOS_BUFFER, 32> dos_buffers{};
};

// Constant initialisation makes the tables usable even from constructors that run before main.
constinit DPMI_STATE state;

// Callers rely on this not returning: FindEntry, for one, has no return statement after it.
[[noreturn]] void Fatal(const char* message, uint16_t error_code)
{
    char text[512];
    std::snprintf(text, sizeof text, "CRITICAL DPMI ERROR:\n\nMessage: %s\n\nError code: %d", message,
                  static_cast<int>(error_code));
    SystemError(text);
}

void InitialiseOnce()
{
    if (state.initialised) {
        return;
    }
    state.initialised = true;
    DpmiGetVersion(&state.version);
    uint32_t page_size = 0;
    // Falls back to 4096 when the host fails or reports 0.
    state.page_size_bytes = DpmiGetPageSize(&page_size) == kDpmiOk && page_size != 0 ? page_size : 4096;
    state.entries.fill(DPMI_ENTRY{});
}

size_t RoundUp(size_t size, size_t unit)
{
    // With unit 4096, 5000 becomes 9095 / 4096 = 2 units, or 8192; with unit 16, 100 becomes 112.
    // Exact multiples stay as they are.
    return (size + unit - 1) / unit * unit;
}

DPMI_ENTRY& FindEntry(uintptr_t address)
{
    for (DPMI_ENTRY& entry : state.entries) {
        // The in-use test matters because cleared entries have address 0 and would match a null
        // address. Only the exact start of a block is found, not an address inside it.
        if ((entry.kind_and_state & entry_in_use) != 0 && entry.address == address) {
            return entry;
        }
    }
    Fatal("Entry not found", 0);
}

/// Points the entry's descriptor at its block; failures release descriptor
/// and block and end the program.
void SetDescriptor(DPMI_ENTRY& entry)
{
    uint16_t error = DpmiSetSegmentBase(entry.selector, entry.address);
    if (error != kDpmiOk) {
        DpmiFreeLdtDescriptor(entry.selector);
        DpmiFreeMemoryBlock(entry.handle);
        Fatal("Set segment base", error);
    }
    // A limit is the last valid offset, so 8192 bytes give 8191. The size must not be 0, which the
    // callers rule out beforehand.
    error = DpmiSetSegmentLimit(entry.selector, static_cast<uint32_t>(entry.size_bytes - 1));
    if (error != kDpmiOk) {
        DpmiFreeLdtDescriptor(entry.selector);
        DpmiFreeMemoryBlock(entry.handle);
        Fatal("Set segment limit", error);
    }
}

// Fills in the entry but does not mark it in use. That lets AllocDosBuffer call it with a
// temporary entry.
void AllocateDos(DPMI_ENTRY& entry, size_t size_bytes)
{
    const size_t rounded = RoundUp(size_bytes, dos_unit);
    uint16_t segment = 0;
    uint16_t selector = 0;
    uint16_t largest = 0;
    // DOS counts 16-byte paragraphs in 16 bits. Without the test, 1,048,592 bytes would be 65,537
    // paragraphs and the cast would ask for just 1; such sizes are treated as out of memory
    // without calling the host.
    const uint16_t error = rounded / dos_unit > 0xFFFF
                               ? static_cast<uint16_t>(kDpmiDosInsufficientMemory)
                               : DpmiAllocateDosMemory(static_cast<uint16_t>(rounded / dos_unit), &segment,
                                                       &selector, &largest);
    if (error != kDpmiOk) {
        const long available = static_cast<long>(DpmiLargestAvailable(dpmi_dos));
        char message[256];
        std::snprintf(message, sizeof message,
                      "Out of dos memory!\n\nRequested: %ld\nLargest available: %ld\nMissing: %ld\n\n",
                      static_cast<long>(rounded), available, static_cast<long>(rounded) - available);
        Fatal(message, error);
    }
    // A real-mode segment starts at 16 times its number: 0x2000 gives 0x20000.
    entry.address = uintptr_t{segment} * 16;
    entry.size_bytes = rounded;
    entry.selector = selector;
    entry.segment = segment;
    entry.handle = 0;
}

void AllocateExtended(DPMI_ENTRY& entry, size_t size_bytes)
{
    const size_t rounded = RoundUp(size_bytes, extended_unit);
    uintptr_t linear = 0;
    uint32_t handle = 0;
    uint16_t error = DpmiAllocateMemoryBlock(rounded, &linear, &handle);
    if (error != kDpmiOk) {
        const long available = static_cast<long>(DpmiLargestAvailable(dpmi_extended));
        char message[256];
        std::snprintf(message, sizeof message,
                      "Out of XMS memory - Kein XMS Speicher!\n\nRequested:         %1.9ld\n"
                      "Largest available: %1.9ld\nMissing:           %1.9ld\n\n",
                      static_cast<long>(rounded), available, static_cast<long>(rounded) - available);
        Fatal(message, error);
    }
    uint16_t selector = 0;
    error = DpmiAllocateLdtDescriptors(1, &selector);
    if (error != kDpmiOk) {
        // The block is not recorded yet, so it has to be given back here before the program ends.
        DpmiFreeMemoryBlock(handle);
        Fatal("LDT desc allocation", error);
    }
    entry.address = linear;
    entry.size_bytes = rounded;
    entry.selector = selector;
    entry.segment = 0;
    entry.handle = handle;
    // Comes last because it reads the selector, address, size and handle from the entry.
    SetDescriptor(entry);
}

}  // namespace

uintptr_t DpmiAlloc(size_t size_bytes, uint32_t kind_and_flags)
{
    InitialiseOnce();
    if (size_bytes == 0) {
        return 0;
    }
    DPMI_ENTRY* free_entry = nullptr;
    // Takes the first free entry. It stays free until the allocation has worked and the state word
    // is written.
    for (DPMI_ENTRY& entry : state.entries) {
        if ((entry.kind_and_state & entry_in_use) == 0) {
            free_entry = &entry;
            break;
        }
    }
    if (free_entry == nullptr) {
        Fatal("No free entry", 0);
    }
    DPMI_ENTRY& entry = *free_entry;
    switch (kind_and_flags & kind_mask) {
    case dpmi_dos:
        AllocateDos(entry, size_bytes);
        break;
    case dpmi_extended:
        AllocateExtended(entry, size_bytes);
        break;
    default:
        Fatal("Unsupported memory type", 0);
    }
    // The caller's top two bits are masked off so that only this code sets the state. Flags 0x301
    // are stored as 0x80000301, and as 0xC0000301 once locked.
    entry.kind_and_state = (kind_and_flags & ~(entry_locked | entry_in_use)) | entry_in_use;
    if ((kind_and_flags & dpmi_lock) != 0) {
        DpmiLock(entry.address, entry.size_bytes);
        entry.kind_and_state |= entry_locked;
    }
    // Extended blocks come zeroed from the host; writing zeros over them
    // would only make every page of a large block resident.
    if ((kind_and_flags & dpmi_zero_fill) != 0 && (kind_and_flags & kind_mask) == dpmi_dos) {
        // Clears the rounded size, so a request for 100 bytes has 112 cleared.
        FillBytes(LinearToHost(entry.address), entry.size_bytes, 0);
    }
    return entry.address;
}

int DpmiFree(uintptr_t address)
{
    InitialiseOnce();
    DPMI_ENTRY& entry = FindEntry(address);
    // Unlocking needs the recorded address and size, so it happens before the block is released.
    if ((entry.kind_and_state & entry_locked) != 0) {
        DpmiUnlock(entry.address, entry.size_bytes);
        entry.kind_and_state &= ~entry_locked;
    }
    if ((entry.kind_and_state & kind_mask) == dpmi_extended) {
        uint16_t error = DpmiFreeLdtDescriptor(entry.selector);
        if (error != kDpmiOk) {
            Fatal("Could not free LDT desc", error);
        }
        error = DpmiFreeMemoryBlock(entry.handle);
        if (error != kDpmiOk) {
            Fatal("Could not free XMS memory", error);
        }
    } else {
        const uint16_t error = DpmiFreeDosMemory(entry.selector);
        if (error != kDpmiOk) {
            Fatal("Could not free dos memory", error);
        }
    }
    // Cleared only after the host has accepted the release; this makes the entry available to
    // DpmiAlloc again.
    entry = DPMI_ENTRY{};
    return 1;
}

uintptr_t DpmiResize(uintptr_t address, size_t size_bytes)
{
    InitialiseOnce();
    // Size 0 does not free anything: the block stays recorded and the caller still has to pass it
    // to DpmiFree.
    if (size_bytes == 0) {
        return 0;
    }
    DPMI_ENTRY& entry = FindEntry(address);
    // The old region is unlocked while its address and size are still known, since the resize may
    // move the block.
    if ((entry.kind_and_state & entry_locked) != 0) {
        DpmiUnlock(entry.address, entry.size_bytes);
        entry.kind_and_state &= ~entry_locked;
    }
    if ((entry.kind_and_state & kind_mask) == dpmi_extended) {
        const size_t rounded = RoundUp(size_bytes, extended_unit);
        uintptr_t linear = 0;
        uint32_t handle = 0;
        const uint16_t error = DpmiResizeMemoryBlock(entry.handle, rounded, &linear, &handle);
        if (error != kDpmiOk) {
            Fatal("Could not resize XMS memory", error);
        }
        // Address and handle may both change, so callers must use the returned address. The
        // selector stays the same and is pointed at the new place.
        entry.address = linear;
        entry.size_bytes = rounded;
        entry.handle = handle;
        SetDescriptor(entry);
    } else {
        const size_t rounded = RoundUp(size_bytes, dos_unit);
        uint16_t largest = 0;
        const uint16_t error = rounded / dos_unit > 0xFFFF
                                   ? static_cast<uint16_t>(kDpmiDosInsufficientMemory)
                                   : DpmiResizeDosMemory(entry.selector, static_cast<uint16_t>(rounded / dos_unit),
                                                         &largest);
        if (error != kDpmiOk) {
            Fatal("Could not resize DOS memory", error);
        }
        // The host call returns no new segment, so a DOS block keeps its address and only the size
        // changes.
        entry.size_bytes = rounded;
    }
    // Tests the caller's original request, since entry_locked was cleared above. The lock then
    // covers the new address and size.
    if ((entry.kind_and_state & dpmi_lock) != 0) {
        DpmiLock(entry.address, entry.size_bytes);
        entry.kind_and_state |= entry_locked;
    }
    return entry.address;
}

// Works on any region and does not touch the table; DpmiAlloc and DpmiResize set entry_locked
// themselves.
int DpmiLock(uintptr_t address, size_t size_bytes)
{
    const uint16_t error = DpmiLockLinearRegion(address, size_bytes);
    if (error != kDpmiOk) {
        Fatal("Could not lock region", error);
    }
    return 1;
}

int DpmiUnlock(uintptr_t address, size_t size_bytes)
{
    const uint16_t error = DpmiUnlockLinearRegion(address, size_bytes);
    if (error != kDpmiOk) {
        Fatal("Could not lock region", error);
    }
    return 1;
}

uint32_t DpmiLargestAvailable(uint32_t kind)
{
    if (kind == dpmi_dos) {
        uint16_t segment = 0;
        uint16_t selector = 0;
        uint16_t largest = 0;
        // Asks for the most paragraphs the call can express, expecting a refusal that reports the
        // largest free block: 0x9000 paragraphs are 589,824 bytes. If the request is granted, the
        // block is freed at once.
        if (DpmiAllocateDosMemory(0xFFFF, &segment, &selector, &largest) == kDpmiOk) {
            DpmiFreeDosMemory(selector);
            return 0xFFFFu * 16;
        }
        return uint32_t{largest} * 16;
    }
    DpmiFreeMemoryInfo info{};
    // Comparing first keeps the unsigned subtraction from wrapping: 60,000 - 65,536 would come out
    // near 4 GB.
    if (DpmiGetFreeMemoryInformation(&info) != kDpmiOk || info.largest_free_block_bytes < reserve_for_others) {
        return 0;
    }
    return info.largest_free_block_bytes - reserve_for_others;
}

void DpmiFreeChecked(uintptr_t address)
{
    // Gives null its own message; in DpmiFree it would end as "Entry not found".
    if (address == 0) {
        SystemError("CRITICAL ERROR: Try to free a NULL pointer!\n");
    }
    DpmiFree(address);
}

uintptr_t AllocDosBuffer(size_t size_bytes)
{
    DOS_BUFFER* slot = nullptr;
    for (DOS_BUFFER& buffer : state.dos_buffers) {
        if (buffer.address == 0) {
            slot = &buffer;
            break;
        }
    }
    if (slot == nullptr) {
        Fatal("No free entry", 0);
    }
    DPMI_ENTRY block;
    // Unlike DpmiAlloc, size 0 still yields a block, of 16 bytes. Only its address and selector
    // are kept.
    AllocateDos(block, size_bytes == 0 ? dos_unit : size_bytes);
    slot->address = block.address;
    slot->selector = block.selector;
    return block.address;
}

void FreeDosBuffer(uintptr_t address)
{
    for (DOS_BUFFER& buffer : state.dos_buffers) {
        // Without the null test, address 0 would match the first free slot. An address that is not
        // in the table is ignored, not fatal.
        if (buffer.address == address && address != 0) {
            DpmiFreeDosMemory(buffer.selector);
            buffer = DOS_BUFFER{};
            return;
        }
    }
}

void DpmiGetFreeInfo(void* buffer_48_bytes)
{
    DpmiFreeMemoryInfo info{};
    // Fields that the host leaves unset read as all ones, as does the whole structure if the call
    // fails.
    std::memset(&info, 0xFF, sizeof info);
    DpmiGetFreeMemoryInformation(&info);
    std::memcpy(buffer_48_bytes, &info, sizeof info);
}
