// The panel that the game's windows draw their contents on: the panel's
// face with the emblem "iobob_00" over it, held while the panel lives.
#pragma once

#include <cstdint>

#include "engine/gui/panel.h"

class BOB;
class DRAWCONTEXT;

class EMBLEM_PANEL : public PANEL {
public:
    explicit EMBLEM_PANEL(const RECT& rect);
    ~EMBLEM_PANEL() override;

protected:
    /// Draws the face and the emblem centred on (x, y) and opens the
    /// context on the element in system font `font`; false (nothing to
    /// draw on) while the window is iconified or the clip misses the panel.
    bool OpenOnEmblem(DRAWCONTEXT& context, CLIP& surface, const RECT& clip, int font, int x, int y);

private:
    BOB* emblem_ = nullptr;
};
