// The machine's settings from main's arguments and the environment: the one
// place where the machine's variables are read.
#include "platform/platform_settings.h"

#include <cctype>
#include <cstdlib>
#include <string>
#include <system_error>

namespace {

// "67108864", "65536K", "64M" or "1G"; 0 when the text is no size.
uint64_t ParseBytes(const char* text) {
  char* end = nullptr;
  unsigned long long value = std::strtoull(text, &end, 10);
  // With no digits read, strtoull leaves end at the start of the text, so "lots" gives 0, which
  // the callers treat as not configured.
  if (end == text) return 0;
  switch (std::toupper(static_cast<unsigned char>(*end))) {
    case 'K':
      return value << 10;
    case 'M':
      return value << 20;
    case 'G':
      return value << 30;
    case '\0':
      return value;
    default:
      return 0;
  }
}

}  // namespace

PlatformSettings PlatformSettingsFromEnvironment(int argc, char** argv, HostFactory window_host) {
  // The pointer getenv returns belongs to the environment; the settings copy each text into their
  // own strings and paths, so they keep no hold on it.
  return PlatformSettingsFrom(argc, argv, window_host,
                              [](const std::string& name) { return std::getenv(name.c_str()); });
}

PlatformSettings PlatformSettingsFrom(int argc, char** argv, HostFactory window_host,
                                      const EnvironmentLookup& environment) {
  PlatformSettings settings;
  for (int i = 1; i < argc; ++i) settings.arguments.emplace_back(argv[i]);
  std::error_code error;
  // The link names the running executable whatever argv[0] says. The error_code form reports a
  // failure instead of throwing, which lets the next line fall back on argv[0].
  settings.program_path = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error && argc > 0) settings.program_path = std::filesystem::absolute(argv[0], error);

  settings.window_host = window_host;
  const char* frontend = environment("PLATFORM_FRONTEND");
  settings.use_window_host = window_host != nullptr && !(frontend && std::string(frontend) == "null");

  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const char* directory = environment(std::string("PLATFORM_DRIVE_") + letter);
    if (directory == nullptr || *directory == '\0') continue;
    // C: goes to start_directory, so extra_drives never holds a 'C' entry; the others are added in
    // letter order.
    if (letter == 'C') {
      settings.start_directory = directory;
    } else {
      settings.extra_drives.emplace_back(letter, directory);
    }
  }
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const char* size = environment(std::string("PLATFORM_DRIVE_SIZE_") + letter);
    // A size that parses to 0 adds no entry. "2M" for C adds {'C', 2097152}.
    if (uint64_t bytes = size ? ParseBytes(size) : 0) settings.drive_sizes.emplace_back(letter, bytes);
  }
  if (const char* letters = environment("PLATFORM_WRITE_PROTECT")) settings.write_protected_drives = letters;
  if (const char* letters = environment("PLATFORM_FAILING_READS")) settings.failing_read_drives = letters;
  // Only the first character counts, so "d" and "d:" both select 'D'. The casts matter because
  // isalpha and toupper are undefined for negative char values.
  if (const char* drive = environment("PLATFORM_START_DRIVE"); drive && std::isalpha(static_cast<unsigned char>(*drive))) {
    settings.start_drive = static_cast<char>(std::toupper(static_cast<unsigned char>(*drive)));
  }
  if (const char* memory = environment("PLATFORM_MEMORY")) {
    // Zero or text without a number keeps the default of 64 MB.
    if (uint64_t bytes = ParseBytes(memory)) settings.memory_bytes = bytes;
  }
  for (int port = 0; port < 2; ++port) {
    const char* device = environment("PLATFORM_COM" + std::to_string(port + 1));
    if (device != nullptr) settings.serial_devices[port] = device;
  }
  if (const char* folder = environment("PLATFORM_CDAUDIO"); folder && *folder) settings.cdaudio_directory = folder;
  // This has to follow the front end choice above, because it only narrows it: with a script, an
  // unset PLATFORM_FRONTEND turns the window off, and without a factory even "sdl" leaves it off.
  if (const char* script = environment("PLATFORM_SCRIPT"); script && *script) {
    settings.input_script = script;
    settings.clock = ClockKind::PollPaced;
    // A script plays the window only when it is asked for by name.
    settings.use_window_host = settings.use_window_host && frontend && std::string(frontend) == "sdl";
  }
  return settings;
}
