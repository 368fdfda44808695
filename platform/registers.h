// Processor registers as software interrupts see them, and the DPMI
// real-mode call structure that programs fill in memory.
#pragma once

#include <cstdint>

/// General and segment registers for Int86; the carry flag reports failure.
struct Registers {
  uint32_t eax = 0, ebx = 0, ecx = 0, edx = 0, esi = 0, edi = 0, ebp = 0;
  uint16_t ds = 0, es = 0;
  uint16_t flags = 0;  // bit 0: carry, bit 6: zero

  static constexpr uint16_t kCarry = 0x0001;
  static constexpr uint16_t kZero = 0x0040;

  uint16_t ax() const { return static_cast<uint16_t>(eax); }
  uint16_t bx() const { return static_cast<uint16_t>(ebx); }
  uint16_t cx() const { return static_cast<uint16_t>(ecx); }
  uint16_t dx() const { return static_cast<uint16_t>(edx); }
  uint16_t si() const { return static_cast<uint16_t>(esi); }
  uint16_t di() const { return static_cast<uint16_t>(edi); }
  uint8_t ah() const { return static_cast<uint8_t>(eax >> 8); }
  uint8_t al() const { return static_cast<uint8_t>(eax); }
  uint8_t bh() const { return static_cast<uint8_t>(ebx >> 8); }
  uint8_t bl() const { return static_cast<uint8_t>(ebx); }
  uint8_t ch() const { return static_cast<uint8_t>(ecx >> 8); }
  uint8_t cl() const { return static_cast<uint8_t>(ecx); }
  uint8_t dh() const { return static_cast<uint8_t>(edx >> 8); }
  uint8_t dl() const { return static_cast<uint8_t>(edx); }

  void set_ax(uint16_t v) { eax = (eax & 0xFFFF0000u) | v; }
  void set_bx(uint16_t v) { ebx = (ebx & 0xFFFF0000u) | v; }
  void set_cx(uint16_t v) { ecx = (ecx & 0xFFFF0000u) | v; }
  void set_dx(uint16_t v) { edx = (edx & 0xFFFF0000u) | v; }
  void set_si(uint16_t v) { esi = (esi & 0xFFFF0000u) | v; }
  void set_di(uint16_t v) { edi = (edi & 0xFFFF0000u) | v; }
  void set_ah(uint8_t v) { eax = (eax & 0xFFFF00FFu) | (uint32_t{v} << 8); }
  void set_al(uint8_t v) { eax = (eax & 0xFFFFFF00u) | v; }
  void set_bh(uint8_t v) { ebx = (ebx & 0xFFFF00FFu) | (uint32_t{v} << 8); }
  void set_bl(uint8_t v) { ebx = (ebx & 0xFFFFFF00u) | v; }
  void set_ch(uint8_t v) { ecx = (ecx & 0xFFFF00FFu) | (uint32_t{v} << 8); }
  void set_cl(uint8_t v) { ecx = (ecx & 0xFFFFFF00u) | v; }
  void set_dh(uint8_t v) { edx = (edx & 0xFFFF00FFu) | (uint32_t{v} << 8); }
  void set_dl(uint8_t v) { edx = (edx & 0xFFFFFF00u) | v; }

  bool carry() const { return (flags & kCarry) != 0; }
  void set_carry(bool on) { flags = on ? (flags | kCarry) : (flags & ~kCarry); }
  bool zero() const { return (flags & kZero) != 0; }
  void set_zero(bool on) { flags = on ? (flags | kZero) : (flags & ~kZero); }
};

#pragma pack(push, 1)
/// The 50-byte register block of DPMI function 0300h, as programs lay it out
/// in memory (segments are real-mode segments of conventional memory).
struct RealModeCallStructure {
  uint32_t edi;
  uint32_t esi;
  uint32_t ebp;
  uint32_t reserved;
  uint32_t ebx;
  uint32_t edx;
  uint32_t ecx;
  uint32_t eax;
  uint16_t flags;
  uint16_t es;
  uint16_t ds;
  uint16_t fs;
  uint16_t gs;
  uint16_t ip;
  uint16_t cs;
  uint16_t sp;
  uint16_t ss;
};
#pragma pack(pop)
static_assert(sizeof(RealModeCallStructure) == 50);
