// Fuzz target of the picture files as the engine loads them: any bytes as a
// file, read through LoadPictureFile (PCX when the first byte says so, IFF
// otherwise) into a CLIP and a PALETTE of the engine heap. A file must be
// refused with the engine's error or give a picture of a size the codecs
// allow, which is then copied into a small clip; every heap byte (file
// buffer, surface and palette, also of refused files) must come back.
#include <cstddef>
#include <cstdint>

#include "engine/core/base_error.h"
#include "engine/core/core_classes.h"
#include "engine/core/file.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/palette.h"
#include "engine/gfx/pcx_codec.h"
#include "engine/gfx/picture_file.h"
#include "test_support/heap_balance.h"

namespace {

constexpr const char* kName = "FUZZ.PIC";

bool SetUp()
{
    UseTestHeap();
    RegisterCoreClasses();
    return true;
}

void Check(const uint8_t* data, size_t size)
{
    {
        engine::FILE file(kName);
        file.Rewrite();
        file.Write(data, size);
        file.Close();
    }
    PICTURE_FILE* picture = nullptr;
    try {
        picture = LoadPictureFile(kName);
    } catch (const BASE_ERROR&) {
        return;
    }
    const CLIP* clip = picture->GetClip();
    const PALETTE* palette = picture->GetPalette();
    if (clip == nullptr || palette == nullptr || !clip->HasPixels() || clip->Width() < 1 || clip->Height() < 1 ||
        clip->Width() > kPictureMaxSide || clip->Height() > kPictureMaxSide || palette->Count() != 256)
        __builtin_trap();
    CLIP small(24, 16);
    clip->CopyTo(small, -3, -2);
    clip->CopyTo(small, 20, 10);
    picture->Delete();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = SetUp();
    (void)ready;
    if (size > (1u << 20))
        return 0;
    RunHeapBalanced([&] { Check(data, size); });
    return 0;
}
