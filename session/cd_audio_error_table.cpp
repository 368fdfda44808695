// The texts of CD_AUDIO's error codes and of the device's error codes.
#include "session/cd_audio_errors.h"

// Holds messages that ErrorText picks by using a code directly as the index, so the order must
// follow the codes. Entry 4 is not read there, because device_error takes its text from the second
// array.
const char* const CD_AUDIO_ERROR_TEXTS[cd_audio_error_count] = {
    "No error.",
    "MSCDEX not installed.",
    "No CD-ROM drive was found.",
    "Selected drive is not a CD-ROM drive.",
    "",
    "No disk in drive.",
    "Selected track is a data track.",
    "Selected track index is illegal.",
};

// Code 2 gives "Drive not ready."
const char* const CD_DEVICE_ERROR_TEXTS[cd_device_error_count] = {
    "Error 0x01.",       "Unknown unit.",  "Drive not ready.", "Unknown command.",
    "CRC error.",        "Bad drive request structure length.", "Seek error.", "Unknown media.",
    "Sector not found.", "Error 0x09.",    "Error 0x0A.",      "Read fault.",
    "General failure.",  "Error 0x0D.",    "Error 0x0E.",      "Invalid disk change.",
};
