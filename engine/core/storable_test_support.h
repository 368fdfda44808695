// For the storable tests: the heap and the core classes set up, stored
// streams built byte by byte, files written and read through FILE, and a
// check that a piece of code gives back every heap byte it took.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/core_classes.h"
#include "engine/core/file.h"
#include "engine/core/heap.h"
#include "engine/core/storable.h"
#include "engine/core/test_heap.h"

inline void UseStorableClasses()
{
    UseTestHeap();
    RegisterCoreClasses();
}

/// A stored stream under construction: little-endian numbers and raw bytes.
class STREAM_BYTES {
public:
    STREAM_BYTES& U8(uint8_t value)
    {
        bytes.push_back(value);
        return *this;
    }
    STREAM_BYTES& U16(uint16_t value)
    {
        return U8(static_cast<uint8_t>(value)).U8(static_cast<uint8_t>(value >> 8));
    }
    STREAM_BYTES& U32(uint32_t value)
    {
        return U16(static_cast<uint16_t>(value)).U16(static_cast<uint16_t>(value >> 16));
    }
    STREAM_BYTES& Raw(std::initializer_list<uint8_t> values)
    {
        bytes.insert(bytes.end(), values);
        return *this;
    }
    STREAM_BYTES& Raw(const std::vector<uint8_t>& values)
    {
        bytes.insert(bytes.end(), values.begin(), values.end());
        return *this;
    }
    STREAM_BYTES& Text(const std::string& text)
    {
        bytes.insert(bytes.end(), text.begin(), text.end());
        return U8(0);
    }

    std::vector<uint8_t> bytes;
};

/// A file name of the running test, so tests running side by side never
/// share a file.
inline std::string TestFileName(const char* suffix = "")
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name() + suffix + ".bin";
    for (char& c : name) {
        if (c == '/') {
            c = '_';
        }
    }
    return name;
}

inline void WriteFileBytes(const std::string& name, const std::vector<uint8_t>& bytes)
{
    engine::FILE file(name.c_str());
    file.Rewrite();
    file.Write(bytes.data(), bytes.size());
    file.Close();
}

inline std::vector<uint8_t> ReadFileBytes(const std::string& name)
{
    engine::FILE file(name.c_str());
    file.Reset(engine::file_read);
    std::vector<uint8_t> bytes(static_cast<size_t>(file.Size()));
    file.ReadExact(bytes.data(), bytes.size());
    return bytes;
}

/// A file of the running test holding `bytes`, open for reading.
class TEST_STREAM : public engine::FILE {
public:
    explicit TEST_STREAM(const std::vector<uint8_t>& bytes, const char* suffix = "_in")
    {
        const std::string name = TestFileName(suffix);
        WriteFileBytes(name, bytes);
        SetName(name.c_str());
        Reset(engine::file_read);
    }
};

/// The bytes SAVEOBJECT writes for the object (through a file).
inline std::vector<uint8_t> StoredBytes(STORABLE* object, const std::string& name)
{
    {
        engine::FILE file(name.c_str());
        file.Rewrite();
        SAVEOBJECT(object, file);
    }
    return ReadFileBytes(name);
}

/// Remembers the heap's free bytes; Balanced() tells whether they are all
/// back, so a test sees a leak or a double free on any path.
class HEAP_BALANCE {
public:
    HEAP_BALANCE() : free_bytes_(GLOBAL_HEAP.TotalFree()) {}
    bool Balanced() const { return GLOBAL_HEAP.TotalFree() == free_bytes_; }

private:
    int32_t free_bytes_;
};
