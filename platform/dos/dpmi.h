// The DPMI host (INT 31h) as typed functions. Each returns 0 on success or
// the DPMI error code; linear addresses are uintptr_t (below 0x100000
// conventional memory, above it host addresses of extended memory blocks).
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/registers.h"

/// DPMI error codes.
enum DpmiError : uint16_t {
  kDpmiOk = 0,
  kDpmiDosInsufficientMemory = 0x0008,
  kDpmiDosInvalidBlock = 0x0009,
  kDpmiDescriptorUnavailable = 0x8011,
  kDpmiLinearMemoryUnavailable = 0x8012,
  kDpmiPhysicalMemoryUnavailable = 0x8013,
  kDpmiHandleUnavailable = 0x8016,
  kDpmiInvalidValue = 0x8021,
  kDpmiInvalidSelector = 0x8022,
  kDpmiInvalidHandle = 0x8023,
  kDpmiInvalidLinearAddress = 0x8025,
};

#pragma pack(push, 1)
/// The 48-byte free-memory information of function 0500h; fields the host
/// cannot tell are 0xFFFFFFFF.
struct DpmiFreeMemoryInfo {
  uint32_t largest_free_block_bytes;
  uint32_t max_unlocked_pages;
  uint32_t max_locked_pages;
  uint32_t linear_space_pages;
  uint32_t total_unlocked_pages;
  uint32_t total_free_pages;
  uint32_t total_physical_pages;
  uint32_t free_linear_space_pages;
  uint32_t paging_file_pages;
  uint32_t reserved[3];
};
#pragma pack(pop)
static_assert(sizeof(DpmiFreeMemoryInfo) == 48);

/// Answer of function 0400h.
struct DpmiVersion {
  uint8_t major;
  uint8_t minor;
  uint16_t flags;          // bit 0: 32-bit host
  uint8_t processor_type;  // 3 = 386
};

/// INT 31h 0000h: allocates count consecutive LDT descriptors (base 0,
/// limit 0); gives the first selector (the next ones follow 8 apart).
uint16_t DpmiAllocateLdtDescriptors(uint16_t count, uint16_t* first_selector);

/// INT 31h 0001h: frees one LDT descriptor.
uint16_t DpmiFreeLdtDescriptor(uint16_t selector);

/// INT 31h 0006h: the base address of a descriptor.
uint16_t DpmiGetSegmentBase(uint16_t selector, uintptr_t* base);

/// INT 31h 0007h: sets the base address of a descriptor.
uint16_t DpmiSetSegmentBase(uint16_t selector, uintptr_t base);

/// INT 31h 0008h: sets the limit (last valid offset) of a descriptor.
uint16_t DpmiSetSegmentLimit(uint16_t selector, uint32_t limit);

/// INT 31h 0100h: allocates DOS memory of the given paragraphs from
/// conventional memory 0x10000-0x9FFFF; gives its real-mode segment and a
/// selector for it. On failure (kDpmiDosInsufficientMemory) largest_paragraphs
/// holds the largest block there is.
uint16_t DpmiAllocateDosMemory(uint16_t paragraphs, uint16_t* segment, uint16_t* selector,
                               uint16_t* largest_paragraphs);

/// INT 31h 0101h: frees a DOS memory block by its selector.
uint16_t DpmiFreeDosMemory(uint16_t selector);

/// INT 31h 0102h: resizes a DOS memory block in place; on failure
/// largest_paragraphs holds the largest size it could take.
uint16_t DpmiResizeDosMemory(uint16_t selector, uint16_t paragraphs, uint16_t* largest_paragraphs);

/// INT 31h 0300h: simulates a real-mode interrupt with the register block;
/// reaches the same services as Int86 and writes the results back.
uint16_t DpmiSimulateRealModeInterrupt(uint8_t n, RealModeCallStructure* regs);

/// INT 31h 0400h: the host's version.
uint16_t DpmiGetVersion(DpmiVersion* out);

/// INT 31h 0500h: free-memory information; the first field is the largest
/// block that 0501h can allocate now.
uint16_t DpmiGetFreeMemoryInformation(DpmiFreeMemoryInfo* out);

/// INT 31h 0501h: allocates an extended memory block (a host block); gives
/// its linear address (the host address) and its handle. On this host the
/// block reads as zeros.
uint16_t DpmiAllocateMemoryBlock(size_t size_bytes, uintptr_t* linear, uint32_t* handle);

/// INT 31h 0502h: frees an extended memory block by its handle.
uint16_t DpmiFreeMemoryBlock(uint32_t handle);

/// INT 31h 0503h: resizes an extended memory block (the contents move with
/// it; its address may change); gives the new address and handle.
uint16_t DpmiResizeMemoryBlock(uint32_t handle, size_t size_bytes, uintptr_t* linear,
                               uint32_t* new_handle);

/// INT 31h 0600h: locks a linear region (always succeeds on this host).
uint16_t DpmiLockLinearRegion(uintptr_t linear, size_t size_bytes);

/// INT 31h 0601h: unlocks a linear region (always succeeds on this host).
uint16_t DpmiUnlockLinearRegion(uintptr_t linear, size_t size_bytes);

/// INT 31h 0604h: the page size in bytes.
uint16_t DpmiGetPageSize(uint32_t* page_size_bytes);
