// `mkdata_sounds OUT`: the data set's sounds as WAV files for listening:
// every effect at its rate, every song played once as the game plays it
// (the sound library's sequencer and the General MIDI synthesiser at the
// game's mixing rate), and the four CD tracks; with a line per file of what
// a listener should find (length, loudness, where the energy lies,
// brightness; harmonics for effects, the listener's loudness for music).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/sound/driver_ini.h"
#include "tools/mkdata/effect_recipes.h"
#include "tools/mkdata/settings_files.h"
#include "tools/mkdata/song_composer.h"
#include "tools/mkdata/song_playback.h"
#include "tools/mkdata/sound_files.h"
#include "tools/mkdata/sound_measure.h"
#include "tools/mkdata/pcm_synth.h"
#include "world/data_layout.h"

namespace {

namespace fs = std::filesystem;

constexpr double song_tail_seconds = 1.5;

// Turns a linear level, with 1 as full scale, into decibels: 0.5 gives about -6.0. Zero has no
// finite logarithm, so silence is printed as -120.
double Decibels(double level)
{
    return level > 0 ? 20.0 * std::log10(level) : -120.0;
}

void Report(const std::string& name, const std::vector<double>& samples, uint32_t rate_hz, const std::string& extra)
{
    // Starting at zero lets an empty sound pass the loop and come out as silence through Decibels.
    double peak = 0;
    for (double v : samples)
        peak = std::max(peak, std::fabs(v));
    const SOUND_STRETCH whole = MeasureStretch(samples, rate_hz, 0, samples.size());
    std::printf("%-32s %7.2f s  rms %6.1f dBFS  loud part %6.1f dBFS  peak %6.1f dBFS  half energy by %6.2f s  "
                "brightness %6.0f Hz  %s\n",
                name.c_str(), static_cast<double>(samples.size()) / rate_hz, Decibels(whole.rms),
                Decibels(LoudPartRms(samples, rate_hz)), Decibels(peak), EnergyMedianSeconds(samples, rate_hz),
                whole.crossings_hz, extra.c_str());
}

void WriteFile(const fs::path& path, const std::string& bytes)
{
    // The unnamed stream is closed at the end of the statement, so the bytes are handed over
    // before main goes on. Binary mode keeps bytes equal to a newline from being translated on
    // Windows.
    std::ofstream(path, std::ios::binary) << bytes;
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
    // Effects count from 1 but SOUND_EFFECT_ROLES from 0, hence n - 1 below. The names and groups
    // are then looked up by role, not by n.
    for (int n = 1; n <= sound_effect_roles_count; ++n) {
        const std::vector<uint8_t> pcm = MakeSoundEffect(n);
        const uint32_t rate = SoundEffectRate(n);
        const int role = static_cast<int>(SOUND_EFFECT_ROLES[n - 1]);
        char name[64];
        std::snprintf(name, sizeof(name), "effect_%02d_%s.wav", n, SOUND_EFFECT_ROLE_NAMES[role]);
        WriteFile(out / name, Wav8Bytes(pcm, rate));
        const std::vector<double> samples = CentredSamples(pcm);
        const ENVELOPE_STEP step = FindEnvelopeStep(samples, rate, 1.0 / 128);
        Report(name, samples, rate,
               std::string(EFFECT_GROUP_NAMES[static_cast<int>(EFFECT_GROUP_OF_ROLE[role])]) + "  harmonics " +
                   std::to_string(MedianHarmonicCount(samples, rate)) +
                   (step.found ? "  CLICKS at " + std::to_string(step.seconds) + " s" : ""));
    }
    // The rate comes from parsing the text that the data set's own driver file is made of, so a
    // change of that setting reaches the songs here as well.
    const uint32_t song_rate = ParseDriverIni(DriverKind::Digital, "DIG.INI", EffectsDriverIniText()).rate_hz;
    SONG_PLAYER player(song_rate);
    // Must come before the first Play. The effects are already written by now and stay on disk;
    // the exit code 1 sets this apart from wrong usage, 2.
    if (!player.ready()) {
        std::fprintf(stderr, "the General MIDI synthesiser or its sound font failed\n");
        return 1;
    }
    for (int n = 1; n <= song_count; ++n) {
        char name[32];
        std::snprintf(name, sizeof(name), "song_%02d.wav", n);
        const SONG_PLAYBACK played = player.Play(ComposeSong(n), song_tail_seconds);
        const std::vector<float>& left = played.channels[0];
        std::vector<int16_t> stereo;
        // Interleaves the channels frame by frame, left before right, and takes the length from
        // the left one, so the others must be at least as long. A sample of 1.0 would become
        // 32768, one more than 16 bits hold, and is clamped to 32767.
        for (size_t i = 0; i < left.size(); ++i) {
            for (const std::vector<float>& channel : played.channels)
                stereo.push_back(static_cast<int16_t>(std::clamp(channel[i] * 32768.0f, -32768.0f, 32767.0f)));
        }
        WriteFile(out / name, Wav16Bytes(stereo, song_rate, 2));
        char loudness[64];
        // Loudness is measured over all channels, while the other figures in the song's line come
        // from the left channel alone.
        std::snprintf(loudness, sizeof(loudness), "loudness %6.1f dB", GatedLoudnessDb(played.channels, song_rate));
        Report(name, std::vector<double>(left.begin(), left.end()), song_rate, loudness);
    }
    // Audio starts at track 2 because track 1 of a mixed CD holds the data. The fixed "0" in the
    // name suits one-digit track numbers.
    for (int track = 2; track < 2 + cd_track_count; ++track) {
        const std::vector<int16_t> pcm = MakeCdTrack(track);
        const std::string name = "cd_track_0" + std::to_string(track) + ".wav";
        WriteFile(out / name, Wav16Bytes(pcm, cd_track_rate_hz));
        const std::vector<double> samples = CentredSamples(pcm);
        char loudness[64];
        // The span presents the one vector as a list of a single channel, the form the loudness
        // measure takes.
        std::snprintf(loudness, sizeof(loudness), "loudness %6.1f dB",
                      GatedLoudnessDb(std::span(&samples, 1), cd_track_rate_hz));
        Report(name, samples, cd_track_rate_hz, loudness);
    }
    return 0;
}
