/*
 * Binds each listed SDL function by name into one table and keeps the outcome in a function-local
 * static, so a failed load is not retried and later callers get the same error.
 */
#include "platform/host/sdl/sdl_library.h"

#include "platform/system_library.h"

namespace {

struct LoadedSdl {
  SdlFunctions functions;
  bool ok = false;
  std::string error;
};

LoadedSdl Load() {
  LoadedSdl loaded;
  void* library = OpenSystemLibrary(kSdlLibraryName, loaded.error);
  if (library == nullptr) return loaded;
#define FLAGSTONE_SDL_BIND(name) \
  if (!BindSystemLibraryFunction(library, #name, loaded.functions.name, loaded.error)) return loaded;
  // One missing symbol ends the load with ok still false, so no partly filled table is handed out.
  FLAGSTONE_SDL_FUNCTIONS(FLAGSTONE_SDL_BIND)
#undef FLAGSTONE_SDL_BIND
  loaded.ok = true;
  return loaded;
}

}  // namespace

const SdlFunctions* SdlLibrary(std::string& error) {
  static const LoadedSdl loaded = Load();
  if (!loaded.ok) error = loaded.error;
  return loaded.ok ? &loaded.functions : nullptr;
}
