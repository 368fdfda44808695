// The DPMI host's services (INT 31h) as typed functions: descriptors, DOS
// memory, real-mode interrupts, version, memory blocks, locks, page size.
#include "platform/dos/dpmi.h"

#include <algorithm>
#include <cstring>

#include "platform/dos/descriptor_table.h"
#include "platform/dos/dos_memory_arena.h"
#include "platform/dos/extended_memory.h"
#include "platform/service_call.h"

namespace {

// Marks a figure the host cannot tell, so a real figure must stay below it.
constexpr uint32_t kUnknown = 0xFFFFFFFF;
constexpr uint32_t kParagraphBytes = 16;

}  // namespace

uint16_t DpmiAllocateLdtDescriptors(uint16_t count, uint16_t* first_selector) {
  PC& pc = EnterService();
  return pc.descriptors().Allocate(count, first_selector) ? kDpmiOk : kDpmiDescriptorUnavailable;
}

uint16_t DpmiFreeLdtDescriptor(uint16_t selector) {
  PC& pc = EnterService();
  uint16_t segment = 0;
  // A DOS memory block's selector goes with the block (0101h frees it).
  if (pc.dos_memory().SegmentOf(selector, &segment)) return kDpmiInvalidSelector;
  return pc.descriptors().Free(selector) ? kDpmiOk : kDpmiInvalidSelector;
}

uint16_t DpmiGetSegmentBase(uint16_t selector, uintptr_t* base) {
  PC& pc = EnterService();
  DescriptorTable::Descriptor* descriptor = pc.descriptors().Find(selector);
  // Find gives null for a selector that is not allocated, and the output is then left untouched.
  if (descriptor == nullptr) return kDpmiInvalidSelector;
  *base = descriptor->base;
  return kDpmiOk;
}

uint16_t DpmiSetSegmentBase(uint16_t selector, uintptr_t base) {
  PC& pc = EnterService();
  DescriptorTable::Descriptor* descriptor = pc.descriptors().Find(selector);
  if (descriptor == nullptr) return kDpmiInvalidSelector;
  descriptor->base = base;
  return kDpmiOk;
}

uint16_t DpmiSetSegmentLimit(uint16_t selector, uint32_t limit) {
  PC& pc = EnterService();
  DescriptorTable::Descriptor* descriptor = pc.descriptors().Find(selector);
  if (descriptor == nullptr) return kDpmiInvalidSelector;
  descriptor->limit = limit;
  return kDpmiOk;
}

// The order of steps keeps a failure from leaving anything behind. The size is checked first, then
// the descriptor is taken, and only then the block, which must fit because it was measured against
// the largest free one. Taking the descriptor before the size check would leak it on every request
// that is too large.
uint16_t DpmiAllocateDosMemory(uint16_t paragraphs, uint16_t* segment, uint16_t* selector,
                               uint16_t* largest_paragraphs) {
  PC& pc = EnterService();
  *largest_paragraphs = pc.dos_memory().LargestFree();
  if (paragraphs == 0 || paragraphs > *largest_paragraphs) return kDpmiDosInsufficientMemory;
  uint16_t new_selector = 0;
  if (!pc.descriptors().Allocate(1, &new_selector)) return kDpmiDescriptorUnavailable;
  uint16_t new_segment = 0;
  // The arena stores the selector with the block, so the selector alone is enough to free or
  // resize it later.
  pc.dos_memory().Allocate(paragraphs, new_selector, &new_segment, largest_paragraphs);
  DescriptorTable::Descriptor* descriptor = pc.descriptors().Find(new_selector);
  descriptor->base = uintptr_t{new_segment} * kParagraphBytes;
  // The limit is the last valid offset, not the size: 0x100 paragraphs are 0x1000 bytes, giving a
  // limit of 0xFFF.
  descriptor->limit = uint32_t{paragraphs} * kParagraphBytes - 1;
  *segment = new_segment;
  *selector = new_selector;
  return kDpmiOk;
}

uint16_t DpmiFreeDosMemory(uint16_t selector) {
  PC& pc = EnterService();
  // The arena decides first whether the selector belongs to a block, so an ordinary descriptor
  // passed here is refused and stays allocated. The descriptor is then freed in the table
  // directly, since DpmiFreeLdtDescriptor turns down selectors of live blocks.
  if (!pc.dos_memory().Free(selector)) return kDpmiDosInvalidBlock;
  pc.descriptors().Free(selector);
  return kDpmiOk;
}

uint16_t DpmiResizeDosMemory(uint16_t selector, uint16_t paragraphs, uint16_t* largest_paragraphs) {
  PC& pc = EnterService();
  uint16_t segment = 0;
  if (!pc.dos_memory().SegmentOf(selector, &segment)) return kDpmiDosInvalidBlock;
  if (!pc.dos_memory().Resize(selector, paragraphs, largest_paragraphs)) return kDpmiDosInsufficientMemory;
  // The block is resized in place, so its base stays valid and only the limit changes. Find needs
  // no null check because a block's selector cannot be freed separately while the block lives.
  pc.descriptors().Find(selector)->limit = uint32_t{paragraphs} * kParagraphBytes - 1;
  return kDpmiOk;
}

// Copies the register block into Registers, runs the same Int86 dispatch as a direct call and
// copies the results back. The return value covers only the simulation itself. An error from the
// called service shows up in the returned registers and flags, so callers must look there.
uint16_t DpmiSimulateRealModeInterrupt(uint8_t n, RealModeCallStructure* call) {
  EnterService();
  Registers regs;
  regs.eax = call->eax;
  regs.ebx = call->ebx;
  regs.ecx = call->ecx;
  regs.edx = call->edx;
  regs.esi = call->esi;
  regs.edi = call->edi;
  regs.ebp = call->ebp;
  regs.ds = call->ds;
  regs.es = call->es;
  regs.flags = call->flags;
  Int86(n, regs);
  call->eax = regs.eax;
  call->ebx = regs.ebx;
  call->ecx = regs.ecx;
  call->edx = regs.edx;
  call->esi = regs.esi;
  call->edi = regs.edi;
  call->ebp = regs.ebp;
  call->ds = regs.ds;
  call->es = regs.es;
  call->flags = regs.flags;
  return kDpmiOk;
}

uint16_t DpmiGetVersion(DpmiVersion* out) {
  EnterService();
  *out = DpmiVersion{0, 90, 0x0001, 3};
  return kDpmiOk;
}

uint16_t DpmiGetFreeMemoryInformation(DpmiFreeMemoryInfo* out) {
  PC& pc = EnterService();
  const ExtendedMemory& memory = pc.extended_memory();
  // Blocks take whole pages, so a partial page at the end cannot be handed out: with 4096-byte
  // pages, 10000 free bytes count as 8192.
  uint64_t free_bytes = memory.free_bytes() / ExtendedMemory::kPageBytes * ExtendedMemory::kPageBytes;
  // Caps at 0xFFFFFFFE, so that a very large figure is neither truncated to 32 bits nor mistaken
  // for the unknown mark.
  auto clamp32 = [](uint64_t value) { return static_cast<uint32_t>(std::min<uint64_t>(value, kUnknown - 1)); };
  uint32_t free_pages = clamp32(free_bytes / ExtendedMemory::kPageBytes);
  // Every field starts as unknown, and the ones the host can tell are filled in afterwards. This
  // must come before the assignments.
  std::memset(out, 0xFF, sizeof(*out));
  out->largest_free_block_bytes = clamp32(free_bytes);
  out->max_unlocked_pages = free_pages;
  // Locking uses up nothing on this host, so the locked and unlocked figures are the same.
  out->max_locked_pages = free_pages;
  out->total_free_pages = free_pages;
  out->total_physical_pages = clamp32(memory.offered_bytes() / ExtendedMemory::kPageBytes);
  return kDpmiOk;
}

// The extended memory object supplies the error code itself, so unlike the descriptor calls
// nothing is translated here.
uint16_t DpmiAllocateMemoryBlock(size_t size_bytes, uintptr_t* linear, uint32_t* handle) {
  return EnterService().extended_memory().Allocate(size_bytes, linear, handle);
}

uint16_t DpmiFreeMemoryBlock(uint32_t handle) { return EnterService().extended_memory().Free(handle); }

uint16_t DpmiResizeMemoryBlock(uint32_t handle, size_t size_bytes, uintptr_t* linear,
                               uint32_t* new_handle) {
  return EnterService().extended_memory().Resize(handle, size_bytes, linear, new_handle);
}

// The region is not examined, so even a range that was never allocated reports success.
uint16_t DpmiLockLinearRegion(uintptr_t, size_t) {
  EnterService();
  return kDpmiOk;
}

uint16_t DpmiUnlockLinearRegion(uintptr_t, size_t) {
  EnterService();
  return kDpmiOk;
}

uint16_t DpmiGetPageSize(uint32_t* page_size_bytes) {
  EnterService();
  *page_size_bytes = ExtendedMemory::kPageBytes;
  return kDpmiOk;
}
