// The sheets, one after another, on the data tool's engine.
#include "tools/sheets/sheets_run.h"

#include "engine/core/base_error.h"
#include "platform/console.h"
#include "tools/mkdata/tool_run.h"
#include "tools/sheets/economy_art_sheet.h"
#include "tools/sheets/font_sheet.h"
#include "tools/sheets/gui_art_sheets.h"
#include "tools/sheets/texture_sheets.h"

// Starts the engine, then draws the sheets in turn and folds their results into one exit code. A
// sheet that cannot be written does not stop the later ones, but a BASE_ERROR ends the run.
int DrawSheets(const std::filesystem::path& folder)
{
    try {
        StartToolEngine();
        bool written = DrawFontSheet(folder);
        // The call stands left of && so that it runs even after a failure; the other way round it
        // would be skipped.
        written = DrawTexturePageSheets(folder) && written;
        written = DrawTerrainViewSheets(folder) && written;
        written = DrawGuiDesktopSheet(folder) && written;
        written = DrawGuiPiecesSheet(folder) && written;
        written = DrawEconomyArtSheet(folder) && written;
        return written ? 0 : 1;
    } catch (const BASE_ERROR& error) {
        ConsolePrintf("sheets: %s\n", error.what());
        return 1;
    }
}
