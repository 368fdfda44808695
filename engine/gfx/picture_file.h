// Picture files: a CLIP of pixels and a PALETTE of 256 colours read from or
// written to a PCX or IFF file. The kind of a file on reading is decided by
// its first byte, never by its name.
#pragma once

#include <cstdint>

#include "engine/core/base_error.h"
#include "engine/core/memory.h"
#include "engine/core/object.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/palette.h"

enum PICTURE_ERROR_CODE : int32_t {
    picture_ok = 0,
    picture_invalid_format = 1,
    picture_nothing_to_pack = 2,
    picture_no_pack_support = 3,
};

/// The error of the picture code: a file that is no picture, or a save
/// that cannot be done.
class PICTURE_ERROR : public BASE_ERROR {
public:
    explicit PICTURE_ERROR(int32_t code) : code_(code) {}

    /// The text of the code ("PICTURE: Invalid Format!" and so on).
    const char* what() const override;
    int32_t Code() const { return code_; }

private:
    int32_t code_;
};

class PICTURE_FILE : public OBJECT {
public:
    /// A picture that shares another's clip and palette; it owns nothing.
    PICTURE_FILE(const PICTURE_FILE& other);
    PICTURE_FILE& operator=(const PICTURE_FILE&) = delete;
    ~PICTURE_FILE() override { Done(); }

    /// Deletes the file bytes, and clip and palette when the picture owns them.
    void Done() override;
    void Init() override;

    /// Makes the file bytes from clip and palette (nothing in the base).
    virtual void Encode() {}
    /// Makes clip and palette from the file bytes (nothing in the base).
    virtual void Decode() {}

    /// Writes all 256 colours to the DAC from register 0 (without waiting
    /// for the retrace), then shows the clip at (x, y) of the current screen.
    virtual void Show(int16_t x, int16_t y);

    /// Encodes and writes the file; the file bytes are freed afterwards.
    void Save(const char* name);

    CLIP* GetClip() const { return clip_; }
    PALETTE* GetPalette() const { return palette_; }
    /// Hands the clip over to the caller, so that the picture no longer deletes it.
    CLIP* TakeClip();
    /// Hands the palette over to the caller.
    PALETTE* TakePalette();

protected:
    PICTURE_FILE() { Init(); }
    /// A picture for writing over the caller's clip and palette (not owned).
    PICTURE_FILE(CLIP* clip, PALETTE* palette);

    /// Reads the named file whole (read-only), decodes it and takes
    /// ownership; on a decoding error everything made so far is released
    /// before the error goes on.
    void LoadFromFile(const char* name);

    CLIP* clip_ = nullptr;
    MEMORY* file_data_ = nullptr;
    PALETTE* palette_ = nullptr;
    uint8_t owns_ = 0;
};

/// Opens the named file, looks at its first byte (10: PCX, anything else:
/// IFF) and loads the picture; the caller deletes it.
PICTURE_FILE* LoadPictureFile(const char* name);
/// The clip of the named picture file; the caller owns it.
CLIP* LoadPictureClip(const char* name);
/// The palette of the named picture file; the caller owns it.
PALETTE* LoadPicturePalette(const char* name);
