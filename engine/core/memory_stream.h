// A FILE over bytes in memory: reads take from the bytes it was made with,
// writes collect in a buffer of their own. Fuzz targets and benchmarks use it
// so that a stream costs no disk access.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/file.h"

class MEMORY_STREAM : public engine::FILE {
public:
    /// A stream named `name` whose reads return a copy of data[0 .. size).
    MEMORY_STREAM(const char* name, const uint8_t* data, size_t size) : FILE(name)
    {
        if (size != 0)
            input_.assign(data, data + size);
    }

    size_t Read(void* buffer, size_t count) override
    {
        const size_t available = input_.size() - position_;
        const size_t taken = count < available ? count : available;
        if (taken != 0)
            std::memcpy(buffer, input_.data() + position_, taken);
        position_ += taken;
        return taken;
    }
    void Write(const void* buffer, size_t count) override
    {
        const auto* bytes = static_cast<const uint8_t*>(buffer);
        written_.insert(written_.end(), bytes, bytes + count);
    }
    /// Seeks within the input; a position outside it is clamped to its ends.
    void Seek(int32_t position) override
    {
        position_ = position < 0 ? 0 : static_cast<size_t>(position);
        if (position_ > input_.size())
            position_ = input_.size();
    }
    int32_t Size() override { return static_cast<int32_t>(input_.size()); }
    int32_t Pos() override { return static_cast<int32_t>(position_); }
    bool Eof() override { return position_ == input_.size(); }
    void Close() override {}

    /// Everything written so far.
    const std::vector<uint8_t>& Written() const { return written_; }
    /// Makes room for `bytes` of writes ahead of time.
    void ReserveWritten(size_t bytes) { written_.reserve(bytes); }

private:
    std::vector<uint8_t> input_;
    std::vector<uint8_t> written_;
    size_t position_ = 0;
};
