// The General MIDI synthesiser: a note sounds, silence stays silent, and a
// missing sound font gives no synthesiser.
#include "platform/sound/fluid_synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

namespace {

double Energy(MidiSynth& synth, size_t frames) {
  std::vector<float> stereo(2 * frames, 0.0f);
  synth.RenderAdd(stereo.data(), frames);
  double sum = 0;
  for (float v : stereo) sum += double{v} * v;
  return std::sqrt(sum / stereo.size());
}

TEST(FluidSynth, ANoteSoundsAndStopsAfterItsNoteOff) {
  std::unique_ptr<MidiSynth> synth = MakeFluidSynth(22050, kGeneralMidiSoundFont);
  ASSERT_NE(synth, nullptr);
  EXPECT_LT(Energy(*synth, 2205), 1e-6);
  synth->Send(0xC0, 0, 0);
  synth->Send(0x90, 60, 110);
  EXPECT_GT(Energy(*synth, 2205), 0.01);
  synth->Send(0x80, 60, 0);
  Energy(*synth, 22050 * 3);
  EXPECT_LT(Energy(*synth, 2205), 0.0005);
}

TEST(FluidSynth, AMissingSoundFontGivesNoSynthesiser) {
  EXPECT_EQ(MakeFluidSynth(22050, "/nonexistent/font.sf2"), nullptr);
}

TEST(FluidSynth, ASongRendersToAWaveFile) {
  XmidiSong song;
  song.events = {{0, 0xC0, 0, 0, 0}, {0, 0x90, 64, 100, 60}};
  song.end_tick = 60;
  std::filesystem::path path = std::filesystem::temp_directory_path() / "fluid_synth_test.wav";
  ASSERT_TRUE(RenderSongToWavFile(song, 22050, 0.5, kGeneralMidiSoundFont, path.string()));
  // Half a second of song and half a second of tail, 4 bytes a frame.
  EXPECT_NEAR(static_cast<double>(std::filesystem::file_size(path)), 44 + 22050 * 4, 2000);
  std::filesystem::remove(path);
}

}  // namespace
