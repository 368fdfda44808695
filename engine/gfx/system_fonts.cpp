// The archive's reference counts keep the system fonts loaded while any
// desktop holds them.
#include "engine/gfx/system_fonts.h"

#include "engine/gfx/engine_resources.h"

FONT* SYSTEM_FONTS[kSystemFontCount] = {};

namespace {

constexpr const char* kSystemFontNames[kSystemFontCount] = {"font11", "font14", "font09"};

}  // namespace

void GetSystemFonts(FONT* out[kSystemFontCount])
{
    for (int i = 0; i < kSystemFontCount; ++i) {
        SYSTEM_FONTS[i] = static_cast<FONT*>(ENGINE_ARCHIVE->GetOfClass(kSystemFontNames[i], class_id_font));
        out[i] = SYSTEM_FONTS[i];
    }
}

void ReleaseSystemFonts(FONT* fonts[kSystemFontCount])
{
    for (int i = 0; i < kSystemFontCount; ++i) {
        if (ENGINE_ARCHIVE != nullptr)
            ENGINE_ARCHIVE->Release(fonts[i]);
        SYSTEM_FONTS[i] = nullptr;
    }
}
