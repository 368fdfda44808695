// The editor's look of the toolkit: its dialogs close on Esc alone, its
// picture controls show icons only, and a selected or pressed picture
// button (the tool button of the current tool) is darkened over its
// picture four times.
#pragma once

#include "engine/gui/gui_look.h"

inline constexpr GUI_LOOK EDITOR_GUI_LOOK{false, false, 4, 4};
