// Memory from the DOS extender: extended blocks (each with an LDT descriptor
// over it) and DOS blocks below 1 MB, recorded in a table of 32 entries.
// Every failure of the DPMI host is fatal (SystemError with
// "CRITICAL DPMI ERROR:").
#pragma once

#include <cstddef>
#include <cstdint>

/// Kinds and flags of DpmiAlloc.
enum DPMI_MEMORY_KIND : uint32_t {
    dpmi_extended = 1,
    dpmi_dos = 2,
    dpmi_zero_fill = 0x100,
    dpmi_lock = 0x200,
};

/// A block of the kind in the low byte (1 extended, 2 DOS), zero-filled with
/// flag 0x100 and locked with flag 0x200; returns its linear address. Size 0
/// returns 0 and records nothing.
uintptr_t DpmiAlloc(size_t size_bytes, uint32_t kind_and_flags);
/// Releases the block at the address (unlocking it first); returns 1.
int DpmiFree(uintptr_t address);
/// Resizes a recorded block; returns its new address (0 for size 0).
uintptr_t DpmiResize(uintptr_t address, size_t size_bytes);
/// Locks a linear region; returns 1.
int DpmiLock(uintptr_t address, size_t size_bytes);
/// Unlocks a linear region; returns 1.
int DpmiUnlock(uintptr_t address, size_t size_bytes);
/// The largest block of the kind (2: DOS memory; otherwise extended memory
/// less 65,536 bytes, 0 when the host cannot tell).
uint32_t DpmiLargestAvailable(uint32_t kind);
/// DpmiFree, but a null address ends the program.
void DpmiFreeChecked(uintptr_t address);
/// A DOS memory block of at least `size_bytes` (rounded up to 16) that
/// real-mode code can reach (its segment is the address / 16); outside the
/// table. Exhausted DOS memory is fatal like any DPMI failure.
uintptr_t AllocDosBuffer(size_t size_bytes);
/// Releases a block of AllocDosBuffer.
void FreeDosBuffer(uintptr_t address);
/// Fills the 48-byte free-memory information of the host; its first 32-bit
/// word is the largest free block in bytes.
void DpmiGetFreeInfo(void* buffer_48_bytes);
