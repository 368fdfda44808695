// The texture page and shading tables of the landscape, in one block with
// room to put both on 64 KB boundaries.
#include "session/resources/texture_store.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/core/file.h"
#include "engine/core/file_error.h"
#include "engine/core/memory.h"
#include "engine/gfx/ilbm_file.h"
#include "engine/gfx/picture_file.h"

TEXTURE_STORE* CURRENT_TEXTURE_STORE = nullptr;

namespace {

// Three times 64 KB always hold two aligned 64 KB blocks after rounding up.
constexpr uint32_t BLOCK_BYTES = 3 * 65536;
constexpr uintptr_t ALIGN_MASK = 0xFFFF;

uint8_t* AlignUp(uint8_t* p)
{
    const uintptr_t a = (reinterpret_cast<uintptr_t>(p) + ALIGN_MASK) & ~ALIGN_MASK;
    return p + (a - reinterpret_cast<uintptr_t>(p));
}

}  // namespace

TEXTURE_STORE::TEXTURE_STORE(uint8_t climate)
{
    MakeBlock();
    try {
        LoadClimate(climate);
    } catch (...) {
        delete memory_;
        throw;
    }
    CURRENT_TEXTURE_STORE = this;
}

TEXTURE_STORE::TEXTURE_STORE(UNLOADED)
{
    MakeBlock();
    std::memset(texture_page_, 0, TEXTURE_PAGE_BYTES + SHADING_TABLE_BYTES);
    CURRENT_TEXTURE_STORE = this;
}

TEXTURE_STORE::~TEXTURE_STORE()
{
    if (CURRENT_TEXTURE_STORE == this)
        CURRENT_TEXTURE_STORE = nullptr;
    delete memory_;
    memory_ = nullptr;
    texture_page_ = nullptr;
    shading_tables_ = nullptr;
}

void TEXTURE_STORE::MakeBlock()
{
    memory_ = new MEMORY(BLOCK_BYTES);
    texture_page_ = AlignUp(memory_->GetPtr());
    shading_tables_ = texture_page_ + TEXTURE_PAGE_BYTES;
}

void TEXTURE_STORE::LoadTextures(int texture_set)
{
    char name[40];
    std::snprintf(name, sizeof name, "gfx\\textures\\tex%1.1d.lbm", texture_set);
    const std::unique_ptr<ILBM_FILE> picture(new ILBM_FILE(name));
    const CLIP* clip = picture->GetClip();
    // A smaller picture would leave the page partly old and a larger one
    // would be cut; neither is a texture page.
    if (clip == nullptr || clip->Width() != TEXTURE_PAGE_SIDE || clip->Height() != TEXTURE_PAGE_SIDE)
        throw PICTURE_ERROR(picture_invalid_format);
    for (int row = 0; row < TEXTURE_PAGE_SIDE; ++row)
        std::memcpy(texture_page_ + row * TEXTURE_PAGE_SIDE, clip->Pixels() + row * clip->Pitch(), TEXTURE_PAGE_SIDE);
}

void TEXTURE_STORE::LoadShadingTables(uint8_t climate)
{
    char name[40];
    std::snprintf(name, sizeof name, "data\\textures\\gou%1.1d.dat", TextureSetOfClimate(climate));
    engine::FILE file(name);
    file.Reset(engine::file_read);
    if (file.Size() != static_cast<int32_t>(SHADING_TABLE_BYTES))
        throw FILE_ERROR(dos_handle_eof, name);
    file.ReadExact(shading_tables_, SHADING_TABLE_BYTES);
}

void TEXTURE_STORE::LoadClimate(uint8_t climate)
{
    LoadTextures(TextureSetOfClimate(climate));
    LoadShadingTables(climate);
}
