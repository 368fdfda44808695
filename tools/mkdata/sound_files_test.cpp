// The data set's sounds: every effect in bounds, centred, unclipped and
// without clicks, as loud as the rest of its group, with checks that tell a
// wrong sound from the right one; songs long, in four parts, never silent for
// a second, all different and evenly loud as the game plays them; the sound
// list and the CD tracks as the programs read them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/cdrom/cd_disc.h"
#include "platform/sound/driver_ini.h"
#include "tools/mkdata/settings_files.h"
#include "tools/mkdata/effect_recipes.h"
#include "test_support/mkdata_run_test_support.h"
#include "tools/mkdata/song_composer.h"
#include "tools/mkdata/song_playback.h"
#include "tools/mkdata/sound_files.h"
#include "tools/mkdata/sound_measure.h"
#include "world/data_layout.h"

namespace {

// One effect kept in both forms the checks need: the stored 8-bit bytes for exact limits and byte
// comparisons, and the same sound centred on 0 for the measuring functions. The rate is held per
// effect, because a time turns into a sample index only with the effect's own rate.
struct EFFECT {
    int n;
    uint32_t rate;
    std::vector<uint8_t> pcm;
    std::vector<double> samples;
};

// Effect numbers count from 1. The centred samples are filled in afterwards because they are
// derived from `pcm`, so the two forms describe the same sound, index for index.
EFFECT Effect(int n)
{
    EFFECT effect{n, SoundEffectRate(n), MakeSoundEffect(n), {}};
    effect.samples = CentredSamples(effect.pcm);
    return effect;
}

// Rounds down: 0.002 s at 22050 Hz is 44.1, so index 44. The result is not limited to the effect's
// length; MeasureStretch clamps an end that lies past it.
size_t At(const EFFECT& effect, double seconds)
{
    return static_cast<size_t>(seconds * effect.rate);
}

// The role table starts at index 0 while effects start at 1, hence the shift by one.
SOUND_EFFECT_ROLE RoleOf(const EFFECT& effect)
{
    return SOUND_EFFECT_ROLES[effect.n - 1];
}

std::string NameOf(const EFFECT& effect)
{
    return std::to_string(effect.n) + " " + SOUND_EFFECT_ROLE_NAMES[static_cast<int>(RoleOf(effect))];
}

// For amplitudes, not energies, so the factor is 20: 0.5 gives about -6 dB. A level of 0 gives
// minus infinity, so a caller that can meet silence has to put a floor under it first.
double Decibels(double level)
{
    return 20.0 * std::log10(level);
}

TEST(SoundEffects, EveryEffectIsInBoundsCentredUnclippedAndStartsAndEndsAtRest)
{
    for (int n = 1; n <= sound_effect_roles_count; ++n) {
        const EFFECT effect = Effect(n);
        const double seconds = static_cast<double>(effect.pcm.size()) / effect.rate;
        EXPECT_GE(seconds, 0.030) << n;
        EXPECT_LE(seconds, 2.0) << n;
        double sum = 0;
        for (uint8_t v : effect.pcm)
            sum += v;
        // 128 is rest in unsigned 8-bit sound. A mean away from it would be a constant offset,
        // which makes the level jump where the effect begins and ends.
        EXPECT_NEAR(sum / static_cast<double>(effect.pcm.size()), 128.0, 1.5) << n;
        const auto [low, high] = std::minmax_element(effect.pcm.begin(), effect.pcm.end());
        // The outermost codes 0 and 255 are where clipped samples would pile up, so even a single
        // sample there fails.
        EXPECT_GT(*low, 0) << n;
        EXPECT_LT(*high, 255) << n;
        // Scaled by loudness, not by peak: even the quietest group swings
        // far enough that 8 bits keep it clean, and no peak passes 100.
        EXPECT_GE(*high - *low, 50) << n;
        EXPECT_LE(std::max(128 - *low, *high - 128), 101) << n;
        EXPECT_EQ(effect.pcm.front(), 128) << n;
        EXPECT_EQ(effect.pcm.back(), 128) << n;
        // No click: the sound swells in over 2 ms and out over 10 ms.
        const size_t fade_in = std::max<size_t>(8, At(effect, 0.002));
        // The floor of 8 samples keeps the ramp usable at low rates and its divisor above zero. At
        // 4000 Hz, 2 ms is just 8 samples.
        const size_t fade_out = std::max<size_t>(8, At(effect, 0.010));
        const size_t size = effect.pcm.size();
        for (size_t i = 0; i < fade_in; ++i)
            EXPECT_LE(std::abs(effect.pcm[i] - 128), static_cast<int>(100 * i / fade_in + 1)) << n << " at " << i;
        // The same ramp mirrored: i counts back from the last sample. The limit uses whole-number
        // division plus 1 for rounding, so with a fade of 220 samples, i = 110 allows a swing of
        // 51 and i = 0 allows 1.
        for (size_t i = 0; i < fade_out; ++i) {
            EXPECT_LE(std::abs(effect.pcm[size - 1 - i] - 128), static_cast<int>(100 * i / fade_out + 1))
                << n << " at end - " << i;
        }
    }
}

// Complements the fixed ramp in the test before it: FindEnvelopeStep judges steps relative to each
// effect's own peak and also finds breaks in the middle. The resolution 1/128 is one step of an
// 8-bit sample after centring, so rounding in a quiet fade-in is not taken for a hard start.
TEST(SoundEffects, EveryEffectFadesInAndOutWithoutAStepThatClicks)
{
    for (int n = 1; n <= sound_effect_roles_count; ++n) {
        const EFFECT effect = Effect(n);
        const ENVELOPE_STEP step = FindEnvelopeStep(effect.samples, effect.rate, 1.0 / 128);
        EXPECT_FALSE(step.found) << NameOf(effect) << (step.rising ? " starts" : " stops") << " abruptly at "
                                 << step.seconds << " s";
    }
}

TEST(SoundEffects, EveryEffectIsWithinThreeDecibelsOfItsGroupsLoudness)
{
    for (int n = 1; n <= sound_effect_roles_count; ++n) {
        const EFFECT effect = Effect(n);
        const EFFECT_GROUP group = EFFECT_GROUP_OF_ROLE[static_cast<int>(RoleOf(effect))];
        // The group's target is kept in 16-bit units; dividing by 32768 brings it to the full
        // scale of 1 that LoudPartRms uses. Measuring the loud part alone keeps a long decay from
        // making an effect seem too quiet for its group.
        const double level = Decibels(EFFECT_GROUP_LOUD_RMS[static_cast<int>(group)] / 32768.0);
        EXPECT_NEAR(Decibels(LoudPartRms(effect.samples, effect.rate)), level, 3.0)
            << NameOf(effect) << " in the " << EFFECT_GROUP_NAMES[static_cast<int>(group)] << " group";
    }
}

TEST(SoundEffects, TheFanfareDeathAndAnimalCallsAreMadeOfHarmonics)
{
    const std::set<SOUND_EFFECT_ROLE> voiced = {SOUND_EFFECT_ROLE::fanfare, SOUND_EFFECT_ROLE::death,
                                                SOUND_EFFECT_ROLE::animal_type_8, SOUND_EFFECT_ROLE::animal_type_6};
    // Counts the effects that were really examined. Without the final comparison, a change to the
    // role table could leave nothing to check and the test would still pass. Six effects share the
    // four roles.
    int checked = 0;
    for (int n = 1; n <= sound_effect_roles_count; ++n) {
        if (voiced.count(SOUND_EFFECT_ROLES[n - 1]) == 0)
            continue;
        const EFFECT effect = Effect(n);
        EXPECT_GE(MedianHarmonicCount(effect.samples, effect.rate), 4) << NameOf(effect);
        ++checked;
    }
    EXPECT_EQ(checked, 6);
}

TEST(SoundEffects, TheHammerIsAShortPercussiveClick)
{
    const EFFECT hammer = Effect(3);
    EXPECT_LE(hammer.pcm.size(), At(hammer, 0.15));
    // More than 70 % of the energy has to fall in the first 30 ms, which tells a struck sound from
    // a short steady one: an even tone of 150 ms would have about 20 % there.
    EXPECT_GT(EnergyShareBefore(hammer.samples, hammer.rate, 0.03), 0.7);
}

TEST(SoundEffects, TheTreeCreaksThenCrashes)
{
    const EFFECT tree = Effect(12);
    // The stretches leave out 0.75 to 0.8 s, so the change from creak to crash counts towards
    // neither.
    const SOUND_STRETCH creak = MeasureStretch(tree.samples, tree.rate, 0, At(tree, 0.75));
    const SOUND_STRETCH crash = MeasureStretch(tree.samples, tree.rate, At(tree, 0.8), At(tree, 1.3));
    EXPECT_GT(crash.rms, 2.5 * creak.rms);
    // Needed beside the ratio above, which a silent first part would satisfy on its own.
    EXPECT_GT(creak.rms, 0.02);
    // The creak is a low tone; the crash is noise, far brighter.
    EXPECT_LT(creak.crossings_hz, 250);
    EXPECT_GT(crash.crossings_hz, 2 * creak.crossings_hz);
}

TEST(SoundEffects, TheFanfareRises)
{
    // Zero crossings stand in for pitch, and each quarter second must have more of them than the
    // one before. The stretches begin 20 ms in and stop 10 ms early, such as 0.27 to 0.49 s for
    // the second, to keep clear of the note changes. Starting from 0 makes a silent first quarter
    // fail.
    const EFFECT fanfare = Effect(60);
    double previous = 0;
    for (int quarter = 0; quarter < 4; ++quarter) {
        const SOUND_STRETCH part =
            MeasureStretch(fanfare.samples, fanfare.rate, At(fanfare, 0.25 * quarter + 0.02), At(fanfare, 0.25 * quarter + 0.24));
        EXPECT_GT(part.crossings_hz, previous) << quarter;
        previous = part.crossings_hz;
    }
}

TEST(SoundEffects, EffectSixtyFiveIsLowAndTheClickIsShort)
{
    const EFFECT rumble = Effect(65);
    EXPECT_EQ(rumble.rate, 4000u);
    EXPECT_LT(MeasureStretch(rumble.samples, rumble.rate, 0, rumble.samples.size()).crossings_hz, 150);
    const EFFECT click = Effect(61);
    EXPECT_LE(click.pcm.size(), At(click, 0.06));
}

TEST(SoundEffects, EveryWorkSoundDiffersFromTheOthers)
{
    // The set drops duplicates, so its size falls short if two effects hold the same bytes. Rates
    // are not part of the comparison: equal bytes played at different rates still count as the
    // same sound.
    std::set<std::vector<uint8_t>> seen;
    for (int n = 1; n <= sound_effect_roles_count; ++n)
        seen.insert(MakeSoundEffect(n));
    EXPECT_EQ(seen.size(), static_cast<size_t>(sound_effect_roles_count));
}

TEST(Songs, EverySongIsLongInFourPartsAndNeverSilent)
{
    for (int n = 1; n <= song_count; ++n) {
        const XmidiSong song = ComposeSong(n);
        const double seconds = static_cast<double>(song.end_tick) / kXmidiTicksPerSecond;
        EXPECT_GE(seconds, 60.0) << n;
        EXPECT_LE(seconds, 150.0) << n;
        std::set<int> channels;
        // One flag for each second of the song, plus one for the remainder after the last whole
        // second.
        std::vector<bool> sounding(song.end_tick / kXmidiTicksPerSecond + 1, false);
        for (const XmidiEvent& event : song.events) {
            // The high half of the status byte is the kind of event, 0x90 being note-on, and the
            // low half is the channel.
            if ((event.status & 0xF0) != 0x90)
                continue;
            channels.insert(event.status & 0x0F);
            EXPECT_LE(event.tick + event.duration_ticks, song.end_tick) << n;
            // Steps of a quarter second mark the seconds a note spans. A note that reaches less
            // than a quarter second into the next one may leave it unmarked, so the check errs on
            // the strict side.
            for (uint32_t t = event.tick; t < event.tick + event.duration_ticks; t += kXmidiTicksPerSecond / 4)
                sounding[t / kXmidiTicksPerSecond] = true;
        }
        // Channels count from 0 in the status byte, so 9 is General MIDI's percussion channel,
        // usually called channel 10.
        EXPECT_EQ(channels, (std::set<int>{0, 1, 2, 9})) << n;
        // The last flag is left out, as it stands for a partial second that may hold no time at
        // all.
        for (size_t second = 0; second + 1 < sounding.size(); ++second)
            EXPECT_TRUE(sounding[second]) << n << " second " << second;
        // A clean loop: the song ends on the tonic.
        const XmidiEvent* last_melody = nullptr;
        // Status 0x90 is a note-on on channel 0, taken here as the melody. The last one in event
        // order is kept.
        for (const XmidiEvent& event : song.events) {
            if (event.status == 0x90)
                last_melody = &event;
        }
        ASSERT_NE(last_melody, nullptr) << n;
        // The remainder by 12 ignores the octave: with a root of 60, a last note of 60 or 72
        // passes and 67 leaves 7.
        EXPECT_EQ((last_melody->data1 - SONG_MOODS[n - 1].root_key) % 12, 0) << n;
    }
}

TEST(Songs, SongsArePairwiseDifferentAndReadBack)
{
    std::set<std::vector<uint8_t>> seen;
    for (int n = 1; n <= song_count; ++n) {
        // Songs are compared as written bytes, the form the reader must also accept.
        const std::vector<uint8_t> bytes = WriteXmidi(ComposeSong(n));
        XmidiSong back;
        std::string error;
        ASSERT_TRUE(ReadXmidi(bytes.data(), bytes.size(), &back, &error)) << n << error;
        seen.insert(bytes);
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(song_count));
}

TEST(Songs, EverySongAsTheGamePlaysItIsWithinOneDecibelOfTheOthers)
{
    // The songs are rendered at the rate set in the effects driver's settings, and the same rate
    // goes to the loudness measure, whose filters and block lengths depend on it.
    const uint32_t rate = ParseDriverIni(DriverKind::Digital, "DIG.INI", EffectsDriverIniText()).rate_hz;
    SONG_PLAYER player(rate);
    ASSERT_TRUE(player.ready()) << "no General MIDI synthesiser";
    std::vector<double> loudness;
    for (int n = 1; n <= song_count; ++n)
        loudness.push_back(GatedLoudnessDb(player.Play(ComposeSong(n), 0.0).channels, rate));
    const auto [quietest, loudest] = std::minmax_element(loudness.begin(), loudness.end());
    // Lists each song's loudness in the failure message, since the spread alone does not show
    // which song is out of line.
    std::string all;
    for (int n = 1; n <= song_count; ++n)
        all += " " + std::to_string(n) + ": " + std::to_string(loudness[n - 1]);
    EXPECT_LE(*loudest - *quietest, 1.0) << "loudness in dB of full scale, song by song:" << all;
}

TEST(DriverFiles, TheSoundLibraryInstallsBothDriversFromTheToolsFiles)
{
    const DriverConfig music = ParseDriverIni(DriverKind::Xmidi, "MDI.INI", MusicDriverIniText());
    EXPECT_EQ(music.result, DriverConfig::Result::Installed) << music.error;
    const DriverConfig effects = ParseDriverIni(DriverKind::Digital, "DIG.INI", EffectsDriverIniText());
    EXPECT_EQ(effects.result, DriverConfig::Result::Installed) << effects.error;
    EXPECT_EQ(effects.rate_hz, 22050u);
}

TEST(CdTracks, TheFourTracksAreAtLeastNinetySecondsOnTheVirtualDisc)
{
    TEMP_FOLDER out;
    ASSERT_EQ(CopyDataSet(out).exit_code, 0);
    const CdDisc disc = CdDisc::FromFolder(out.path() / "cdaudio");
    // Five tracks because the audio starts at track 2; the loop below covers the four that are
    // written as sound.
    ASSERT_EQ(disc.tracks().size(), 5u);
    for (int track = 2; track <= 5; ++track) {
        const CdTrack& t = *disc.Track(track);
        EXPECT_TRUE(t.audio) << track;
        EXPECT_EQ(t.rate_hz, cd_track_rate_hz);
        EXPECT_EQ(t.bits, 16);
        EXPECT_EQ(t.channels, 1);
        // The disc measures length in CD frames, 75 to the second, not in samples, so the minimum
        // is converted before comparing.
        EXPECT_GE(t.length_frames, cd_track_min_seconds * kCdFramesPerSecond) << track;
        // Each mono 16-bit sample takes two bytes, so this ties the file on the disc to the full
        // length of the generated track.
        EXPECT_EQ(t.data_bytes, 2 * MakeCdTrack(track).size()) << track;
    }
}

// Loudness of each half second of a track, in dB of full scale.
std::vector<double> HalfSecondLevels(const std::vector<double>& samples)
{
    std::vector<double> levels;
    // At 22050 Hz this is 11025 samples. A remainder shorter than half a second at the end gets no
    // level.
    const size_t half = cd_track_rate_hz / 2;
    for (size_t begin = 0; begin + half <= samples.size(); begin += half)
        levels.push_back(Decibels(std::max(1e-6, MeasureStretch(samples, cd_track_rate_hz, begin, begin + half).rms)));
    return levels;
}

TEST(CdTracks, EveryTrackOpensSoftlyKeepsPlayingAndEndsByDyingAway)
{
    for (int track = 2; track <= 5; ++track) {
        const std::vector<double> levels = HalfSecondLevels(CentredSamples(MakeCdTrack(track)));
        // Two levels a second make at least 180. This has to stop the test on failure, because the
        // iterators below step 20 entries in from the start and 12 back from the end.
        ASSERT_GE(levels.size(), 2u * cd_track_min_seconds) << track;
        // The body: from 10 s in to 6 s before the end.
        const auto body_begin = levels.begin() + 20;
        const auto body_end = levels.end() - 12;
        std::vector<double> body(body_begin, body_end);
        // Finds the median level, which a few loud or quiet moments hardly move. It works on a
        // copy because nth_element reorders its input, and `levels` must stay in time order for
        // the checks below.
        std::nth_element(body.begin(), body.begin() + static_cast<std::ptrdiff_t>(body.size() / 2), body.end());
        const double middle = body[body.size() / 2];
        // The beginning: the first two seconds build up below the body, and
        // the music plays on from its first half second.
        EXPECT_LT(*std::max_element(levels.begin(), levels.begin() + 4), middle - 3.0) << track;
        for (auto level = levels.begin(); level != body_end; ++level)
            EXPECT_GT(*level, middle - 20.0) << track << " at " << (level - levels.begin()) / 2.0 << " s";
        // The end: a last chord struck at full strength within the last six
        // seconds dies away from there into silence, instead of the music
        // stopping where it was playing.
        const auto last_chord = std::max_element(body_end, levels.end());
        // The chord may be at most 6 dB, about half the amplitude, below the body's median.
        EXPECT_GT(*last_chord, middle - 6.0) << track;
        for (auto level = last_chord; level + 1 != levels.end(); ++level)
            EXPECT_LE(*(level + 1), *level) << track << " at " << (level - levels.begin()) / 2.0 << " s";
        // 40 dB down is a hundredth of the amplitude. A silent half second reads -120 dB because
        // of the floor in HalfSecondLevels, so it compares as an ordinary number.
        EXPECT_LT(levels.back(), middle - 40.0) << track;
    }
}

}  // namespace
