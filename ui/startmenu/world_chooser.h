// WORLD_CHOOSER: the dialog of the start menu in which the player picks the
// map of a free game from one of three folders. It previews the selected
// file's header (title, info text or the editor's verdict, size) and hands
// the chosen file's path to the start menu.
#pragma once

#include <cstdint>
#include <string>

#include "engine/gui/framed_window.h"
#include "world/map/map_header.h"

class FILE_LIST_BOX;
class SCROLL_BAR;
class STRING_LABEL;

/// The commands between the chooser and the start menu.
enum WORLD_CHOOSER_COMMAND : uint16_t {
    chooser_ok = 12806,
    chooser_cancel = 12807,
    chooser_first_source = 12810,
    /// To the start menu: the chosen world is damaged; the argument is the
    /// file error's text.
    chooser_refused = 12814,
};

/// A folder of world files the chooser can list.
struct WORLD_SOURCE {
    const char* pattern;
    const char* folder;
};
inline constexpr int WORLD_SOURCE_COUNT = 3;
extern const WORLD_SOURCE WORLD_SOURCES[WORLD_SOURCE_COUNT];

/// The three preview lines of a world file.
struct WORLD_PREVIEW {
    std::string lines[3];
    bool valid = false;         ///< the file is a world file
    bool check_failed = false;  ///< the editor's world check failed
    /// The file error that reading the whole world gave, as a game started
    /// on it reads it; empty when the world reads whole.
    std::string damage;
};
/// Reads the magic and header of `path`, read-only: a file that is short,
/// unreadable or of another format previews as "INVALID", "HEADER", "". A
/// world file whose header reads but whose world does not previews with
/// its title, the damaged-world text and its size, and holds the error.
WORLD_PREVIEW PreviewWorldFile(const char* path);

/// Fills the list with the files of `folder` that match `pattern` ("*.ext"):
/// each entry is the file's whole name without that extension, sorted. A
/// folder that cannot be listed leaves the list empty.
void FillFileList(FILE_LIST_BOX& list, const char* pattern, const char* folder);

class WORLD_CHOOSER : public DIALOG_WINDOW {
public:
    /// Centred on `screen`, listing source 1.
    explicit WORLD_CHOOSER(const RECT& screen);

    intptr_t Command(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b) override;
    /// Right presses and keys are ignored, so Esc and a right click leave
    /// the chooser open.
    int HandleEvent(GUI_ELEMENT* sender, uint16_t type, OBJECT* data, intptr_t arg) override;

    /// Lists the source's folder and previews the entry its list selects, so
    /// that OK never takes a world whose header was not read.
    void SetSource(int source);
    void ShowHeader(const char* path);
    /// Folder, "\", the selected entry and the extension; empty without a
    /// selected entry.
    std::string SelectedPath();

    int Source() const { return source_; }
    FILE_LIST_BOX* List() const { return list_; }
    const WORLD_PREVIEW& Preview() const { return preview_; }
    const char* InfoLine(int n) const;

private:
    /// ShowHeader of the selected entry; nothing without one.
    void PreviewSelected();

    FILE_LIST_BOX* list_ = nullptr;
    SCROLL_BAR* scroll_bar_ = nullptr;
    STRING_LABEL* info_[3] = {};
    int source_ = 1;
    WORLD_PREVIEW preview_;
};
