// Puts the editor's windows into its desktop's window factory and shows
// world-file failures to the map maker, so a failed load, save or export
// leaves the editor running with its world.
#pragma once

#include <string>

class EDITOR_DESKTOP;

/// Registers the maker of every editor window kind; the picture export
/// window draws through `desktop`, which must outlive the registration.
void RegisterEditorWindows(EDITOR_DESKTOP& desktop);
/// Removes the makers again (the export host goes with the desktop).
void UnregisterEditorWindows();

/// A small window on the editor's desktop with the reason a file was not
/// read or written, under the title text `title_id`.
void ShowEditorMessage(int title_id, const std::string& message);
