/*
 * Reads one key of the settings file, or rewrites the file with one key set. Both directions take
 * the path from SETUP_State() and use the same settings_file rules for lines, sections and keys,
 * so a key that was written is found again. Writing goes through a temporary file, and the
 * settings file is touched only after that copy is complete.
 */
#include "setup/ini.h"

#include <cstring>
#include <string>

#include "platform/settings_file_lines.h"
#include "setup/qxlib/qxrtl.h"
#include "setup/setup_state.h"

namespace {

using settings_file::IsSectionLine;
using settings_file::KeyMatches;
using settings_file::SectionMatches;

char* PrepareLine(char* line) { return settings_file::PrepareLine(line, settings_file::kInstallerLines); }

// C:\SETUP.INI gives C:\SETUP.TMP; staying in the same directory lets a rename finish the job.
std::string TemporaryPath(const std::string& ini_path) {
  RtlPathParts parts;
  RTL_SplitPath(ini_path.c_str(), &parts);
  return std::string(parts.drive) + parts.dir + parts.name + ".TMP";
}

std::string KeyLine(const char* key, const char* value) { return std::string(key) + "=" + value; }

}  // namespace

bool INI_GetString(const char* section, const char* key, char* buffer, size_t size) {
  std::memset(buffer, 0, size);
  int handle = RTL_Open(SETUP_State().ini_path.c_str(), kRtlRead);
  if (handle < 0) return false;
  const bool found = settings_file::FindValue(
      [handle](char* line, size_t bytes) { return RTL_ReadLine(handle, line, bytes); },
      settings_file::kInstallerLines, section, key, buffer, size);
  RTL_Close(handle);
  SETUP_State().critical_error = false;
  return found;
}

namespace {

// Copies the file into its temporary twin with the key set; the twin takes
// the file's place only when every line and the close were written.
bool Rewrite(const char* section, const char* key, const char* value) {
  const std::string& ini_path = SETUP_State().ini_path;
  std::string temporary = TemporaryPath(ini_path);
  int in = RTL_Open(ini_path.c_str(), kRtlRead);
  if (in < 0) return false;
  int out = RTL_Open(temporary.c_str(), kRtlWrite | kRtlCreate | kRtlTruncate);
  if (out < 0) {
    RTL_Close(in);
    return false;
  }
  bool entered = false;
  bool replaced = false;
  bool written = true;
  char raw[settings_file::kLineBytes];
  while (written && RTL_ReadLine(in, raw, sizeof(raw))) {
    // Lines are written back in prepared form, so the text of a comment does not survive a
    // rewrite.
    const char* line = PrepareLine(raw);
    if (!replaced) {
      if (IsSectionLine(line)) {
        // The section ends here without the key, so the key goes in front of this header, which is
        // itself written further down.
        if (entered) {
          written = RTL_WriteLine(out, KeyLine(key, value).c_str());
          replaced = true;
        } else {
          entered = SectionMatches(line, section);
        }
      } else if (KeyMatches(line, key)) {
        written = RTL_WriteLine(out, KeyLine(key, value).c_str());
        replaced = true;
        continue;
      }
    }
    written = written && RTL_WriteLine(out, line);
  }
  // A read that failed before the end would cut the file short.
  written = written && RTL_Eof(in) == 1;
  if (written && !replaced) {
    if (!entered) written = RTL_WriteLine(out, ("[" + std::string(section) + "]").c_str());
    written = written && RTL_WriteLine(out, KeyLine(key, value).c_str());
  }
  RTL_Close(in);
  // The close stands first in the condition so that it runs even after a failed write.
  written = RTL_Close(out) == 0 && written;
  if (written) {
    // The old file goes first to free its name for the rename.
    RTL_Delete(ini_path.c_str());
    written = RTL_Rename(temporary.c_str(), ini_path.c_str()) == 0;
  }
  if (!written) RTL_Delete(temporary.c_str());
  return written;
}

}  // namespace

bool INI_PutString(const char* section, const char* key, const char* value) {
  bool written = Rewrite(section, key, value);
  // Cleared here rather than in Rewrite, so that its early returns are covered too.
  SETUP_State().critical_error = false;
  return written;
}
