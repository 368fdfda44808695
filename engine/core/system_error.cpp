// The system-error exit: text mode, the message, files written out and
// synced, exit code 255 through the platform's process exit.
#include "engine/core/system_error.h"

#include "platform/bios/video_bios.h"
#include "platform/console.h"
#include "platform/dos/dos_services.h"
#include "platform/pc.h"
#include "platform/process_exit.h"

void SystemError(const char* text)
{
    if (PlatformRunning()) {
        BiosSetVideoMode(static_cast<uint8_t>(VideoMode::Text80x25));
    }
    ConsolePrintf("\n\nSYSTEM ERROR:\n\n%s\n\n\n", text);
    if (PlatformRunning()) {
        DosDiskReset();
    }
    PlatformExit(255);
}
