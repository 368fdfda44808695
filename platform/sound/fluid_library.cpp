/*
 * Binds the synthesiser library's functions into a table at run time, and keeps one shared table
 * for the whole process.
 */
#include "platform/sound/fluid_library.h"

#include "platform/console.h"
#include "platform/system_library.h"

bool LoadFluidFunctions(const char* file_name, FluidFunctions& functions, std::string& error) {
  void* library = OpenSystemLibrary(file_name, error);
  if (library == nullptr) return false;
// The first missing function ends the binding, so on failure the table may be partly filled and
// must not be used.
#define FLAGSTONE_FLUID_BIND(name) \
  if (!BindSystemLibraryFunction(library, #name, functions.name, error)) return false;
  FLAGSTONE_FLUID_FUNCTIONS(FLAGSTONE_FLUID_BIND)
#undef FLAGSTONE_FLUID_BIND
  return true;
}

const FluidFunctions* FluidLibrary() {
  // The static initialiser runs once, so a failed load is remembered too and isn't retried.
  static const FluidFunctions* const loaded = []() -> const FluidFunctions* {
    static FluidFunctions functions;
    std::string error;
    if (LoadFluidFunctions(kFluidLibraryName, functions, error)) return &functions;
    ConsolePrintf("The music stays silent: %s cannot be loaded (%s).\n", kFluidLibraryName, error.c_str());
    return nullptr;
  }();
  return loaded;
}
