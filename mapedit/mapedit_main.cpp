// Entry of the map editor program.
#include "mapedit/editor_program.h"
#include "platform/host/sdl/sdl_host.h"
#include "platform/pc.h"
#include "platform/process_exit.h"

int main(int argc, char** argv)
{
    PlatformStart(PlatformSettingsFromEnvironment(argc, argv, MakeSdlHost));
    PlatformExit(EditorMain(argc, argv));
}
