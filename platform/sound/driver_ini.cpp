// The driver configuration reader: one section, known keys only, every
// fault named with its file and line.
#include "platform/sound/driver_ini.h"

#include <charconv>

#include "platform/sound/sample_voice.h"

namespace {

// A carriage return is stripped only at the end, which makes CR LF lines equal to LF lines and a
// bare CR line empty.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

}  // namespace

const char* DriverIniName(DriverKind kind) { return kind == DriverKind::Xmidi ? "MDI.INI" : "DIG.INI"; }

DriverConfig ParseDriverIni(DriverKind kind, std::string_view file_name, std::string_view text) {
  const std::string_view section = kind == DriverKind::Xmidi ? "[MDI]" : "[DIG]";
  const std::string_view driver_name = kind == DriverKind::Xmidi ? "SYNTH" : "MIXER";
  DriverConfig config;
  int line_number = 0;
  bool in_section = false;
  bool has_driver = false;
  bool driver_none = false;
  // The line number is captured by reference, so the message names the line being read at the
  // moment of failure.
  auto fail = [&](const std::string& reason) {
    config.result = DriverConfig::Result::Malformed;
    config.error = std::string(file_name) + " line " + std::to_string(line_number) + ": " + reason;
    return config;
  };
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = Trim(text.substr(0, end));
    // A last line without a newline takes all the remaining text, which ends the loop.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++line_number;
    if (line.empty()) continue;
    // The first line that isn't blank must be the section name. A second section line would be
    // read as a setting and refused for want of an equals sign.
    if (!in_section) {
      if (line != section) return fail("expected " + std::string(section));
      in_section = true;
      continue;
    }
    size_t equals = line.find('=');
    if (equals == std::string_view::npos) return fail("expected KEY=VALUE");
    std::string_view key = Trim(line.substr(0, equals));
    std::string_view value = Trim(line.substr(equals + 1));
    if (key == "DRIVER") {
      if (value == "NONE") {
        // NONE wins over a valid driver line before or after it, since nothing clears this flag.
        driver_none = true;
      } else if (value != driver_name) {
        return fail("unknown driver " + std::string(value));
      }
      has_driver = true;
    } else if (key == "RATE" && kind == DriverKind::Digital) {
      uint32_t rate = 0;
      auto [rest, error] = std::from_chars(value.data(), value.data() + value.size(), rate);
      // The number must fill the whole value: in "22050x" parsing stops at the x and the line is
      // refused. A number too big for 32 bits comes back as an error.
      if (error != std::errc() || rest != value.data() + value.size() || rate < SampleVoice::kMinRateHz ||
          rate > SampleVoice::kMaxRateHz) {
        return fail("RATE must be 1000 to 44100");
      }
      config.rate_hz = rate;
    } else {
      return fail("unknown key " + std::string(key));
    }
  }
  if (!has_driver) {
    ++line_number;
    return fail("no DRIVER line");
  }
  config.result = driver_none ? DriverConfig::Result::NotConfigured : DriverConfig::Result::Installed;
  return config;
}
