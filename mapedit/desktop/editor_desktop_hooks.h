// What the editor's other parts ask of its screen: the tools ask for the
// node under the pointer and for the tool buttons to be shown anew, the
// world holder asks for views, minimaps, the wait pointer, the windows that
// show the world, the climate's graphics and the editor's texts.
#pragma once

#include "mapedit/world/world_holder_hooks.h"

class EDITOR_DESKTOP;
class EDITOR_DESKTOP_WINDOW;
class EDITOR_RESOURCE_SET;

/// Points the tools' hooks at the current editor desktop window.
void InstallEditorDesktopHooks();

/// The world holder's hooks on this screen and these resources.
WORLDHOLDER_HOOKS EditorWorldHooks(EDITOR_DESKTOP& desktop, EDITOR_RESOURCE_SET& resources);

/// The windows that show the world (trees, rocks and decorations, terrain,
/// players, minimap) closed at once, then made anew where they were open,
/// so that they show the present world.
void ReopenWorldWindows(EDITOR_DESKTOP_WINDOW& window);
