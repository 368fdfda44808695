// DOS path splitting: drive, directory with its trailing separator, base
// name, and extension with its dot.
#include <cstring>
#include <string_view>

#include "setup/qxlib/qxrtl.h"

namespace {

// Splits a path by taking the drive off the front, then the directory up to the last separator of
// either kind; the last dot in what remains starts the extension. The parts are views into the
// path until CopyCut copies each into its fixed buffer and ends it with a zero.
template <size_t N>
void CopyCut(char (&out)[N], std::string_view text) {
  size_t length = text.size() < N - 1 ? text.size() : N - 1;
  if (length > 0) std::memcpy(out, text.data(), length);
  out[length] = '\0';
}

}  // namespace

void RTL_SplitPath(const char* path, RtlPathParts* parts) {
  std::string_view rest(path);
  std::string_view drive;
  if (rest.size() >= 2 && rest[1] == ':') {
    drive = rest.substr(0, 2);
    rest.remove_prefix(2);
  }
  size_t last_separator = rest.find_last_of("\\/");
  std::string_view dir = last_separator == std::string_view::npos ? std::string_view() : rest.substr(0, last_separator + 1);
  std::string_view file = rest.substr(dir.size());
  // Only the file part is searched, so "A.B\C" has the name "C" and no extension.
  size_t dot = file.find_last_of('.');
  std::string_view name = dot == std::string_view::npos ? file : file.substr(0, dot);
  std::string_view ext = dot == std::string_view::npos ? std::string_view() : file.substr(dot);
  CopyCut(parts->drive, drive);
  CopyCut(parts->dir, dir);
  CopyCut(parts->name, name);
  CopyCut(parts->ext, ext);
}
