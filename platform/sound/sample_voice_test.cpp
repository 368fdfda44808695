// One voice of the mixer: its sound, volume, pan, end and streaming.
#include "platform/sound/sample_voice.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Used as source and output rate alike, which makes the step exactly one source frame, with no
// interpolation.
constexpr uint32_t kRate = 8000;

// Mixes into fresh silence, so the result holds this voice alone: left at 2 * i, right at 2 * i +
// 1. Each call moves the voice on by `frames`.
std::vector<int32_t> Mix(SampleVoice& voice, size_t frames, uint8_t master = 127) {
  std::vector<int32_t> stereo(2 * frames, 0);
  voice.MixInto(stereo.data(), frames, kRate, master);
  return stereo;
}

// All bytes are equal, so successive one-frame mixes differ by volume alone: 25600 at full, 12900
// at volume 64 and 6450 at master 32.
TEST(SampleVoice, EightBitSamplesAreCentredAndScaledLinearly) {
  std::vector<uint8_t> data(100, 228);  // +100 of 8 bits
  SampleVoice voice;
  voice.SetAddress(data.data(), 100);
  voice.SetRate(kRate);
  voice.Start();
  EXPECT_EQ(Mix(voice, 1)[0], 100 * 256);
  voice.SetVolume(64);
  EXPECT_EQ(Mix(voice, 1)[1], 100 * 256 * 64 / 127);
  voice.SetVolume(127);
  EXPECT_EQ(Mix(voice, 1, 32)[0], 100 * 256 * 32 / 127);
}

TEST(SampleVoice, PanMovesTheSoundBetweenTheSides) {
  std::vector<int16_t> data(10, 10000);
  SampleVoice voice;
  voice.SetFormat(SampleFormat::Signed16);
  voice.SetAddress(data.data(), 20);
  voice.SetRate(kRate);
  voice.Start();
  voice.SetPan(0);
  std::vector<int32_t> left = Mix(voice, 1);
  EXPECT_EQ(left[0], 10000);
  EXPECT_EQ(left[1], 0);
  voice.SetPan(127);
  std::vector<int32_t> right = Mix(voice, 1);
  EXPECT_EQ(right[0], 0);
  EXPECT_EQ(right[1], 10000);
  // The centre is as loud on each side as a hard pan is on its own side.
  voice.SetPan(64);
  std::vector<int32_t> centre = Mix(voice, 1);
  EXPECT_EQ(centre[0], 10000);
  EXPECT_EQ(centre[1], 10000);
}

TEST(SampleVoice, NBytesAtRateRAreDoneAfterNOverRSecondsAndSilentAtOnce) {
  std::vector<uint8_t> data(4000, 255);  // half a second at 8000 Hz
  SampleVoice voice;
  voice.SetAddress(data.data(), 4000);
  voice.SetRate(kRate);
  voice.Start();
  // One frame more than the sound, to show that nothing is added after the end.
  std::vector<int32_t> stereo(2 * 4001, 0);
  EXPECT_FALSE(voice.MixInto(stereo.data(), 3999, kRate, 127));
  EXPECT_EQ(voice.status(), SampleStatus::Playing);
  // The call that plays the last frame also reports the end; the next one returns false because
  // the voice no longer plays.
  EXPECT_TRUE(voice.MixInto(stereo.data() + 2 * 3999, 1, kRate, 127));
  EXPECT_EQ(voice.status(), SampleStatus::Done);
  EXPECT_FALSE(voice.MixInto(stereo.data() + 2 * 4000, 1, kRate, 127));
  EXPECT_EQ(stereo[2 * 4000], 0);
  EXPECT_NE(stereo[2 * 3999], 0);
}

TEST(SampleVoice, RatesOutsideTheRangeAreHeldToIt) {
  SampleVoice voice;
  voice.SetRate(10);
  EXPECT_EQ(voice.rate_hz(), 1000u);
  voice.SetRate(96000);
  EXPECT_EQ(voice.rate_hz(), 44100u);
}

TEST(SampleVoice, StreamedBuffersPlayInTurnAndAnEmptyOneEndsTheStream) {
  std::vector<uint8_t> a(100, 138);  // +10
  std::vector<uint8_t> b(100, 148);  // +20
  SampleVoice voice;
  voice.SetRate(kRate);
  EXPECT_EQ(voice.BufferReady(), 0);
  voice.LoadBuffer(0, a.data(), 100);
  EXPECT_EQ(voice.status(), SampleStatus::Playing);
  EXPECT_EQ(voice.BufferReady(), 1);
  voice.LoadBuffer(1, b.data(), 100);
  EXPECT_EQ(voice.BufferReady(), -1);
  // Crosses from the first buffer to the second at frame 100 with no gap, and leaves 50 frames of
  // the second.
  std::vector<int32_t> mix = Mix(voice, 150);
  EXPECT_EQ(mix[2 * 99], 10 * 256);
  EXPECT_EQ(mix[2 * 100], 20 * 256);
  EXPECT_EQ(voice.BufferReady(), 0);
  voice.LoadBuffer(0, nullptr, 0);
  // The end mark occupies its buffer until its turn comes.
  EXPECT_EQ(voice.BufferReady(), -1);
  Mix(voice, 49);
  EXPECT_EQ(voice.status(), SampleStatus::Playing);
  // The last frame of the second buffer finds the end mark waiting, so the voice is done in that
  // same call.
  Mix(voice, 1);
  EXPECT_EQ(voice.status(), SampleStatus::Done);
}

TEST(SampleVoice, AStreamWhoseNextBufferIsLateWaitsInSilence) {
  std::vector<uint8_t> a(10, 138);
  std::vector<uint8_t> b(10, 148);
  SampleVoice voice;
  voice.SetRate(kRate);
  voice.LoadBuffer(0, a.data(), 10);
  // Ten frames of sound, then ten of silence while the voice waits for buffer 1.
  std::vector<int32_t> mix = Mix(voice, 20);
  EXPECT_EQ(mix[2 * 15], 0);
  EXPECT_EQ(voice.status(), SampleStatus::Playing);
  EXPECT_EQ(voice.BufferReady(), 1);
  voice.LoadBuffer(1, b.data(), 10);
  // The late buffer is heard in the next frame mixed.
  EXPECT_EQ(Mix(voice, 1)[0], 20 * 256);
}

}  // namespace
