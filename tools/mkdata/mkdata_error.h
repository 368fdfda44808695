// MKDATA_ERROR: the data tool cannot lay out its trees (a folder it cannot
// make or clear, a file it cannot copy); the text names the path.
#pragma once

#include <string>

#include "engine/core/base_error.h"

class MKDATA_ERROR : public BASE_ERROR {
public:
    MKDATA_ERROR(const char* reason, const std::string& path) : text_(std::string(reason) + ": " + path) {}
    const char* what() const override { return text_.c_str(); }

private:
    std::string text_;
};
