// PCX pictures through the plain codec: the clip is made at the header's
// size and the rows are decoded straight into it.
#include "engine/gfx/pcx_file.h"

#include <algorithm>
#include <cstring>

#include "engine/gfx/pcx_codec.h"

// Encode packs clip_ and palette_ into file_data_, and Decode unpacks such bytes into a new clip
// and palette. PICTURE_FILE's Save and LoadFromFile call them and handle the file around them.
// Loading from this constructor's body works because the virtual Decode already resolves to this
// class there.
PCX_FILE::PCX_FILE(const char* name)
{
    LoadFromFile(name);
}

void PCX_FILE::Encode()
{
    if (clip_ == nullptr || palette_ == nullptr || !clip_->HasPixels())
        throw PICTURE_ERROR(picture_nothing_to_pack);
    // Colours the palette lacks stay black: 16 colours fill 48 of the 768 bytes.
    uint8_t colours[kPaletteBytes] = {};
    const size_t colour_bytes = std::min(kPaletteBytes, size_t(std::max<int16_t>(palette_->Count(), 0)) * 3);
    if (colour_bytes > 0)
        std::memcpy(colours, palette_->Colours(), colour_bytes);
    DeleteAndClear(file_data_);
    // The block is sized for the worst case, then cut to the real length below.
    file_data_ = new MEMORY(static_cast<uint32_t>(PcxEncodedSizeBound(clip_->Width(), clip_->Height())));
    const size_t length =
        PcxEncode(clip_->Pixels(), clip_->Pitch(), clip_->Width(), clip_->Height(), colours, file_data_->GetPtr());
    file_data_->Resize(static_cast<uint32_t>(length));
}

void PCX_FILE::Decode()
{
    const uint8_t* bytes = file_data_->GetPtr();
    const size_t size = file_data_->GetSize();
    PICTURE_SIZE picture;
    if (!PcxReadSize(bytes, size, picture))
        throw PICTURE_ERROR(picture_invalid_format);
    // PcxReadSize limits both sides to 32767, so the casts keep their value. Storing the clip
    // before decoding lets LoadFromFile's Done delete it if the rows end early.
    clip_ = new CLIP(static_cast<int16_t>(picture.width), static_cast<int16_t>(picture.height));
    palette_ = new PALETTE(256);
    if (!PcxDecode(bytes, size, clip_->Pixels(), clip_->Pitch(), reinterpret_cast<uint8_t*>(palette_->Colours())))
        throw PICTURE_ERROR(picture_invalid_format);
}
