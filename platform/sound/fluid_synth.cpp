// The synthesiser library wrapped: messages in, float stereo out, and its
// file renderer for listening tests. Every call goes through the library's
// function table, loaded when the first synthesiser is made.
#include "platform/sound/fluid_synth.h"

#include <filesystem>

#include "platform/sound/fluid_library.h"
#include "platform/sound/sequencer.h"

namespace {

// The synthesiser's own gain would clip a full General MIDI arrangement.
constexpr double kSynthGain = 0.4;

// Only made once the library has loaded.
const FluidFunctions& Fluid() { return *FluidLibrary(); }

// unique_ptr skips its deleter for a null pointer, so the null that MakeSettings returns without a
// library never reaches Fluid(), which would dereference a null table.
struct SettingsDeleter {
  void operator()(fluid_settings_t* settings) const { Fluid().delete_fluid_settings(settings); }
};
struct SynthDeleter {
  void operator()(fluid_synth_t* synth) const { Fluid().delete_fluid_synth(synth); }
};
using SettingsPtr = std::unique_ptr<fluid_settings_t, SettingsDeleter>;
using SynthPtr = std::unique_ptr<fluid_synth_t, SynthDeleter>;

// Keeps the library quiet on the console: its messages are not the game's.
void MuteLibraryLog() {
  // A null handler drops the messages of that level; the range includes both ends, panic and
  // debug.
  for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level) Fluid().fluid_set_log_function(level, nullptr, nullptr);
}

// The table is checked first because Fluid() dereferences it. The values are set here, before a
// synthesiser is made from them, because it takes its sample rate at creation.
SettingsPtr MakeSettings(uint32_t rate_hz) {
  if (FluidLibrary() == nullptr) return nullptr;
  MuteLibraryLog();
  SettingsPtr settings(Fluid().new_fluid_settings());
  if (!settings) return nullptr;
  Fluid().fluid_settings_setnum(settings.get(), "synth.sample-rate", rate_hz);
  Fluid().fluid_settings_setnum(settings.get(), "synth.gain", kSynthGain);
  // Turns off the library's own locking, so calls on one synthesiser must not overlap between
  // threads.
  Fluid().fluid_settings_setint(settings.get(), "synth.threadsafe-api", 0);
  return settings;
}

// Null when the font is not a regular file, the synthesiser cannot be made or the font does not
// load; on that last path the unique_ptr frees the synthesiser. The settings are borrowed and must
// outlive the result.
SynthPtr MakeSynth(fluid_settings_t* settings, const std::string& sound_font) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(sound_font, error)) return nullptr;
  SynthPtr synth(Fluid().new_fluid_synth(settings));
  if (!synth) return nullptr;
  // The 1 resets the channels' presets, so that they take their instruments from the font just
  // loaded.
  if (Fluid().fluid_synth_sfload(synth.get(), sound_font.c_str(), 1) == FLUID_FAILED) return nullptr;
  return synth;
}

// Splits the status byte into kind and channel: 0x93 is a note-on for channel 3. Kinds with one
// data byte ignore data2, and a status outside 0x80-0xEF is dropped.
void SendTo(fluid_synth_t* synth, uint8_t status, uint8_t data1, uint8_t data2) {
  int channel = status & 0x0F;
  switch (status & 0xF0) {
    case 0x80:
      Fluid().fluid_synth_noteoff(synth, channel, data1);
      break;
    case 0x90:
      Fluid().fluid_synth_noteon(synth, channel, data1, data2);
      break;
    case 0xA0:
      Fluid().fluid_synth_key_pressure(synth, channel, data1, data2);
      break;
    case 0xB0:
      Fluid().fluid_synth_cc(synth, channel, data1, data2);
      break;
    case 0xC0:
      Fluid().fluid_synth_program_change(synth, channel, data1);
      break;
    case 0xD0:
      Fluid().fluid_synth_channel_pressure(synth, channel, data1);
      break;
    case 0xE0:
      // data1 holds the low seven bits: 0 and 64 give 8192, the centre of the 14-bit range.
      Fluid().fluid_synth_pitch_bend(synth, channel, data1 | (data2 << 7));
      break;
    default:
      break;
  }
}

class FluidMidiSynth final : public MidiSynth {
 public:
  FluidMidiSynth(SettingsPtr settings, SynthPtr synth) : settings_(std::move(settings)), synth_(std::move(synth)) {}
  // The synthesiser was made from the settings, so it has to go before them.
  ~FluidMidiSynth() override {
    synth_.reset();
    settings_.reset();
  }

  void Send(uint8_t status, uint8_t data1, uint8_t data2) override { SendTo(synth_.get(), status, data1, data2); }

  // Renders in blocks that fit the two stack buffers: 2500 frames become 1024, 1024 and 452. The
  // samples are added, so the caller must have filled `stereo` with silence or other sound first.
  void RenderAdd(float* stereo, size_t frames) override {
    constexpr size_t kBlock = 1024;
    float left[kBlock];
    float right[kBlock];
    while (frames > 0) {
      size_t n = frames < kBlock ? frames : kBlock;
      Fluid().fluid_synth_write_float(synth_.get(), static_cast<int>(n), left, 0, 1, right, 0, 1);
      for (size_t i = 0; i < n; ++i) {
        stereo[2 * i] += left[i];
        stereo[2 * i + 1] += right[i];
      }
      stereo += 2 * n;
      frames -= n;
    }
  }

 private:
  SettingsPtr settings_;
  SynthPtr synth_;
};

// Borrows the synthesiser, so that a sequencer can play into the same one that the file renderer
// reads from.
class DirectSink final : public MidiSink {
 public:
  explicit DirectSink(fluid_synth_t* synth) : synth_(synth) {}
  void Send(uint8_t status, uint8_t data1, uint8_t data2) override { SendTo(synth_, status, data1, data2); }

 private:
  fluid_synth_t* synth_;
};

}  // namespace

std::unique_ptr<MidiSynth> MakeFluidSynth(uint32_t rate_hz, const std::string& sound_font) {
  SettingsPtr settings = MakeSettings(rate_hz);
  if (!settings) return nullptr;
  SynthPtr synth = MakeSynth(settings.get(), sound_font);
  if (!synth) return nullptr;
  return std::make_unique<FluidMidiSynth>(std::move(settings), std::move(synth));
}

// Runs the sequencer and the file renderer in step, with the count of rendered frames as the
// clock: each round plays the ticks that are due, then renders one period to the file.
bool RenderSongToWavFile(const XmidiSong& song, uint32_t rate_hz, double tail_seconds, const std::string& sound_font,
                         const std::string& wav_path) {
  SettingsPtr settings = MakeSettings(rate_hz);
  if (!settings) return false;
  // The renderer takes the file name, type and format from the settings when it is created, so
  // they are set before that.
  Fluid().fluid_settings_setstr(settings.get(), "audio.file.name", wav_path.c_str());
  Fluid().fluid_settings_setstr(settings.get(), "audio.file.type", "wav");
  Fluid().fluid_settings_setstr(settings.get(), "audio.file.format", "s16");
  SynthPtr synth = MakeSynth(settings.get(), sound_font);
  if (!synth) return false;
  fluid_file_renderer_t* renderer = Fluid().new_fluid_file_renderer(synth.get());
  if (renderer == nullptr) return false;
  int period = 64;
  Fluid().fluid_settings_getint(settings.get(), "audio.period-size", &period);

  DirectSink sink(synth.get());
  Sequencer sequencer(sink);
  sequencer.Init(song);
  // A count of 0 would repeat the song for ever, and the loop below would not see it done.
  sequencer.SetLoopCount(1);
  sequencer.Start();
  uint64_t frames = 0;
  uint64_t ticks = 0;
  uint64_t tail_frames = static_cast<uint64_t>(tail_seconds * rate_hz);
  uint64_t done_at = 0;
  bool ok = true;
  while (done_at == 0 || frames < done_at + tail_frames) {
    // Compares ticks / tick rate with frames / sample rate, cross-multiplied to stay in whole
    // numbers. At 22050 Hz and 120 ticks a second, tick 1 falls due at frame 183.75, so with
    // periods of 64 it plays before the block at frame 192.
    while (ticks * rate_hz <= frames * kXmidiTicksPerSecond) {
      sequencer.Tick();
      ++ticks;
    }
    // Zero means not done yet, so a song that is done before the first block gets its mark one
    // block later.
    if (done_at == 0 && sequencer.status() == SequenceStatus::Done) done_at = frames;
    if (Fluid().fluid_file_renderer_process_block(renderer) != FLUID_OK) {
      ok = false;
      break;
    }
    frames += static_cast<uint64_t>(period);
  }
  // Reached after a failed block too; the renderer must go before the synthesiser it renders,
  // which the unique_ptr frees on return.
  Fluid().delete_fluid_file_renderer(renderer);
  return ok;
}
