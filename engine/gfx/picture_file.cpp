// Loading and saving pictures through FILE: one read of the whole file into
// a MEMORY block, decoding there, and one write of the encoded block.
#include "engine/gfx/picture_file.h"

#include "engine/core/file.h"
#include "engine/gfx/ilbm_file.h"
#include "engine/gfx/pcx_file.h"

namespace {

// Picture files are turned into a clip and a palette and written back, with the format left to the
// virtual Encode and Decode. The whole file passes through file_data_, which exists only during a
// load or save. owns_ decides whether Done deletes the clip and palette: loading sets it, while
// pictures made around existing pointers leave it 0. LoadPictureFile picks the class from the
// first byte, and the last two functions keep one half of what it loads.
constexpr uint8_t kPcxManufacturer = 10;

}  // namespace

const char* PICTURE_ERROR::what() const
{
    switch (code_) {
    case picture_ok:
        return "OK!";
    case picture_invalid_format:
        return "PICTURE: Invalid Format!";
    case picture_nothing_to_pack:
        return "PICTURE: Nothing to pack (clip == NULL, pal == NULL)!";
    case picture_no_pack_support:
        return "PICTURE: No pack-support! (Packing not implemented!";
    default:
        return "";
    }
}

// The copy shares the clip and palette without owning them, so they must outlive its use of them.
// The file bytes are not copied.
PICTURE_FILE::PICTURE_FILE(const PICTURE_FILE& other) : OBJECT()
{
    Init();
    clip_ = other.clip_;
    palette_ = other.palette_;
}

PICTURE_FILE::PICTURE_FILE(CLIP* clip, PALETTE* palette)
{
    Init();
    clip_ = clip;
    palette_ = palette;
}

void PICTURE_FILE::Init()
{
    clip_ = nullptr;
    file_data_ = nullptr;
    palette_ = nullptr;
    owns_ = 0;
}

void PICTURE_FILE::Done()
{
    DeleteAndClear(file_data_);
    if (owns_ != 0) {
        DeleteAndClear(clip_);
        DeleteAndClear(palette_);
    }
    Init();
}

// Ownership passes to the caller; clearing clip_ keeps Done from deleting it later. Null if there
// is no clip.
CLIP* PICTURE_FILE::TakeClip()
{
    CLIP* clip = clip_;
    clip_ = nullptr;
    return clip;
}

PALETTE* PICTURE_FILE::TakePalette()
{
    PALETTE* palette = palette_;
    palette_ = nullptr;
    return palette;
}

void PICTURE_FILE::LoadFromFile(const char* name)
{
    engine::FILE file(name);
    file.Reset(engine::file_read);
    const int32_t size = file.Size();
    file_data_ = new MEMORY(static_cast<uint32_t>(size));
    file.ReadExact(file_data_->GetPtr(), static_cast<size_t>(size));
    file.Close();
    // Set before decoding, so that Done also deletes a clip or palette that Decode made before it
    // threw.
    owns_ = 1;
    try {
        Decode();
    } catch (...) {
        // When a constructor is loading, its own class's destructor does not run after a throw, so
        // the cleanup happens here.
        Done();
        throw;
    }
    DeleteAndClear(file_data_);
}

void PICTURE_FILE::Show(int16_t x, int16_t y)
{
    // The colours are set before the pixels are copied, so the picture does not first appear in
    // the previous palette.
    if (palette_ != nullptr)
        PALETTE::SetDAC(*palette_, 0, 0, 256, false);
    if (clip_ != nullptr)
        clip_->CopyToScreen(x, y);
}

void PICTURE_FILE::Save(const char* name)
{
    // Encoding comes before the file is opened: a picture with nothing to pack throws without
    // touching the named file.
    Encode();
    try {
        engine::FILE file(name);
        file.Rewrite();
        file.Write(file_data_->GetPtr(), file_data_->GetSize());
        file.Close();
    } catch (...) {
        DeleteAndClear(file_data_);
        throw;
    }
    DeleteAndClear(file_data_);
}

PICTURE_FILE* LoadPictureFile(const char* name)
{
    uint8_t first = 0;
    {
        // The inner block closes this handle before the picture class opens the file again.
        engine::FILE file(name);
        file.Reset(engine::file_read);
        // An empty file counts as first byte 0 and goes to ILBM_FILE.
        if (file.Read(&first, 1) != 1)
            first = 0;
        file.Close();
    }
    if (first == kPcxManufacturer)
        return new PCX_FILE(name);
    return new ILBM_FILE(name);
}

CLIP* LoadPictureClip(const char* name)
{
    PICTURE_FILE* picture = LoadPictureFile(name);
    // Taken before Delete, because the loaded picture owns its clip.
    CLIP* clip = picture->TakeClip();
    picture->Delete();
    return clip;
}

PALETTE* LoadPicturePalette(const char* name)
{
    PICTURE_FILE* picture = LoadPictureFile(name);
    PALETTE* palette = picture->TakePalette();
    picture->Delete();
    return palette;
}
