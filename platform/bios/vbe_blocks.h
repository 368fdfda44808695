// The two information blocks of the VESA BIOS as it writes them into the
// caller's buffer (4F00 and 4F01).
#pragma once

#include <cstdint>

#pragma pack(push, 1)
/// 4F00: 256 bytes, or 512 when the caller asked for "VBE2" information.
struct VbeControllerRecord {
  char signature[4];           // "VESA"
  uint16_t version;            // BCD, 0x0200
  uint32_t oem_string;         // real-mode segment:offset
  uint32_t capabilities;       // 0: a 6-bit DAC, VGA compatible
  uint32_t mode_list;          // real-mode segment:offset of u16 modes, 0xFFFF ends
  uint16_t total_memory_64kb;
  uint16_t oem_software_revision;
  uint32_t oem_vendor_name;
  uint32_t oem_product_name;
  uint32_t oem_product_revision;
  uint8_t reserved[222];
  uint8_t oem_data[256];
};
static_assert(sizeof(VbeControllerRecord) == 512);

/// 4F01: 256 bytes.
struct VbeModeRecord {
  uint16_t attributes;
  uint8_t window_a_attributes;
  uint8_t window_b_attributes;
  uint16_t window_granularity_kb;
  uint16_t window_size_kb;
  uint16_t window_a_segment;
  uint16_t window_b_segment;
  uint32_t window_function;
  uint16_t bytes_per_scan_line;
  uint16_t width_pixels;
  uint16_t height_pixels;
  uint8_t char_width;
  uint8_t char_height;
  uint8_t planes;
  uint8_t bits_per_pixel;
  uint8_t banks;
  uint8_t memory_model;
  uint8_t bank_size_kb;
  uint8_t image_pages;
  uint8_t reserved_one;
  uint8_t colour_fields[9];
  uint32_t linear_base;
  uint8_t reserved[212];
};
static_assert(sizeof(VbeModeRecord) == 256);
#pragma pack(pop)
