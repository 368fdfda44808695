// Fuzz target of the "MAILS" reader. Any input must be refused with the file
// error, leaving the messages as they were, or read; what reads must save
// back to exactly the bytes it was read from, and every heap byte taken
// must return when the message system goes.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/base_error.h"
#include "engine/core/heap.h"
#include "engine/core/memory_stream.h"
#include "engine/core/test_heap.h"
#include "world/control/game_control_block.h"
#include "world/messages/message_system.h"

namespace {

bool SetUp()
{
    UseTestHeap();
    GAME_CONTROL = InitialGameControlBlock();
    return true;
}

std::vector<uint8_t> Saved(const MESSAGE_SYSTEM& messages)
{
    MEMORY_STREAM output("MAILS.DAT", nullptr, 0);
    messages.Save(output);
    return output.Written();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = SetUp();
    (void)ready;
    if (size > (1u << 16))
        return 0;
    const int32_t free_before = GLOBAL_HEAP.TotalFree();
    {
        MESSAGE_SYSTEM messages;
        messages.Post(2, 0, MESSAGE_SUBJECT{});
        const std::vector<uint8_t> before = Saved(messages);
        MEMORY_STREAM input("MAILS.DAT", data, size);
        bool read = true;
        try {
            messages.Load(input);
        } catch (const BASE_ERROR&) {
            read = false;
        }
        const std::vector<uint8_t> after = Saved(messages);
        if (read) {
            const auto consumed = static_cast<size_t>(input.Pos());
            if (after.size() != consumed || std::memcmp(after.data(), data, consumed) != 0)
                __builtin_trap();
        } else if (after != before) {
            __builtin_trap();
        }
    }
    if (GLOBAL_HEAP.TotalFree() != free_before)
        __builtin_trap();
    return 0;
}
