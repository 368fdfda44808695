// The seven save files: taken from the running game into memory, written
// under temporary names and put in place together, read back whole.
#include "session/save_files.h"

#include <cstdio>

#include "engine/core/dos_utils.h"
#include "engine/core/file.h"
#include "engine/core/memory_stream.h"
#include "platform/dos/dos_services.h"
#include "session/world_container.h"
#include "world/control/game_control_block.h"
#include "world/map/landscape.h"
#include "world/hooks/ui_hooks.h"

namespace {

// Moves a save between the running game, byte vectors and the disk as separate steps. Capture runs
// a writer against a memory stream, WriteSaveSet stores the bytes under TMP names and then renames
// them, and ReadSaveSet fills a set without touching the game. A writer that throws therefore does
// so before a save file is opened. The stems are indexed by SAVE_FILE and must keep the order of
// that enum.
constexpr const char* SAVE_FILE_STEMS[save_file_count] = {"WORLD", "TRANS", "CONTI", "CNTRL",
                                                          "DESKT", "MAILS", "COMPY"};

// The landscape of a save is packed; every other writer of it is not.
class PACKED_LANDSCAPE {
public:
    PACKED_LANDSCAPE() { LANDSCAPE::SetPackedSaving(true); }
    // Runs also when the writer throws. It sets false and not the earlier value, so these guards
    // must not be nested.
    ~PACKED_LANDSCAPE() { LANDSCAPE::SetPackedSaving(false); }
    PACKED_LANDSCAPE(const PACKED_LANDSCAPE&) = delete;
    PACKED_LANDSCAPE& operator=(const PACKED_LANDSCAPE&) = delete;
};

template <class WRITER>
void Capture(SAVE_SET& set, SAVE_FILE file, WRITER write)
{
    // The set's number is still 0 while CaptureWorldFiles runs, so its streams carry names such as
    // SAVE\WORLD000.DAT.
    MEMORY_STREAM stream(SaveFileName(file, set.number).c_str(), nullptr, 0);
    write(stream);
    set.bytes[file] = stream.Written();
    // Set last, so a writer that throws leaves the file marked absent.
    set.present[file] = true;
}

void RemoveFiles(const std::vector<std::string>& names)
{
    for (const std::string& name : names)
        DosDeleteFile(name.c_str());
}

}  // namespace

std::string SaveFileName(SAVE_FILE file, uint16_t number, const char* extension)
{
    // The number is padded to at least three digits, 7 becoming 007. The longest result, with
    // 65535, has 19 characters and fits.
    char name[32];
    std::snprintf(name, sizeof name, "SAVE\\%s%3.3d.%s", SAVE_FILE_STEMS[file], number, extension);
    return name;
}

SAVE_SET CaptureWorldFiles(WORLD_CONTAINER& container)
{
    SAVE_SET set;
    {
        const PACKED_LANDSCAPE packed;
        Capture(set, save_world, [&](engine::FILE& stream) { container.WriteWorld(stream); });
    }
    Capture(set, save_trans, [&](engine::FILE& stream) { container.WriteTrans(stream); });
    Capture(set, save_conti, [&](engine::FILE& stream) { container.WriteConti(stream); });
    // The control block is global state, so this writer needs nothing from the container.
    Capture(set, save_cntrl, [](engine::FILE& stream) { WriteGameControl(stream); });
    Capture(set, save_mails, [&](engine::FILE& stream) { container.WriteMails(stream); });
    Capture(set, save_compy, [&](engine::FILE& stream) { container.WriteCompy(stream); });
    return set;
}

SAVE_SET CaptureGame(WORLD_CONTAINER& container)
{
    SAVE_SET set = CaptureWorldFiles(container);
    Capture(set, save_deskt, [](engine::FILE& stream) { WORLD_UI.write_desktops(stream); });
    return set;
}

void WriteSaveSet(const SAVE_SET& set, uint16_t number)
{
    std::vector<std::string> temporaries;
    try {
        for (int file = 0; file < save_file_count; ++file) {
            if (!set.present[file])
                continue;
            // Noted before the file is opened, so that the catch block also removes one whose
            // opening or writing failed.
            temporaries.push_back(SaveFileName(static_cast<SAVE_FILE>(file), number, "TMP"));
            engine::FILE stream(temporaries.back().c_str());
            stream.Rewrite();
            const std::vector<uint8_t>& bytes = set.bytes[file];
            // An empty entry still creates its file, with no bytes in it.
            if (!bytes.empty())
                stream.Write(bytes.data(), bytes.size());
            // Closed before the second loop renames it.
            stream.Close();
        }
        // Every file is complete: only now do they replace the previous save.
        for (int file = 0; file < save_file_count; ++file) {
            if (set.present[file])
                engine::ReplaceFile(SaveFileName(static_cast<SAVE_FILE>(file), number, "TMP").c_str(),
                                    SaveFileName(static_cast<SAVE_FILE>(file), number).c_str());
        }
    } catch (...) {
        RemoveFiles(temporaries);
        throw;
    }
}

SAVE_SET ReadSaveSet(uint16_t number)
{
    SAVE_SET set;
    set.number = number;
    for (int file = 0; file < save_file_count; ++file) {
        const std::string name = SaveFileName(static_cast<SAVE_FILE>(file), number);
        // Only the desktops' file may be absent; for the others the open below reports the error.
        if (file == save_deskt && !FileExists(name.c_str()))
            continue;
        engine::FILE stream(name.c_str());
        stream.Reset(engine::file_read);
        const int32_t size = stream.Size();
        // A negative size cast to size_t would ask for a huge buffer, so it counts as 0.
        set.bytes[file].resize(static_cast<size_t>(size < 0 ? 0 : size));
        if (!set.bytes[file].empty())
            stream.ReadExact(set.bytes[file].data(), set.bytes[file].size());
        stream.Close();
        set.present[file] = true;
    }
    return set;
}
