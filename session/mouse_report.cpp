// The mouse driver's description on the console.
#include "session/mouse_report.h"

#include "engine/devices/mouse_driver.h"
#include "platform/console.h"

namespace {

const char* MouseTypeLine(uint8_t type)
{
    switch (type) {
    case 1:
        return "Mouse type: Bus.\n";
    case 2:
        return "Mouse type: Serial.\n";
    case 3:
        return "Mouse type: Inport.\n";
    case 4:
        return "Mouse type: PS2.\n";
    default:
        return "Mouse type: No driver installed or unknown type.\n";
    }
}

const char* MousePortLine(uint8_t port)
{
    switch (port) {
    case 0:
        return "Mouse port: Mouse on COM1 detected.\n";
    case 1:
        return "Mouse port: Mouse on COM2 detected.\n";
    case 100:
        return "Mouse port: PS2 mouse detected.\n";
    default:
        return "Mouse port: Unknown mouse interrupt.\n";
    }
}

/// Drivers give their version as two BCD bytes (8.20 as 08h, 20h); shown
/// as decimal numbers they would read "8.32".
int FromBcd(uint8_t bcd) { return (bcd >> 4) * 10 + (bcd & 0x0F); }

}  // namespace

void ReportMouseDriver()
{
    uint8_t major = 0;
    uint8_t minor = 0;
    if (MouseDriverVersion(&major, &minor))
        ConsolePrintf("Mouse driver: Version %2.1d.%2.2d.\n", FromBcd(major), FromBcd(minor));
    else
        ConsoleWrite("Mouse driver: No version.\n");
    ConsoleWrite(MouseTypeLine(MouseDriverType()));
    ConsoleWrite(MousePortLine(MouseDriverPort()));
}
