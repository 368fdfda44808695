// Texts of the DOS utility error codes.
#include <array>

#include "engine/core/dos_utils.h"

namespace {

// Indexed by DOS_UTIL_ERROR, so the order must follow the enum values.
constexpr std::array<const char*, 8> dos_util_texts = {
    "Ok",
    "Invalid Drive",
    "Path not found",
    "Access denied",
    "Cannot remove actual path",
    "Invalid path name",
    "Unknown drive",
    "File not found",
};

}  // namespace

// Codes outside 0 to 7, such as -1 or 8, give an empty string, not null.
const char* DosUtilErrorText(int code)
{
    return code >= 0 && code < static_cast<int>(dos_util_texts.size()) ? dos_util_texts[static_cast<size_t>(code)]
                                                                        : "";
}
