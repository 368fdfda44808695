// A test fixture with the editor's desktop over a meadow world of the data
// set's archives, made when a test asks for it (after the world is set up).
#pragma once

#include <memory>

#include "engine/gfx/resource_archive.h"
#include "engine/gui/gui_pictures.h"
#include "mapedit/desktop/editor_desktop_hooks.h"
#include "mapedit/desktop/editor_desktop_window.h"
#include "mapedit/desktop/editor_window_kinds.h"
#include "mapedit/tools/tool_hooks.h"
#include "mapedit/tools/tool_settings.h"
#include "mapedit/view/editor_object_painter.h"
#include "ui/desktop/desktop_test_support.h"

class EDITOR_DESKTOP_TEST : public DESKTOP_TEST {
protected:
    void MakeEditorWorld(uint16_t side)
    {
        EDITOR_TOOLS = TOOL_SETTINGS{};
        ClearEditorWindowMakers();
        ClearWindowMakers();
        MakeGame(640, 480, side);
        InstallEditorDesktopHooks();
        // The editor's own icons.
        DeleteAndClear(GUI_PICTURE_ARCHIVE);
        GUI_PICTURE_ARCHIVE = new RESOURCE_ARCHIVE("data\\io\\editio", false);
    }
    void TearDown() override
    {
        window_.reset();
        // A minimap's last events while its window goes make the dying
        // desktop current again; no later test may find it.
        SetCurrentGameDesktop(nullptr);
        ReleaseEditorIcons();
        ResetEditorToolHooks();
        ClearEditorWindowMakers();
        EDITOR_TOOLS = TOOL_SETTINGS{};
        DESKTOP_TEST::TearDown();
    }

    EDITOR_DESKTOP_WINDOW& MakeEditorDesktop()
    {
        window_ = std::make_unique<EDITOR_DESKTOP_WINDOW>();
        return *window_;
    }

    std::unique_ptr<EDITOR_DESKTOP_WINDOW> window_;
};
