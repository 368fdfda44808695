// A storable, resizable block of raw bytes taken from the heap (class id 1).
// Pixel data, string tables, record pools, script texts and map layers are
// all held in MEMORY blocks. Stored form: 32-bit size, then the bytes.
#pragma once

#include <cstdint>

#include "engine/core/storable.h"

class MEMORY : public STORABLE {
public:
    /// Fresh bytes read 0xCC and bytes about to be freed are set to 0xCD, so
    /// that use of uninitialised or freed memory shows.
    static constexpr uint8_t fill_new = 0xCC;
    static constexpr uint8_t fill_freed = 0xCD;

    /// An empty block.
    MEMORY() { Init(); }
    /// A block owning `size_bytes` fresh bytes.
    explicit MEMORY(uint32_t size_bytes);
    /// A block wrapped around bytes that someone else owns; it never frees them.
    MEMORY(void* bytes, uint32_t size_bytes);
    /// Builds a block from its stored form (the factory of class id 1).
    explicit MEMORY(engine::FILE& stream);
    ~MEMORY() override { Done(); }
    MEMORY(const MEMORY&) = delete;
    MEMORY& operator=(const MEMORY&) = delete;

    /// Frees owned bytes (see Free).
    void Done() override { Free(); }
    /// Size 0, not owning, no bytes; releases nothing.
    void Init() override;

    uint16_t GetClassID() const override { return class_id_memory; }
    /// Frees the block, then reads the size and exactly that many bytes; a
    /// size beyond the end of the stream throws before anything is taken.
    void Load(engine::FILE& stream) override;
    void Save(engine::FILE& stream) override;

    virtual uint8_t* GetPtr() const { return bytes_; }
    virtual uint32_t GetSize() const { return size_bytes_; }
    /// Moves owned bytes into a new block of `size_bytes`, keeping the common
    /// part; the rest reads 0xCC. Nothing for a wrapping block or an equal
    /// size. The bytes move: fetch GetPtr again afterwards.
    virtual void Resize(uint32_t size_bytes);
    /// Sets every byte.
    virtual void Fill(uint8_t value);
    /// Copies min(own size, other's size) bytes to the start of `other`.
    virtual void CopyTo(MEMORY& other) const;
    /// Init, then Allocate.
    virtual void Create(uint32_t size_bytes);
    /// Gives owned bytes back (without the freed fill), then takes
    /// `size_bytes` fresh bytes from the heap.
    virtual void Allocate(uint32_t size_bytes);
    /// Fills owned bytes with 0xCD and gives them back; the block is empty
    /// afterwards. A wrapping block just becomes empty.
    virtual void Free();

private:
    uint32_t size_bytes_ = 0;
    uint8_t owned_ = 0;
    uint8_t* bytes_ = nullptr;
};
