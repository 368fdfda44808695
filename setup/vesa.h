// The VESA probe: whether a VBE BIOS answers, and which of the game's
// modes, how much memory, which version and which maker the card reports,
// written to section VESA of the settings file.
#pragma once

#include <cstdint>

/// Conventional memory of size bytes; its linear address (1049 when there
/// is none).
uint32_t VESA_DosAlloc(uint32_t size);

/// True when a VBE BIOS answers with "VESA".
bool VESA_Detect();

/// True when the mode stands in the list (16-bit numbers up to 0xFFFF) at a
/// linear address in conventional memory.
bool VESA_ModeListed(uint16_t mode, uint32_t list);

/// True when mode attributes allow the mode: all but "extended information
/// present, mode not supported".
bool VESA_AttributesUsable(uint16_t attributes);

/// Listed, and its information says it can be used.
bool VESA_ModeAvailable(uint16_t mode, uint32_t list);

/// Fills section VESA of an existing settings file; false without VBE.
bool VESA_WriteModes();

struct VesaModeKey {
  const char* key;
  uint16_t mode;
};

/// The MODE_ keys in the order of writing, and their count.
extern const VesaModeKey kVesaModeKeys[];
extern const int kVesaModeKeyCount;
