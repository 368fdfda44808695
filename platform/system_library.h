// A system library opened while the program runs, by a file name the
// program fixes (never one from input), for parts of the machine that only
// some runs use: the window and the synthesiser. A program that does not
// use them starts without loading them and everything they depend on, and a
// system that lacks one runs on without that part.
#pragma once

#include <string>

/// Opens the library `file_name` from the system's library folders and keeps
/// it for the rest of the process; null when it cannot be loaded, with the
/// loader's reason in `error`.
void* OpenSystemLibrary(const char* file_name, std::string& error);

/// The address of the function `name` in an opened library; null when it is
/// missing, with the reason in `error`.
void* SystemLibraryFunction(void* library, const char* name, std::string& error);

/// Points `to` at the function `name` of `library`; false when it is missing.
template <typename Function>
bool BindSystemLibraryFunction(void* library, const char* name, Function*& to, std::string& error) {
  to = reinterpret_cast<Function*>(SystemLibraryFunction(library, name, error));
  return to != nullptr;
}
