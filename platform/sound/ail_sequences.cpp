// XMIDI sequence handles: each one a sequencer in the mix, its messages going
// to the synthesiser and, on the null front end, to the event log.
#include <algorithm>

#include "platform/sound/audio_system.h"
#include "platform/sound/sound_library_state.h"
#include "platform/sound/xmidi.h"

namespace {

// The calls below turn a handle that fails this check into a no-op or a neutral result, so they
// must ask before they read through the pointer.
bool Known(SoundLibrary& library, HSEQUENCE sequence) { return Holds(library.sequences, sequence); }

bool KnownDriver(SoundLibrary& library, HMDIDRIVER driver) { return Holds(library.mdi_drivers, driver); }

// Clamping comes before the narrowing cast: 300 gives 127 and -5 gives 0, where a bare cast would
// wrap 300 to 44.
uint8_t ClampVolume(int32_t volume) { return static_cast<uint8_t>(std::clamp(volume, 0, 127)); }

void Log(SoundLibrary& library, SoundEventKind kind, HSEQUENCE sequence, int32_t value = 0) {
  AudioSystem& audio = library.audio();
  audio.events().Record(audio.MixTick(), kind, sequence->handle, value);
}

}  // namespace

// The message is recorded before the synthesiser is looked up, so the record call is made even
// when synth() returns null and nothing can sound.
void SequenceOutput::Send(uint8_t status, uint8_t data1, uint8_t data2) {
  audio_.events().Record(audio_.MixTick(), SoundEventKind::ChannelMessage, handle_, status, data1, data2);
  if (MidiSynth* synth = audio_.synth()) synth->Send(status, data1, data2);
}

// The library's list owns the sequence, while the mix keeps a bare pointer to its sequencer. Each
// sequence is a heap object of its own, so that pointer stays good when the list grows.
HSEQUENCE AIL_allocate_sequence_handle(HMDIDRIVER driver) {
  SoundLibrary& library = EnterSoundLibrary();
  if (!KnownDriver(library, driver)) {
    library.SetError("no XMIDI driver");
    return nullptr;
  }
  auto sequence = std::make_unique<AilSequence>(library.audio(), driver, library.next_sequence_handle++);
  // A later master volume call reaches only the sequences that exist at that time, so a new one
  // has to pick up the driver's present level here.
  sequence->sequencer.SetMasterVolume(driver->master_volume);
  library.audio().AddSequencer(&sequence->sequencer, sequence->handle);
  library.sequences.push_back(std::move(sequence));
  return library.sequences.back().get();
}

void AIL_release_sequence_handle(HSEQUENCE sequence) {
  SoundLibrary& library = EnterSoundLibrary();
  if (!Known(library, sequence)) return;
  sequence->sequencer.End();
  // The mix must drop its pointer before the erase below destroys the sequencer, or the next tick
  // would run on freed memory.
  library.audio().RemoveSequencer(&sequence->sequencer);
  std::erase_if(library.sequences, [sequence](const auto& entry) { return entry.get() == sequence; });
}

int32_t AIL_init_sequence(HSEQUENCE sequence, const void* start, int32_t sequence_number, uint32_t size_bytes) {
  SoundLibrary& library = EnterSoundLibrary();
  if (!Known(library, sequence)) return 0;
  // This refusal leaves the sequencer as it was, unlike the refusal of bad data below, which ends
  // it.
  if (sequence_number != 0) {
    library.SetError("only sequence 0 is held");
    return 0;
  }
  XmidiSong song;
  std::string reason;
  // The null test comes first, so the reader never sees a null start; the reason is then still
  // empty and the message says "no data" instead.
  if (start == nullptr || !ReadXmidi(static_cast<const uint8_t*>(start), size_bytes, &song, &reason)) {
    library.SetError("XMIDI refused: " + (start == nullptr ? std::string("no data") : reason));
    sequence->sequencer.End();
    return 0;
  }
  sequence->sequencer.Init(std::move(song));
  return 1;
}

void AIL_start_sequence(HSEQUENCE sequence) {
  SoundLibrary& library = EnterSoundLibrary();
  if (!Known(library, sequence)) return;
  Log(library, SoundEventKind::SequenceStart, sequence);
  sequence->sequencer.Start();
}

void AIL_stop_sequence(HSEQUENCE sequence) {
  SoundLibrary& library = EnterSoundLibrary();
  if (!Known(library, sequence)) return;
  Log(library, SoundEventKind::SequenceStop, sequence);
  sequence->sequencer.Stop();
}

void AIL_resume_sequence(HSEQUENCE sequence) {
  SoundLibrary& library = EnterSoundLibrary();
  if (!Known(library, sequence)) return;
  Log(library, SoundEventKind::SequenceResume, sequence);
  sequence->sequencer.Resume();
}

void AIL_end_sequence(HSEQUENCE sequence) {
  SoundLibrary& library = EnterSoundLibrary();
  if (!Known(library, sequence)) return;
  // The value 0 marks an end by this call; the mix logs 1 when a song runs out by itself. A
  // sequence that is already done gets no second end event.
  if (sequence->sequencer.status() != SequenceStatus::Done) Log(library, SoundEventKind::SequenceEnd, sequence, 0);
  sequence->sequencer.End();
}

uint32_t AIL_sequence_status(HSEQUENCE sequence) {
  // Entering the library mixes up to the clock first, so a song whose last tick has just fallen
  // due already reads as done.
  SoundLibrary& library = EnterSoundLibrary();
  if (!Known(library, sequence)) return SEQ_FREE;
  return static_cast<uint32_t>(sequence->sequencer.status());
}

// The third argument has no effect: the new volume goes to the sequencer at once. The log receives
// the clamped volume, not the one asked for.
void AIL_set_sequence_volume(HSEQUENCE sequence, int32_t volume, int32_t) {
  SoundLibrary& library = EnterSoundLibrary();
  if (!Known(library, sequence)) return;
  Log(library, SoundEventKind::SequenceVolume, sequence, ClampVolume(volume));
  sequence->sequencer.SetVolume(ClampVolume(volume));
}

void AIL_set_sequence_loop_count(HSEQUENCE sequence, int32_t loop_count) {
  SoundLibrary& library = EnterSoundLibrary();
  // A negative count becomes 0 before the cast; -1 would otherwise turn into 4294967295 loops.
  if (Known(library, sequence)) sequence->sequencer.SetLoopCount(static_cast<uint32_t>(std::max(loop_count, 0)));
}

void AIL_set_XMIDI_master_volume(HMDIDRIVER driver, int32_t volume) {
  SoundLibrary& library = EnterSoundLibrary();
  if (!KnownDriver(library, driver)) return;
  driver->master_volume = ClampVolume(volume);
  AudioSystem& audio = library.audio();
  // The handle -1 stands for no single sequence, since the event concerns the whole driver.
  audio.events().Record(audio.MixTick(), SoundEventKind::XmidiMasterVolume, -1, driver->master_volume);
  for (auto& sequence : library.sequences) {
    if (sequence->driver == driver) sequence->sequencer.SetMasterVolume(driver->master_volume);
  }
}

int32_t AIL_XMIDI_master_volume(HMDIDRIVER driver) {
  SoundLibrary& library = EnterSoundLibrary();
  // An unknown driver reads as 0, which a caller can't tell from a driver turned fully down.
  return KnownDriver(library, driver) ? driver->master_volume : 0;
}
