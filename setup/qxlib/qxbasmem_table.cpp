// The texts of BASEMEM's error numbers.
#include "setup/qxlib/qxbasmem_table.h"

// Holds one message for each BASEMEM error number, in the order of the numbers, so that a number
// serves directly as the index: 7 picks "Could not find entry.". A text with %#x takes the DPMI
// error code as its argument; reordering the rows would give errors the wrong text.
const char* const kBasememErrorTexts[kBasememErrorCount] = {
    "Illegal error code.",
    "No free entry in table.",
    "Out of DOS memory (DPMI error code : %#x).",
    "Out of XMS memory (DPMI error code : %#x).",
    "Could not allocate LDT segment descriptor (DPMI error code : %#x).",
    "Could not set segment base (DPMI error code : %#x).",
    "Could not set segment upper limit (DPMI error code : %#x).",
    "Could not find entry.",
    "Could not free DOS memory (DPMI error code : %#x).",
    "Could not free LDT segment descriptor (DPMI error code : %#x).",
    "Could not free XMS memory (DPMI error code : %#x).",
    "Couldn't resize DOS memory (DPMI error code : %#x).",
    "Could not resize XMS memory (DPMI error code : %#x).",
    "Unsupported memory type.",
    "Could not lock memory region (DPMI error code : %#x)",
    "Could not unlock memory region (DPMI error code : %#x)",
    "Illegal parameters.",
};
