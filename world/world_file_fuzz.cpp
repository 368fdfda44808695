// Fuzz target of the world-file reader. Any input must be refused with the
// file error or read; a file that reads must write back to exactly the
// same bytes (or, when its landscape came packed, to a plain file that
// reads and writes back unchanged), and every heap byte taken must return.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/base_error.h"
#include "engine/core/core_classes.h"
#include "engine/core/file.h"
#include "engine/core/heap.h"
#include "engine/core/test_heap.h"
#include "world/landscape.h"
#include "world/world_file.h"

namespace {

// A stream over bytes in memory: reads from the input, collects writes.
class MEMORY_STREAM : public engine::FILE {
public:
    MEMORY_STREAM(const uint8_t* data, size_t size) : engine::FILE("fuzz.wld"), data_(data), size_(size) {}

    size_t Read(void* buffer, size_t count) override
    {
        const size_t left = position_ < size_ ? size_ - position_ : 0;
        const size_t n = count < left ? count : left;
        if (n > 0)
            std::memcpy(buffer, data_ + position_, n);
        position_ += n;
        return n;
    }
    void Write(const void* buffer, size_t count) override
    {
        const auto* bytes = static_cast<const uint8_t*>(buffer);
        written.insert(written.end(), bytes, bytes + count);
    }
    void Seek(int32_t position) override { position_ = static_cast<size_t>(position < 0 ? 0 : position); }
    int32_t Size() override { return static_cast<int32_t>(size_); }
    int32_t Pos() override { return static_cast<int32_t>(position_); }
    bool Eof() override { return position_ >= size_; }
    void Close() override {}

    std::vector<uint8_t> written;

private:
    const uint8_t* data_;
    size_t size_;
    size_t position_ = 0;
};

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
        MEMORY_STREAM input(data, size);
        WORLD_FILE content;
        bool read = false;
        try {
            read = ReadWorldStream(input, content);
        } catch (const BASE_ERROR&) {
            read = false;
        }
        if (read) {
            MEMORY_STREAM output(nullptr, 0);
            WriteWorldStream(output, content);
            if (output.written.size() != size || std::memcmp(output.written.data(), data, size) != 0) {
                if (!LandscapeCamePacked(data, size))
                    __builtin_trap();
                MEMORY_STREAM plain(output.written.data(), output.written.size());
                WORLD_FILE again;
                if (!ReadWorldStream(plain, again))
                    __builtin_trap();
                MEMORY_STREAM rewritten(nullptr, 0);
                WriteWorldStream(rewritten, again);
                if (rewritten.written != output.written)
                    __builtin_trap();
            }
        }
    }
    if (GLOBAL_HEAP.TotalFree() != free_before)
        __builtin_trap();
    return 0;
}
