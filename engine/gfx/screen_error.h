// SCREEN_ERROR: what a screen's mode set-up throws when the display cannot
// give the asked mode.
#pragma once

#include <cstdint>

#include "engine/core/base_error.h"

enum SCREEN_ERROR_CODE : int32_t {
    screen_error_ok = 0,
    screen_error_mode_not_available = 1,
    screen_error_mode_not_supported = 2,
    screen_error_no_vesa = 3,
};

class SCREEN_ERROR : public BASE_ERROR {
public:
    explicit SCREEN_ERROR(int32_t code) : code_(code) {}

    /// The code's text ("OK!", "Selected screen mode not avail!",
    /// "Selected screen mode not supported!", "No VESA-Driver found!").
    const char* what() const override;
    int32_t Code() const { return code_; }

private:
    int32_t code_;
};
