// The sound library the game was written for, stood in by our own code over
// the machine's mix: driver installation from "MDI.INI"/"DIG.INI", XMIDI
// sequences, sample handles with double-buffered streaming, master volumes,
// a timer service on IRQ 0 and the last error text. Every call is a poll
// point that first brings the mix up to the clock.
#pragma once

#include <cstddef>
#include <cstdint>

struct AilMdiDriver;
struct AilDigDriver;
struct AilSequence;
struct AilSample;

using HMDIDRIVER = AilMdiDriver*;
using HDIGDRIVER = AilDigDriver*;
using HSEQUENCE = AilSequence*;
using HSAMPLE = AilSample*;
/// A timer handle; -1 when none could be registered.
using HTIMER = int32_t;

using AilTimerCallback = void (*)(uint32_t user);
using AilMallocCallback = void* (*)(uint32_t size_bytes);
using AilFreeCallback = void (*)(void* block);

/// Results of the INI installers.
inline constexpr int32_t AIL_INIT_SUCCESS = 0;
inline constexpr int32_t AIL_NO_INI_FILE = 1;
inline constexpr int32_t AIL_INIT_FAILURE = -1;

/// Sequence and sample statuses.
inline constexpr uint32_t SEQ_FREE = 1;
inline constexpr uint32_t SEQ_DONE = 2;
inline constexpr uint32_t SEQ_PLAYING = 4;
inline constexpr uint32_t SEQ_STOPPED = 8;
inline constexpr uint32_t SMP_FREE = 1;
inline constexpr uint32_t SMP_DONE = 2;
inline constexpr uint32_t SMP_PLAYING = 4;
inline constexpr uint32_t SMP_STOPPED = 8;

/// Where the library takes its own memory from (drivers' working storage).
void AIL_mem_use_malloc(AilMallocCallback callback);
void AIL_mem_use_free(AilFreeCallback callback);

/// Starts the library: its timer service takes over IRQ 0.
void AIL_startup();
/// Releases every driver, handle and timer and gives IRQ 0 back.
void AIL_shutdown();
/// The text of the last failure.
const char* AIL_last_error();
/// Sets preference `number` (0-63) and returns its old value.
int32_t AIL_set_preference(uint32_t number, int32_t value);
/// Prefix of the instrument files (kept; the synthesiser needs none).
void AIL_set_GTL_filename_prefix(const char* prefix);

/// A timer that calls `callback` at its frequency from the timer service
/// (at poll points, on the program thread).
HTIMER AIL_register_timer(AilTimerCallback callback);
void AIL_set_timer_frequency(HTIMER timer, uint32_t hertz);
void AIL_start_timer(HTIMER timer);
void AIL_stop_timer(HTIMER timer);
void AIL_release_timer_handle(HTIMER timer);

/// Installs the XMIDI driver from "MDI.INI" in the current directory:
/// AIL_INIT_SUCCESS, AIL_NO_INI_FILE (missing file, DRIVER=NONE, no sound
/// device or no sound font) or AIL_INIT_FAILURE (a malformed file: the last
/// error names file and line).
int32_t AIL_install_MDI_INI(HMDIDRIVER* driver);
/// Installs the digital driver from "DIG.INI" in the current directory;
/// results as AIL_install_MDI_INI.
int32_t AIL_install_DIG_INI(HDIGDRIVER* driver);
void AIL_uninstall_MDI_driver(HMDIDRIVER driver);
void AIL_uninstall_DIG_driver(HDIGDRIVER driver);

HSEQUENCE AIL_allocate_sequence_handle(HMDIDRIVER driver);
void AIL_release_sequence_handle(HSEQUENCE sequence);
/// Parses sequence `sequence_number` of the XMIDI file at `start`, which
/// holds `size_bytes` bytes: 1 on success, 0 for a refused file (the last
/// error gives the reason).
int32_t AIL_init_sequence(HSEQUENCE sequence, const void* start, int32_t sequence_number, uint32_t size_bytes);
void AIL_start_sequence(HSEQUENCE sequence);
void AIL_stop_sequence(HSEQUENCE sequence);
void AIL_resume_sequence(HSEQUENCE sequence);
void AIL_end_sequence(HSEQUENCE sequence);
uint32_t AIL_sequence_status(HSEQUENCE sequence);
/// Volume 0-127; the fade time is not modelled (the change is immediate).
void AIL_set_sequence_volume(HSEQUENCE sequence, int32_t volume, int32_t milliseconds);
/// 0 repeats for ever, n plays n times.
void AIL_set_sequence_loop_count(HSEQUENCE sequence, int32_t loop_count);
void AIL_set_XMIDI_master_volume(HMDIDRIVER driver, int32_t volume);
int32_t AIL_XMIDI_master_volume(HMDIDRIVER driver);

HSAMPLE AIL_allocate_sample_handle(HDIGDRIVER driver);
void AIL_release_sample_handle(HSAMPLE sample);
/// Back to the defaults: 8-bit unsigned mono, 11025 Hz, volume 127, centre.
void AIL_init_sample(HSAMPLE sample);
void AIL_set_sample_address(HSAMPLE sample, const void* start, uint32_t length_bytes);
void AIL_set_sample_volume(HSAMPLE sample, int32_t volume);
void AIL_set_sample_playback_rate(HSAMPLE sample, int32_t rate_hz);
void AIL_set_sample_pan(HSAMPLE sample, int32_t pan);
void AIL_start_sample(HSAMPLE sample);
void AIL_end_sample(HSAMPLE sample);
uint32_t AIL_sample_status(HSAMPLE sample);
/// The streamed buffer to load next (0 or 1), or -1 when none is free.
int32_t AIL_sample_buffer_ready(HSAMPLE sample);
/// Loads a streamed buffer; length 0 marks the end of the stream.
void AIL_load_sample_buffer(HSAMPLE sample, int32_t buffer_number, const void* start, uint32_t length_bytes);
void AIL_set_digital_master_volume(HDIGDRIVER driver, int32_t volume);
int32_t AIL_digital_master_volume(HDIGDRIVER driver);
