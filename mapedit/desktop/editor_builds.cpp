#include "mapedit/desktop/editor_builds.h"

#include "engine/gfx/text_writer.h"
#include "engine/gui/framed_window.h"
#include "engine/gui/gui_look.h"
#include "mapedit/desktop/editor_gui_look.h"

namespace {

/// The editor's bottom-right icon stands two pixels in from the right edge.
constexpr int16_t kEditorBottomRightGap = 2;

}  // namespace

void UseEditorBuilds()
{
    FRAME_CORNER_LAYOUT = FRAME_CORNERS{false, kEditorBottomRightGap};
    TEXT_LINE_BREAKS = LINE_BREAKS::cr_only;
    GUI_LOOK_IN_USE = EDITOR_GUI_LOOK;
}
