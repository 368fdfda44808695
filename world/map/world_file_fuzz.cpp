// Fuzz target of the world-file reader. Any input must be refused with the
// file error or read; a file that reads must write back to exactly the
// same bytes (or, when its landscape came packed or its animal list is not
// its figure layer's, to a plain file that reads and writes back
// unchanged), and every heap byte taken must return.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/base_error.h"
#include "engine/core/core_classes.h"
#include "engine/core/heap.h"
#include "engine/core/memory_stream.h"
#include "engine/core/test_heap.h"
#include "world/map/landscape.h"
#include "world/map/world_file.h"

namespace {

// The packed landscape form starts with the mark 0xFFFFFFFF right after
// the landscape's class id.
bool LandscapeCamePacked(const uint8_t* data, size_t size)
{
    constexpr size_t mark_at = sizeof WORLD_FILE_MAGIC + sizeof(MAP_HEADER) + REGION_TABLE_BYTES + 2;
    return size >= mark_at + 4 && data[mark_at] == 0xFF && data[mark_at + 1] == 0xFF && data[mark_at + 2] == 0xFF &&
           data[mark_at + 3] == 0xFF;
}

bool SetUp()
{
    UseTestHeap();
    RegisterCoreClasses();
    RegisterLandscapeClasses();
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = SetUp();
    (void)ready;
    if (size > (1u << 22))
        return 0;
    const int32_t free_before = GLOBAL_HEAP.TotalFree();
    {
        MEMORY_STREAM input("fuzz.wld", data, size);
        WORLD_FILE content;
        bool read = false;
        try {
            read = ReadWorldStream(input, content);
        } catch (const BASE_ERROR&) {
            read = false;
        }
        if (read) {
            // The writer lists the figure layer's animals, not the ones read.
            const bool layer_list = content.animals == CollectMapAnimals(*content.landscape);
            MEMORY_STREAM output("fuzz.wld", nullptr, 0);
            WriteWorldStream(output, content);
            if (output.Written().size() != size || std::memcmp(output.Written().data(), data, size) != 0) {
                if (!LandscapeCamePacked(data, size) && layer_list)
                    __builtin_trap();
                MEMORY_STREAM plain("fuzz.wld", output.Written().data(), output.Written().size());
                WORLD_FILE again;
                if (!ReadWorldStream(plain, again))
                    __builtin_trap();
                MEMORY_STREAM rewritten("fuzz.wld", nullptr, 0);
                WriteWorldStream(rewritten, again);
                if (rewritten.Written() != output.Written())
                    __builtin_trap();
            }
        }
    }
    if (GLOBAL_HEAP.TotalFree() != free_before)
        __builtin_trap();
    return 0;
}
