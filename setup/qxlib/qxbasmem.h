// DPMI memory blocks of the installer: extended memory with a descriptor of
// its own (type 1) or conventional memory that real-mode code reaches
// (type 2), kept in a table of 50 blocks, filled with a pattern, lockable.
// Addresses are linear (below 1 MB conventional memory, above it the host
// address of an extended block).
#pragma once

#include <cstddef>
#include <cstdint>

#include "setup/qxlib/qxerror.h"

/// Flag bits of BASEMEM_Alloc (the low byte is the memory type).
enum BasememFlags : uint32_t {
  kBasememExtended = 1,
  kBasememConventional = 2,
  kBasememTypeMask = 0xFF,
  kBasememClear = 1u << 8,       // fill with 0 instead of the pattern
  kBasememLockNow = 1u << 9,     // lock the block when it is allocated
  kBasememLocked = 1u << 30,
  kBasememInUse = 1u << 31,
};

inline constexpr int kBasememBlocks = 50;
inline constexpr uint8_t kBasememPattern = 204;

/// BASEMEM's error record: a number, the DPMI error code, the source line
/// and the source file's name (10 bytes in the 32-bit layout).
struct BasememErrorData {
  static constexpr uint32_t kCountedBytes = 10;
  uint16_t number;
  uint16_t dpmi_code;
  uint16_t line;
  const char* file_name;
};

/// The text of a BASEMEM error record.
std::string FormatBasememError(const void* data);

bool BASEMEM_Init();
/// Frees every block in use.
void BASEMEM_Exit();
/// A new block's linear address, or 0.
uintptr_t BASEMEM_Alloc(uint32_t size, uint32_t flags);
bool BASEMEM_Free(uintptr_t address);
/// The block's new linear address, or 0.
uintptr_t BASEMEM_Realloc(uintptr_t address, uint32_t size);
bool BASEMEM_Lock(uintptr_t address, uint32_t size);
bool BASEMEM_Unlock(uintptr_t address, uint32_t size);
void BASEMEM_Fill(uintptr_t address, uint32_t size, uint8_t value);
/// Fills size bytes with the 32-bit value repeated (a rest takes its low bytes).
void BASEMEM_FillLong(uintptr_t address, uint32_t size, uint32_t value);
void BASEMEM_Copy(uintptr_t source, uintptr_t dest, uint32_t size);
uint32_t BASEMEM_Align8(uint32_t n);
uint32_t BASEMEM_GetLargestFree(uint32_t type);
uint32_t BASEMEM_GetMaxAlloc(uint32_t type);
uint32_t BASEMEM_GetFreeTotal(uint32_t type);
/// Sends "BASEMEM report" with the host data and the free-memory figures.
void BASEMEM_Report(QxOutput output);

/// Blocks in use now.
int BASEMEM_BlocksInUse();
/// The size of the block at address (0 when it is none of the table's).
uint32_t BASEMEM_BlockSize(uintptr_t address);
/// Host pointer of a linear address.
void* BASEMEM_Pointer(uintptr_t address);
/// Linear address of a host pointer.
uintptr_t BASEMEM_Address(const void* pointer);
