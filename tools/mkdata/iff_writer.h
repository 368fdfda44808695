// The data tool's IFF picture writer: FORM "PBM " with exactly the chunks
// BMHD, CMAP and BODY, every row packed on its own with ByteRun1, so that
// both the game's tag-searching reader and a strict chunk walker read it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/base_error.h"

class CLIP;
class PALETTE;

/// Thrown when a picture cannot be written under the IFF rules of the data
/// set (odd width, a palette that is not 256 colours on the 6-bit DAC grid,
/// a header that would hold a chunk tag).
class IFF_WRITE_ERROR : public BASE_ERROR {
public:
    explicit IFF_WRITE_ERROR(const char* reason) : reason_(reason) {}
    const char* what() const override { return reason_; }

private:
    const char* reason_;
};

/// The bytes of an IFF picture of the clip's pixels and the palette's 256
/// colours. The width must be even and every colour component a multiple of
/// 4; throws IFF_WRITE_ERROR otherwise.
std::vector<uint8_t> EncodeIffPicture(const CLIP& clip, const PALETTE& palette);

/// Encodes the picture and writes it to the named file (created or
/// truncated) through the engine's FILE.
void WriteIffPicture(const char* name, const CLIP& clip, const PALETTE& palette);
