// Opening and closing the engine archive at start-up and exit, and the
// rebuild path that makes it from its source pictures and fonts.
#include "engine/gfx/engine_resources.h"

#include <string>

#include "engine/gfx/desktop_decoration.h"
#include "engine/gfx/engine_archive_table.h"
#include "engine/gfx/font.h"
#include "engine/gfx/frame_metrics.h"
#include "engine/gfx/palette.h"
#include "engine/gfx/picture_file.h"
#include "engine/gfx/simple_bob.h"

// Builds, opens and closes the archive behind the engine's start-up resources. A rebuild writes
// the whole archive and closes it before OpenEngineResources opens it again for reading. The
// global ENGINE_ARCHIVE is set first, then the frame metrics, then the decoration, which reads
// both. Closing goes the other way for the decoration and the archive, but leaves the metrics
// alive.
RESOURCE_ARCHIVE* ENGINE_ARCHIVE = nullptr;

namespace {

constexpr const char* kSourceFolder = "gfx\\";
constexpr uint8_t kSpriteKeyColour = 0;

// Builds the stored object of one entry from its file.
STORABLE* BuildEntry(const ENGINE_ARCHIVE_ENTRY& entry, const std::string& path)
{
    switch (entry.kind) {
    case ENGINE_ENTRY_KIND::font: {
        FONT* font = new FONT();
        try {
            font->Load(path.c_str());
        } catch (...) {
            // A failed load would otherwise leak the font, since the caller has not received it
            // yet.
            font->Delete();
            throw;
        }
        return font;
    }
    case ENGINE_ENTRY_KIND::palette:
        return LoadPicturePalette(path.c_str());
    case ENGINE_ENTRY_KIND::sprite:
        return new SIMPLE_BOB(LoadPictureClip(path.c_str()), kSpriteKeyColour, true, 0, 0);
    case ENGINE_ENTRY_KIND::clip:
        return LoadPictureClip(path.c_str());
    }
    return nullptr;
}

}  // namespace

void BuildEngineArchive(const char* archive_base, const char* source_folder)
{
    RESOURCE_ARCHIVE* archive = new RESOURCE_ARCHIVE(archive_base, true);
    try {
        for (size_t i = 0; i < ENGINE_ARCHIVE_CONTENTS_COUNT; ++i) {
            const ENGINE_ARCHIVE_ENTRY& entry = ENGINE_ARCHIVE_CONTENTS[i];
            STORABLE* object = BuildEntry(entry, std::string(source_folder) + entry.source);
            try {
                archive->Add(object, entry.name);
            } catch (...) {
                // The object is freed here and the archive by the outer handler, so a failed Add
                // leaves neither behind.
                object->Delete();
                throw;
            }
            object->Delete();
        }
        // Closing inside the try lets an error raised by it also free the archive object.
        archive->Close();
    } catch (...) {
        archive->Delete();
        throw;
    }
    archive->Delete();
}

void OpenEngineResources(bool rebuild, const char* archive_base)
{
    if (rebuild)
        BuildEngineArchive(archive_base, kSourceFolder);
    ENGINE_ARCHIVE = new RESOURCE_ARCHIVE(archive_base, false);
    // Metrics left over from an earlier open are replaced here.
    DeleteAndClear(ENGINE_FRAME_METRICS);
    ENGINE_FRAME_METRICS = new FRAME_METRICS();
    LoadDesktopDecoration();
}

void CloseEngineResources()
{
    // This must precede deleting the archive, which takes the pictures' references back.
    ReleaseDesktopDecoration();
    DeleteAndClear(ENGINE_ARCHIVE);
}

void ApplyDefaultPalette()
{
    STORABLE* palette = ENGINE_ARCHIVE->GetOfClass("roemerpal", class_id_palette);
    PALETTE::SetDAC(*static_cast<PALETTE*>(palette), 0, 0, 256, false);
    // The palette is needed just for the DAC write, so its reference goes back at once.
    ENGINE_ARCHIVE->Release(palette);
}
