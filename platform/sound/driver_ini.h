// The driver configuration files that the sound library installs its drivers
// from: "MDI.INI" ([MDI], DRIVER=SYNTH or NONE) and "DIG.INI" ([DIG],
// DRIVER=MIXER or NONE, RATE=1000-44100), CR LF or LF lines.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

enum class DriverKind : uint8_t { Xmidi, Digital };

struct DriverConfig {
  enum class Result : uint8_t { Installed, NotConfigured, Malformed };
  Result result = Result::NotConfigured;
  uint32_t rate_hz = 22050;
  /// For a malformed file: "FILE line N: reason".
  std::string error;
};

/// Reads the configuration of one driver kind from the text of its file
/// (`file_name` names it in errors). Text that holds DRIVER=NONE is not
/// configured.
DriverConfig ParseDriverIni(DriverKind kind, std::string_view file_name, std::string_view text);

/// The file name of a driver kind's configuration ("MDI.INI", "DIG.INI").
const char* DriverIniName(DriverKind kind);
