// The sound library's start, stop, memory, preferences, last error and its
// timer service, which takes over IRQ 0 while the library runs: each timer
// interrupt calls every running timer as often as its frequency asks.
#include <cstdlib>

#include "platform/hardware/pit_8254.h"
#include "platform/pc.h"
#include "platform/ports.h"
#include "platform/service_call.h"
#include "platform/sound/audio_system.h"
#include "platform/sound/sound_library_state.h"

namespace {

constexpr uint8_t kTimerVector = 8;
constexpr uint16_t kPicCommand = 0x20;
constexpr uint8_t kEndOfInterrupt = 0x20;
constexpr uint16_t kPitChannel0 = 0x40;
constexpr uint16_t kPitControl = 0x43;
constexpr uint8_t kChannel0SquareWave = 0x36;
constexpr uint32_t kPitMaxDivisor = 65536;

void* HostMalloc(uint32_t size_bytes) { return std::malloc(size_bytes); }
void HostFree(void* block) { std::free(block); }

// The control word makes the chip expect the low byte and then the high byte, so the order of the
// two writes matters. A divisor of 9943 (0x26D7) goes out as 0xD7, then 0x26. A caller that wants
// 65536 passes 0, which the chip counts as 65536.
void ProgramTimerChip(uint32_t divisor) {
  outp(kPitControl, kChannel0SquareWave);
  outp(kPitChannel0, static_cast<uint8_t>(divisor));
  outp(kPitChannel0, static_cast<uint8_t>(divisor >> 8));
}

// The timer service: the library's handler on IRQ 0.
void TimerServiceInterrupt() {
  PC& pc = Machine();
  SoundLibrary& library = pc.sound_library();
  // One interrupt stands for a full divisor of the chip's input cycles, so timers keep their own
  // rates whatever speed the chip runs at.
  uint32_t cycles = pc.pit().divisor(0);
  for (AilTimer& timer : library.timers) {
    // A timer whose frequency was never set has a period of 0, and the subtraction below would
    // never bring the loop to an end.
    if (!timer.used || !timer.running || timer.period_cycles == 0) continue;
    timer.accumulated_cycles += cycles;
    // The remainder is carried over, so the average rate holds. With a divisor of 1000 and a
    // period of 2500 the callback runs on the third interrupt (500 left over) and the fifth (0
    // left). A period shorter than the divisor gives several calls in one interrupt.
    while (timer.accumulated_cycles >= timer.period_cycles) {
      timer.accumulated_cycles -= timer.period_cycles;
      timer.callback(timer.user);
    }
  }
  // The interrupt controller holds back further timer interrupts until it gets this, so it has to
  // be sent on every pass, even when no timer ran.
  outp(kPicCommand, kEndOfInterrupt);
}

// The timer chip runs at the fastest running timer's rate; a chip already
// at that rate is left alone, so its ticks go on without a gap.
void RetuneTimerChip(SoundLibrary& library) {
  uint32_t fastest = 0;
  for (const AilTimer& timer : library.timers) {
    if (timer.used && timer.running && timer.period_cycles > 0 && (fastest == 0 || timer.period_cycles < fastest)) {
      fastest = timer.period_cycles;
    }
  }
  // Zero means that no running timer has a period. A period above 65536 is longer than the chip
  // can count, so the chip keeps its rate and the handler adds up several interrupts per call.
  if (fastest == 0 || fastest > kPitMaxDivisor) return;
  if (Machine().pit().divisor(0) != fastest) ProgramTimerChip(fastest == kPitMaxDivisor ? 0 : fastest);
}

AilTimer* FindTimer(SoundLibrary& library, HTIMER timer) {
  // The range is tested before the array is indexed; a released slot counts as unknown too.
  if (timer < 0 || timer >= SoundLibrary::kTimers || !library.timers[timer].used) return nullptr;
  return &library.timers[timer];
}

}  // namespace

// Bringing the mix up to the clock first means that a change made by the caller is heard from the
// present moment on, not from the last poll point.
SoundLibrary& EnterSoundLibrary() {
  PC& pc = EnterService();
  pc.audio().CatchUp();
  return pc.sound_library();
}

SoundLibrary::~SoundLibrary() { ReleaseAll(); }

void* SoundLibrary::Allocate(uint32_t size_bytes) { return (allocate != nullptr ? allocate : HostMalloc)(size_bytes); }

void SoundLibrary::Release(void* block) {
  if (block != nullptr) (release != nullptr ? release : HostFree)(block);
}

// Voices and sequencers leave the mix before their owners are destroyed, because the mix holds
// bare pointers to them. Working storage goes back through Release, so the installed free callback
// gets it.
void SoundLibrary::ReleaseAll() {
  for (auto& sample : samples) audio_.RemoveVoice(&sample->voice);
  samples.clear();
  for (auto& sequence : sequences) audio_.RemoveSequencer(&sequence->sequencer);
  sequences.clear();
  for (auto& driver : mdi_drivers) Release(driver->working_storage);
  mdi_drivers.clear();
  for (auto& driver : dig_drivers) Release(driver->working_storage);
  dig_drivers.clear();
  timers = {};
}

// The callback is looked up at each allocation and each release, so set this and its free
// counterpart as a pair before any block is handed out; otherwise a block may go back to the wrong
// heap.
void AIL_mem_use_malloc(AilMallocCallback callback) { Machine().sound_library().allocate = callback; }

void AIL_mem_use_free(AilFreeCallback callback) { Machine().sound_library().release = callback; }

void AIL_startup() {
  SoundLibrary& library = EnterSoundLibrary();
  // A second start would save the library's own handler as the previous one, and shutdown could
  // then no longer restore the real one.
  if (library.started) return;
  library.started = true;
  library.SetError("");
  library.saved_timer_divisor = Machine().pit().divisor(0);
  library.previous_timer_vector = GetProtectedModeVector(kTimerVector);
  SetProtectedModeVector(kTimerVector, TimerServiceInterrupt);
  // Clearing bit 0 of the controller's mask lets IRQ 0 through (0xF9 becomes 0xF8). It comes after
  // the vector is set, so the first interrupt let in finds the new handler.
  outp(0x21, static_cast<uint8_t>(inp(0x21) & ~1u));
}

void AIL_shutdown() {
  SoundLibrary& library = EnterSoundLibrary();
  if (!library.started) return;
  library.ReleaseAll();
  SetProtectedModeVector(kTimerVector, library.previous_timer_vector);
  if (Machine().pit().divisor(0) != library.saved_timer_divisor) {
    ProgramTimerChip(library.saved_timer_divisor == kPitMaxDivisor ? 0 : library.saved_timer_divisor);
  }
  library.started = false;
}

const char* AIL_last_error() { return Machine().sound_library().last_error().c_str(); }

int32_t AIL_set_preference(uint32_t number, int32_t value) {
  SoundLibrary& library = EnterSoundLibrary();
  // An unknown number returns 0, the same as a preference whose old value was 0.
  if (number >= SoundLibrary::kPreferences) return 0;
  int32_t old = library.preferences[number];
  library.preferences[number] = value;
  return old;
}

void AIL_set_GTL_filename_prefix(const char* prefix) {
  EnterSoundLibrary().gtl_prefix = prefix != nullptr ? prefix : "";
}

// The handle is the index of the first free slot, so a released number can come back. A new timer
// is stopped and has no period: it needs both a frequency and a start, in either order, since each
// of them retunes the chip.
HTIMER AIL_register_timer(AilTimerCallback callback) {
  SoundLibrary& library = EnterSoundLibrary();
  for (int i = 0; i < SoundLibrary::kTimers; ++i) {
    if (!library.timers[i].used) {
      library.timers[i] = AilTimer{true, false, callback, 0, 0, 0};
      return i;
    }
  }
  library.SetError("No timers available");
  return -1;
}

void AIL_set_timer_frequency(HTIMER timer, uint32_t hertz) {
  SoundLibrary& library = EnterSoundLibrary();
  AilTimer* entry = FindTimer(library, timer);
  if (entry == nullptr || hertz == 0) return;
  entry->period_cycles = static_cast<uint32_t>(kPitInputHz / hertz);
  // A frequency above the chip's input rate rounds down to 0 cycles, which the handler would skip,
  // so it is raised to the shortest period.
  if (entry->period_cycles == 0) entry->period_cycles = 1;
  RetuneTimerChip(library);
}

void AIL_start_timer(HTIMER timer) {
  SoundLibrary& library = EnterSoundLibrary();
  if (AilTimer* entry = FindTimer(library, timer)) {
    entry->running = true;
    RetuneTimerChip(library);
  }
}

void AIL_stop_timer(HTIMER timer) {
  SoundLibrary& library = EnterSoundLibrary();
  // The chip keeps its rate; the other timers count cycles, not interrupts, so their timing
  // doesn't depend on it.
  if (AilTimer* entry = FindTimer(library, timer)) entry->running = false;
}

void AIL_release_timer_handle(HTIMER timer) {
  SoundLibrary& library = EnterSoundLibrary();
  if (AilTimer* entry = FindTimer(library, timer)) *entry = AilTimer{};
}
