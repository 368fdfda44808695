// The contents of the engine archive: every entry's name, the picture or
// font file under the source folder it is built from, and how it is stored.
#pragma once

#include <cstddef>

enum class ENGINE_ENTRY_KIND {
    font,     ///< a FONT loaded from a ".fnt" file
    palette,  ///< the PALETTE of a picture file
    sprite,   ///< a SIMPLE_BOB of the whole picture (key colour 0, hot spot 0, 0)
    clip,     ///< the picture's CLIP
};

struct ENGINE_ARCHIVE_ENTRY {
    const char* name;
    const char* source;  ///< file name below the source folder
    ENGINE_ENTRY_KIND kind;
};

/// The entries in the order they are added.
extern const ENGINE_ARCHIVE_ENTRY ENGINE_ARCHIVE_CONTENTS[];
extern const size_t ENGINE_ARCHIVE_CONTENTS_COUNT;
