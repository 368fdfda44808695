// Entry of the installer program.
#include "platform/host/sdl/sdl_host.h"
#include "platform/pc.h"
#include "platform/process_exit.h"
#include "setup/setup_program.h"

// PlatformStart has to come before SETUP_Main, whose result becomes the exit code of the process.
int main(int argc, char** argv) {
  PlatformStart(PlatformSettingsFromEnvironment(argc, argv, MakeSdlHost));
  PlatformExit(SETUP_Main(argc, argv));
}
