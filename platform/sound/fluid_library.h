// The synthesiser library's functions, loaded when the first synthesiser is
// made: the library and the sound-server, codec and GLib libraries it pulls
// in cost tens of milliseconds to load, which a run that plays no music
// (every run without a sound device, every start-up) need not wait for.
#pragma once

#include <fluidsynth.h>

#include <string>

/// Debian's synthesiser library, by the file name of its ABI version.
inline constexpr const char* kFluidLibraryName = "libfluidsynth.so.3";

#define FLAGSTONE_FLUID_FUNCTIONS(X)                                                                     \
  X(fluid_set_log_function) X(new_fluid_settings) X(delete_fluid_settings) X(fluid_settings_setnum)      \
  X(fluid_settings_setint) X(fluid_settings_setstr) X(fluid_settings_getint) X(new_fluid_synth)         \
  X(delete_fluid_synth) X(fluid_synth_sfload) X(fluid_synth_noteoff) X(fluid_synth_noteon)              \
  X(fluid_synth_key_pressure) X(fluid_synth_cc) X(fluid_synth_program_change)                           \
  X(fluid_synth_channel_pressure) X(fluid_synth_pitch_bend) X(fluid_synth_write_float)                  \
  X(new_fluid_file_renderer) X(delete_fluid_file_renderer) X(fluid_file_renderer_process_block)

/// Every function of the library the synthesiser calls, by its own name.
struct FluidFunctions {
#define FLAGSTONE_FLUID_MEMBER(name) decltype(&::name) name = nullptr;
  FLAGSTONE_FLUID_FUNCTIONS(FLAGSTONE_FLUID_MEMBER)
#undef FLAGSTONE_FLUID_MEMBER
};

/// Loads `file_name` and binds every function; false, with the reason in
/// `error`, when the library or one of the functions is missing.
bool LoadFluidFunctions(const char* file_name, FluidFunctions& functions, std::string& error);

/// The system's synthesiser library, loaded on the first call (from any
/// thread) and kept; null when it cannot be loaded, which the first call
/// reports with a console line.
const FluidFunctions* FluidLibrary();
