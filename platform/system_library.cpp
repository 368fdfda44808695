// Libraries opened here are never closed: their threads and handlers (the
// synthesiser's, the window system's) may outlive any point at which the
// program could tell they are done.
#include "platform/system_library.h"

#include <dlfcn.h>

void* OpenSystemLibrary(const char* file_name, std::string& error) {
  void* library = dlopen(file_name, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    const char* reason = dlerror();
    error = reason != nullptr ? reason : std::string(file_name) + " cannot be loaded";
  }
  return library;
}

void* SystemLibraryFunction(void* library, const char* name, std::string& error) {
  dlerror();
  void* address = dlsym(library, name);
  if (address == nullptr) {
    const char* reason = dlerror();
    error = reason != nullptr ? reason : std::string(name) + " is missing";
  }
  return address;
}
