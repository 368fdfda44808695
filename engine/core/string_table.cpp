// Texts are only ever appended to the block, so a text's offset never
// changes; the offsets lie at the block's start, where no text can begin.
#include "engine/core/string_table.h"

#include <cstring>

#include "engine/core/stream_io.h"

namespace {

constexpr uint32_t offset_bytes = 4;

}  // namespace

STRINGTABLE::STRINGTABLE(uint16_t count)
{
    Init();
    count_ = count;
    block_ = new MEMORY(count * offset_bytes);
    block_->Fill(0);
}

void STRINGTABLE::Done()
{
    DeleteAndClear(block_);
    Init();
}

void STRINGTABLE::Init()
{
    count_ = 0;
    block_ = nullptr;
}

uint32_t STRINGTABLE::OffsetOf(uint32_t index) const
{
    const uint8_t* entry = block_->GetPtr() + index * offset_bytes;
    return static_cast<uint32_t>(entry[0]) | (static_cast<uint32_t>(entry[1]) << 8) |
           (static_cast<uint32_t>(entry[2]) << 16) | (static_cast<uint32_t>(entry[3]) << 24);
}

const char* STRINGTABLE::GetString(uint32_t index) const
{
    if (index >= count_ || block_ == nullptr) {
        return nullptr;
    }
    const uint32_t offset = OffsetOf(index);
    if (offset == 0) {
        return nullptr;
    }
    return reinterpret_cast<const char*>(block_->GetPtr() + offset);
}

int STRINGTABLE::SetString(uint32_t index, const char* text)
{
    if (index >= count_ || block_ == nullptr || OffsetOf(index) != 0) {
        return 0;
    }
    const uint32_t offset = block_->GetSize();
    const auto length = static_cast<uint32_t>(std::strlen(text) + 1);
    block_->Resize(offset + length);
    uint8_t* bytes = block_->GetPtr();
    std::memcpy(bytes + offset, text, length);
    uint8_t* entry = bytes + index * offset_bytes;
    for (uint32_t i = 0; i < offset_bytes; ++i) {
        entry[i] = static_cast<uint8_t>(offset >> (8 * i));
    }
    return 1;
}

// A sound block holds the whole offset table, every offset points behind it
// and inside the block, and the last byte ends the last text, so every text
// is terminated within the block.
bool STRINGTABLE::BlockIsSound() const
{
    if (block_ == nullptr) {
        return count_ == 0;
    }
    const uint64_t table_bytes = static_cast<uint64_t>(count_) * offset_bytes;
    const uint32_t size_bytes = block_->GetSize();
    if (size_bytes < table_bytes) {
        return false;
    }
    if (size_bytes > table_bytes && block_->GetPtr()[size_bytes - 1] != 0) {
        return false;
    }
    for (uint32_t index = 0; index < count_; ++index) {
        const uint32_t offset = OffsetOf(index);
        if (offset != 0 && (offset < table_bytes || offset >= size_bytes)) {
            return false;
        }
    }
    return true;
}

void STRINGTABLE::Load(engine::FILE& stream)
{
    Done();
    count_ = ReadU16(stream);
    block_ = LoadObjectAs<MEMORY>(stream, class_id_memory);
    if (!BlockIsSound()) {
        Done();
        ThrowBadData(stream);
    }
}

void STRINGTABLE::Save(engine::FILE& stream)
{
    WriteU16(stream, count_);
    SAVEOBJECT(block_, stream);
}

STORABLE* STRINGTABLE::Create(engine::FILE& stream)
{
    return CreateAndLoad<STRINGTABLE>(stream);
}
