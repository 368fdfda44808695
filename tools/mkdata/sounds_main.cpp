// `mkdata_sounds OUT`: the data set's sounds as WAV files for listening:
// every effect at its rate, songs 1 and 2 played once through the sound
// library's sequencer and the General MIDI synthesiser's file renderer, and
// the four CD tracks; with a line per file of what a listener should find
// (length, loudness, where the energy lies, brightness).
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/cdrom/cd_disc.h"
#include "platform/sound/fluid_synth.h"
#include "tools/mkdata/effect_recipes.h"
#include "tools/mkdata/song_composer.h"
#include "tools/mkdata/song_renderer.h"
#include "tools/mkdata/sound_files.h"
#include "tools/mkdata/sound_measure.h"
#include "tools/mkdata/pcm_synth.h"
#include "world/data_layout.h"

namespace {

namespace fs = std::filesystem;

constexpr uint32_t song_render_rate_hz = 44100;
constexpr double song_tail_seconds = 1.5;

double Decibels(double level)
{
    return level > 0 ? 20.0 * std::log10(level) : -120.0;
}

void Report(const std::string& name, const std::vector<double>& samples, uint32_t rate_hz)
{
    double peak = 0;
    for (double v : samples)
        peak = std::max(peak, std::fabs(v));
    const SOUND_STRETCH whole = MeasureStretch(samples, rate_hz, 0, samples.size());
    std::printf("%-32s %7.2f s  rms %6.1f dBFS  peak %6.1f dBFS  half energy by %6.2f s  brightness %6.0f Hz\n",
                name.c_str(), static_cast<double>(samples.size()) / rate_hz, Decibels(whole.rms), Decibels(peak),
                EnergyMedianSeconds(samples, rate_hz), whole.crossings_hz);
}

void WriteFile(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// The left channel of a 16-bit WAV file.
std::vector<int16_t> ReadWav16(const fs::path& path, uint32_t* rate_hz)
{
    CdTrack format;
    std::vector<int16_t> samples;
    if (!ReadWavFormat(path, &format) || format.bits != 16)
        return samples;
    std::ifstream in(path, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(format.data_offset));
    std::vector<char> bytes(format.data_bytes);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    for (size_t i = 0; i + 1 < bytes.size(); i += 2u * format.channels)
        samples.push_back(static_cast<int16_t>(static_cast<uint8_t>(bytes[i]) | (bytes[i + 1] << 8)));
    *rate_hz = format.rate_hz;
    return samples;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT\n", argv[0]);
        return 2;
    }
    const fs::path out = argv[1];
    fs::create_directories(out);
    for (int n = 1; n <= sound_effect_roles_count; ++n) {
        const std::vector<uint8_t> pcm = MakeSoundEffect(n);
        const uint32_t rate = SoundEffectRate(n);
        char name[64];
        std::snprintf(name, sizeof(name), "effect_%02d_%s.wav", n,
                      SOUND_EFFECT_ROLE_NAMES[static_cast<int>(SOUND_EFFECT_ROLES[n - 1])]);
        WriteFile(out / name, Wav8Bytes(pcm, rate));
        Report(name, CentredSamples(pcm), rate);
    }
    for (int n = 1; n <= 2; ++n) {
        const std::string name = "song_0" + std::to_string(n) + ".wav";
        if (!RenderSongToWavFile(ComposeSong(n), song_render_rate_hz, song_tail_seconds, kGeneralMidiSoundFont,
                                 (out / name).string())) {
            std::fprintf(stderr, "%s: the synthesiser or its sound font failed\n", name.c_str());
            return 1;
        }
        uint32_t rate = 0;
        const std::vector<double> samples = CentredSamples(ReadWav16(out / name, &rate));
        Report(name, samples, rate);
    }
    for (int track = 0; track < cd_track_count; ++track) {
        const std::vector<int16_t> pcm = RenderSongPcm(ComposeSong(track + 1), cd_track_rate_hz, cd_track_seconds);
        const std::string name = "cd_track_0" + std::to_string(track + 2) + ".wav";
        WriteFile(out / name, Wav16Bytes(pcm, cd_track_rate_hz));
        Report(name, CentredSamples(pcm), cd_track_rate_hz);
    }
    return 0;
}
