// The driver configuration files: what installs, what is off, what is
// malformed (named with its file and line).
#include "platform/sound/driver_ini.h"

#include <gtest/gtest.h>

namespace {

using Result = DriverConfig::Result;

// The rate matters only in rows that install; malformed rows carry 0 as a filler. The error is
// compared in every row and is empty unless the row is malformed.
struct IniCase {
  DriverKind kind;
  const char* text;
  Result result;
  uint32_t rate_hz;
  const char* error;
};

// The rates 999 and 44101 sit just outside the accepted range on either side. The row with
// RATE=22050x also has no DRIVER line, yet expects the rate error, because parsing stops at the
// first fault.
TEST(DriverIni, Table) {
  const IniCase cases[] = {
      {DriverKind::Xmidi, "[MDI]\r\nDRIVER=SYNTH\r\n", Result::Installed, 22050, ""},
      {DriverKind::Digital, "[DIG]\r\nDRIVER=MIXER\r\nRATE=11025\r\n", Result::Installed, 11025, ""},
      {DriverKind::Digital, "\n[DIG]\nDRIVER = MIXER \n", Result::Installed, 22050, ""},
      {DriverKind::Xmidi, "[MDI]\r\nDRIVER=NONE\r\n", Result::NotConfigured, 22050, ""},
      {DriverKind::Xmidi, "[DIG]\r\nDRIVER=SYNTH\r\n", Result::Malformed, 0, "MDI.INI line 1: expected [MDI]"},
      {DriverKind::Xmidi, "[MDI]\r\nDRIVER=MIXER\r\n", Result::Malformed, 0, "MDI.INI line 2: unknown driver MIXER"},
      {DriverKind::Digital, "[DIG]\r\nDRIVER=MIXER\r\nRATE=999\r\n", Result::Malformed, 0,
       "DIG.INI line 3: RATE must be 1000 to 44100"},
      {DriverKind::Digital, "[DIG]\r\nDRIVER=MIXER\r\nRATE=44101\r\n", Result::Malformed, 0,
       "DIG.INI line 3: RATE must be 1000 to 44100"},
      {DriverKind::Digital, "[DIG]\r\nRATE=22050x\r\n", Result::Malformed, 0,
       "DIG.INI line 2: RATE must be 1000 to 44100"},
      {DriverKind::Xmidi, "[MDI]\r\nRATE=22050\r\n", Result::Malformed, 0, "MDI.INI line 2: unknown key RATE"},
      {DriverKind::Xmidi, "[MDI]\r\nDRIVER\r\n", Result::Malformed, 0, "MDI.INI line 2: expected KEY=VALUE"},
      {DriverKind::Digital, "[DIG]\r\n", Result::Malformed, 0, "DIG.INI line 2: no DRIVER line"},
      {DriverKind::Digital, "", Result::Malformed, 0, "DIG.INI line 1: no DRIVER line"},
  };
  for (const IniCase& c : cases) {
    DriverConfig config = ParseDriverIni(c.kind, DriverIniName(c.kind), c.text);
    // The file's text is added to each failure message, since the rows have no names of their own.
    EXPECT_EQ(config.result, c.result) << c.text;
    EXPECT_EQ(config.error, c.error) << c.text;
    // A malformed result still holds the parser's default rate or one read before the fault, so
    // comparing it with the table's 0 would fail.
    if (c.result == Result::Installed) {
      EXPECT_EQ(config.rate_hz, c.rate_hz) << c.text;
    }
  }
}

}  // namespace
