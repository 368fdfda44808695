// ART_ERROR: a picture of the data tool's own art that cannot be made as
// designed (a design row of the wrong width, an unknown colour letter, a
// picture larger than its slot allows).
#pragma once

#include "engine/core/base_error.h"

class ART_ERROR : public BASE_ERROR {
public:
    explicit ART_ERROR(const char* reason) : reason_(reason) {}
    const char* what() const override { return reason_; }

private:
    const char* reason_;
};
