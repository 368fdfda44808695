// Sample handles: each one a voice of the mix.
#include <algorithm>

#include "platform/sound/audio_system.h"
#include "platform/sound/sound_library_state.h"

namespace {

// The calls below check a handle against the library's list before using it, so one that is not
// listed has no effect or gets a fixed answer.
bool Known(SoundLibrary& library, HSAMPLE sample) { return Holds(library.samples, sample); }

bool KnownDriver(SoundLibrary& library, HDIGDRIVER driver) { return Holds(library.dig_drivers, driver); }

// Limits out-of-range values instead of wrapping them: -5 becomes 0 and 200 becomes 127.
uint8_t Clamp127(int32_t value) { return static_cast<uint8_t>(std::clamp(value, 0, 127)); }

// Takes rate, volume and pan from the voice at the time of the call, so settings must be made
// before the start to appear in the event.
void LogStart(SoundLibrary& library, const AilSample& sample, uint32_t bytes) {
  AudioSystem& audio = library.audio();
  audio.events().Record(audio.MixTick(), SoundEventKind::SampleStart, sample.handle, static_cast<int32_t>(bytes),
                        static_cast<int32_t>(sample.voice.rate_hz()), sample.voice.volume(), sample.voice.pan());
}

}  // namespace

// The mix is given the address of the voice inside the sample. The sample lives on the heap under
// a unique_ptr, so that address holds when the list grows. Each handle takes the next number, and
// releasing one does not give its number back.
HSAMPLE AIL_allocate_sample_handle(HDIGDRIVER driver) {
  SoundLibrary& library = EnterSoundLibrary();
  if (!KnownDriver(library, driver)) {
    library.SetError("no digital driver");
    return nullptr;
  }
  auto sample = std::make_unique<AilSample>();
  sample->driver = driver;
  sample->handle = library.next_sample_handle++;
  library.audio().AddVoice(&sample->voice, sample->handle);
  library.samples.push_back(std::move(sample));
  return library.samples.back().get();
}

void AIL_release_sample_handle(HSAMPLE sample) {
  SoundLibrary& library = EnterSoundLibrary();
  if (!Known(library, sample)) return;
  // The voice must leave the mix before the erase destroys the sample that contains it.
  library.audio().RemoveVoice(&sample->voice);
  std::erase_if(library.samples, [sample](const auto& entry) { return entry.get() == sample; });
}

void AIL_init_sample(HSAMPLE sample) {
  if (Known(EnterSoundLibrary(), sample)) sample->voice.Init();
}

void AIL_set_sample_address(HSAMPLE sample, const void* start, uint32_t length_bytes) {
  // A null start gets length 0, whatever length the caller passed.
  if (Known(EnterSoundLibrary(), sample)) sample->voice.SetAddress(start, start != nullptr ? length_bytes : 0);
}

void AIL_set_sample_volume(HSAMPLE sample, int32_t volume) {
  if (Known(EnterSoundLibrary(), sample)) sample->voice.SetVolume(Clamp127(volume));
}

void AIL_set_sample_playback_rate(HSAMPLE sample, int32_t rate_hz) {
  // Negative rates become 0 before the cast; -1 would otherwise turn into 4294967295.
  if (Known(EnterSoundLibrary(), sample)) sample->voice.SetRate(static_cast<uint32_t>(std::max(rate_hz, 0)));
}

void AIL_set_sample_pan(HSAMPLE sample, int32_t pan) {
  if (Known(EnterSoundLibrary(), sample)) sample->voice.SetPan(Clamp127(pan));
}

void AIL_start_sample(HSAMPLE sample) {
  SoundLibrary& library = EnterSoundLibrary();
  if (!Known(library, sample)) return;
  sample->voice.Start();
  LogStart(library, *sample, sample->voice.size_bytes());
}

void AIL_end_sample(HSAMPLE sample) {
  SoundLibrary& library = EnterSoundLibrary();
  if (!Known(library, sample)) return;
  // The end is logged only for a sample that is still playing, so the status is read before End().
  // Ending an idle one records nothing.
  if (sample->voice.status() == SampleStatus::Playing) {
    AudioSystem& audio = library.audio();
    audio.events().Record(audio.MixTick(), SoundEventKind::SampleEnd, sample->handle, 0);
  }
  sample->voice.End();
}

uint32_t AIL_sample_status(HSAMPLE sample) {
  SoundLibrary& library = EnterSoundLibrary();
  // An unknown handle reads as a free sample.
  return Known(library, sample) ? static_cast<uint32_t>(sample->voice.status()) : SMP_FREE;
}

int32_t AIL_sample_buffer_ready(HSAMPLE sample) {
  SoundLibrary& library = EnterSoundLibrary();
  return Known(library, sample) ? sample->voice.BufferReady() : -1;
}

// Fills buffer 0 or 1 of a sample; other numbers are ignored. Loading can itself set the voice
// playing, so the status before and after is compared, and a start is logged only on that change,
// not for each refill during playback.
void AIL_load_sample_buffer(HSAMPLE sample, int32_t buffer_number, const void* start, uint32_t length_bytes) {
  SoundLibrary& library = EnterSoundLibrary();
  if (!Known(library, sample) || buffer_number < 0 || buffer_number > 1) return;
  bool was_playing = sample->voice.status() == SampleStatus::Playing;
  sample->voice.LoadBuffer(buffer_number, start, start != nullptr ? length_bytes : 0);
  if (!was_playing && sample->voice.status() == SampleStatus::Playing) LogStart(library, *sample, length_bytes);
}

// The driver only has to be a known one: the volume is kept in the audio system, so it is shared
// by all digital drivers. The event carries -1 in place of a sample handle and the volume as read
// back after clamping.
void AIL_set_digital_master_volume(HDIGDRIVER driver, int32_t volume) {
  SoundLibrary& library = EnterSoundLibrary();
  if (!KnownDriver(library, driver)) return;
  AudioSystem& audio = library.audio();
  audio.set_digital_master_volume(Clamp127(volume));
  audio.events().Record(audio.MixTick(), SoundEventKind::DigitalMasterVolume, -1, audio.digital_master_volume());
}

int32_t AIL_digital_master_volume(HDIGDRIVER driver) {
  SoundLibrary& library = EnterSoundLibrary();
  // An unknown driver gives 0, the same answer as a volume turned fully down.
  return KnownDriver(library, driver) ? library.audio().digital_master_volume() : 0;
}
