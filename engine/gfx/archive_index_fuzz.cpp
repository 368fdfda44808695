// Fuzz target: a resource archive made of the input (a 15-bit length, that
// many bytes of index file, the rest as data file) is opened, every entry is
// fetched and released, and when the length's top bit is set the first
// entry is removed so that closing compacts the data. Errors must come as the
// engine's error objects, never as a crash, and every heap byte taken must
// be back once the archive is closed.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/core/base_error.h"
#include "engine/core/core_classes.h"
#include "engine/core/file.h"
#include "engine/gfx/font.h"
#include "engine/gfx/gfx_classes.h"
#include "engine/gfx/palette.h"
#include "engine/gfx/resource_archive.h"
#include "test_support/heap_balance.h"

namespace {

constexpr const char* kBase = "fuzzarch";

void WriteBytes(const char* name, const uint8_t* data, size_t size)
{
    engine::FILE file(name);
    file.Rewrite();
    file.Write(data, size);
    file.Close();
}

void SetUpOnce()
{
    static bool done = false;
    if (done)
        return;
    setenv("PLATFORM_FRONTEND", "null", 0);
    UseTestHeap();
    RegisterCoreClasses();
    RegisterGfxClasses();
    RegisterFontClass();
    RegisterPaletteClass();
    done = true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    SetUpOnce();
    const size_t index_size = std::min<size_t>(data[0] | ((data[1] & 0x7F) << 8), size - 2);
    const bool remove_first = (data[1] & 0x80) != 0;
    RunHeapBalanced([&] {
        WriteBytes("fuzzarch.idx", data + 2, index_size);
        WriteBytes("fuzzarch.dat", data + 2 + index_size, size - 2 - index_size);
        try {
            RESOURCE_ARCHIVE archive(kBase, false);
            for (int32_t i = 0; i < archive.Count(); ++i) {
                try {
                    STORABLE* object = archive.Get(archive.EntryName(i));
                    archive.Release(object);
                } catch (const BASE_ERROR&) {
                }
            }
            if (remove_first && archive.Count() > 0)
                archive.Remove(archive.EntryName(0));
            archive.Close();
        } catch (const BASE_ERROR&) {
        }
    });
    return 0;
}
