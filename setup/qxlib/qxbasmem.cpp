// BASEMEM: the block table over the DPMI host's extended and DOS memory.
#include "setup/qxlib/qxbasmem.h"

#include <cstdio>
#include <cstring>

#include "platform/dos/dpmi.h"
#include "platform/pc.h"
#include "setup/qxlib/qxbasmem_table.h"

namespace {

constexpr const char* kLibrary = "BASEMEM";
constexpr const char* kSourceName = __FILE_NAME__;
constexpr uint32_t kPageBytes = 4096;
constexpr uint32_t kParagraphBytes = 16;
constexpr uint32_t kGuardBytes = 65536;
constexpr uint32_t kLargeBlockBytes = 0x100000;
constexpr uint16_t kVirtualMemoryFlag = 0x0004;
// The largest count that fits the 16-bit paragraph argument, 1,048,560 bytes.
constexpr uint16_t kAllParagraphs = 0xFFFF;

// One entry of the block table, free while kBasememInUse is clear. The address is what callers
// hold and what lookups compare, and the size is the rounded one, not the size asked for. The DOS
// segment is set for conventional blocks and the handle for extended ones.
struct BasememBlock {
  uint32_t flags;
  uintptr_t address;
  uint32_t size;
  uint16_t selector;
  uint16_t dos_segment;
  uint32_t handle;
};

struct BasememHost {
  DpmiVersion version;
  uint32_t page_bytes;
};

// The library's whole state. The flag keeps a repeated BASEMEM_Init from wiping a table that has
// blocks in it.
struct BasememState {
  bool initialised;
  BasememBlock blocks[kBasememBlocks];
  BasememHost host;
};

BasememState state;

void PushError(int number, uint16_t dpmi_code, int line) {
  BasememErrorData record{static_cast<uint16_t>(number), dpmi_code, static_cast<uint16_t>(line), kSourceName};
  ERROR_PushRecord(FormatBasememError, kLibrary, record);
}

// RoundUp(5000, 4096) gives 8192; an exact multiple stays as it is.
uint32_t RoundUp(uint32_t size, uint32_t unit) { return (size + unit - 1) / unit * unit; }

// Matches the start of a block only; an address inside one is not found.
BasememBlock* FindBlock(uintptr_t address) {
  for (BasememBlock& block : state.blocks) {
    if ((block.flags & kBasememInUse) != 0 && block.address == address) return &block;
  }
  return nullptr;
}

BasememBlock* FreeEntry() {
  for (BasememBlock& block : state.blocks) {
    if ((block.flags & kBasememInUse) == 0) return &block;
  }
  return nullptr;
}

uint8_t FillByte(uint32_t flags) { return (flags & kBasememClear) != 0 ? 0 : kBasememPattern; }

// The limit of a descriptor over size bytes: page granular above 1 MB.
uint32_t LimitOf(uint32_t size) {
  uint32_t limit = size - 1;
  // Above 1 MB a descriptor counts its limit in 4 KB pages, so the low 12 bits have to be ones.
  // 8192 bytes give 0x1FFF, and 0x101000 bytes give 0x100FFF.
  return size > kLargeBlockBytes ? (limit | 0xFFF) : limit;
}

// Points the block's descriptor at its memory; false after pushing the error.
bool SetDescriptor(const BasememBlock& block) {
  if (uint16_t code = DpmiSetSegmentBase(block.selector, block.address)) {
    PushError(kBasememSetBase, code, __LINE__);
    return false;
  }
  if (uint16_t code = DpmiSetSegmentLimit(block.selector, LimitOf(block.size))) {
    PushError(kBasememSetLimit, code, __LINE__);
    return false;
  }
  return true;
}

// Takes three steps: memory, a descriptor, then the descriptor's base and limit. A failure gives
// back what the earlier steps obtained, newest first. The block passed in by BASEMEM_Alloc is a
// local one, so the table is untouched by a failure.
bool AllocateExtended(BasememBlock* block, uint32_t size) {
  block->size = RoundUp(size, kPageBytes);
  uint32_t handle = 0;
  uintptr_t address = 0;
  if (uint16_t code = DpmiAllocateMemoryBlock(block->size, &address, &handle)) {
    PushError(kBasememOutOfXms, code, __LINE__);
    return false;
  }
  block->address = address;
  block->handle = handle;
  if (uint16_t code = DpmiAllocateLdtDescriptors(1, &block->selector)) {
    PushError(kBasememNoDescriptor, code, __LINE__);
    DpmiFreeMemoryBlock(handle);
    return false;
  }
  if (!SetDescriptor(*block)) {
    DpmiFreeLdtDescriptor(block->selector);
    DpmiFreeMemoryBlock(handle);
    return false;
  }
  return true;
}

bool AllocateConventional(BasememBlock* block, uint32_t size) {
  block->size = RoundUp(size, kParagraphBytes);
  // Checked before the cast below, which would otherwise cut the count to 16 bits and ask for too
  // little.
  if (block->size / kParagraphBytes > kAllParagraphs) {
    PushError(kBasememOutOfDos, kDpmiDosInsufficientMemory, __LINE__);
    return false;
  }
  uint16_t largest = 0;
  uint16_t code = DpmiAllocateDosMemory(static_cast<uint16_t>(block->size / kParagraphBytes), &block->dos_segment,
                                        &block->selector, &largest);
  if (code != kDpmiOk) {
    PushError(kBasememOutOfDos, code, __LINE__);
    return false;
  }
  // A real-mode segment counts 16-byte steps, so segment 0x1234 lies at linear 0x12340.
  block->address = uintptr_t{block->dos_segment} * kParagraphBytes;
  return true;
}

// Gives a block's memory back to the host; false after pushing the error.
bool Release(const BasememBlock& block) {
  // The DPMI call that frees DOS memory also frees its selector, so this branch needs one call,
  // while an extended block gives back descriptor and memory separately.
  if ((block.flags & kBasememTypeMask) == uint32_t{kBasememConventional}) {
    if (uint16_t code = DpmiFreeDosMemory(block.selector)) {
      PushError(kBasememFreeDos, code, __LINE__);
      return false;
    }
    return true;
  }
  if (uint16_t code = DpmiFreeLdtDescriptor(block.selector)) {
    PushError(kBasememFreeDescriptor, code, __LINE__);
    return false;
  }
  if (uint16_t code = DpmiFreeMemoryBlock(block.handle)) {
    PushError(kBasememFreeXms, code, __LINE__);
    return false;
  }
  return true;
}

bool ResizeExtended(BasememBlock* block, uint32_t size) {
  uint32_t rounded = RoundUp(size, kPageBytes);
  uintptr_t address = 0;
  uint32_t handle = 0;
  if (uint16_t code = DpmiResizeMemoryBlock(block->handle, rounded, &address, &handle)) {
    PushError(kBasememResizeXms, code, __LINE__);
    return false;
  }
  // The host may have moved the block and issued a new handle, so both are replaced and the
  // descriptor is pointed at the new place.
  block->address = address;
  block->handle = handle;
  block->size = rounded;
  return SetDescriptor(*block);
}

// Unlike ResizeExtended this changes nothing but the size; the block keeps its address and
// selector.
bool ResizeConventional(BasememBlock* block, uint32_t size) {
  uint32_t rounded = RoundUp(size, kParagraphBytes);
  uint16_t largest = 0;
  uint16_t code = rounded / kParagraphBytes > kAllParagraphs
                      ? uint16_t{kDpmiDosInsufficientMemory}
                      : DpmiResizeDosMemory(block->selector, static_cast<uint16_t>(rounded / kParagraphBytes), &largest);
  if (code != kDpmiOk) {
    PushError(kBasememResizeDos, code, __LINE__);
    return false;
  }
  block->size = rounded;
  return true;
}

DpmiFreeMemoryInfo FreeMemoryInfo() {
  DpmiFreeMemoryInfo info{};
  DpmiGetFreeMemoryInformation(&info);
  return info;
}

// Holds 64 KB back from a reported amount: 100000 bytes become 34464, and 65536 or fewer become 0
// instead of wrapping around.
uint32_t LessGuard(uint64_t bytes) { return bytes > kGuardBytes ? static_cast<uint32_t>(bytes - kGuardBytes) : 0; }

uint32_t LargestConventional() {
  uint16_t segment = 0;
  uint16_t selector = 0;
  uint16_t largest = 0;
  // Asks for more than is normally free, because the refusal is what reports the largest block. It
  // is the expected outcome, so no error is pushed; if the request succeeds, the memory is
  // returned at once.
  if (DpmiAllocateDosMemory(kAllParagraphs, &segment, &selector, &largest) == kDpmiOk) {
    DpmiFreeDosMemory(selector);
    return uint32_t{kAllParagraphs} * kParagraphBytes;
  }
  return uint32_t{largest} * kParagraphBytes;
}

}  // namespace

std::string FormatBasememError(const void* data) {
  const auto* record = static_cast<const BasememErrorData*>(data);
  // A number outside the table selects the illegal-code text, which keeps the index in range.
  int number = record->number < int{kBasememErrorCount} ? int{record->number} : int{kBasememIllegalCode};
  // Codes with the top bit set are printed; others, such as DOS error codes, show as 0.
  unsigned code = (record->dpmi_code & 0x8000) != 0 ? record->dpmi_code : 0;
  char text[256];
  // Texts that have no place for the code ignore the extra argument.
  std::snprintf(text, sizeof(text), kBasememErrorTexts[number], code);
  if (record->line == 0) return text;
  char line[512];
  std::snprintf(line, sizeof(line), "%s\n(line %u of file %s)", text, unsigned{record->line}, record->file_name);
  return line;
}

// Allocation and the queries that need the host data call this themselves. Only the first call
// does the work.
bool BASEMEM_Init() {
  if (state.initialised) return true;
  std::memset(state.blocks, 0, sizeof(state.blocks));
  state.host = {};
  DpmiGetVersion(&state.host.version);
  if (DpmiGetPageSize(&state.host.page_bytes) != kDpmiOk) state.host.page_bytes = kPageBytes;
  state.initialised = true;
  return true;
}

void BASEMEM_Exit() {
  for (BasememBlock& block : state.blocks) {
    // Freeing clears the entry where it stands, so walking the table at the same time is fine.
    if ((block.flags & kBasememInUse) != 0) BASEMEM_Free(block.address);
  }
}

// The block is built in a local variable and enters the table once its memory exists. A size of 0
// returns 0 without pushing an error, whereas a full table, an unknown type or a host failure
// pushes one.
uintptr_t BASEMEM_Alloc(uint32_t size, uint32_t flags) {
  BASEMEM_Init();
  if (size == 0) return 0;
  BasememBlock* entry = FreeEntry();
  if (entry == nullptr) {
    PushError(kBasememNoFreeEntry, 0, __LINE__);
    return 0;
  }
  BasememBlock block{};
  uint32_t type = flags & kBasememTypeMask;
  if (type == kBasememExtended) {
    if (!AllocateExtended(&block, size)) return 0;
  } else if (type == kBasememConventional) {
    if (!AllocateConventional(&block, size)) return 0;
  } else {
    PushError(kBasememUnsupportedType, 0, __LINE__);
    return 0;
  }
  // kBasememLocked records a lock that is really held, so a caller cannot set it. kBasememLockNow
  // and kBasememClear stay in the flags, because BASEMEM_Realloc reads them later.
  block.flags = (flags & ~kBasememLocked) | kBasememInUse;
  *entry = block;
  if ((flags & kBasememLockNow) != 0) {
    if (!BASEMEM_Lock(entry->address, entry->size)) {
      Release(*entry);
      *entry = {};
      return 0;
    }
    entry->flags |= kBasememLocked;
  }
  // Fills the rounded size: a request for 100 bytes of extended memory has 4096 bytes set.
  std::memset(BASEMEM_Pointer(entry->address), FillByte(flags), entry->size);
  return entry->address;
}

bool BASEMEM_Free(uintptr_t address) {
  BasememBlock* block = FindBlock(address);
  if (block == nullptr) {
    PushError(kBasememNotFound, 0, __LINE__);
    return false;
  }
  // Has to come before the release, after which the memory no longer belongs to this library.
  std::memset(BASEMEM_Pointer(block->address), kBasememPattern, block->size);
  if ((block->flags & kBasememLocked) != 0) BASEMEM_Unlock(block->address, block->size);
  // The entry is cleared whatever the host answers, so the address is unknown from here on and a
  // second free reports kBasememNotFound.
  bool released = Release(*block);
  *block = {};
  return released;
}

uintptr_t BASEMEM_Realloc(uintptr_t address, uint32_t size) {
  BasememBlock* block = FindBlock(address);
  if (block == nullptr) {
    PushError(kBasememNotFound, 0, __LINE__);
    return 0;
  }
  // Size 0 is not a way to free: the block stays allocated and unchanged.
  if (size == 0) return 0;
  uint32_t old_size = block->size;
  uint8_t* bytes = static_cast<uint8_t*>(BASEMEM_Pointer(block->address));
  // Wipes the part being given up while it is still owned. Shrinking an 8192-byte extended block
  // to 5000 overwrites bytes 5000 to 8191, although rounding keeps the block at 8192.
  if (size < old_size) std::memset(bytes + size, kBasememPattern, old_size - size);
  // The lock covers the old address and length, so it is lifted before the host may move or resize
  // the block.
  if ((block->flags & kBasememLocked) != 0) {
    BASEMEM_Unlock(block->address, old_size);
    block->flags &= ~kBasememLocked;
  }
  bool conventional = (block->flags & kBasememTypeMask) == uint32_t{kBasememConventional};
  bool resized = conventional ? ResizeConventional(block, size) : ResizeExtended(block, size);
  // Runs even when the resize failed, so that the block gets its lock back. A lock that fails here
  // pushes an error and leaves kBasememLocked clear, but does not change the result.
  if ((block->flags & kBasememLockNow) != 0 && BASEMEM_Lock(block->address, block->size)) {
    block->flags |= kBasememLocked;
  }
  if (!resized) return 0;
  if (block->size > old_size) {
    // The pointer is fetched again because the block may have moved. Growing from 4096 bytes to
    // 5000 fills bytes 4096 to 8191.
    bytes = static_cast<uint8_t*>(BASEMEM_Pointer(block->address));
    std::memset(bytes + old_size, FillByte(block->flags), block->size - old_size);
  }
  return block->address;
}

// Works on any region and leaves the table alone; BASEMEM_Alloc and BASEMEM_Realloc keep the
// kBasememLocked flag themselves.
bool BASEMEM_Lock(uintptr_t address, uint32_t size) {
  if (uint16_t code = DpmiLockLinearRegion(address, size)) {
    PushError(kBasememLockFailed, code, __LINE__);
    return false;
  }
  return true;
}

bool BASEMEM_Unlock(uintptr_t address, uint32_t size) {
  if (uint16_t code = DpmiUnlockLinearRegion(address, size)) {
    PushError(kBasememUnlockFailed, code, __LINE__);
    return false;
  }
  return true;
}

void BASEMEM_Fill(uintptr_t address, uint32_t size, uint8_t value) {
  if (address == 0) {
    PushError(kBasememIllegalParameters, 0, __LINE__);
    return;
  }
  std::memset(BASEMEM_Pointer(address), value, size);
}

void BASEMEM_FillLong(uintptr_t address, uint32_t size, uint32_t value) {
  if (address == 0) {
    PushError(kBasememIllegalParameters, 0, __LINE__);
    return;
  }
  uint8_t* bytes = static_cast<uint8_t*>(BASEMEM_Pointer(address));
  uint8_t pattern[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                        static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
  // The size is in bytes and the low byte comes first: 0x11223344 over 6 bytes gives 44 33 22 11
  // 44 33.
  for (uint32_t i = 0; i < size; ++i) bytes[i] = pattern[i % 4];
}

void BASEMEM_Copy(uintptr_t source, uintptr_t dest, uint32_t size) {
  if (source == 0 || dest == 0) {
    PushError(kBasememIllegalParameters, 0, __LINE__);
    return;
  }
  // memmove lets source and destination overlap.
  std::memmove(BASEMEM_Pointer(dest), BASEMEM_Pointer(source), size);
}

uint32_t BASEMEM_Align8(uint32_t n) { return RoundUp(n, 8); }

uint32_t BASEMEM_GetLargestFree(uint32_t type) {
  if (type == kBasememConventional) return LargestConventional();
  return LessGuard(FreeMemoryInfo().largest_free_block_bytes);
}

uint32_t BASEMEM_GetMaxAlloc(uint32_t type) {
  if (type == kBasememConventional) return LargestConventional();
  BASEMEM_Init();
  DpmiFreeMemoryInfo info = FreeMemoryInfo();
  // With virtual memory the limit is the count of unlocked pages, not the largest free block, and
  // no guard is held back: 1000 pages of 4096 bytes give 4,096,000.
  if ((state.host.version.flags & kVirtualMemoryFlag) != 0) {
    return static_cast<uint32_t>(uint64_t{info.max_unlocked_pages} * state.host.page_bytes);
  }
  return LessGuard(info.largest_free_block_bytes);
}

uint32_t BASEMEM_GetFreeTotal(uint32_t type) {
  // For DOS memory the total is the size of the largest single block, not a sum over the free
  // ones.
  if (type == kBasememConventional) return LargestConventional();
  BASEMEM_Init();
  return LessGuard(uint64_t{FreeMemoryInfo().total_free_pages} * state.host.page_bytes);
}

void BASEMEM_Report(QxOutput output) {
  BASEMEM_Init();
  DpmiFreeMemoryInfo info = FreeMemoryInfo();
  const DpmiVersion& version = state.host.version;
  char text[1024];
  std::snprintf(text, sizeof(text),
                "BASEMEM report\n"
                "DPMI version %u.%02u, flags %#x, processor %u86, page size %u\n"
                "largest free block: %u bytes\n"
                "maximum unlocked page allocation: %u pages\n"
                "maximum locked page allocation: %u pages\n"
                "linear address space: %u pages\n"
                "total unlocked pages: %u\n"
                "total free pages: %u\n"
                "total physical pages: %u\n"
                "free linear address space: %u pages\n"
                "paging file: %u pages\n",
                unsigned{version.major}, unsigned{version.minor}, unsigned{version.flags},
                unsigned{version.processor_type}, state.host.page_bytes, info.largest_free_block_bytes,
                info.max_unlocked_pages, info.max_locked_pages, info.linear_space_pages, info.total_unlocked_pages,
                info.total_free_pages, info.total_physical_pages, info.free_linear_space_pages,
                info.paging_file_pages);
  if (output != nullptr) output(text);
}

int BASEMEM_BlocksInUse() {
  int count = 0;
  for (const BasememBlock& block : state.blocks) count += (block.flags & kBasememInUse) != 0 ? 1 : 0;
  return count;
}

// Returns the rounded size, or 0 for an unknown address, without pushing an error as BASEMEM_Free
// does.
uint32_t BASEMEM_BlockSize(uintptr_t address) {
  const BasememBlock* block = FindBlock(address);
  return block != nullptr ? block->size : 0;
}

// Block addresses are linear ones, so they must pass through here before their bytes can be
// touched.
void* BASEMEM_Pointer(uintptr_t address) { return LinearToHost(address); }

uintptr_t BASEMEM_Address(const void* pointer) { return HostToLinear(pointer); }
