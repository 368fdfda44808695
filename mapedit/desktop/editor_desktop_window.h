// The map editor's desktop window: the game desktop with the editor's
// behaviour. Its main view shows the world being edited and reports the
// node under the pointer and the left button to the tools; a bar of eleven
// buttons chooses the tool and opens the editor's windows; its keys,
// commands and window factory are the editor's own.
#pragma once

#include <cstdint>

#include "mapedit/desktop/editor_actions.h"
#include "ui/desktop/game_desktop.h"

class PICTURE_BUTTON;
class PICTURE_LABEL;

inline constexpr int EDITOR_BUTTON_COUNT = 11;
inline constexpr int EDITOR_MARKER_COUNT = 9;

class EDITOR_DESKTOP_WINDOW : public GAME_DESKTOP {
public:
    /// The whole screen on mouse 0; opens the new-map window and centres
    /// the main view on the middle of the map.
    EDITOR_DESKTOP_WINDOW();
    ~EDITOR_DESKTOP_WINDOW() override;

    void Done() override;
    intptr_t Command(GUI_ELEMENT* sender, uint16_t command, intptr_t a, intptr_t b) override;
    EVENT* KeyEvent(EVENT* event) override;
    bool Update() override;
    /// Stops the tool before a window comes to the front or is made.
    void ShowWindow(uint16_t kind) override;

    // MAP_VIEW_DESKTOP: the editor's main view.
    void SetCursorNode(int16_t x, int16_t y) override;
    void MapClick(MAP_VIEW& view, int16_t x, int16_t y) override;
    void MapRelease(MAP_VIEW& view) override;
    void PreparePainter(LANDSCAPE_PAINTER& painter) const override;
    bool CheatMode() const override { return false; }
    bool FastSpeed() const override { return false; }
    /// The editor has no figures to follow.
    bool FollowsFigures() const override { return false; }

    /// The pressed state of the tool buttons and the markers of hidden
    /// objects, from the tool settings and the main view's painter.
    void RefreshToolButtons();
    /// Carries out one step of the key or command tables.
    void Perform(const EDITOR_STEP& step, intptr_t argument = 0);

    /// The node under the pointer in the main view; false before the
    /// pointer was over the map.
    bool CursorNode(int16_t& x, int16_t& y) const;
    PICTURE_BUTTON* Button(int index) const { return buttons_[index]; }
    PICTURE_LABEL* Marker(int index) const { return markers_[index]; }

protected:
    uint16_t KindCount() const override;
    WINDOW_MAKER MakerOfKind(uint16_t kind, bool& known) const override;
    /// Moves the window wholly onto the desktop where it would stick out.
    void PlaceOpenedWindow(GUI_WINDOW& window) override;

private:
    void AddButtons();
    void RemoveMarkers();

    PICTURE_BUTTON* buttons_[EDITOR_BUTTON_COUNT] = {};
    PICTURE_LABEL* markers_[EDITOR_MARKER_COUNT] = {};
    int16_t cursor_x_ = 0;
    int16_t cursor_y_ = 0;
    bool cursor_known_ = false;
    bool done_ = false;
};

/// The editor's desktop window while it exists (the tools act on its main
/// view), else null.
EDITOR_DESKTOP_WINDOW* CurrentEditorDesktop();
