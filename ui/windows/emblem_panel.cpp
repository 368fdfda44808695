/*
 * Holds a named picture from construction to destruction and draws it over the panel's face,
 * leaving the caller an open context for its own contents.
 */
#include "ui/windows/emblem_panel.h"

#include "engine/gfx/bob.h"
#include "engine/gui/draw_context.h"
#include "engine/gui/gui_pictures.h"

EMBLEM_PANEL::EMBLEM_PANEL(const RECT& rect) : PANEL(rect, 0, panel_background)
{
    emblem_ = dynamic_cast<BOB*>(GetGuiPicture("iobob_00"));
}

EMBLEM_PANEL::~EMBLEM_PANEL()
{
    ReleaseGuiPicture(emblem_);
}

bool EMBLEM_PANEL::OpenOnEmblem(DRAWCONTEXT& context, CLIP& surface, const RECT& clip, int font, int x, int y)
{
    if (WindowIconified()) return false;
    DrawPanel(surface, clip);
    context.Open(surface, clip, rect_, font);
    if (!context.Valid()) return false;
    // Without an emblem the result is still true, so callers draw on the bare face.
    if (emblem_ != nullptr) context.DrawBob(x, y, *emblem_);
    return true;
}
