// ILBM_FILE: a picture read from an IFF file (ILBM or PBM form with chunky
// pixels, raw or ByteRun1). Writing is not supported.
#pragma once

#include "engine/gfx/picture_file.h"

class ILBM_FILE : public PICTURE_FILE {
public:
    /// Loads the named IFF file (a bad file throws PICTURE_ERROR 1).
    explicit ILBM_FILE(const char* name);
    ~ILBM_FILE() override { Done(); }

    /// Always throws PICTURE_ERROR 3: IFF files are only read.
    void Encode() override;
    /// Decodes the file bytes into a new clip and palette.
    void Decode() override;
};
