// The editor's start-up in its order, the frame loop and the shutdown. An
// engine error anywhere inside ends the program with its text; the objects
// made so far are given back on the way out.
#include "mapedit/editor_program.h"

#include <cstdio>
#include <memory>
#include <string>

#include "engine/core/base_error.h"
#include "engine/core/dos_utils.h"
#include "engine/core/file.h"
#include "engine/core/random.h"
#include "engine/devices/event_manager.h"
#include "engine/devices/mouse_driver.h"
#include "engine/devices/timer.h"
#include "engine/gfx/clip.h"
#include "engine/gfx/engine_resources.h"
#include "engine/gfx/palette.h"
#include "engine/gfx/picture_file.h"
#include "engine/gfx/screen.h"
#include "mapedit/desktop/editor_builds.h"
#include "mapedit/desktop/editor_desktop.h"
#include "mapedit/desktop/editor_desktop_hooks.h"
#include "mapedit/desktop/editor_desktop_window.h"
#include "mapedit/desktop/editor_resource_set.h"
#include "mapedit/desktop/editor_startup_data.h"
#include "mapedit/editor_resolution.h"
#include "mapedit/editor_window_registration.h"
#include "mapedit/tools/refresh_countdown.h"
#include "mapedit/tools/tool_brush.h"
#include "mapedit/tools/tool_pace.h"
#include "mapedit/world/editor_random.h"
#include "mapedit/world/world_holder.h"
#include "platform/console.h"
#include "session/command_line.h"
#include "session/game_startup.h"
#include "session/heap_report.h"
#include "session/mouse_report.h"
#include "ui/desktop/game_desktop.h"
#include "ui/landscape/map_view.h"
#include "ui/landscape/object_painters.h"
#include "world/control/game_control_block.h"

namespace {

constexpr const char* kEditorArchive = "data\\editres";
constexpr const char* kStartPicture = "gfx\\pics\\setup901.lbm";
/// The start picture stays 600 ms: 36 ticks of the 60 Hz counter.
constexpr uint32_t kStartPictureTicks = 36;
constexpr int16_t kPlaceholderSide = 8;
constexpr int16_t kEnglish = 0;

// Passed on without a count, so the null entry has to stay last.
const char* const kHelpWords[] = {"?", nullptr};

/// Every look-up on an additional search directory goes ahead.
uint16_t AllowSearch(const char* /*directory*/) { return 1; }

void AddCurrentDirectory()
{
    const int drive = GetCurrentDrive();
    std::string directory;
    if (!GetCurrentDir(drive, &directory)) return;
    // Drives count from 1: drive 3 gives 'C', and the search path becomes "C:" followed by the
    // directory.
    std::string path(1, char('A' + drive - 1));
    path += ":";
    path += directory;
    engine::FILE::AddSearchDir(path.c_str());
}

void ShowStartPicture()
{
    std::unique_ptr<PICTURE_FILE> picture(LoadPictureFile(kStartPicture));
    const CLIP* clip = picture->GetClip();
    const SCREEN* screen = CurrentScreen();
    if (clip != nullptr && screen != nullptr) {
        const RECT area = screen->Area();
        // Centres the picture: 320 pixels on a 640 wide screen start at (640 - 320) / 2 = 160. A
        // picture larger than the screen gets a negative start.
        clip->CopyToScreen(int16_t((area.w - clip->Width()) / 2), int16_t((area.h - clip->Height()) / 2));
    }
    // Colours and wait do not depend on the clip, so the start-up takes as long when nothing could
    // be drawn.
    PALETTE::SetDAC(*picture->GetPalette(), 0, 0, 256, false);
    WaitTicks(kStartPictureTicks);
}

/// The search filter and the engine archive, given back however the
/// program ends.
class EDITOR_SERVICES {
public:
    EDITOR_SERVICES() { engine::FILE::InstallSearchFilter(AllowSearch); }
    ~EDITOR_SERVICES()
    {
        // The filter is installed from the start but the archive is opened much later, so the flag
        // tells whether there is one to close.
        if (engine_archive) CloseEngineResources();
        engine::FILE::RemoveSearchFilter();
    }
    EDITOR_SERVICES(const EDITOR_SERVICES&) = delete;
    EDITOR_SERVICES& operator=(const EDITOR_SERVICES&) = delete;

    bool engine_archive = false;
};

/// The editor's window makers, registered for as long as the desktop lives.
class EDITOR_WINDOWS {
public:
    // Has to be declared after the desktop: it is then destroyed first, and the export host made
    // here never outlives the desktop it refers to.
    explicit EDITOR_WINDOWS(EDITOR_DESKTOP& desktop) { RegisterEditorWindows(desktop); }
    ~EDITOR_WINDOWS() { UnregisterEditorWindows(); }
    EDITOR_WINDOWS(const EDITOR_WINDOWS&) = delete;
    EDITOR_WINDOWS& operator=(const EDITOR_WINDOWS&) = delete;
};

void RunFrameLoop(EDITOR_DESKTOP& desktop, WORLDHOLDER& world)
{
    bool close = false;
    TOOL_PACE tool_pace;
    while (!close) {
        MapViewsUpdate();
        // Poll stands on the left of the || so that it is called on every pass. A close request
        // does not cut the pass short; the loop ends at its next test.
        close = desktop.Poll() || close;
        EventManager()->Pump();
        desktop.StepCyclers(false);
        world.AdvanceAnimationPhases(1);
        OBJECT_PAINT.animation = world.Phase8();
        // Zero means idle, and the first test keeps the counter from running below it. Set to 2,
        // it drops to 1 on one pass and recentres the view on the next.
        if (EDITOR_REFRESH_COUNTDOWN != 0 && --EDITOR_REFRESH_COUNTDOWN == 0) RecentreMainView();
        // Paced by the tick counter, not by passes, so a fast loop does not make the tool work
        // faster.
        if (tool_pace.Due(TickCount())) ToolDriver(EDITOR_RANDOM);
    }
}

int RunEditor(int argc, char** argv)
{
    // The same seed on each run, so the tools' random numbers start from the same point.
    EDITOR_RANDOM = RANDOM(EDITOR_RANDOM_SEED);
    try {
        GAME_STARTUP startup;
        // A help request is dealt with here, before the heap is reported. Its exit code 0 does not
        // come from this function, whose returns all give 1.
        COMMAND_LINE command_line(argc, argv, {kHelpWords, PrintEditorHelp, PrintEditorBanner});
        AddCurrentDirectory();
        ReportHeapSize(false);
        MOUSE_DRIVER_HOOK mouse_hook;
        if (!MouseDriverPresent()) {
            ConsoleWrite("\n\nERROR: No mousedriver detected!\n");
            return 1;
        }
        ReportMouseDriver();
        // Declared before the desktop and the resource set, so it is destroyed after them and the
        // engine archive stays open while they are taken down.
        EDITOR_SERVICES services;
        const uint16_t resolution = ReadEditorResolution();
        CLIP placeholder(kPlaceholderSide, kPlaceholderSide);
        placeholder.Clear(0);
        UseEditorBuilds();
        EDITOR_STARTUP_DATA startup_data(kEnglish);
        // Set before the resource set is made, since the graphics it holds depend on the climate.
        CURRENT_CLIMATE = 0;
        EDITOR_DESKTOP desktop{int16_t(resolution)};
        ShowStartPicture();
        OpenEngineResources(false, kEditorArchive);
        // Set only once the opening has returned; if it throws, the flag stays false and nothing
        // is closed.
        services.engine_archive = true;
        EDITOR_RESOURCE_SET resources(*desktop.Palette());
        WORLDHOLDER world(EditorWorldHooks(desktop, resources));
        if (desktop.Screen() != nullptr) desktop.Screen()->Clear(0);
        desktop.ApplyPalette();
        InstallEditorDesktopHooks();
        // The makers must be in place before the window tree is built, because a kind without one
        // is refused.
        EDITOR_WINDOWS windows(desktop);
        desktop.BuildWindowTree();
        RunFrameLoop(desktop, world);
        // Reached only when the loop ends normally. It runs while the makers, the world and the
        // resources still exist; they go at the end of the block, in reverse order of declaration.
        desktop.DestroyWindowTree();
    } catch (const BASE_ERROR& error) {
        // By now unwinding has destroyed everything made inside the try block, the desktop
        // included, so the text is written after the editor's screen objects are gone.
        ConsolePrintf("OUTER MAIN LOOP ERROR: %s!\n", error.what());
        return 1;
    }
    // A normal end gives 1 as well, so the exit code does not tell it from an error; the
    // end-to-end tests expect this.
    return 1;
}

}  // namespace

// The version macro is joined to its neighbours at compile time and so must be a string literal.
void PrintEditorBanner() { ConsoleWrite("Flagstone map editor version " FLAGSTONE_VERSION "\n"); }

void PrintEditorHelp()
{
    ConsoleWrite("\n\n");
    PrintEditorBanner();
    static const char* const lines[] = {
        "\n",
        "\n",
        "HEAP_MIN_SIZE=bytes: Minimum size of game heap.\n",
        "HEAP_MAX_SIZE=bytes: Maximum size of game heap.\n",
        "LEAVE_AVAILABLE=bytes: XMS Memory to leave available.\n",
        "SYS_LOG_ON: Enable system log file.\n",
        "\n",
    };
    for (const char* line : lines) ConsoleWrite(line);
}

int EditorMain(int argc, char** argv) { return RunEditor(argc, argv); }
