// The window factory and the window operations by kind: counts, remembered
// places, the mission text's priority, construction errors, text and help
// files, pause and screenshots.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/base_error.h"
#include "engine/core/game_values.h"
#include "engine/gui/framed_window.h"
#include "engine/gui/panel.h"
#include "engine/gui/text_view.h"
#include "platform/console.h"
#include "ui/desktop/desktop_test_support.h"
#include "ui/landscape/view_window.h"
#include "world/world_values.h"

namespace {

// Drives the desktop's window operations through small makers and window classes defined here, and
// checks the results in window pointers, open counts, console text and files. The fixture empties
// the maker table before and after a test, and tests then register the makers they want under
// chosen kinds. Closing a window is completed by DeleteClosedWindows, which tests call before they
// count windows. Some helpers report through globals or a static flag, so a test that uses those
// sets them itself.
class TEST_ERROR : public BASE_ERROR {
public:
    // The factory prints this text, and the construction-error test compares the whole console
    // line with it.
    const char* what() const override { return "the test window broke"; }
};

constexpr int16_t kWindowW = 200;
constexpr int16_t kWindowH = 150;

/// A plain dialog of the given size, centred as game windows place themselves.
DIALOG_WINDOW* PlainWindow(GAME_DESKTOP& desktop)
{
    RECT rect{0, 0, kWindowW, kWindowH};
    return new DIALOG_WINDOW(desktop.CentreRect(rect), 100, frame_close_icon, nullptr);
}

GUI_WINDOW* MakePlain(GAME_DESKTOP& desktop, int32_t, int32_t, int32_t)
{
    return PlainWindow(desktop);
}

// Filled from inside MakeBroken, because CreatingDesktop is null again by the time CreateWindow
// returns.
GAME_DESKTOP* desktop_seen_by_maker = nullptr;

/// Registers a tooltip line and an update window, then fails, as a window
/// that registers itself early and meets a missing picture later would.
GUI_WINDOW* MakeBroken(GAME_DESKTOP& desktop, int32_t, int32_t, int32_t)
{
    desktop_seen_by_maker = CreatingDesktop();
    DIALOG_WINDOW* window = PlainWindow(desktop);
    TEXT_LABEL* line = new TEXT_LABEL(RECT{0, 0, 50, 10}, -1, 0, 0);
    window->AddChild(line);
    desktop.AddTooltipLine(line);
    desktop.AddUpdateWindow(window);
    // The factory never receives this pointer, so the maker frees the window itself. The desktop's
    // tooltip and update lists still hold what was added above, which is what the factory has to
    // trim.
    delete window;
    throw TEST_ERROR();
}

// Reports Busy until a test sets confirmed, and counts the calls to ShowText. It derives from both
// classes because the desktop finds a GUI_WINDOW by kind and then casts it across to the role.
class MISSION_BOX : public DIALOG_WINDOW, public DESKTOP_WINDOW_ROLE {
public:
    explicit MISSION_BOX(GAME_DESKTOP& desktop)
    {
        RECT rect{0, 0, kWindowW, kWindowH};
        Init(desktop.CentreRect(rect), 101, 0, nullptr);
    }
    bool Busy() const override { return !confirmed; }
    void ShowText() override { ++shown; }
    bool confirmed = false;
    int shown = 0;
};

GUI_WINDOW* MakeMissionBox(GAME_DESKTOP& desktop, int32_t, int32_t, int32_t)
{
    return new MISSION_BOX(desktop);
}

class DEMOLISH_BOX : public DIALOG_WINDOW, public DESKTOP_WINDOW_ROLE {
public:
    explicit DEMOLISH_BOX(GAME_DESKTOP& desktop)
    {
        RECT rect{0, 0, kWindowW, kWindowH};
        Init(desktop.CentreRect(rect), 102, 0, nullptr);
    }
    bool Busy() const override { return busy; }
    // Static, so that a test can choose the answer before the factory makes the window. The value
    // outlives the window and the test.
    static inline bool busy = false;
};

GUI_WINDOW* MakeDemolishBox(GAME_DESKTOP& desktop, int32_t, int32_t, int32_t)
{
    return new DEMOLISH_BOX(desktop);
}

// The fixture does not reset this counter, so the test that reads it sets it to zero first.
int building_windows_made = 0;

GUI_WINDOW* MakeBuildingWindow(GAME_DESKTOP& desktop, uint16_t)
{
    // The building number is ignored: windows for different buildings look alike, and only the
    // desktop's own entries tell them apart.
    ++building_windows_made;
    return PlainWindow(desktop);
}

class WINDOW_MANAGER_TEST : public DESKTOP_TEST {
protected:
    void SetUp() override
    {
        DESKTOP_TEST::SetUp();
        ClearWindowMakers();
        // Several tests compare the complete console output, so text left from earlier must be
        // gone.
        ConsoleClearRawOutput();
        desktop_seen_by_maker = nullptr;
    }
    void TearDown() override
    {
        // Makers are held as plain function pointers in a shared table, so they are cleared here
        // to keep them from the next test.
        ClearWindowMakers();
        DESKTOP_TEST::TearDown();
    }
};

TEST_F(WINDOW_MANAGER_TEST, AKindOpensOnceAndComesBackWhereItWasClosedWithItsOwnSize)
{
    MakeGame();
    GAME_DESKTOP& desktop = OneDesktop();
    RegisterWindowMaker(1, &MakePlain);
    ASSERT_EQ(desktop.CreateWindow(1, 0, 0, 0), 1);
    EXPECT_EQ(desktop.CreateWindow(1, 0, 0, 0), 0) << "one window per kind";
    EXPECT_EQ(desktop.KindRecord(1).open_count, 1);
    GUI_WINDOW* window = desktop.FindWindow(1);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(desktop.FocusedWindow(), window);
    window->MoveTo(30, 40);
    // The window is closed 220 wide but made 200 wide. The two widths differ so that the last
    // check can tell a restored size from the maker's own.
    window->Resize(kWindowW + 20, kWindowH);
    desktop.CloseWindow(1);
    desktop.DeleteClosedWindows();
    EXPECT_EQ(desktop.FindWindow(1), nullptr);
    EXPECT_EQ(desktop.KindRecord(1).open_count, 0);
    EXPECT_EQ(desktop.KindRecord(1).remembered, 1);
    EXPECT_EQ(desktop.OpenWindowCount(), 0u);

    ASSERT_EQ(desktop.CreateWindow(1, 0, 0, 0), 1);
    // The maker centres its window, so (30, 40) can only come from the remembered record.
    const RECT again = desktop.FindWindow(1)->Rect();
    EXPECT_EQ(again.x, 30);
    EXPECT_EQ(again.y, 40);
    EXPECT_EQ(again.w, kWindowW) << "the width is remembered but not applied";
}

TEST_F(WINDOW_MANAGER_TEST, OpenWindowTogglesAndRestoresAnIconifiedWindow)
{
    MakeGame();
    GAME_DESKTOP& desktop = OneDesktop();
    RegisterWindowMaker(2, &MakePlain);
    desktop.OpenWindow(2);
    GUI_WINDOW* window = desktop.FindWindow(2);
    ASSERT_NE(window, nullptr);
    window->Command(&desktop, gui_command_iconify, 0, 0);
    ASSERT_TRUE(window->IsIconified());
    desktop.OpenWindow(2);
    EXPECT_FALSE(window->IsIconified()) << "an iconified window is restored, not closed";
    // The same call now meets a window that is open and not iconified, and closes it.
    desktop.OpenWindow(2);
    desktop.DeleteClosedWindows();
    EXPECT_EQ(desktop.FindWindow(2), nullptr);
}

TEST_F(WINDOW_MANAGER_TEST, KindsWithoutWindowsAreRefusedQuietlyAndUnregisteredOnesWithTheErrorText)
{
    MakeGame();
    GAME_DESKTOP& desktop = OneDesktop();
    // 9 and 11 are the ends of one refused range, 27 is the end of the game, and 32 and above are
    // refused whether by the kind count or by KindWithoutWindow. None of them may print anything.
    for (uint16_t kind : {9, 11, 27, 32, 49, 50, 300}) EXPECT_EQ(desktop.CreateWindow(kind, 0, 1, 0), 0) << kind;
    EXPECT_EQ(ConsoleRawOutput(), "");
    // Kind 13 lies outside the refused kinds and has no maker after SetUp, so it takes the path
    // that prints.
    EXPECT_EQ(desktop.CreateWindow(13, 0, 0, 0), 0);
    EXPECT_EQ(ConsoleRawOutput(), "GUI WINDOW ERROR: window kind 13 has no window!\n");
    // The refusal returns from inside the marked block, and the mark must be cleared there as
    // well.
    EXPECT_EQ(CreatingDesktop(), nullptr);
}

TEST_F(WINDOW_MANAGER_TEST, AConstructionErrorIsPrintedAndLeavesNothingRegistered)
{
    MakeGame();
    GAME_DESKTOP& desktop = OneDesktop();
    RegisterWindowMaker(12, &MakeBroken);
    // Taken before the failing call, so that the test compares against whatever the desktop
    // already holds rather than against zero.
    const uint32_t lines = desktop.TooltipLineCount();
    const uint32_t ticked = desktop.UpdateWindowCount();
    EXPECT_EQ(desktop.CreateWindow(12, 0, 0, 0), 0);
    EXPECT_EQ(desktop_seen_by_maker, &desktop) << "the maker finds its desktop while it builds";
    EXPECT_EQ(CreatingDesktop(), nullptr) << "cleared on the error path too";
    EXPECT_EQ(ConsoleRawOutput(), "GUI WINDOW ERROR: the test window broke!\n");
    EXPECT_EQ(desktop.TooltipLineCount(), lines) << "no dangling tooltip line";
    EXPECT_EQ(desktop.UpdateWindowCount(), ticked) << "no dangling update window";
    EXPECT_EQ(desktop.KindRecord(12).open_count, 0);
    // The tooltip and update calls put the two lists to use after the error; a leftover entry
    // would lead them to the deleted window.
    desktop.ShowTooltip(7, 1);
    desktop.Update();
}

TEST_F(WINDOW_MANAGER_TEST, AMissionTextClosesEverythingPausesAndKeepsOtherWindowsOut)
{
    MakeGame();
    GAME_DESKTOP& desktop = OneDesktop();
    RegisterWindowMaker(0, &MakePlain);
    RegisterWindowMaker(window_kind::mission_text, &MakeMissionBox);
    // An ordinary window is opened first so that the mission text has something to close.
    ASSERT_EQ(desktop.CreateWindow(0, 0, 0, 0), 1);
    desktop.ShowMissionText(0x20001, -1, 0);
    desktop.DeleteClosedWindows();
    EXPECT_EQ(desktop.FindWindow(0), nullptr);
    MISSION_BOX* box = dynamic_cast<MISSION_BOX*>(desktop.FindWindow(window_kind::mission_text));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->shown, 1);
    EXPECT_EQ(GAME_PAUSED, 1);
    EXPECT_NE(desktop.PauseLabel(), nullptr);
    EXPECT_TRUE(desktop.MissionTextOpen());
    // Kind 0 has a maker and is no longer open, so only the mission text can be the cause of this
    // refusal.
    EXPECT_EQ(desktop.CreateWindow(0, 0, 0, 0), 0) << "nothing opens over a mission text";
    EXPECT_EQ(ConsoleRawOutput(), "");
    // Confirming changes only the Busy answer; the window itself stays, yet MissionTextOpen turns
    // false.
    box->confirmed = true;
    EXPECT_FALSE(desktop.MissionTextOpen());
    // Confirming the box does not end the pause, so the game is resumed explicitly.
    ResumeGame();
    EXPECT_EQ(GAME_PAUSED, 0);
    EXPECT_EQ(desktop.PauseLabel(), nullptr);
}

TEST_F(WINDOW_MANAGER_TEST, ABuildingHasOneWindowWhichClosesWithItAndTakesAnIdleDemolishWindowAlong)
{
    MakeGame();
    GAME_DESKTOP& desktop = OneDesktop();
    RegisterBuildingWindowMaker(&MakeBuildingWindow);
    RegisterWindowMaker(window_kind::demolish, &MakeDemolishBox);
    building_windows_made = 0;
    desktop.OpenBuildingWindow(5);
    desktop.OpenBuildingWindow(6);
    ASSERT_EQ(desktop.Windows().Count(), 2u);
    // Building 5's window was opened first and is found at the tail, behind the later one for
    // building 6.
    GUI_WINDOW* fifth = static_cast<GUI_WINDOW*>(desktop.Windows().Last());
    fifth->Command(&desktop, gui_command_iconify, 0, 0);
    desktop.OpenBuildingWindow(5);
    // Two windows were made for buildings 5 and 6; the third request must reuse the iconified one
    // and leave the counter at 2.
    EXPECT_EQ(building_windows_made, 2) << "an open building window is restored, not made again";
    EXPECT_FALSE(fifth->IsIconified());

    DEMOLISH_BOX::busy = true;
    ASSERT_EQ(desktop.CreateWindow(window_kind::demolish, 6, 0, 0), 1);
    desktop.CloseWindowsOfObject(5);
    desktop.DeleteClosedWindows();
    // Two building windows and the demolish window make three; closing building 5's leaves two.
    EXPECT_EQ(desktop.Windows().Count(), 2u) << "building 5's window went; the busy demolish window stays";
    EXPECT_NE(desktop.FindWindow(window_kind::demolish), nullptr);
    DEMOLISH_BOX::busy = false;
    // With the demolish window idle, this one call must remove both it and building 6's window,
    // which brings the count to 0.
    desktop.CloseWindowsOfObject(6);
    desktop.DeleteClosedWindows();
    EXPECT_EQ(desktop.Windows().Count(), 0u);
    // This can make a new window only if closing also dropped the old entry for building 5.
    desktop.OpenBuildingWindow(5);
    EXPECT_EQ(building_windows_made, 3) << "a closed building window is made anew";
}

TEST_F(WINDOW_MANAGER_TEST, ViewWindowsOpenUpToTwoAndOnlyOneWhenMemoryIsShort)
{
    MakeGame();
    GAME_DESKTOP& desktop = OneDesktop();
    for (uint16_t low_memory : {0, 1}) {
        SCOPED_TRACE(low_memory);
        LOW_MEMORY_MODE = low_memory;
        // Three requests are one more than the larger limit. With low_memory 0 the third is
        // dropped, with 1 the second and third are.
        for (int i = 0; i < 3; ++i) desktop.OpenViewWindow(8, 6, view_window_mode::fixed);
        EXPECT_NE(desktop.FindWindow(window_kind::first_view), nullptr);
        EXPECT_EQ(desktop.FindWindow(window_kind::second_view) != nullptr, low_memory == 0);
        desktop.CloseWindow(window_kind::first_view);
        desktop.CloseWindow(window_kind::second_view);
        desktop.DeleteClosedWindows();
        EXPECT_EQ(desktop.UpdateWindowCount(), 0u) << "closed view windows leave the update list";
    }
    // LOW_MEMORY_MODE is global and the loop leaves it at 1, so later tests need it put back.
    LOW_MEMORY_MODE = 0;
}

TEST_F(WINDOW_MANAGER_TEST, F1AndF2SwapTheLoadAndSaveWindows)
{
    MakeGame();
    GAME_DESKTOP& desktop = OneDesktop();
    RegisterWindowMaker(window_kind::load, &MakePlain);
    RegisterWindowMaker(window_kind::save, &MakePlain);
    // Save is opened first, so that the F1 press has to close one window as well as open the
    // other.
    PressKey(0x3C);  // F2
    EXPECT_NE(desktop.FindWindow(window_kind::save), nullptr);
    PressKey(0x3B);  // F1
    EXPECT_EQ(desktop.FindWindow(window_kind::save), nullptr);
    EXPECT_NE(desktop.FindWindow(window_kind::load), nullptr);
}

TEST_F(WINDOW_MANAGER_TEST, TextFilesOpenReadOnlyOnAWriteProtectedDrive)
{
    MakeGame();
    GAME_DESKTOP& desktop = OneDesktop();
    // The file has to be written before the protection goes on.
    std::ofstream(game_folder_ / "ROTEST.TXT") << "first line\r\nsecond line\r\n";
    ASSERT_TRUE(PlatformWriteProtectDrive('T', true));
    GUI_WINDOW* window = nullptr;
    // The error is caught and recorded rather than left to end the test, so that the protection is
    // lifted and the file removed on that path too. The fatal assertion on window waits until
    // after this.
    try {
        window = desktop.OpenTextFile(172, "ROTEST.TXT", 1, 440, 400, false);
    } catch (const BASE_ERROR& error) {
        ADD_FAILURE() << error.what();
    }
    PlatformWriteProtectDrive('T', false);
    std::filesystem::remove(game_folder_ / "ROTEST.TXT");
    ASSERT_NE(window, nullptr);
    const TEXT_VIEW* view = static_cast<TEXT_VIEWER_WINDOW*>(window)->View();
    // At least two rather than exactly two, since the line break at the end of the file may count
    // as a further line.
    ASSERT_GE(view->Count(), 2);
    EXPECT_STREQ(view->Line(0), "first line");
    EXPECT_STREQ(view->Line(1), "second line");
    EXPECT_EQ(window->Rect().w, 440);
    // OpenTextFile was called directly, not through CreateWindow, so the window is on no desktop
    // and the test must free it.
    delete window;
}

TEST_F(WINDOW_MANAGER_TEST, AMissingTextFileIsAWindowErrorAndTheGameGoesOn)
{
    MakeGame();
    GAME_DESKTOP& desktop = OneDesktop();
    RegisterDesktopWindowMakers();
    // The page has no file here, so OpenTextFile fails before it makes a viewer, and the factory
    // turns the error into a return of 0.
    EXPECT_EQ(desktop.CreateWindow(window_kind::help, 999, 0, 0), 0);
    // Only the prefix is compared, because the rest of the message comes from the error that was
    // thrown.
    EXPECT_NE(ConsoleRawOutput().find("GUI WINDOW ERROR: "), std::string::npos);
    EXPECT_EQ(desktop.OpenWindowCount(), 0u);
}

TEST_F(WINDOW_MANAGER_TEST, HelpPagesTakeTheirSizeFromTheTableAndFitTheirLines)
{
    MakeGame();
    GAME_DESKTOP& desktop = OneDesktop();
    struct CASE {
        int32_t page;
        int16_t width;
        const char* file;
    };
    // Page 7 has the default width of 280. The widths 330 and 320 differ from it, so those pages
    // must have taken theirs from the table.
    const CASE cases[] = {{7, 280, "HELP0007.ENG"}, {1002, 330, "HELP1002.ENG"}, {1009, 320, "HELP1009.ENG"}};
    std::filesystem::create_directories(game_folder_ / "DATA" / "ONLINE");
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.file);
        const std::filesystem::path host = game_folder_ / "DATA" / "ONLINE" / ("X" + std::string(c.file));
        // Written under a name of our own, then renamed, so a data set that
        // holds the page already keeps its file.
        const std::filesystem::path real = game_folder_ / "DATA" / "ONLINE" / c.file;
        const bool existed = std::filesystem::exists(real);
        // A page already in the folder is moved aside under a name with an X in front, so
        // HELP0007.ENG becomes XHELP0007.ENG until the window has been made.
        if (existed) std::filesystem::rename(real, host);
        std::ofstream(real) << "one\r\ntwo\r\nthree\r\n";
        GUI_WINDOW* window = desktop.OpenHelpPage(c.page);
        // The text is already in the viewer, so the file can go at once. Cleaning up before the
        // fatal assertion means that a failed check still leaves the folder as it was.
        std::filesystem::remove(real);
        if (existed) std::filesystem::rename(host, real);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->Rect().w, c.width);
        const TEXT_VIEW* view = static_cast<TEXT_VIEWER_WINDOW*>(window)->View();
        // The height must follow from the line count: at 10 pixels a line, three lines would give
        // 63, whatever height the table holds.
        EXPECT_EQ(window->Rect().h, view->Count() * view->LineHeight() + 33) << "fitted to its lines";
        delete window;
    }
}

TEST_F(WINDOW_MANAGER_TEST, ScreenshotsCountFromZeroAndHoldTheWholeScreen)
{
    MakeGame();
    GAME_DESKTOP& desktop = OneDesktop();
    // Draws the desktop once before any picture is taken.
    desktop.Update();
    const std::filesystem::path first = game_folder_ / "PCX00000.PCX";
    const std::filesystem::path second = game_folder_ / "PCX00001.PCX";
    PressKey(0x19, 0x10);  // Alt+P
    PressKey(0x19, 0x20);
    // Both presses must count, although their second arguments differ, and the two file names
    // follow the counter from 0 to 1.
    EXPECT_EQ(ScreenshotCounter(), 2);
    EXPECT_EQ(GAME_PAUSED, 0) << "Alt+P takes a picture, it does not pause";
    ASSERT_TRUE(std::filesystem::exists(first));
    ASSERT_TRUE(std::filesystem::exists(second));
    // Opened as binary, because text mode could alter the header bytes on some platforms.
    std::ifstream file(first, std::ios::binary);
    uint8_t header[12] = {};
    file.read(reinterpret_cast<char*>(header), sizeof header);
    EXPECT_EQ(header[0], 0x0A);
    // A PCX header stores the last column and row, low byte first, not the width and height. 639
    // is 0x027F, so byte 8 is 0x7F and byte 9 is 0x02, for a picture 640 wide; 479 likewise means
    // 480 rows.
    EXPECT_EQ(header[8] | header[9] << 8, 639) << "the whole screen";
    EXPECT_EQ(header[10] | header[11] << 8, 479);
    std::filesystem::remove(first);
    std::filesystem::remove(second);
}

}  // namespace
