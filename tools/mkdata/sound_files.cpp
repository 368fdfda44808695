// Writing the effects, songs and CD tracks through the engine.
#include "tools/mkdata/sound_files.h"

#include <cstdio>
#include <memory>

#include "engine/core/file.h"
#include "engine/core/memory.h"
#include "engine/core/storable.h"
#include "engine/core/storable_array.h"
#include "tools/mkdata/dos_tree.h"
#include "tools/mkdata/effect_recipes.h"
#include "tools/mkdata/song_composer.h"
#include "tools/mkdata/song_renderer.h"
#include "tools/mkdata/pcm_synth.h"
#include "tools/mkdata/text_file.h"
#include "world/data_layout.h"

namespace {

// Produces the game's sound data: the effects packed in one list file, each song as an XMIDI file,
// and the CD tracks as WAV files. WriteSoundFiles makes the folders first, then has WriteSoundList
// fill and save the list, then writes the songs. CD tracks are composed and rendered separately,
// one at a time. File names are appended straight to the root paths, so these must end with a
// separator.
void WriteSoundList(const std::string& path)
{
    STORABLEARRAY list(sound_list_entries);
    for (int n = 1; n <= sound_effect_roles_count; ++n) {
        const std::vector<uint8_t> pcm = MakeSoundEffect(n);
        auto* block = new MEMORY(static_cast<uint32_t>(pcm.size()));
        std::copy(pcm.begin(), pcm.end(), block->GetPtr());
        list.SetPtr(sound_list_first_effect_entry + static_cast<uint32_t>(n) - 1, block);
    }
    engine::FILE file(path.c_str());
    file.Rewrite();
    SAVEOBJECT(&list, file);
    file.Close();
}

}  // namespace

void WriteSoundFiles(const std::string& game_root)
{
    // Parent before children, as the list order gives it.
    for (const char* folder : {"DATA\\SOUNDDAT", "DATA\\SOUNDDAT\\SNG", "DATA\\SOUNDDAT\\SAM"})
        MakeDosFolder(game_root + folder);
    WriteSoundList(game_root + "DATA\\SOUNDDAT\\SOUND.LST");
    for (int n = 1; n <= song_count; ++n) {
        const std::vector<uint8_t> bytes = WriteXmidi(ComposeSong(n));
        char name[64];
        // Numbers are padded to four digits: song 7 becomes SNG_0007.DAT.
        std::snprintf(name, sizeof(name), "DATA\\SOUNDDAT\\SNG\\SNG_%4.4d.DAT", n);
        WriteBytesFile((game_root + name).c_str(), std::string(bytes.begin(), bytes.end()));
    }
}

std::vector<int16_t> MakeCdTrack(int track)
{
    // Track 2 plays the piece of song 1, so a track number must lie between 2 and song_count + 1
    // to stay inside the mood table.
    return RenderSongPcm(ComposeCdPiece(track - 1, cd_track_min_seconds), cd_track_rate_hz);
}

void WriteCdAudioTracks(const std::string& cd_audio_root)
{
    for (int track = 2; track < 2 + cd_track_count; ++track) {
        char name[32];
        std::snprintf(name, sizeof(name), "TRACK%2.2d.WAV", track);
        WriteBytesFile((cd_audio_root + name).c_str(), Wav16Bytes(MakeCdTrack(track), cd_track_rate_hz));
    }
}
