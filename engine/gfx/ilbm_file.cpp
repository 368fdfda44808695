// IFF pictures through the plain codec: chunks found by their tags, the
// clip made at the header's size (width rounded up to even).
#include "engine/gfx/ilbm_file.h"

#include "engine/gfx/iff_codec.h"

ILBM_FILE::ILBM_FILE(const char* name)
{
    LoadFromFile(name);
}

void ILBM_FILE::Encode()
{
    throw PICTURE_ERROR(picture_no_pack_support);
}

void ILBM_FILE::Decode()
{
    const uint8_t* bytes = file_data_->GetPtr();
    IFF_LAYOUT layout;
    if (!IffParse(bytes, file_data_->GetSize(), layout))
        throw PICTURE_ERROR(picture_invalid_format);
    clip_ = new CLIP(static_cast<int16_t>(layout.width), static_cast<int16_t>(layout.height));
    palette_ = new PALETTE(256);
    if (!IffDecode(bytes, layout, clip_->Pixels(), clip_->Pitch(), reinterpret_cast<uint8_t*>(palette_->Colours())))
        throw PICTURE_ERROR(picture_invalid_format);
}
