// PCX_FILE: a picture read from or written to a 256-colour PCX file.
#pragma once

#include "engine/gfx/picture_file.h"

class PCX_FILE : public PICTURE_FILE {
public:
    /// A picture for writing `clip` with `palette`; it owns neither.
    PCX_FILE(CLIP* clip, PALETTE* palette) : PICTURE_FILE(clip, palette) {}
    /// Loads the named PCX file (a bad file throws PICTURE_ERROR 1).
    explicit PCX_FILE(const char* name);
    ~PCX_FILE() override { Done(); }

    /// Encodes clip and palette into the file bytes (PICTURE_ERROR 2 when
    /// either is missing).
    void Encode() override;
    /// Decodes the file bytes into a new clip and palette.
    void Decode() override;
};
