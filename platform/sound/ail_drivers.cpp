// Driver installation from the configuration files in the current DOS
// directory, and the drivers' removal.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/dos/dos_path.h"
#include "platform/pc.h"
#include "platform/sound/audio_system.h"
#include "platform/sound/driver_ini.h"
#include "platform/sound/sound_library_state.h"

namespace {

// Working storage each driver takes from the library's memory callback,
// as a loaded driver image would.
constexpr uint32_t kDriverStorageBytes = 4096;
// A file of exactly this size is still parsed; one byte more is malformed.
constexpr size_t kMaxIniBytes = 4096;

// Reads the configuration file of a driver kind from the current directory.
DriverConfig ReadConfig(SoundLibrary& library, DriverKind kind) {
  const char* name = DriverIniName(kind);
  DosResolvedPath path;
  DriverConfig config;
  // Resolving can succeed for a name that does not exist, so existence is tested separately; a
  // directory of that name also counts as not found.
  if (ResolveDosPath(Machine().drives(), name, &path) != 0 || !path.exists || path.is_directory) {
    library.SetError(std::string(name) + " not found");
    return config;
  }
  std::ifstream in(path.host_path, std::ios::binary);
  std::string text;
  // Asks for one byte beyond the limit, so that a file that is too long shows by its size without
  // being read whole.
  text.resize(kMaxIniBytes + 1);
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A shorter file ends the read early and fails the stream, but gcount still tells how many bytes
  // came.
  text.resize(static_cast<size_t>(in.gcount()));
  if (text.size() > kMaxIniBytes) {
    config.result = DriverConfig::Result::Malformed;
    config.error = std::string(name) + " line 1: file longer than 4096 bytes";
  } else {
    config = ParseDriverIni(kind, name, text);
  }
  if (config.result == DriverConfig::Result::Malformed) library.SetError(config.error);
  if (config.result == DriverConfig::Result::NotConfigured) library.SetError(std::string(name) + ": DRIVER=NONE");
  return config;
}

// Makes a driver of either kind: configuration, output, synthesizer for XMIDI, then working
// storage. The driver joins the list only after every step has succeeded, so a failure leaves *out
// null and the list unchanged. The library's error text gives the reason, as different failures
// share a return code.
template <typename Driver>
int32_t Install(SoundLibrary& library, DriverKind kind, std::vector<std::unique_ptr<Driver>>& drivers,
                Driver** out) {
  *out = nullptr;
  DriverConfig config = ReadConfig(library, kind);
  if (config.result == DriverConfig::Result::Malformed) return AIL_INIT_FAILURE;
  if (config.result == DriverConfig::Result::NotConfigured) return AIL_NO_INI_FILE;
  AudioSystem& audio = library.audio();
  // Only the digital driver's configuration chooses the output rate; XMIDI asks for the default.
  uint32_t rate = kind == DriverKind::Digital ? config.rate_hz : AudioSystem::kDefaultRateHz;
  if (!audio.OpenOutput(rate)) {
    library.SetError("no sound device");
    return AIL_NO_INI_FILE;
  }
  if (kind == DriverKind::Xmidi && !audio.HasSynth()) {
    library.SetError("no General MIDI sound font");
    return AIL_NO_INI_FILE;
  }
  auto driver = std::make_unique<Driver>();
  driver->working_storage = library.Allocate(kDriverStorageBytes);
  if (driver->working_storage == nullptr) {
    library.SetError("out of memory");
    return AIL_INIT_FAILURE;
  }
  *out = driver.get();
  // The list owns the driver. Growing it moves the unique_ptr and not the driver itself, so the
  // pointer handed out stays valid.
  drivers.push_back(std::move(driver));
  return AIL_INIT_SUCCESS;
}

// A driver that is not in the list is ignored, so removing one twice does no second release. The
// storage goes back first, because erasing the entry destroys the driver that holds its pointer.
template <typename Driver>
void Uninstall(SoundLibrary& library, std::vector<std::unique_ptr<Driver>>& drivers, Driver* driver) {
  auto it = std::find_if(drivers.begin(), drivers.end(), [driver](const auto& entry) { return entry.get() == driver; });
  if (it == drivers.end()) return;
  library.Release((*it)->working_storage);
  drivers.erase(it);
}

}  // namespace

int32_t AIL_install_MDI_INI(HMDIDRIVER* driver) {
  SoundLibrary& library = EnterSoundLibrary();
  return Install(library, DriverKind::Xmidi, library.mdi_drivers, driver);
}

int32_t AIL_install_DIG_INI(HDIGDRIVER* driver) {
  SoundLibrary& library = EnterSoundLibrary();
  return Install(library, DriverKind::Digital, library.dig_drivers, driver);
}

// Sequences go before their driver. Each one is ended and taken out of the audio system while its
// sequencer still exists; only then does erasing destroy it.
void AIL_uninstall_MDI_driver(HMDIDRIVER driver) {
  SoundLibrary& library = EnterSoundLibrary();
  for (auto& sequence : library.sequences) {
    if (sequence->driver == driver) {
      sequence->sequencer.End();
      library.audio().RemoveSequencer(&sequence->sequencer);
    }
  }
  // Kept apart from the loop above, since erasing there would upset the iteration.
  std::erase_if(library.sequences, [driver](const auto& sequence) { return sequence->driver == driver; });
  Uninstall(library, library.mdi_drivers, driver);
}

// The same order as for XMIDI: voices leave the mix, then their samples are destroyed, then the
// driver goes. Handles of these samples are invalid afterwards.
void AIL_uninstall_DIG_driver(HDIGDRIVER driver) {
  SoundLibrary& library = EnterSoundLibrary();
  for (auto& sample : library.samples) {
    if (sample->driver == driver) library.audio().RemoveVoice(&sample->voice);
  }
  std::erase_if(library.samples, [driver](const auto& sample) { return sample->driver == driver; });
  Uninstall(library, library.dig_drivers, driver);
}
