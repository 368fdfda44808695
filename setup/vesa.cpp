/*
 * Asks the VBE BIOS about the card and writes the answers to the settings file. The controller
 * call fills an information block, whose far pointers lead to the mode list and the maker's text;
 * each of the game's modes is then looked up in that list and, if found, queried by itself. The
 * BIOS runs in real mode, so both calls answer into conventional memory. The two buffers are taken
 * on first use and their addresses stay in the installer's state, where 0 means not yet taken.
 */
#include "setup/vesa.h"

#include <cstring>
#include <string>

#include "platform/dos/dpmi.h"
#include "platform/pc.h"
#include "setup/ini.h"
#include "setup/qxlib/qxrtl.h"
#include "setup/setup_fatal.h"
#include "setup/setup_state.h"

namespace {

constexpr uint32_t kInfoBytes = 256;
constexpr uint32_t kModeInfoBytes = 257;
constexpr size_t kMaxOemLength = 80;

// Offsets in the VBE information block.
constexpr uint32_t kMinorVersion = 4;
constexpr uint32_t kMajorVersion = 5;
constexpr uint32_t kOemPointer = 6;
constexpr uint32_t kModeListPointer = 14;
constexpr uint32_t kTotalMemory = 18;

uint8_t* Conventional(uint32_t linear) { return static_cast<uint8_t*>(LinearToHost(linear)); }

uint16_t Word(uint32_t linear) {
  uint16_t value;
  // Copied bytewise because the address may be odd.
  std::memcpy(&value, Conventional(linear), 2);
  return value;
}

// A far pointer (offset, then segment) read as a linear address.
uint32_t FarToLinear(uint32_t linear) { return (uint32_t{Word(linear + 2)} << 4) + Word(linear); }

// INT 10h through the real-mode interrupt service into a buffer.
bool VbeCall(uint16_t function, uint16_t mode, uint32_t buffer, uint32_t size) {
  // The buffer is used again for call after call, so an earlier answer must not be left to be read
  // as the new one.
  std::memset(Conventional(buffer), 0, size);
  RealModeCallStructure regs{};
  regs.eax = function;
  regs.ecx = mode;
  // Splits the linear address into segment and offset: 0x12340 becomes 1234:0000. Buffers from
  // VESA_DosAlloc start on a multiple of 16, so their offset is 0.
  regs.es = static_cast<uint16_t>(buffer >> 4);
  regs.edi = buffer & 0xF;
  DpmiSimulateRealModeInterrupt(0x10, &regs);
  // AL = 4Fh says the function exists and AH = 1 that the call failed: AX = 004Fh passes, 014Fh
  // does not.
  return (regs.eax & 0xFF) == 0x4F && ((regs.eax >> 8) & 0xFF) != 1;
}

bool ControllerInformation() {
  uint32_t& info_buffer = SETUP_State().vesa_info_buffer;
  if (info_buffer == 0) info_buffer = VESA_DosAlloc(kInfoBytes);
  return VbeCall(0x4F00, 0, info_buffer, kInfoBytes) && std::memcmp(Conventional(info_buffer), "VESA", 4) == 0;
}

// The OEM text, read no further than conventional memory and a sane length.
std::string OemText(uint32_t linear) {
  std::string text;
  // The bounds are tested before the byte is read, so a text without an end stops at 80 characters
  // or at the end of conventional memory.
  while (linear < kConventionalMemoryBytes && text.size() < kMaxOemLength && *Conventional(linear) != 0) {
    text += static_cast<char>(*Conventional(linear++));
  }
  return text;
}

}  // namespace

uint32_t VESA_DosAlloc(uint32_t size) {
  uint16_t segment = 0, selector = 0, largest = 0;
  // DOS memory comes in paragraphs of 16 bytes, rounded up: 256 bytes take 16 and 257 take 17.
  if (DpmiAllocateDosMemory(static_cast<uint16_t>((size + 15) / 16), &segment, &selector, &largest) != 0) {
    SETUP_FatalError(1049);
  }
  return uint32_t{segment} * 16;
}

bool VESA_Detect() { return ControllerInformation(); }

bool VESA_ModeListed(uint16_t mode, uint32_t list) {
  // The whole word has to lie in conventional memory; a list that runs to its end without the
  // 0xFFFF mark counts as not holding the mode.
  for (uint32_t at = list; at + 2 <= kConventionalMemoryBytes; at += 2) {
    uint16_t listed = Word(at);
    if (listed == 0xFFFF) return false;
    if (listed == mode) return true;
  }
  return false;
}

bool VESA_AttributesUsable(uint16_t attributes) { return (attributes & 3) != 2; }

bool VESA_ModeAvailable(uint16_t mode, uint32_t list) {
  // A mode that is not listed costs neither a buffer nor a BIOS call.
  if (!VESA_ModeListed(mode, list)) return false;
  uint32_t& mode_buffer = SETUP_State().vesa_mode_buffer;
  if (mode_buffer == 0) mode_buffer = VESA_DosAlloc(kModeInfoBytes);
  return VbeCall(0x4F01, mode, mode_buffer, kModeInfoBytes) && VESA_AttributesUsable(Word(mode_buffer));
}

bool VESA_WriteModes() {
  if (!ControllerInformation()) return false;
  uint32_t info_buffer = SETUP_State().vesa_info_buffer;
  // The mode queries below answer into a buffer of their own, so the block and a list inside it
  // stay intact during the loop.
  uint32_t modes = FarToLinear(info_buffer + kModeListPointer);
  std::string oem = OemText(FarToLinear(info_buffer + kOemPointer));
  // The card reports units of 64 KB: 64 of them give 4194304 bytes. Even 65535 units still fit
  // into 32 bits.
  uint32_t memory = uint32_t{Word(info_buffer + kTotalMemory)} * 65536;
  int minor = *Conventional(info_buffer + kMinorVersion);
  int major = *Conventional(info_buffer + kMajorVersion);
  // Opened only to learn whether the file exists. Without one nothing is written, yet the result
  // is true because VBE did answer.
  int handle = RTL_Open(SETUP_State().ini_path.c_str(), kRtlRead);
  if (handle < 0) return true;
  RTL_Close(handle);
  for (int i = 0; i < kVesaModeKeyCount; ++i) {
    INI_PutString("VESA", kVesaModeKeys[i].key, VESA_ModeAvailable(kVesaModeKeys[i].mode, modes) ? "Y" : "N");
  }
  INI_PutString("VESA", "MEMORY", std::to_string(memory).c_str());
  INI_PutString("VESA", "VESA_VERSION_SUBNUMBER", std::to_string(minor).c_str());
  INI_PutString("VESA", "VESA_VERSION_NUMBER", std::to_string(major).c_str());
  INI_PutString("VESA", "OEM", oem.c_str());
  return true;
}
