// What the machine is started with: the program's arguments, the drives, the
// clock, the memory the DPMI host offers and the front end. Only the platform
// reads the environment, in PlatformSettingsFromEnvironment().
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"

class Host;

/// Makes the windowed front end; programs that have one pass it at start-up.
using HostFactory = std::unique_ptr<Host> (*)();

struct PlatformSettings {
  /// The program's arguments after its name; they become the command tail.
  std::vector<std::string> arguments;
  /// Host path of the program's executable (empty: none).
  std::filesystem::path program_path;
  /// Host directory of drive C: (empty: the process's working directory).
  std::filesystem::path start_directory;
  /// Further drives: letter 'A'-'Z' and host directory.
  std::vector<std::pair<char, std::filesystem::path>> extra_drives;
  /// Drives with a size of their own (letter, bytes), write-protected
  /// drives and drives whose reads fail (letters).
  std::vector<std::pair<char, uint64_t>> drive_sizes;
  std::string write_protected_drives;
  std::string failing_read_drives;
  /// The drive current at start ('C' unless configured).
  char start_drive = 'C';
  /// Bytes of extended memory the DPMI host offers.
  uint64_t memory_bytes = 64ull * 1024 * 1024;
  ClockKind clock = ClockKind::Monotonic;
  /// Input script of the null front end (empty: none).
  std::filesystem::path input_script;
  /// What is plugged into COM1 and COM2: a tty, FIFO or file of serial
  /// mouse bytes, or a Linux input device (/dev/input/eventN); empty: the
  /// port has no UART.
  std::array<std::string, 2> serial_devices;
  /// The windowed front end; null (or the null front end chosen) means none.
  HostFactory window_host = nullptr;
  bool use_window_host = false;
  /// Host folder whose WAV files are the audio tracks of a virtual CD
  /// (empty: no CD-ROM drive).
  std::filesystem::path cdaudio_directory;
  /// When false, console output is only kept, not written to stdout.
  bool console_to_stdout = true;
};

/// Settings from main's arguments and the environment: PLATFORM_FRONTEND
/// (null picks the null front end; the window host is the default when one
/// is given), PLATFORM_DRIVE_x=DIR, PLATFORM_DRIVE_SIZE_x=BYTES (with a
/// K/M/G suffix: the drive's own size), PLATFORM_WRITE_PROTECT=LETTERS,
/// PLATFORM_FAILING_READS=LETTERS, PLATFORM_START_DRIVE=x, PLATFORM_MEMORY
/// (bytes, or with a K/M/G suffix), PLATFORM_COM1 and PLATFORM_COM2 (the
/// serial devices), PLATFORM_CDAUDIO (the CD's folder) and PLATFORM_SCRIPT (an input script; it
/// selects the poll-paced clock, and the null front end unless PLATFORM_FRONTEND=sdl asks for the window).
PlatformSettings PlatformSettingsFromEnvironment(int argc, char** argv, HostFactory window_host);

/// One variable of the environment by name; null when it is not set.
using EnvironmentLookup = std::function<const char*(const std::string& name)>;

/// The same from the variables that `environment` gives; every variable
/// named above is looked up on each call.
PlatformSettings PlatformSettingsFrom(int argc, char** argv, HostFactory window_host,
                                      const EnvironmentLookup& environment);
